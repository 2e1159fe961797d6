/*
 * Lets the user pick a level and a camera view, and enables the Next button once both are chosen.
 * Each dropdown handler stores its choice at once in the shared game modes, the level also in the
 * season's record and the view in the settings, and then updates the picture, the text and the
 * button. The two choices can be made in either order and changed again.
 */
#include "season/screens/season_mode_screen.h"

#include "frame/game_modes.h"
#include "frame/scene_loader.h"
#include "frame/scene_names.h"
#include "frame/settings_keys.h"
#include "frontend/instruction_screen.h"
#include "frontend/main_canvas.h"
#include "frontend/tutorial.h"
#include "platform/storage/settings_store.h"
#include "season/screens/menu_calls.h"
#include "season/screens/mode_texts.h"
#include "season/screens/select_team_screen.h"
#include "season/season_mode_manager.h"

namespace tevra {
namespace {

using View = EnumData::typesOfView;

constexpr int kNoChoice = -1;
constexpr float kRookieModelSize = 0.95f;

const char* WelcomeTo(SeasonLevel level) {
  switch (level) {
    case SeasonLevel::Rookie: return StringConstants::rookie_modeText;
    case SeasonLevel::Collegiate: return StringConstants::collegiate_modeText;
    default: return StringConstants::allpro_modeText;
  }
}

void Instruct(const char* text) {
  InstructionScreen::instance->dorranInstructionText->text = text;
  InstructionScreen::instance->ChangeAlpha(1);
}

}  // namespace

SeasonLevel SeasonModeScreen::CheckWhichPlayModeIsSelected() {
  const SeasonLevel level = GameModes::Instance().SelectedDiffcultyLevel;
  return level == SeasonLevel::Rookie || level == SeasonLevel::Collegiate ? level : SeasonLevel::AllPro;
}

View SeasonModeScreen::CheckWhichUserViewIsSelected() const {
  // Only 0 means the helmet view; -1, no choice yet, also comes out as the press box.
  return UserViewSelection->value == 0 ? View::HELMETVIEW : View::BOXVIEW;
}

void SeasonModeScreen::OnPlayModeSelection() {
  LogInfo("<color=blue> OnPlayModeSelection</color>");
  MainCanvasScript& model = *MainCanvasScript::instance;
  model.EnabDisabThreeDModel(true);
  seasonModeScreenBG->SetPicture(defaultImage);
  Port<SoundPort>().playSelectionSound();

  const int value = playModeSelection->value;
  ModeSelectionVal = value;
  // Stored before CheckWhichPlayModeIsSelected is called below, which reads this value back rather
  // than the dropdown.
  GameModes::Instance().SelectedDiffcultyLevel = static_cast<SeasonLevel>(value);
  SeasonModeManager::Record().gameDifficultyType = value;

  const SeasonLevel level = CheckWhichPlayModeIsSelected();
  const bool rookie = level == SeasonLevel::Rookie;
  // Rookie has a mesh of its own at 0.95 size; Collegiate shares All Pro's at full size.
  model.SetSizeOfUIModels(rookie ? kRookieModelSize : 1, rookie ? model.RookieMesh : model.AllProMesh);
  Instruct(WelcomeTo(level));
  tempPlayerSelectionLabel->SetActive(false);
  CheckIfAllDropdownsSelected();

  SeasonModeManager& season = *SeasonModeManager::instance;
  // Fills the league for the new level. The summary below counts its teams and weeks, so it has to
  // come after.
  season.FillTeamNames();
  levelBadge->SetPicture(fmt::format("UI/Badges/{}", NameOf(level)));
  levelSummary->text = fmt::format("{} teams  ·  {} weeks", season.league().teams().size(), season.lastWeek);
  LogInfo("OnPlayModeSelection{}", value);
}

void SeasonModeScreen::OnUserViewSelection() {
  MainCanvasScript::instance->EnabDisabThreeDModel(false);
  Port<SoundPort>().playSelectionSound();
  // With no choice, -1, the stored view, picture and text stay as they were; the model is hidden
  // either way.
  if (const auto view = static_cast<View>(UserViewSelection->value);
      view == View::BOXVIEW || view == View::HELMETVIEW) {
    GameModes::Instance().SetSelectedView(view);
    Prefs().SetInt(StringConstants::SelectedCameraView, UserViewSelection->value);
    seasonModeScreenBG->SetPicture(view == View::BOXVIEW ? pressBoxView : helmetView);
    Instruct(view == View::BOXVIEW ? StringConstants::pressbox_viewText : StringConstants::helmet_viewText);
    tempViewSelectionLabel->SetActive(false);
  }
  LogInfo("OnUserViewSelectioN");
  CheckIfAllDropdownsSelected();
}

void SeasonModeScreen::CheckIfAllDropdownsSelected() {
  // Both handlers call this, so whichever choice comes second switches the button on. Nothing here
  // switches it off again.
  if (playModeSelection->value != kNoChoice && UserViewSelection->value != kNoChoice) {
    EnableDisableNextButton(true);
  }
}

bool SeasonModeScreen::ShowsDefaultImage() const {
  // Becomes true again once a level is picked, since that puts the default picture back.
  return seasonModeScreenBG->texture == FindTexture(defaultImage);
}

void SeasonModeScreen::OnNextScreenButtonClicked() {
  ShowScreen(ScreenNames::kSelectTeam);
  SelectTeamScreen::instance->GetPlaySelected();
}

void SeasonModeScreen::OnVirtualCoachButtonClicked() {
  GameSceneManagement::instance->LoadScene(StringConstants::VIRTUAL_COACH_SCENE);
}

void SeasonModeScreen::ShowCoachPanel(bool show) {
  ShowPanel(UIData::nameOfScreens::virtualCoachPanel, show);
  // Home and settings are blocked while the coach panel is open and released when it closes.
  HomeButton->interactable = settingsButton->interactable = !show;
}

void SeasonModeScreen::OnSettingButtonClicked() {
  ShowPanel(UIData::nameOfScreens::SettingsScreen, true);
  MainCanvasScript::instance->EnabDisabThreeDModel(false);
}

void SeasonModeScreen::OnHomeButtonClicked() {
  LogInfo("<color=green> season mode screen</color>");
  ShowScreen(ScreenNames::kModeSelection);
  Tutorial::_instance->onTutorial();
}

}  // namespace tevra
