// The drawn brackets. A stage's teams stand at the two edges, and the rounds still to come lead from there to
// the trophy in the middle. Places are shares of the panel's size.
#include <array>

#include "scenes/season/screens.h"
#include "season/rules/bracket.h"
#include "season/screens/play_off_panel.h"

namespace tevra {
namespace {

/// The slots of one game, or the single slot of a team with a bye.
using Game = std::vector<int>;
using Side = std::vector<Game>;

struct StageStyle {
  float slot_height;
  /// How far the teams reach in from the edge.
  float reach;
  /// From top to bottom on the left, then on the right.
  std::vector<const char*> bowls;
};

// The first row belongs to kFirstStage, and `at` throws for a stage outside the table. The table
// is static, so a HalfBuilder may keep a reference to its row.
const StageStyle& StyleOf(int stage) {
  static const std::array<StageStyle, kFinalStage> styles{{
      {48,
       0.255f,
       {"Harbor Bowl", "Prairie Bowl", "Lantern Bowl", "Canyon Bowl", "Timber Bowl", "Summit Bowl",
        "Comet Bowl", "Glacier Bowl"}},
      {84, 0.3f, {"Granite Bowl", "Horizon Bowl", "Monsoon Bowl", "Beacon Bowl"}},
      {132, 0.35f, {"Crown Bowl", "Laurel Bowl"}},
      {0, 0.35f, {"Tevra Bowl"}},
  }};
  return styles.at(stage - kFirstStage);
}

constexpr float kFinalistAt = 0.395f;
constexpr float kTrophyFrom = 0.425f;
constexpr float kSlotGap = 4;
constexpr float kLargestLogo = 96;
constexpr float kLargestName = 36;
constexpr float kTrimWidth = 4;
constexpr float kSeatSize = 34;
constexpr float kLineWidth = 2;

/// Draws one half of a bracket. Its `x` counts inward from its own edge.
class HalfBuilder {
 public:
  // Reads the panel's stage, so that must be set before a builder is made, as AddEmptyPanel does.
  HalfBuilder(PlayOffUIManager& panel, bool left)
      : panel_(panel), style_(StyleOf(panel.playOffCount)), left_(left) {}

  void AddGames(const Side& games, bool with_bowls) {
    std::vector<float> levels;
    // Takes the middle of equal bands, from the top down: four games stand at 0.875, 0.625, 0.375
    // and 0.125.
    for (size_t i = 0; i < games.size(); ++i) levels.push_back(1 - (i + 0.5f) / games.size());
    AddRoad(levels);
    for (size_t i = 0; i < games.size(); ++i) {
      const Widget<Rect> box = AddGame(games[i], levels[i]);
      if (games[i].size() == 1) AddTag(box, "First-round bye");
      // The count of names so far picks the next one, so the left half must be built before the
      // right. With four games a side, the left takes names 0 to 3 and the right 4 to 7.
      if (with_bowls)
        panel_.BowlNamesText.push_back(AddTag(box, style_.bowls.at(panel_.BowlNamesText.size())));
    }
  }

  // Takes the place of AddGames in the final, where no round is left to draw: one tall card at
  // mid-height, with a single line to the trophy.
  void AddFinalist(int slot) {
    AddLine({{style_.reach, 0.5f}, {kTrophyFrom, 0.5f}});
    const auto card = AddPanel(panel_.object(), "Finalist").Column(Theme::kGapSmall).Pad(Theme::kGapLarge);
    Place(card, 0.5f).Height(400);
    auto& badge = card.Part<TeamBadge>();
    badge.ground = card;
    badge.trim = AddTrim(card);
    badge.helmet = AddPicture(card).Grow();
    badge.helmet->mirror = !left_;
    badge.name = AddTitle(card, "").FontSize(50).Align(kCentre);
    badge.userMark = AddUserMark(card, Theme::kRadius);
    panel_.playOffNamesText.at(slot) = badge.name;
  }

 private:
  // Mirrors a place for the right half, so that 0.35 inward becomes 0.65. Heights stay as they
  // are.
  Vec2 At(Vec2 place) const { return {left_ ? place.x : 1 - place.x, place.y}; }

  template <class T>
  Widget<T> Place(Widget<T> widget, float level) const {
    // On the right the edge has the larger x, so the corners are sorted to make a valid span: 1
    // and 0.65 become 0.65 to 1. Both have the same y, so the span sets the width but leaves the
    // height to the widget.
    const Vec2 edge = At({0, level});
    const Vec2 inner = At({style_.reach, level});
    return widget.Span(glm::min(edge, inner), glm::max(edge, inner)).SlideIn({left_ ? -40 : 40, 0});
  }

  void AddLine(const std::vector<Vec2>& points) {
    const auto line = AddWidget<Polyline>(panel_.object(), "Line").Tint(Theme::kGold);
    line->width = kLineWidth;
    for (const Vec2& point : points) line->points.push_back(At(point));
  }

  /// The lines from the games at these heights to the trophy, with an empty seat for every winner to come.
  void AddRoad(std::vector<float> levels) {
    // Shares the remaining way among the rounds to come, so the last seat lands on kFinalistAt at
    // each stage. With three rounds to come and a reach of 0.255, a step is about 0.047. The final
    // stage would divide by zero here, and goes through AddFinalist instead.
    const float step = (kFinalistAt - style_.reach) / (kFinalStage - panel_.playOffCount);
    float x = style_.reach + step;
    for (const float level : levels) AddLine({{style_.reach, level}, {x, level}});
    // Each turn joins neighbours and halves the list, so the number of games must be a power of
    // two; an odd list longer than one would be read past its end. Four games at 0.875, 0.625,
    // 0.375 and 0.125 meet at 0.75 and 0.25, and those at 0.5.
    for (; levels.size() > 1; x += step) {
      std::vector<float> next;
      for (size_t i = 0; i < levels.size(); i += 2) {
        next.push_back((levels[i] + levels[i + 1]) / 2);
        AddLine({{x, levels[i]}, {x, levels[i + 1]}});
        AddLine({{x, next.back()}, {x + step, next.back()}});
      }
      // The loop walks the old heights while `levels` already holds the new ones. The seats belong
      // to the winners of the old games, whose lines end at this x.
      for (const float level : std::exchange(levels, next)) AddSeat({x, level});
    }
    AddLine({{x, 0.5f}, {kTrophyFrom, 0.5f}});
    AddSeat({x, 0.5f});
  }

  void AddSeat(Vec2 place) {
    // The inner At is this class's mirror and the outer one places the widget.
    const auto seat = AddShape(panel_.object(), Theme::kRaisedDeep, INFINITY).At(At(place), kCentre, {});
    seat.Size(kSeatSize, kSeatSize)->border = kLineWidth;
    seat->border_color = Theme::kGold;
    AddIcon(seat, "football", kSeatSize / 2).Tint(Theme::kMuted);
  }

  Widget<Rect> AddGame(const Game& game, float level) {
    const Widget<Rect> box = Place(AddColumn(panel_.object(), kSlotGap).Named("Game"), level);
    for (const int slot : game) AddSlot(box, slot);
    return box;
  }

  void AddSlot(Object& game, int slot) {
    // The logo and the name grow with the slot up to a limit: a height of 48 gives about 40 and
    // 27, while 132 is held to 96 and 36.
    const float logo_size = std::min(style_.slot_height * 0.84f, kLargestLogo);
    const auto row =
        AddShape(game, Theme::kRaised, Theme::kControlRadius).Named("Slot").Height(style_.slot_height);
    row.Row(Theme::kGapSmall).Pad(Theme::kGapSmall, 0)->border = 1;
    row->border_color = Theme::kLine;
    auto& badge = row.Part<TeamBadge>();
    badge.ground = row;
    badge.logo = AddPicture(row).Size(logo_size, logo_size);
    badge.name = AddHeading(row, "").FontSize(std::min(20 + style_.slot_height / 7, kLargestName)).Grow();
    const auto trim = AddShape(row, Theme::kGold, kTrimWidth).Size(kTrimWidth, style_.slot_height * 0.6f);
    badge.trim = trim;
    if (!left_) {
      badge.name->align = kMiddleRight;
      // The parts were added as logo, name, trim. Moving the name to the front and then the trim
      // gives trim, name, logo, the mirror of the left half. The other way round, the name would
      // come first.
      badge.name->object().SetSiblingIndex(0);
      trim.object().SetSiblingIndex(0);
      badge.logo->mirror = true;
    }
    badge.userMark = AddUserMark(row, Theme::kControlRadius);
    panel_.playOffNamesText.at(slot) = badge.name;
  }

  Widget<Text> AddTag(Object& game, const char* text) const {
    const Vec2 corner = left_ ? kTopLeft : kTopRight;
    return AddOverline(game, text).FontSize(20).Floating().At(corner, {corner.x, 0}, {0, 1});
  }

  PlayOffUIManager& panel_;
  const StageStyle& style_;
  bool left_;
};

// The list of names gets its full size here, because the builders write to it by slot with `at`,
// which throws beyond the end.
PlayOffUIManager& AddEmptyPanel(Object& parent, std::string name, int stage, int slots) {
  const auto panel = AddWidget<PlayOffUIManager>(parent, std::move(name)).Hidden();
  panel->playOffCount = stage;
  panel->playOffNamesText.resize(slots);
  const float reach = stage == kFinalStage ? 0.12f : 0.085f;
  AddPicture(panel, "UI/Trophy").Span({0.5f - reach, 0.25f}, {0.5f + reach, 0.75f}).PopIn();
  return *panel;
}

/// Neighbouring slots, two by two.
Side Pairs(int first_slot, int slots) {
  // The count must be even, or the last pair names a slot beyond the range. From slot 4, four
  // slots give {4, 5} and {6, 7}.
  Side games;
  for (int slot = first_slot; slot < first_slot + slots; slot += 2) games.push_back({slot, slot + 1});
  return games;
}

}  // namespace

PlayOffUIManager& AddStagePanel(Object& parent, int stage) {
  // This size is used as the number of slots in one half, so the panel gets twice as many. The
  // right half's slots start at `half`.
  const int half = BracketSize(SeasonLevel::Rookie, stage);
  PlayOffUIManager& panel = AddEmptyPanel(parent, fmt::format("PlayOffSet{}Screen", stage), stage, 2 * half);
  HalfBuilder left(panel, true);
  HalfBuilder right(panel, false);
  if (stage == kFinalStage) {
    left.AddFinalist(0);
    right.AddFinalist(1);
    panel.BowlNamesText = {
        AddOverline(panel.object(), StyleOf(stage).bowls.at(0)).FontSize(28).At({0.5f, 0.2f})};
  } else {
    left.AddGames(Pairs(0, half), true);
    right.AddGames(Pairs(half, half), true);
  }
  return panel;
}

PlayOffUIManager& AddWildCardPanel(Object& parent) {
  PlayOffUIManager& panel = AddEmptyPanel(parent, "PlayOffAllProScreen", kFirstStage,
                                          BracketSize(SeasonLevel::AllPro, kFirstStage));
  // Slots 0, 1, 8 and 9 stand alone and so are tagged as byes. The slots run up to 11, so the
  // bracket size must be at least 12. Four entries a side keep the road's pairs whole.
  HalfBuilder(panel, true).AddGames({{0}, {4, 5}, {1}, {2, 3}}, false);
  HalfBuilder(panel, false).AddGames({{8}, {6, 7}, {9}, {10, 11}}, false);
  return panel;
}

}  // namespace tevra
