/*
 * Builds the panel in which the user opens one of four play books and then picks a play. The books
 * and the list of plays share the space below the head, and the list starts hidden. A click on a
 * card reaches PlayManger through the member pointer in its BookCard, and BuildPlayItem is the
 * template for one play. The covers and the camera choice are filled in once the teams are known,
 * so the panel can be built before that.
 */
#include "match/calling/play_item.h"
#include "match/calling/play_labels.h"
#include "match/match_context.h"
#include "match/play_caller.h"
#include "scenes/match/screens.h"

namespace tevra {
namespace {

struct BookCard {
  const char* title;
  const char* caption;
  void (PlayManger::*open)();
};

// The position in this table is also the index into the play book data. Reordering the cards
// without the data would put another book's cover on a card.
constexpr std::array<BookCard, 4> kBookCards{{
    {"3 Step", "Quick throws that beat the rush", &PlayManger::On3StepPlaybookClick},
    {"5 Step", "Timing routes at medium depth", &PlayManger::On5StepPlaybookClick},
    {"7 Step", "Deep shots that need time", &PlayManger::On7StepPlaybookClick},
    {"Play Action", "Fake the run, then throw", &PlayManger::OnPlayActionStepPlaybookClick},
}};

// The first play's diagram stands for the whole book, and a book without plays gives an empty
// name. An index beyond the data throws from at().
std::string CoverOfBook(size_t book) {
  const auto& plays = ClassReferencesData::instance->playBooksData().playBooks.at(book).plays;
  return plays.empty() ? "" : PlayManger::DiagramOf(plays.front());
}

void AddBookCard(Object& grid, GameController& match, PlayManger& caller, size_t book) {
  const BookCard& card = kBookCards[book];
  const auto tile = AddTile(grid, card.title, Calls(caller, card.open)).Grow().Row(Theme::kGapLarge).Pad(12);
  tile->silent = true;
  const auto cover = AddPicture(tile).Width(290);
  cover->fit = Image::Fit::Cover;
  cover->radius = Theme::kControlRadius;
  // The data is read when the teams are known, not now. Both captures are copies, since the loop
  // variable and the local widget are gone by then.
  match.teams_known.Subscribe(match, [cover, book] { cover->SetPicture(CoverOfBook(book)); });
  // A margin of its own on the right, where a long title would otherwise run to the edge of the card.
  const auto words = AddColumn(tile, Theme::kGapTiny).Grow().Align(kCentre).Pad(0, 0, Theme::kGap, 0);
  AddTitle(words, card.title).FontSize(52);
  AddCaption(words, card.caption).FontSize(20).Tint(Theme::kLightGold).Wrap();
}

void AddHead(Object& panel, GameController& match, PlayManger& caller) {
  const auto head = AddRow(panel).Height(Theme::kTouchSize);
  caller.playSelectCloseButton =
      AddIconButton(head, "back", Calls(caller, &PlayManger::OnCloseButtonClick)).Named("Back");
  AddStrip(head, Theme::kLightGold).Size(14, 40);
  caller.playSelectHead_Text = AddTitle(head, StringConstants::PassPlay).FontSize(52).Grow();
  // The chosen index is ignored, because ChangeCameraView takes no argument.
  const auto view = AddDropdown(head, "Camera view", {"Press box view", "Helmet view"},
                                [&match](int) { match.ChangeCameraView(); });
  match.selectViewDropDown = view.Width(260);
  // The bool becomes the option's index: false is 0, the press box, and true is 1, the helmet. The
  // order of the two options has to stay like that.
  match.teams_known.Subscribe(match, [view] { view->value = IsHelmetView(); });
}

}  // namespace

void BuildPlayPicker(Object& canvas, GameController& match, PlayManger& caller) {
  // The offset is -76 / 2 + 4 = -34, which lowers the panel from the centre to make room for the
  // score bar.
  const auto panel =
      AddPanel(canvas, "PlaySelectionPanel").At(kCentre, {0, -kScoreBarRoom / 2 + 4}).Size(1160, 604);
  caller.PlaySelectionPanel = panel.Column(Theme::kGap).Pad(Theme::kGapLarge, 20).SlideIn({0, -28}).Hidden();
  AddHead(panel, match, caller);

  const auto books = AddNode(panel, "Books").Grow().Grid(2, Theme::kGap).SlideIn({-24, 0});
  for (size_t book = 0; book < kBookCards.size(); ++book) AddBookCard(books, match, caller, book);
  caller.ScrollViewBooks = books;

  const auto list = AddScrollList(panel, "Plays").Grow().SlideIn({24, 0}).Hidden();
  caller.ScrollViewPlays = list;
  // Plays are parented to the list's content and not to the list, so that they scroll.
  caller.PlaysParent = Edit(*list->content).Grid(3, 12);
}

// The script is added first because the tile's click is bound to it. The large frame and the
// thumbnail both start hidden, so a new item shows neither picture until one is switched on.
void BuildPlayItem(Object& item) {
  PlayPrefabScirpt& script = item.Add<PlayPrefabScirpt>();
  const auto tile = AddTile(Edit(item).Column(), "PlayItem", Calls(script, &PlayPrefabScirpt::OnPrefabClick));
  tile.MinSize(0, 148).Column(Theme::kGapTiny).Align(kCentre).Pad(Theme::kGapSmall);
  tile->silent = true;
  const auto frame = AddNode(tile, "Frame").Height(176).Hidden();
  script.PlayImageBack = frame;
  script.PlayImage = AddPicture(frame);
  script.PlayImage->radius = Theme::kControlRadius;
  const auto row = AddRow(tile, 12).MinSize(0, 36);
  script.thumbnail = AddPicture(row).Size(200, 125).Hidden();
  script.thumbnail->radius = Theme::kControlRadius;
  script.Name = AddHeading(row, "").FontSize(34).Align(kCentre).Wrap().Grow();
}

}  // namespace tevra
