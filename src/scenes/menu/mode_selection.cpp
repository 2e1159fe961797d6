/*
 * Builds the mode selection: a stage with the quarterback and the tutorial, a bar along the top, a
 * column of three mode cards on the right, and the dialog about a saved season. The builders store
 * the widgets in LoadingScreen, UIManager, MenuScript and Tutorial, which work on them afterwards.
 * Click handlers run long after the build, so they go through references to components or through
 * static instances that are set by then. Whenever the switcher shows this screen, the load button
 * is refreshed and the cards are put back in place.
 */
#include "frontend/loading_screen.h"
#include "frontend/menu_windows.h"
#include "frontend/settings_screen.h"
#include "frontend/tutorial.h"
#include "frontend/ui_manager.h"
#include "scenes/coachroom/coach_room.h"
#include "scenes/menu/menu.h"

namespace tevra {
namespace {

// With the margin, as far as MenuScript parks the buttons: just off the screen.
constexpr float kColumnWidth = 490;
// The cards share the column's height, so this cap keeps them from growing without end on a tall
// screen.
constexpr float kTallestColumn = 800;
// The bar takes this height, and the column and the stage leave as much free at their top, so
// neither lies under it.
constexpr float kTopBarHeight = 120;

// The words take the left half of the card, and the picture runs from 46% of the width to the
// right edge. They overlap by 4%, where the picture is still fading in.
Widget<Button> AddModeButton(Object& column, std::string title, std::string caption,
                             const std::string& picture, Action on_click) {
  constexpr float kRim = 2;
  constexpr float kPictureFrom = 0.46f;
  const Widget<Button> button = AddTile(column, title, std::move(on_click)).Grow();
  Image& face = button.Part<Image>();
  // One assignment sets both ends: the gradient gets the opaque colour, and its value is then
  // copied to `color`. The face is thus a single even tint, which the veil below can match.
  face.color = *(face.gradient = Theme::kPanelDeep.WithAlpha(1));
  face.border_color = Theme::kGold;
  // AddSavedScore finds this picture by the name "Art". The inset leaves the card's border
  // uncovered, and the radius is smaller by the same amount, so that the two curves run parallel.
  const Widget<Image> art =
      AddPicture(button, "UI/Cards/" + picture).Named("Art").Span({kPictureFrom, 0}, {1, 1}).Inset(kRim);
  art->fit = Image::Fit::Cover;
  art->focus = {0.5f, 0.86f};
  art->radius = Theme::kRadius - kRim;
  // The veil goes from the face's colour to transparent over the first 44 units of the picture,
  // which hides its hard left edge. It starts one unit early to cover the seam.
  const Widget<Image> veil = AddShape(art, face.color).DockLeft(44).Offset(-1, 0);
  veil->gradient = face.color.WithAlpha(0);
  veil->gradient_across = true;

  const auto words =
      AddColumn(button, Theme::kGapTiny).Span({0, 0}, {kPictureFrom + 0.04f, 1}).Align(kMiddleLeft);
  words.Pad(Theme::kGapLarge, 0, 0, 0);
  AddTitle(words, std::move(title)).FontSize(52);
  AddCaption(words, std::move(caption)).Tint(Theme::kLightGold).Wrap();
  return button;
}

/// The saved match's teams and score, above the resume button of the card's picture.
void AddSavedScore(LoadingScreen& modes) {
  constexpr float kLogoSize = 56;
  // LoadGameButton must be set before this call, and its picture must be called "Art", because the
  // result is dereferenced at once.
  Object& art = *modes.LoadGameButton->object().FindBelow("Art");
  const auto board = AddPanel(art, "SavedScore").Floating().At(kTop, {0, -Theme::kGapSmall}).Size(236, 68);
  board.Row(Theme::kGapTiny).Pad(Theme::kGapSmall, 0);
  modes.LoadGameBoard = board.object();
  modes.LoadGameUserLogo = AddPicture(board).Named("UserLogo").Size(kLogoSize, kLogoSize);
  modes.LoadGameScore = AddTitle(board, "").FontSize(40).Grow().Align(kCentre);
  modes.LoadGameOpponentLogo = AddPicture(board).Named("OpponentLogo").Size(kLogoSize, kLogoSize);
  // The board starts hidden, with no logos and an empty score. LoadingScreen holds the board and
  // its parts, to fill and show them.
  board.Hidden();
}

void AddModeButtons(const MenuParts& menu, Object& screen) {
  // The handlers outlive `menu`, which is a local of BuildMenuScene. They therefore capture copies
  // of these references and not the struct.
  const Ref<LoadingScreen> modes = menu.modes;
  const Ref<GameModeSelectionScreen> choice = screen.Add<GameModeSelectionScreen>();
  const auto column = AddColumn(screen).Named("Modes").DockRight(kColumnWidth).Offset(-Theme::kMargin, 0);
  column.MaxSize(0, kTallestColumn).Pad(0, kTopBarHeight, 0, Theme::kMargin);
  modes->QuickGameButton = AddModeButton(column, "Quick Game", "One match, right now", "QuickGame", [modes] {
    modes->OnQuickModeSelect();
    Tutorial::_instance->Dismiss();
  });
  menu.ui.seasonModeButton = AddModeButton(column, "Season", "Play for the title", "Season", [modes, choice] {
    choice->OnSeasonButtonClick();
    modes->onSeasonModeClicked();
    Tutorial::_instance->Dismiss();
  });
  // The button starts without a caption and cannot be pressed. RefreshLoadGameButton runs each
  // time the screen is shown, and when the menu's port asks for it.
  modes->LoadGameButton =
      AddModeButton(column, "Load Game", "", "LoadGame", Calls(modes, &LoadingScreen::OnLoadButtonClick));
  modes->LoadGameButton->interactable = false;
  modes->LoadGameCaption = modes->LoadGameButton->object().FindBelow("Caption")->Get<Text>();
  // This text is filled in while the game runs, so it is shown as plain text and any markup in it
  // is not interpreted.
  modes->LoadGameCaption->rich = false;
  AddSavedScore(*modes);
  menu.ui.QuickModePanel = modes->QuickGameButton->object();
  menu.windows.ButtonsParent = column;
}

void AddTopBar(const MenuParts& menu, Object& screen) {
  const auto bar = AddRow(screen).Named("TopBar").DockTop(kTopBarHeight).Pad(Theme::kMargin, 0);
  AddPicture(bar, "UI/Logo").Named("Logo").Size(307, 96);
  // The label is hidden, but the node around it stays and grows. It takes up the free width of the
  // bar, so the buttons after it keep to the right edge with or without a greeting.
  menu.ui.LogInUserText = AddBoldLabel(AddNode(bar, "Greeting").Grow(), "").Align(kMiddleRight).Hidden();
  menu.ui.LogInUserText->rich = false;
  BuildTutorialVideo(bar);
  menu.ui.LogInButton = AddButton(
      bar, "Log In",
      [] {
        // The login panel is built after this screen, so it is looked up at the click. The
        // tutorial is told once the panel is open.
        LoadingScreen::instance->loginPanel->SetActive(true);
        Tutorial::_instance->OnLoginPanelOpened();
      },
      "user");
  AddIconButton(bar, "settings", [] {
    // The settings are told of the click before their panel is shown. BuildSettings fills in that
    // panel after this bar is built, so it too is looked up at the click.
    SettingsScreen::_instance->onSettingClickMenu();
    UIManager::instance->SetScreenStatus(UIManager::instance->Panel(UIData::nameOfScreens::SettingsScreen),
                                         true);
  }).Named("Settings");
}

void AddSeasonDialog(LoadingScreen& modes, Object& screen) {
  const Dialog dialog = AddDialog(screen, "SeasonDialog", "Saved Season");
  modes.seasonModeDialog = dialog.root;
  modes.PopUpText = AddParagraph(dialog.body, "").Align(kCentre);
  AddCaption(dialog.body, "A new season replaces the saved one.").Align(kCentre);
  AddButton(dialog.buttons, "New Season", Calls(modes, &LoadingScreen::startNewSeasonMode)).Grow();
  modes.continueSeasonButton =
      AddPrimaryButton(dialog.buttons, "Continue", Calls(modes, &LoadingScreen::continueSavedSeasonMode))
          .Grow();
  // The button floats over the panel's corner, outside its layout. It hides the dialog without
  // choosing either season, so a saved one stays as it is.
  AddIconButton(dialog.panel, "close", Calls(dialog.root.object(), &Object::SetActive, false))
      .Named("Close")
      .Floating()
      .At(kTopRight, Vec2(-Theme::kGap));
}

// The switcher reports every screen, and the others are ignored. Routines are stopped before the
// positions are set, because a slide still under way could go on moving the cards afterwards.
void OnScreenShown(const std::string& screen) {
  if (screen != ScreenNames::kModeSelection) return;
  LoadingScreen::instance->RefreshLoadGameButton();
  MenuScript::instance->StopRoutines();
  MenuScript::instance->SetStartPositions();
  MenuScript::instance->SetFinalPosition();
}

}  // namespace

void BuildModeSelection(const MenuParts& menu) {
  Object& screen = AddNode(menu.canvas, ScreenNames::kModeSelection);
  screen.Add<ModeSelectionScreen>();
  menu.ui.scrnBhvrScript->Register(screen);
  menu.ui.scrnBhvrScript->shown.Subscribe(menu.modes, OnScreenShown);
  // One node goes into both fields, so UIManager and LoadingScreen show and hide the same object.
  menu.ui.Panel(UIData::nameOfScreens::ModeSelection) = menu.modes.modeSelectionPanel = screen;

  AddBackdrop(screen, "Stadium");
  // The right inset adds up the column's width, its distance from the screen's edge and a gap, so
  // the stage ends before the cards begin.
  const auto stage = AddNode(screen, "Stage")
                         .Inset(Theme::kMargin, kTopBarHeight,
                                kColumnWidth + Theme::kMargin + Theme::kGapLarge, Theme::kMargin);
  const Widget<Image> quarterback = BuildTitleQuarterback().AddView(stage);
  // He starts hidden, and the tutorial gets the reference with which to show him. He is added to
  // the stage before BuildTutorial runs, so its pages come after him and lie over him.
  menu.tutorial.BehindPages = quarterback.At(kBottom).Span(kBottom, kTop).Height(Theme::kGapHuge).Hidden();
  AddTopBar(menu, screen);
  AddModeButtons(menu, screen);
  BuildTutorial(menu, stage);
  AddSeasonDialog(menu.modes, screen);
}

}  // namespace tevra
