// The choice of the user's team.
#include "frame/template_paths.h"
#include "scenes/season/screens.h"
#include "season/screens/select_team_screen.h"

namespace tevra {
namespace {

using Choice = SelectTeamScreen;

constexpr float kListWidth = 460;
constexpr float kDetailsWidth = 400;
constexpr float kWidescreen = 16.0f / 9;

// Fills a list row with the parts that TeamSelectionElement and TeamBadge work on. The whole row
// is the button.
void BuildTeamRow(Object& object) {
  auto& row = object.Add<TeamSelectionElement>();
  row.bgImg = object.Add<Image>();
  row.bgImg->radius = Theme::kControlRadius;
  // Takes a colour in spite of its name. Together with the next line it gives a chosen row dark
  // words on gold, and the default is white words.
  row.selectedImg = Theme::kLightGold;
  row.selectedColor = Theme::kNight;
  row.defaultColor = Theme::kWhite;
  auto& button = object.Add<Button>();
  button.on_click = Calls(row, &TeamSelectionElement::OnSpecificTeamSelected);
  button.silent = true;

  Edit(object).Height(Theme::kTouchSize).Row(Theme::kGap * 0.75f).Pad(0, 0, Theme::kGap, 0);
  auto& badge = object.Add<TeamBadge>();
  const auto tile = AddShape(object, Theme::kRaised, Theme::kControlRadius).Width(76);
  badge.ground = tile;
  badge.logo = AddPicture(tile).Inset(Theme::kGapTiny);
  // The name and division labels are each shared by the badge and the row: the badge can fill them
  // in while the row recolours the same text.
  badge.name = row.nameOfTeam = AddHeading(object, "").FontSize(32).Grow();
  badge.division = row.nameOfDistrict = AddOverline(object, "").FontSize(20);
}

// The card's height follows from its width: in a column of 400 it is 225 high.
void AddStadiumCard(Object& parent, Choice& choice) {
  const auto card =
      AddTile(parent, "Stadium", Calls(choice, &Choice::OnStadiumPicClicked)).Aspect(kWidescreen);
  choice.stadiumImage = AddPicture(card).Inset(3);
  choice.stadiumImage->fit = Image::Fit::Cover;
  // The picture is inset by 3, so its radius is smaller by 3 as well. The rim of the tile then
  // keeps an even width round the corners.
  choice.stadiumImage->radius = Theme::kRadius - 3;
  // A strip over the picture's foot that runs between clear and dark, to keep the caption readable
  // on a bright photo. It is a child of the picture and takes its radius, so its corners match.
  const auto foot =
      AddShape(choice.stadiumImage->object(), Theme::kNight.WithAlpha(0), choice.stadiumImage->radius);
  foot->gradient = Theme::kNight;
  foot.DockBottom(64).Row().Pad(Theme::kGap, Theme::kGap, Theme::kGap, 0);
  AddOverline(foot, "Home stadium").Grow();
  AddIcon(foot, "expand", 24);
}

void AddDetails(Object& parent, Choice& choice) {
  const auto column = AddColumn(parent).Width(kDetailsWidth);
  const auto banner = AddTeamBanner(column);
  // The shared banner has no helmet of its own, so this screen adds one below it and hands it to
  // the same badge.
  banner->helmet = AddPicture(column).Grow();
  // SelectTeamScreen keeps a list of badges because the team is shown twice, here and in the full
  // view. A new place that shows the team has to be added to it too.
  choice.badges.push_back(banner);
  AddStadiumCard(column, choice);
  choice.nextButton = AddPrimaryButton(column, "Next", Calls(choice, &Choice::OnNextButtonClick));
  // No team is chosen yet, so the button starts disabled.
  choice.nextButton->interactable = false;
}

void AddFullView(Object& parent, Choice& choice) {
  const auto view = AddShape(parent, Theme::kNight).Named("StadiumFullView").PopIn(1).Hidden();
  // Without this, taps on the full view would reach the team list and buttons beneath it.
  view->blocks_pointer = true;
  choice.stadiumFullView = view;
  choice.stadiumImageOnFullView = AddPicture(view);
  choice.stadiumImageOnFullView->fit = Image::Fit::Cover;
  AddHeader(view, "Home Stadium", Calls(choice, &Choice::OnStadiumImageViewBackClick));
  // Placed over the picture's bottom left corner at the same width as in the details. This badge
  // is given no helmet.
  choice.badges.push_back(AddTeamBanner(view).At(kBottomLeft, Vec2(Theme::kMargin)).Width(kDetailsWidth));
}

}  // namespace

void RegisterTeamRow() {
  Service<Templates>().Register(StringConstants::TEAM_SELECTION_ELEMENT_PATH, BuildTeamRow);
}

void BuildTeamScreen(const MenuParts& menu) {
  UIManager& ui = menu.ui;
  const Screen screen = AddScreen(menu.canvas, ScreenNames::kSelectTeam, "");
  Choice& choice = screen.root.Part<Choice>();
  // The handler needs the component, which is made only after the screen with its header.
  GiveBackButton(screen.header, Calls(choice, &Choice::OnBackButtonClick));
  choice.titleText = screen.header.title;
  choice.darkBG = Theme::kRaisedDeep.WithAlpha(0.6f);
  choice.lytBG = Theme::kRaised.WithAlpha(0.75f);

  screen.body.Row(Theme::kGap);
  const auto panel = AddPanel(screen.body).Width(kListWidth);
  choice.container =
      AddScrollList(panel, "Teams", Theme::kGapTiny).Inset(12, 12, Theme::kGapTiny, 12)->content;
  // The quarterback's stage takes whatever width the list's 460 and the details' 400 leave.
  AddStage(screen.body, menu.quarterback).Grow();
  AddDetails(screen.body, choice);
  // Goes on the root after everything else, so that it covers the header as well as the body.
  AddFullView(screen.root, choice);

  ui.selectTeamScreenScript = choice;
  ui.scrnBhvrScript->Register(screen.root);
  ui.Panel(UIData::nameOfScreens::Select_Team_Screen) = screen.root;
}

}  // namespace tevra
