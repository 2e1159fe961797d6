#pragma once

#include "platform/ui.h"
#include "season/rules/league.h"

namespace tevra {

/// The bracket of one stage. The season controller writes the league's teams into the first slots, by their
/// bracket numbers. At Rookie and Collegiate the panel itself draws the other half into the rest.
class PlayOffUIManager : public Component {
 public:
  void setPlayOffCompetitorName(int count, const std::string& oppName);
  /// Fills the other half for this panel's own stage; the first argument has no effect.
  void SetRightNamesOnRookieOrCollegiate(int playoffCount, int difficulty);

  void setRookieOnLeftBracket() { OpenOtherHalf(SeasonLevel::Rookie); }
  void setCollegiateOnLeftBracket() { OpenOtherHalf(SeasonLevel::Collegiate); }
  /// Each draws its stage's teams, unless that has been done.
  void setNamesOnSecondLeftBracket();
  void setNamesOnThirdLeftBracket();
  void setNamesOnFourthLeftBracket();
  void SGsetNamesOnSecondLeftBracket() { ShowSurvivors(); }
  void SGsetNamesOnThirdLeftBracket() { ShowSurvivors(); }
  void SGsetNamesOnFourthLeftBracket() { ShowSurvivors(); }

  /// Each lies within a TeamBadge.
  std::vector<Ref<Text>> playOffNamesText;
  std::vector<Ref<Text>> BowlNamesText;
  /// The stage, from 1.
  int playOffCount = 1;

 private:
  void OnEnable() override;
  void OpenOtherHalf(SeasonLevel level);
  bool IsDrawn() const;
  void DrawWinners();
  void ShowSurvivors();
  void ShowOtherHalf(const std::vector<std::string>& teams);
};

}  // namespace tevra
