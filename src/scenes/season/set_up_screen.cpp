// A new season's level and camera view.
#include "frontend/instruction_screen.h"
#include "scenes/season/screens.h"
#include "season/screens/season_mode_screen.h"

namespace tevra {
namespace {

using SetUp = SeasonModeScreen;

constexpr float kChoicesWidth = 420;
constexpr float kInstructionHeight = 132;

// Builds a caption with a dropdown under it and gives the prompt's label back through `prompt`,
// straight into the SetUp field that the caller names. The handler drops the chosen index, so
// SetUp has to read it from the dropdown.
Ref<Dropdown> AddChoice(Object& panel, const std::string& name, std::vector<std::string> options,
                        Ref<Object>& prompt, Action on_changed) {
  const auto group = AddColumn(panel, Theme::kGapTiny);
  AddOverline(group, name);
  const auto dropdown = AddDropdown(group, name, std::move(options), [on_changed](int) { on_changed(); });
  // No option is chosen at first, which leaves the prompt's words true. A value of 0 would be the
  // first option, such as Rookie for the level.
  dropdown->value = -1;
  dropdown->row_height = Theme::kTouchSize;
  prompt = AddLabel(dropdown, "Tap to choose").Tint(Theme::kMuted).Floating().Inset(Theme::kGap);
  return dropdown;
}

// The order of the calls is the order down the panel: the badge and its summary, the two
// dropdowns, then Next.
void AddChoices(Object& parent, SetUp& set_up) {
  const auto panel =
      AddPanel(parent).Width(kChoicesWidth).MaxSize(0, 640).Column(Theme::kGap).Pad(Theme::kGapLarge);
  const auto level = AddColumn(panel, Theme::kGapTiny).Grow();
  set_up.levelBadge = AddPicture(level).Grow();
  set_up.levelSummary = AddOverline(level, "").Tint(Theme::kMuted).Align(kCentre);
  set_up.playModeSelection =
      AddChoice(panel, "Level", {"Rookie", "Collegiate", "All Pro"}, set_up.tempPlayerSelectionLabel,
                Calls(set_up, &SetUp::OnPlayModeSelection));
  set_up.UserViewSelection =
      AddChoice(panel, "Camera view", {"Helmet view", "Press box view"}, set_up.tempViewSelectionLabel,
                Calls(set_up, &SetUp::OnUserViewSelection));
  set_up.nextButton = AddPrimaryButton(panel, "Next", Calls(set_up, &SetUp::OnNextScreenButtonClicked));
  // Both dropdowns start without a choice, so Next starts disabled and SetUp has to enable it.
  set_up.nextButton->interactable = false;
}

void AddInstructions(Object& parent) {
  const auto panel = AddPanel(parent, "Instructions").DockBottom(kInstructionHeight);
  // The wide left padding keeps the text off the coach's picture, which is 210 wide and starts 8
  // outside the edge, so it reaches 202. The last 12 of that overlap the text's area. At 210 high
  // it also stands out above the panel's 132.
  panel.Row().Pad(190, Theme::kGap, Theme::kGapLarge, Theme::kGap);
  panel->color.a = panel->gradient->a = 1;
  // The group's alpha hides the panel together with its picture and text at first, though the line
  // above makes its own ground opaque. Fading it in takes this one value.
  panel.Part<CanvasGroup>().alpha = 0;
  AddPicture(panel, "UI/Tutorial/Pose4").Floating().At(kBottomLeft, {-8, 1}).Size(210, 210);
  panel.Part<InstructionScreen>().dorranInstructionText = AddHeading(panel, "").FontSize(30).Wrap().Grow();
}

// Both buttons call SetUp, and "Watch Videos" shares its handler with "Coach Room" in the header.
// The dialog's root is returned so that the caller can enter it as a panel.
Object& AddCoachPanel(Object& parent, SetUp& set_up) {
  const Dialog dialog = AddDialog(parent, "virtualCoachPanel", "Virtual Coach", 680);
  const auto row = AddRow(dialog.body);
  AddPicture(row, "UI/Tutorial/Pose3").Size(200, 200);
  AddParagraph(row,
               "Every play stops after the snap, and you name the coverage. Learn what gives each one away "
               "from the coach's videos before your season starts.")
      .Grow();
  AddButton(dialog.buttons, "Close", Calls(set_up, &SetUp::OnVirtualCoachPanelCloseButton)).Width(200);
  AddPrimaryButton(dialog.buttons, "Watch Videos", Calls(set_up, &SetUp::OnVirtualCoachButtonClicked),
                   "video");
  return dialog.root;
}

}  // namespace

void BuildSetUpScreen(const MenuParts& menu) {
  UIManager& ui = menu.ui;
  const Screen screen = AddScreen(menu.canvas, ScreenNames::kSeasonSetUp, "New Season", {}, "");
  SetUp& set_up = screen.root.Part<SetUp>();
  set_up.defaultImage = "UI/Backgrounds/Field";
  set_up.pressBoxView = "UI/Backgrounds/PressBoxView";
  set_up.helmetView = "UI/Backgrounds/HelmetView";
  set_up.seasonModeScreenBG = AddBackdrop(screen.root);
  // AddScreen has already made the header and body, so the backdrop is moved to the front of the
  // child list to lie behind them.
  set_up.seasonModeScreenBG->object().SetSiblingIndex(0);

  // SetUp sits on the screen's root, which exists only once AddScreen returns. That is why
  // AddScreen gets an empty action and the handler is given here.
  set_up.HomeButton = GiveBackButton(screen.header, Calls(set_up, &SetUp::OnHomeButtonClicked));
  AddButton(screen.header.bar, "Coach Room", Calls(set_up, &SetUp::OnVirtualCoachButtonClicked), "video");
  AddIconButton(screen.header.bar, "help", Calls(set_up, &SetUp::OnVirtualCoachPanelOpenButton));
  set_up.settingsButton =
      AddIconButton(screen.header.bar, "settings", Calls(set_up, &SetUp::OnSettingButtonClicked));

  screen.body.Row(Theme::kGapLarge).Align(kBottom);
  const auto stage = AddNode(screen.body, "Stage").Grow();
  AddStage(stage, menu.quarterback);
  AddInstructions(stage);
  // Added after the stage, so the choices stand to its right with their fixed width while the
  // stage grows into the rest.
  AddChoices(screen.body, set_up);

  ui.scrnBhvrScript->Register(screen.root);
  ui.Panel(UIData::nameOfScreens::Season_Mode_Panel) = screen.root;
  // The dialog is made last and on the root rather than the body, so it lies over the whole
  // screen.
  ui.Panel(UIData::nameOfScreens::virtualCoachPanel) = AddCoachPanel(screen.root, set_up);
}

}  // namespace tevra
