#pragma once

#include "platform/ui.h"
#include "season/rules/league.h"
#include "season/screens/team_badge.h"

namespace tevra {

/// One team of the list.
class TeamSelectionElement : public Component {
 public:
  /// Makes this the user's team.
  void OnSpecificTeamSelected();
  void Deselected() { Paint(defaultImg, defaultColor); }
  /// Dresses the menu's model as the team, and shows its stadium.
  static void AssignDressToQBOnClick(const std::string& teamName);

  Ref<Text> nameOfTeam;
  Ref<Text> nameOfDistrict;
  Ref<Image> bgImg;
  /// The row's grounds, and the colours of its texts.
  Color selectedImg;
  Color defaultImg;
  Color defaultColor;
  Color selectedColor;

 private:
  void Paint(Color ground, Color text);
};

/// The second step of a new season: the user's team.
class SelectTeamScreen : public Component {
 public:
  static inline Ref<SelectTeamScreen> instance;

  /// Lists the selected level's teams, and selects one of them by chance.
  void GetPlaySelected();
  void AssignRookieTeamData() { AssignTeamData(SeasonLevel::Rookie); }
  void AssignCollegiateTeamData() { AssignTeamData(SeasonLevel::Collegiate); }
  void AssignAllProTeamData() { AssignTeamData(SeasonLevel::AllPro); }
  void ChangeSelectedTeamElement(const std::string& teamName);
  void DestroyAllTeamSelectionList();

  /// 0 for a name that is not in the list.
  static int IndexInTeamList(SeasonLevel level, const std::string& name);
  static int GetIndexInRookieTeamList(const std::string& name) {
    return IndexInTeamList(SeasonLevel::Rookie, name);
  }
  static int GetIndexInColligeateTeamList(const std::string& name) {
    return IndexInTeamList(SeasonLevel::Collegiate, name);
  }
  static int GetIndexInAllProTeamList(const std::string& name) {
    return IndexInTeamList(SeasonLevel::AllPro, name);
  }

  /// Generates the season and opens its schedule.
  void OnNextButtonClick();
  void OnBackButtonClick();
  void OnStadiumPicClicked();
  void OnStadiumImageViewBackClick();

  Ref<Object> container;
  Ref<Text> titleText;
  Ref<Image> stadiumImage;
  Ref<Object> stadiumFullView;
  Ref<Image> stadiumImageOnFullView;
  Ref<Button> nextButton;
  std::vector<Ref<TeamSelectionElement>> teamSelectElements;
  /// The rows' grounds take turns.
  Color darkBG;
  Color lytBG;
  /// Each shows the selected team.
  std::vector<Ref<TeamBadge>> badges;

 private:
  void OnCreate() override { instance = this; }
  void AssignTeamData(SeasonLevel level);
};

}  // namespace tevra
