#pragma once

#include <string>
#include <vector>

#include "frame/enum_data.h"
#include "platform/json/fields.h"

namespace tevra {

/// The authored tables that drive a match, and the teams of each level.
struct GameVariableData {
  struct OptionData {
    std::string optionText;

    TEVRA_JSON_FIELDS(optionText)
  };

  struct QuestionsData {
    std::string questionStatement;
    std::string AnswerOfQuestion;
    int PlayIdForQuestion = 0;
    std::vector<OptionData> optionsDatabase;

    TEVRA_JSON_FIELDS(questionStatement, AnswerOfQuestion, PlayIdForQuestion, optionsDatabase)
  };

  /// A bank of questions by play family. The match builds its own question instead.
  struct PlayData {
    std::vector<QuestionsData> ThreeStepPlayBook;
    std::vector<QuestionsData> FiveStepPlayBook;
    std::vector<QuestionsData> SevenStepPlayBook;

    TEVRA_JSON_FIELDS(ThreeStepPlayBook, FiveStepPlayBook, SevenStepPlayBook)
  };

  struct ModeData {
    int ModeTime = 0;  ///< Seconds allowed for an answer.

    TEVRA_JSON_FIELDS(ModeTime)
  };

  struct Modes {
    ModeData Rookie;
    ModeData Collegiate;
    ModeData AllPro;

    TEVRA_JSON_FIELDS(Rookie, Collegiate, AllPro)
  };

  /// The reward of a right answer: a gain in [MinYardsToGain, MaxYardsToGain).
  struct PositiveEventData {
    std::string positiveEventID;
    int MaxYardsToGain = 0;
    int MinYardsToGain = 0;

    TEVRA_JSON_FIELDS(positiveEventID, MaxYardsToGain, MinYardsToGain)
  };

  struct PositiveEventPuntData {
    std::string positiveEventID;
    int MaxYardsToGain = 0;
    int MinYardsToGain = 0;
    int MaxRunOffTime = 0;
    int MinRunOffTime = 0;
    std::string EventName;

    TEVRA_JSON_FIELDS(positiveEventID, MaxYardsToGain, MinYardsToGain, MaxRunOffTime, MinRunOffTime,
                      EventName)
  };

  struct PositiveEventDataBase {
    std::vector<PositiveEventData> _positiveEventData;
    std::vector<PositiveEventPuntData> _positiveEventPuntData;

    TEVRA_JSON_FIELDS(_positiveEventData, _positiveEventPuntData)
  };

  /// What a wrong answer costs in one situation: rising cut points on a draw in [0, 10).
  struct NegitiveEventData {
    std::string NegitiveEventCase;
    int IndexID = 0;
    float FirstRandomValPercentage = 0;   ///< Up to here a sack,
    float SecondRandomValPercentage = 0;  ///< a fumble,
    float ThirdRandomValPercentage = 0;   ///< an interception,
    float FourthRandomValPercentage = 0;  ///< an incomplete pass,
    float FifthandomValPercentage = 0;    ///< an interception returned for a touchdown.

    TEVRA_JSON_FIELDS(NegitiveEventCase, IndexID, FirstRandomValPercentage, SecondRandomValPercentage,
                      ThirdRandomValPercentage, FourthRandomValPercentage, FifthandomValPercentage)
  };

  struct NegitiveEventDataBase {
    std::vector<NegitiveEventData> _NegitveEventData;

    TEVRA_JSON_FIELDS(_NegitveEventData)
  };

  struct GameTimerData {
    int numberOfPositiveEvents = 0;
    int numberOfNegativeEvents = 0;
    PlayData playDatabase;
    Modes modesDatabase;
    PositiveEventDataBase positiveEventDataBase;
    NegitiveEventDataBase negitiveEventDataBase;

    TEVRA_JSON_FIELDS(numberOfPositiveEvents, numberOfNegativeEvents, playDatabase, modesDatabase,
                      positiveEventDataBase, negitiveEventDataBase)
  };

  /// A coverage family and its weight. The weights of one list add up to 100.
  struct CoverDataForPlayAlgo {
    std::string CoverName;
    int ChancePercentage = 0;

    TEVRA_JSON_FIELDS(CoverName, ChancePercentage)
  };

  struct PlayAlgoCoverageData {
    std::string PlayNames;  ///< The formation key.
    std::vector<CoverDataForPlayAlgo> coverDataForPlayAlgo;

    TEVRA_JSON_FIELDS(PlayNames, coverDataForPlayAlgo)
  };

  struct ConditionPlayAlgo {
    std::string Condition;
    std::vector<GameVariableData::PlayAlgoCoverageData> PlayAlgoCoverageData;

    TEVRA_JSON_FIELDS(Condition, PlayAlgoCoverageData)
  };

  struct ConditionPlayEndZoneAlgo {
    std::string YardsCondi;
    std::vector<CoverDataForPlayAlgo> coverDataForPlayAlgo;

    TEVRA_JSON_FIELDS(YardsCondi, coverDataForPlayAlgo)
  };

  /// How the defence of one level picks its coverage: by down and distance, or by red-zone band.
  struct PlaySelectionAlgo {
    EnumData::typesOfPlaySeclectionAlgoifficulty level{};
    std::vector<GameVariableData::ConditionPlayAlgo> ConditionPlayAlgo;
    std::vector<GameVariableData::ConditionPlayEndZoneAlgo> ConditionPlayEndZoneAlgo;

    TEVRA_JSON_FIELDS(level, ConditionPlayAlgo, ConditionPlayEndZoneAlgo)
  };

  /// What the team rows of all levels share. The pictures are resource names.
  struct TeamRow {
    std::string nameOfTeam;
    std::string districtInfo;  ///< The division.
    std::string qbDress;
    std::string stadiumPic;
    std::string logoSprite;
    std::string helmetSprite;
    std::string flipHelmetSprite;  ///< Only Rookie and play-off rows have one.
  };

  struct RookieTeam : TeamRow {
    TEVRA_JSON_FIELDS(nameOfTeam, districtInfo, qbDress, stadiumPic, logoSprite, helmetSprite,
                      flipHelmetSprite)
  };

  struct ColligeateTeam : TeamRow {
    TEVRA_JSON_FIELDS(nameOfTeam, districtInfo, logoSprite, qbDress, stadiumPic, helmetSprite)
  };

  struct AllProTeam : TeamRow {
    TEVRA_JSON_FIELDS(nameOfTeam, districtInfo, logoSprite, helmetSprite, qbDress, stadiumPic)
  };

  struct PlayOffTeams : TeamRow {
    TEVRA_JSON_FIELDS(nameOfTeam, districtInfo, logoSprite, helmetSprite, qbDress, stadiumPic,
                      flipHelmetSprite)
  };

  struct TevraTeams {
    std::vector<RookieTeam> tevraRookieTeam;
    std::vector<ColligeateTeam> tevraColligeateTeam;
    std::vector<AllProTeam> tevraAllProTeam;
    std::vector<PlayOffTeams> PlayOffteam;  ///< Teams met only in the play-offs.

    /// The rows of one level, in their order.
    std::vector<const TeamRow*> OfLevel(EnumData::typesOfDifficulty level) const;
    /// Searches the level's rows and then the play-off rows. Null for an unknown name.
    const TeamRow* Find(EnumData::typesOfDifficulty level, const std::string& name) const;

    TEVRA_JSON_FIELDS(tevraRookieTeam, tevraColligeateTeam, tevraAllProTeam, PlayOffteam)
  };

  GameTimerData gameTimerDatabase;
  std::vector<PlaySelectionAlgo> playSelectionData;  ///< By EnumData::typesOfDifficulty.
  std::vector<std::string> AllCoverageList;          ///< The source of the question's wrong answers.
  TevraTeams teamData;

  TEVRA_JSON_FIELDS(gameTimerDatabase, playSelectionData, AllCoverageList, teamData)
};

}  // namespace tevra
