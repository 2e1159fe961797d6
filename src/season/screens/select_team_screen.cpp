/*
 * Lists the teams of the selected level and keeps one of them chosen. A click on a row and the
 * automatic choice after filling the list both go through OnSpecificTeamSelected, which dresses
 * the menu's model, stores the team in SeasonModeManager, and then has the screen update the
 * record, the other rows and the badges. The choice therefore lives in both plTeam and the
 * record's teamName, and the two must stay equal.
 */
#include "season/screens/select_team_screen.h"

#include <algorithm>

#include "frame/game_modes.h"
#include "frame/template_paths.h"
#include "frontend/main_canvas.h"
#include "season/screens/menu_calls.h"
#include "season/screens/season_rows.h"
#include "season/season_mode_manager.h"

namespace tevra {

void TeamSelectionElement::OnSpecificTeamSelected() {
  Port<SoundPort>().playSelectionSound();
  Paint(selectedImg, selectedColor);
  const std::string& team = nameOfTeam->text;
  AssignDressToQBOnClick(team);
  // This must come before ChangeSelectedTeamElement, since the badges updated there compare their
  // team with plTeam to show the user's mark.
  SeasonModeManager::instance->plTeam = team;
  SelectTeamScreen::instance->nextButton->interactable = true;
  SelectTeamScreen::instance->ChangeSelectedTeamElement(team);
}

// An unknown name gets index 0, so the model wears the first team's dress. The name must match the
// list's spelling exactly, unlike in FindSeasonTeam, which also tries capitals.
void TeamSelectionElement::AssignDressToQBOnClick(const std::string& teamName) {
  const SeasonLevel level = SeasonModeManager::Level();
  const auto& team = *TeamLists().OfLevel(level).at(SelectTeamScreen::IndexInTeamList(level, teamName));
  MainCanvasScript::instance->AssignDress(team.qbDress);
  SelectTeamScreen::instance->stadiumImage->SetPicture(team.stadiumPic);
}

void TeamSelectionElement::Paint(Color ground, Color text) {
  bgImg->color = ground;
  nameOfTeam->color = nameOfDistrict->color = text;
}

void SelectTeamScreen::GetPlaySelected() {
  DestroyAllTeamSelectionList();
  const SeasonLevel level = SeasonModeManager::Level();
  GameModes::Instance().SelectedDiffcultyLevel = level;
  MainCanvasScript& model = *MainCanvasScript::instance;
  model.SetSizeOfUIModels(1, level == SeasonLevel::Rookie ? model.RookieMesh : model.AllProMesh);
  if (level == SeasonLevel::Rookie) {
    titleText->text = "SELECT ROOKIE TEAM";
    AssignRookieTeamData();
    LogInfo("Show Rookie Team");
  } else if (level == SeasonLevel::Collegiate) {
    titleText->text = "SELECT COLLEGIATE TEAM";
    AssignCollegiateTeamData();
    LogInfo("Show Collegiate Team");
  } else {
    titleText->text = "SELECT ALL PRO TEAM";
    AssignAllProTeamData();
    LogInfo("Show All pro Team");
  }
}

// This clears the references but not the row objects. DestroyAllTeamSelectionList has to empty the
// container first, or the new rows would follow the old ones.
void SelectTeamScreen::AssignTeamData(SeasonLevel level) {
  teamSelectElements.clear();
  for (const GameVariableData::TeamRow* team : TeamLists().OfLevel(level)) {
    auto& row = AppendRow<TeamSelectionElement>(StringConstants::TEAM_SELECTION_ELEMENT_PATH, *container);
    row.object().name = team->nameOfTeam;
    TeamBadge::ShowAt(*row.nameOfTeam, team->nameOfTeam);
    // The count is taken before this row is added, so it equals the row's index: 0 is dark, 1
    // light, 2 dark.
    row.defaultImg = teamSelectElements.size() % 2 == 0 ? darkBG : lytBG;
    teamSelectElements.emplace_back(row);
  }
  TeamSelectionElement& chosen =
      *teamSelectElements.at(RandomInt(1, static_cast<int>(teamSelectElements.size())));
  // The loop above only stores each row's ground. This selection gets them painted, because
  // ChangeSelectedTeamElement deselects the other rows.
  chosen.OnSpecificTeamSelected();
  container->GetAbove<ScrollView>()->ScrollTo(chosen.object());
}

void SelectTeamScreen::ChangeSelectedTeamElement(const std::string& teamName) {
  SeasonModeManager::Record().teamName = teamName;
  for (const Ref<TeamSelectionElement>& row : teamSelectElements) {
    if (row->nameOfTeam->text != teamName) row->Deselected();
  }
  for (const Ref<TeamBadge>& badge : badges) badge->Show(teamName);
}

void SelectTeamScreen::DestroyAllTeamSelectionList() {
  container->DestroyChildren();
  teamSelectElements.clear();
}

// The result is the offset from the list's start, so the third team gives 2. A 0 means either the
// first team or no match, and the caller cannot tell which.
int SelectTeamScreen::IndexInTeamList(SeasonLevel level, const std::string& name) {
  const auto teams = TeamLists().OfLevel(level);
  const auto found = std::ranges::find(teams, name, &GameVariableData::TeamRow::nameOfTeam);
  return found == teams.end() ? 0 : static_cast<int>(found - teams.begin());
}

void SelectTeamScreen::OnNextButtonClick() {
  UIManager::instance->callGenerateSchedule();
  ShowScreen(ScreenNames::kSchedule);
}

void SelectTeamScreen::OnBackButtonClick() {
  ShowScreen(ScreenNames::kSeasonSetUp);
  DestroyAllTeamSelectionList();
  MainCanvasScript::instance->AssignDefaultDress();
  MainCanvasScript::instance->EnabDisabThreeDModel(false);
}

void SelectTeamScreen::OnStadiumPicClicked() {
  MainCanvasScript::instance->EnabDisabThreeDModel(false);
  // The full view takes the texture that the small picture already holds, so it needs no second
  // lookup of the team.
  stadiumImageOnFullView->texture = stadiumImage->texture;
  stadiumFullView->SetActive(true);
}

void SelectTeamScreen::OnStadiumImageViewBackClick() {
  stadiumFullView->SetActive(false);
  MainCanvasScript::instance->EnabDisabThreeDModel(true);
}

}  // namespace tevra
