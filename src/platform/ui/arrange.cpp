// Sizes and places, one axis at a time: widths come first, because a text's height depends on its width.
// On each axis the content is measured from the leaves up, and the room is then handed down.
#include <algorithm>
#include <numeric>
#include <span>

#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_layout.h"

namespace tevra::platform {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

/// What one child, or one row of a grid, asks for along its group.
struct Claim {
  float size = 0;
  float least = 0;
  float grow = 0;
};

// A maximum of 0 sets no limit. The minimum is applied last, so it wins over a smaller maximum.
float Limited(const Rect& rect, int axis, float size) {
  if (rect.max_size[axis] > 0) size = std::min(size, rect.max_size[axis]);
  return std::max(size, rect.min_size[axis]);
}

// A size of 0 or less leaves the choice to the measured content, so Measure must have run on this
// axis.
float Preferred(const UiNode& node, int axis) {
  const Rect& rect = node.Placement();
  return Limited(rect, axis, rect.size[axis] > 0 ? rect.size[axis] : node.content_size[axis]);
}

std::vector<UiNode*> Members(UiNode& group) {
  std::vector<UiNode*> members;
  for (UiNode& child : group.children) {
    if (!child.Placement().floating) members.push_back(&child);
  }
  return members;
}

// Never 0, because the callers divide by it.
size_t Columns(const LayoutGroup& group) {
  return group.kind == LayoutGroup::Kind::Grid ? std::max(group.columns, 1) : 1;
}

// A grid runs along y like a column, with its rows as the items.
int MainAxis(const LayoutGroup& group) { return group.kind == LayoutGroup::Kind::Row ? kX : kY; }

std::vector<Claim> Claims(const LayoutGroup& group, const std::vector<UiNode*>& members) {
  const int axis = MainAxis(group);
  // Rounded up, so that a last row that is not full has its claim too: 5 members in 2 columns make
  // 3 claims. Outside a grid each member has its own.
  std::vector<Claim> claims((members.size() + Columns(group) - 1) / Columns(group));
  for (size_t i = 0; i < members.size(); ++i) {
    const Rect& rect = members[i]->Placement();
    Claim& claim = claims[i / Columns(group)];
    claim.size = std::max(claim.size, Preferred(*members[i], axis));
    // Leaves the content out: without a set size, this is just the minimum.
    claim.least = std::max(claim.least, Limited(rect, axis, rect.size[axis]));
    claim.grow = std::max(claim.grow, rect.grow);
  }
  return claims;
}

// The test for 0 keeps the unsigned `count - 1` from wrapping around.
float Gaps(const LayoutGroup& group, size_t count) {
  return count > 0 ? group.gap * static_cast<float>(count - 1) : 0;
}

float Total(const std::vector<Claim>& claims, float Claim::*field) {
  return std::accumulate(claims.begin(), claims.end(), 0.0f,
                         [field](float sum, const Claim& claim) { return sum + claim.*field; });
}

float GroupContent(UiNode& node, int axis) {
  const LayoutGroup& group = *node.group;
  const std::vector<UiNode*> members = Members(node);
  float size = 0;
  // Across the group every column is as wide as the widest member asks.
  if (axis != MainAxis(group)) {
    for (const UiNode* member : members) size = std::max(size, Preferred(*member, axis));
    return size * static_cast<float>(Columns(group)) + Gaps(group, Columns(group));
  }
  // Enough that every growing child's share holds its content.
  const std::vector<Claim> claims = Claims(group, members);
  // The child that needs most for each unit of `grow` decides. With least sizes of 0, contents of
  // 100 and 60 and `grow` of 1 and 2, a share must be 100, so the two ask for 300 together.
  float per_share = 0;
  for (const Claim& claim : claims) {
    size += claim.grow > 0 ? claim.least : claim.size;
    if (claim.grow > 0) per_share = std::max(per_share, (claim.size - claim.least) / claim.grow);
  }
  return size + per_share * Total(claims, &Claim::grow) + Gaps(group, claims.size());
}

// Children go first, since a group or a scroll view is measured from their content. Parts can only
// enlarge that result, while an aspect replaces it. The height pass reads `size.x`, so widths must
// have been placed before it.
void Measure(UiNode& node, int axis) {
  float size = 0;
  for (UiNode& child : node.children) {
    Measure(child, axis);
    if (node.scroll && node.scroll->content == child.object) size = Preferred(child, axis);
  }
  if (node.group) size = GroupContent(node, axis) + node.group->padding.Total()[axis];
  for (UiPart* part : node.parts) {
    size = std::max(size, axis == kX ? part->ContentWidth() : part->ContentHeight(node.size.x));
  }
  const Rect& rect = node.Placement();
  if (rect.aspect > 0) size = axis == kX ? node.size.y * rect.aspect : node.size.x / rect.aspect;
  node.content_size[axis] = size;
}

// The largest give way first, so that one long text does not squeeze its short neighbours.
void ShrinkToFit(std::vector<Claim>& claims, float room) {
  constexpr int kHalvings = 16;
  const auto capped = [](const Claim& claim, float cap) {
    return std::max(claim.least, std::min(claim.size, cap));
  };
  float low = 0;
  float high = std::max(room, 0.0f);
  // Halves the range towards the largest common cap that fits. Sizes of 300, 50 and 40 in a room
  // of 200 end near a cap of 110, and only the first shrinks.
  for (int i = 0; i < kHalvings; ++i) {
    const float cap = (low + high) / 2;
    float total = 0;
    for (const Claim& claim : claims) total += capped(claim, cap);
    (total > room ? high : low) = cap;
  }
  // `low` is the end not found too large. When even the least sizes overflow the room, it stays 0
  // and each claim falls back to its least.
  for (Claim& claim : claims) claim.size = capped(claim, low);
}

// Growing claims start from their least size and divide what is left by weight: 200 spare between
// `grow` 1 and 3 adds 50 and 150.
void Share(std::vector<Claim>& claims, float room) {
  constexpr float kRounding = 0.01f;
  for (Claim& claim : claims) {
    if (claim.grow > 0) claim.size = claim.least;
  }
  const float spare = room - Total(claims, &Claim::size);
  // The tolerance keeps a rounding error in the sums from shrinking claims that fit exactly.
  if (spare < -kRounding) return ShrinkToFit(claims, room);
  const float shares = Total(claims, &Claim::grow);
  for (Claim& claim : claims) {
    if (claim.grow > 0) claim.size += spare * claim.grow / shares;
  }
}

void PlaceInCell(UiNode& node, int axis, float start, float room, bool fill, float align) {
  const Rect& rect = node.Placement();
  // Content is cut to the room, but a set size may exceed it.
  const float own = rect.size[axis] > 0 ? rect.size[axis] : std::min(node.content_size[axis], room);
  node.size[axis] = Limited(rect, axis, fill ? room : own);
  // `align` divides the free room: 0 keeps the node at the low edge, 1 at the high edge. The
  // offset comes on top and does not move the neighbours.
  node.corner[axis] = start + (room - node.size[axis]) * align + rect.offset[axis];
}

void PlaceAcross(UiNode& node, int axis, float room) {
  const LayoutGroup& group = *node.group;
  const std::vector<UiNode*> members = Members(node);
  // A room of 320 with 3 columns and a gap of 10 gives cells of 100, starting at 0, 110 and 220
  // past the padding.
  const float cell = (room - Gaps(group, Columns(group))) / static_cast<float>(Columns(group));
  for (size_t i = 0; i < members.size(); ++i) {
    const float start =
        group.padding.Low()[axis] + static_cast<float>(i % Columns(group)) * (cell + group.gap);
    const bool fill = group.stretch && members[i]->Placement().size[axis] <= 0;
    PlaceInCell(*members[i], axis, start, cell, fill, group.align[axis]);
  }
}

void PlaceAlong(UiNode& node, int axis, float room) {
  const LayoutGroup& group = *node.group;
  const std::vector<UiNode*> members = Members(node);
  std::vector<Claim> claims = Claims(group, members);
  Share(claims, room - Gaps(group, claims.size()));
  const float used = Total(claims, &Claim::size) + Gaps(group, claims.size());
  const float low = group.padding.Low()[axis] + (room - used) * group.align[axis];
  float passed = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    const float length = claims[i / Columns(group)].size;
    // On y the children run down from the high end, so that the first is on top: with `low` 0 and
    // 100 used, a first child of 30 starts at 70.
    const float start = axis == kX ? low + passed : low + used - passed - length;
    const Rect& rect = members[i]->Placement();
    PlaceInCell(*members[i], axis, start, length, rect.grow > 0 || rect.size[axis] <= 0, group.align[axis]);
    // Moves on only after the last column, so that the members of a grid row share one start.
    if ((i + 1) % Columns(group) == 0) passed += length + group.gap;
  }
}

// The set size is added to the span between the anchors: anchors 0 and 1 in a room of 300 with
// size -20 give 280. Where the anchors meet and no size is set, the content decides.
void PlaceByAnchors(UiNode& node, int axis, float room) {
  const Rect& rect = node.Placement();
  const float span = (rect.anchor_max[axis] - rect.anchor_min[axis]) * room;
  const bool pinned = rect.anchor_min[axis] == rect.anchor_max[axis] && rect.size[axis] == 0;
  node.size[axis] = Limited(rect, axis, pinned ? node.content_size[axis] : span + rect.size[axis]);
  node.corner[axis] =
      rect.anchor_min[axis] * room + (span - node.size[axis]) * rect.pivot[axis] + rect.offset[axis];
}

// The node's own size must be final here, since its children are placed from it before the walk
// goes down. Floating children skip the group and use their anchors.
void Place(UiNode& node, int axis) {
  if (node.group) {
    const float room = std::max(node.size[axis] - node.group->padding.Total()[axis], 0.0f);
    (axis == MainAxis(*node.group) ? PlaceAlong : PlaceAcross)(node, axis, room);
  }
  for (UiNode& child : node.children) {
    if (!node.group || child.Placement().floating) PlaceByAnchors(child, axis, node.size[axis]);
    Place(child, axis);
  }
}

bool WidthFollowsHeight(const UiNode& node) {
  return (node.Placement().aspect > 0 && node.Placement().size.x <= 0) ||
         std::ranges::any_of(node.children, WidthFollowsHeight);
}

}  // namespace

// The root's size must be set beforehand: it is read here, and only the nodes below get sizes and
// corners.
void ArrangeChildren(UiNode& root) {
  // Widths are settled before heights, so a width that follows from a height needs a second round
  // to use the height found in the first.
  const int rounds = WidthFollowsHeight(root) ? 2 : 1;
  for (int round = 0; round < rounds; ++round) {
    for (const int axis : {kX, kY}) {
      Measure(root, axis);
      Place(root, axis);
    }
  }
}

}  // namespace tevra::platform
