// The game cast's little field, with its three lines and the templates of its marks.
#include "match/rules/series.h"
#include "scenes/match/screens.h"

namespace tevra {
namespace {

constexpr float kHeight = 168;
constexpr Color kTurf = Color::Bytes(46, 122, 58), kMownTurf = Color::Bytes(38, 106, 50);
constexpr Color kChalk = Color::Bytes(255, 255, 255, 150);
constexpr Color kBallColor = Theme::kWhite;
constexpr Color kStartColor = Color::Bytes(84, 164, 255), kTargetColor = Color::Bytes(255, 214, 40);

/// Something as high as its parent, that share of the way across it.
template <class T>
Widget<T> Upright(Widget<T> widget, float share, float width) {
  // Both anchors have the same x, so the parent gives the height but no width, and the width has
  // to be set here.
  return widget.Span({share, 0}, {share, 1}).Width(width);
}

void AddTurf(Object& field) {
  constexpr int kStripes = 20;
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    // A stripe is a twentieth of the field, which is five yards on the scale of the lines below.
    // Stripe 3 is odd, so it is mown, and runs from 0.15 to 0.20.
    AddShape(field, stripe % 2 ? kMownTurf : kTurf)
        .Span({1.0f * stripe / kStripes, 0}, {(stripe + 1.0f) / kStripes, 1});
  }
  // Yards are counted from midfield, with 100 of them across the full width: yard -20 gives 0.5 -
  // 0.2, a share of 0.3.
  for (int yard = -kGoalLine; yard <= kGoalLine; yard += 5) {
    const float share = 0.5f + yard / 100.0f;
    // The tens get a stronger line and a number, except the goal lines, which get the line without
    // the number.
    const bool numbered = yard % 10 == 0 && std::abs(yard) < kGoalLine;
    Upright(AddShape(field, kChalk.WithAlpha(yard % 10 == 0 ? 0.55f : 0.22f)), share, 2);
    if (!numbered) continue;
    AddHeading(field, std::to_string(PaintedYardLine(yard)))
        .At({share, 0}, kBottom, {0, 3})
        .FontSize(28)
        .Tint(Theme::kWhite.WithAlpha(0.85f))
        ->letter_spacing = 0.22f;
  }
}

/// In the colours of the team that defends it. The logo stays upright when the ground is turned.
void AddEndZone(Object& playing_field, GameController& match, Side side) {
  const Vec2 edge = side == Side::Home ? kMiddleRight : kMiddleLeft;
  // The pivot mirrors the anchor, so the zone touches the edge of the ground from outside and
  // takes nothing from the playing area.
  const auto zone = AddShape(playing_field, Theme::kRaised).At(edge, Vec2(1, 1) - edge, {});
  // The field is ten times BallLine_Multiplier wide, so one multiplier is ten yards, the depth of
  // an end zone.
  zone.Size(match.BallLine_Multiplier, kHeight);
  zone->border = 2;
  zone->border_color = kChalk;
  const auto logo = AddPicture(zone).At(kCentre).Size(80, 80);
  match.upright_on_ground.push_back(logo);
  // The colour and the logo are read from the match when the callback runs, not while the scene is
  // built. The widgets are captured by value because this function has returned by then.
  WhenTeamIsKnown(match, side, [=, &match](const std::string& team) {
    zone->color = ColorsOfTeam(team).primary;
    logo->SetPicture(side == Side::Home ? match.HomeTeamLogo : match.AwayTeamLogo);
  });
}

// The line starts hidden at the right edge of the ground, and the caller keeps the result so that
// it can be shown and moved.
Widget<Rect> AddLine(Object& ground, Color color) {
  const auto line = Upright(AddShape(ground, color), 1, 4);
  line->shadow = 5;
  return Edit(line).Hidden();
}

/// A mark hangs from the point where the play began, which is its right end unless it runs backward.
Widget<Rect> Hang(Object& mark, Vec2 pivot) { return Edit(mark).At(kCentre, pivot, {}); }

// The shaft grows away from its hanging point and the head sits at the far end. A forward arrow
// has tip 0, so its points run from x 1 to 0 and back to 1 and it points left. A backward one has
// tip 1 and points right.
void BuildArrow(Object& mark, Color color, bool backward) {
  const auto shaft = AddShape(Hang(mark, backward ? kMiddleLeft : kMiddleRight), color, 2);
  const auto head = AddWidget<Polyline>(shaft, "Head").Tint(color).At(backward ? kMiddleRight : kMiddleLeft);
  head.Size(10, 20);
  head->width = 5;
  const float tip = backward ? 1 : 0;
  head->points = {{1 - tip, 0}, {tip, 0.5f}, {1 - tip, 1}};
}

void BuildPuntArc(Object& mark) {
  constexpr int kSegments = 32;
  // Only the lower part of its box, so that the longest punt stays on the field.
  constexpr float kPeak = 0.45f;
  const auto arc = AddWidget<Polyline>(Hang(mark, kBottomRight), "Arc").Tint(Theme::kLightGold);
  arc->width = 4;
  // Thirty-two segments need 33 points, hence the inclusive bound. The height is a parabola that
  // is 0 at both ends and 4 * 0.45 * 0.5 * 0.5 = 0.45 in the middle.
  for (int i = 0; i <= kSegments; ++i) {
    const float share = 1.0f * i / kSegments;
    arc->points.emplace_back(share, 4 * kPeak * share * (1 - share));
  }
}

void AddHead(Object& panel) {
  const auto head = AddRow(panel, Theme::kGapSmall).Height(36).Pad(Theme::kGapTiny, 0);
  AddHeading(head, "Game Cast").Grow();
  // The legend uses the same constants as the lines, so the colours cannot drift apart. Spelling
  // out the first pair fixes the element type for the plain braces after it.
  for (const auto& [color, meaning] :
       {std::pair{kStartColor, "Start of series"}, {kBallColor, "Ball"}, {kTargetColor, "First down"}}) {
    AddShape(AddRow(head).Pad(Theme::kGap, 0, 0, 0), color).Size(5, 20);
    AddCaption(head, meaning);
  }
}

}  // namespace

void BuildMiniField(Object& parent, GameController& match) {
  const auto panel = AddPanel(parent, "MiniField").Column(Theme::kGapSmall).Pad(12);
  AddHead(panel);
  const auto field = AddNode(AddNode(panel).Height(kHeight), "Field").At(kCentre);
  AddTurf(field.Size(10 * match.BallLine_Multiplier, kHeight));

  // The turf and its numbers belong to the field, while the end zones, lines and marks belong to
  // this child. Turning the ground therefore leaves the painted numbers as they are.
  const auto ground = AddNode(field, "GameCastGround");
  match.GameCastGround = ground;
  AddEndZone(ground, match, Side::Home);
  AddEndZone(ground, match, Side::Away);
  match.GameCastInitialLine = AddLine(ground, kStartColor);
  match.GameCastFinalLine = AddLine(ground, kTargetColor);
  const auto ball_line = AddLine(ground, kBallColor);
  match.GameCastLine = ball_line;
  // As a child of the ball line, the football moves and hides with it. It also joins the list of
  // things that stay upright when the ground is turned.
  match.upright_on_ground.push_back(AddPicture(ball_line, "UI/Football").At(kCentre).Size(38, 38));

  match.ArrowParent = AddNode(ground, "Marks");
  // The templates capture nothing, so they can be called long after this function has returned.
  match.GameCastArrowPrefab = [](Object& mark) { BuildArrow(mark, Theme::kLightGold, false); };
  match.GameCastArrowPrefabNega = [](Object& mark) { BuildArrow(mark, Theme::kBad, true); };
  match.puntArcGameCast = BuildPuntArc;
}

}  // namespace tevra
