#pragma once

#include <string>
#include <vector>

#include "match/rules/coverage_choice.h"
#include "platform/scene.h"

namespace tevra::platform {
class Text;
}

namespace tevra {

/// Lets the user call a play, answers it with a coverage, and puts both teams on the field. Each group of
/// methods has its source file in calling/.
class PlayManger : public Component {
 public:
  static inline Ref<PlayManger> Instance;

  // The picker: a book, then a play, then a formation.
  void ShowPlaySelectionScreen();
  void On3StepPlaybookClick() { OpenBook(EnumData::typeOfPlays::ThreeStep); }
  void On5StepPlaybookClick() { OpenBook(EnumData::typeOfPlays::FiveStep); }
  void On7StepPlaybookClick() { OpenBook(EnumData::typeOfPlays::SevenStep); }
  void OnPlayActionStepPlaybookClick() { OpenBook(EnumData::typeOfPlays::PlayAction); }
  void PlayListProcessing(const std::vector<PlayBooksData::Play>& PlayList);
  void OnPlaysClick(const std::string& PlayName);
  void OnCloseButtonClick();
  void OnPlaySelectionPanelChange(const std::string& text, bool isShowClose);
  /// The picture of the play's first formation for the ball's hash mark. Empty when it has none.
  static std::string DiagramOf(const PlayBooksData::Play& play);
  void ResetPlayLayout() { PlaysParent->DestroyChildren(); }

  // Look-ups in the main playbook. Each gives a position, or -1.
  static int GetIndexInPlayBookList(const std::string& book);
  int GetIndexInPlayList(const std::string& play) const;
  int GetIndexInFormationPlayList(const std::string& formation_play) const;
  static int GetIndexInFomationHashData(const std::vector<PlayBooksData::HashData>& hashes,
                                        const std::string& side);
  /// The diagram for the ball's hash mark, of the open play's formation at `_index`.
  int ModifyFormationPlay(const std::string& _playName, int _index) const;
  static int GetLevelsIndexInPlaySelection(const std::string& level);
  static int GetIndexInCoverageForPlaysList(const std::string& id);
  static int GetIndexInCoverages(const std::string& coverage, int levelIndex);
  static int GetIndexInCoveragesForRookie(const std::string& name) { return GetIndexInCoverages(name, 0); }
  static int GetIndexInCoveragesForColligiate(const std::string& name) {
    return GetIndexInCoverages(name, 1);
  }
  static int GetIndexInCoveragesForAllPro(const std::string& name) { return GetIndexInCoverages(name, 2); }
  static int SelectCoverageFromMainList(const std::string& SelectedCoverFromLogic, int levelIndex);

  // The pick.
  /// False, with nobody on the field and the picker still open, when the tables have no answer to the call.
  bool OnFormationPlayClick(const std::string& Name, const std::string& DisplayName);
  /// Prepares the question and gives the coverage's position in the level's list, or -1.
  int SelectCoverageForPlay(int level);
  static bool isEndZone();
  /// The red-zone band, or else the down-and-distance condition.
  static int PlayConditionIndex();
  static void FlipCalCulation(const std::string& displayName);
  static void FlipPlayFormation();

  // The developer's sweeps, which put every play or every coverage on the field in turn.
  void AutomatePlays() { Start(AutoMatePlayClick()); }
  void AutoMateCover() { Start(AutoMateCoverage()); }
  static void CLearData();

  std::string SelectedBook;
  std::string CurrentSelectedPlay;
  std::string CurrentSelectedFormationPlay;
  std::string PlayDisplayName;
  std::string SelectedCoverName;  ///< The coverage on the field.
  std::string QuesCoverName;      ///< Its family, which answers the question.
  std::vector<std::string> InstentiatedPlays;

  /// While this is on, the two numbers stand in for the level and the condition.
  bool DevModeOn = false;
  int DevLevel = 0;
  int DevMentConDINdex = 0;
  int AutoBooksIniIndex = 1;
  int AutoPlaysIniIndex = 7;

  Ref<Object> PlaySelectionPanel, ScrollViewBooks, ScrollViewPlays, PlaysParent, playSelectCloseButton;
  Ref<Text> playSelectHead_Text;

 private:
  void OnCreate() override { Instance = this; }
  void Update() override;

  static PlayBooksData& Playbook();
  static int DiagramForBall(const PlayBooksData::PlayData& formation);
  /// Null when the main playbook does not hold the chosen book and play.
  const PlayBooksData::Play* OpenPlay() const;
  void OpenBook(EnumData::typeOfPlays book);
  void ShowList(bool shown);
  void ListFormation(const PlayBooksData::PlayData& formation, const PlayBooksData::HashData& diagram);

  CalledPlay Call() const;
  const WeightedFamilies* FamiliesFor(int level) const;
  int RandomCoverage(int level, const WeightedFamilies& families);
  static void Spawn(const std::vector<PlayBooksData::PlayPlayerData>& players);

  Routine AutoMatePlayClick();
  Routine AutoMateCoverage();
};

}  // namespace tevra
