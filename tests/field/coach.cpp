#include "coach.h"

#include <algorithm>
#include <cmath>

namespace tevra {
namespace {

using Figures = std::vector<Figure>;

constexpr float kRushDepth = 2;
constexpr float kDeepZone = 10.5f;
/// Short of room, whoever stands this near the end line is as deep as he can be.
constexpr float kBackOfEndZone = 2.4f;
constexpr float kFlatDepth = 7.5f;
constexpr float kBoxDepth = 6.5f;
/// Half the width of the middle of the defence, about that of the offensive line.
constexpr float kMiddle = 3;
constexpr float kOnHisMan = 3.5f;
/// A defence shades toward the wide side, by about this share of the ball's way to the middle of the field.
constexpr float kFieldShade = 0.2f;

template <typename Test>
Figures Those(Figures figures, Test test) {
  std::erase_if(figures, [&](const Figure& figure) { return !test(figure); });
  return figures;
}

bool HasBackToPasser(const Figure& defender) { return std::abs(defender.facing) < 75; }

bool RunsForSideline(const Figure& defender) {
  return std::abs(defender.facing - std::copysign(90.0f, defender.across)) < 35;
}

bool IsOn(const Figure& defender, const Figure& receiver) {
  return std::hypot(defender.across - receiver.across, defender.depth - receiver.depth) < kOnHisMan;
}

bool HasCushionOver(const Figure& defender, const Figure& receiver) {
  const float cushion = defender.depth - receiver.depth;
  return std::abs(defender.across - receiver.across) < 2.5f && cushion > kOnHisMan && cushion < 9;
}

class Read {
 public:
  explicit Read(const FrozenField& field) : centre_(field.middle * kFieldShade) {
    const float deep = std::min(kDeepZone, field.room - kBackOfEndZone);
    receivers_ = Those(field.offence, [](auto& man) { return man.depth > kRushDepth; });
    cover_ = Those(field.defence, [](auto& man) { return man.depth > kRushDepth; });
    std::ranges::sort(cover_, {}, &Figure::across);
    rushers_ = field.defence.size() - cover_.size();
    deep_ = Those(cover_, [&](auto& man) { return man.depth >= deep; });
    under_ = Those(cover_, [&](auto& man) { return man.depth < deep; });
  }

  /// He counts the rush, tells man from zone, and then reads the safeties and the corners.
  std::string Family() const {
    if (rushers_ >= 6)
      return Those(deep_, [&](auto& man) { return IsFree(man); }).empty() ? "COVER 0" : "a blitz";
    const Figures chasing = Those(cover_, [&](auto& man) { return HasBackToPasser(man) && !IsFree(man); });
    if (chasing.size() >= 2 && 2 * chasing.size() > receivers_.size()) return TightMan();
    return IsOffMan() ? "OFF MAN" : Zone();
  }

 private:
  bool IsFree(const Figure& defender) const {
    return std::ranges::none_of(receivers_, [&](auto& receiver) { return IsOn(defender, receiver); });
  }
  bool InMiddle(const Figure& defender) const { return std::abs(defender.across - centre_) < kMiddle; }

  std::string TightMan() const {
    const Figures safeties = Those(deep_, [&](auto& man) { return IsFree(man) && man.depth > 13; });
    if (safeties.size() == 2) return "COVER 2 MAN";
    if (safeties.size() != 1 || !InMiddle(safeties[0])) return "man with no shell";
    const auto robs = [&](auto& man) {
      return IsFree(man) && InMiddle(man) && man.depth > 7 && man.depth < 11;
    };
    return std::ranges::any_of(cover_, robs) ? "COVER 1 ROBBER" : "COVER 1";
  }

  bool IsOffMan() const {
    const auto capped = [&](auto& receiver) {
      return std::ranges::any_of(cover_, [&](auto& man) { return HasCushionOver(man, receiver); });
    };
    const auto in_box = [](auto& man) { return man.depth < kBoxDepth && std::abs(man.across) < 5; };
    // A back, or a receiver who has just broken, has nobody over him.
    return 2 * Those(receivers_, capped).size() > receivers_.size() && std::ranges::all_of(under_, in_box) &&
           std::ranges::any_of(deep_, [&](auto& man) { return InMiddle(man); });
  }

  std::string Zone() const {
    const bool left_sits = cover_.front().depth < kFlatDepth;
    const bool right_sits = cover_.back().depth < kFlatDepth;
    if (left_sits && right_sits) {
      if (deep_.size() == 2) return "COVER 2";
      return deep_.size() == 3 && InMiddle(deep_[1]) ? "COVER 2 TAMPA" : "low corners with no halves";
    }
    if (!left_sits && !right_sits && deep_.size() == 4) return "COVER 4";
    if (deep_.size() != 3) return "a zone with " + std::to_string(deep_.size()) + " deep";
    if (left_sits || right_sits) return InMiddle(deep_[1]) ? "COVER 3 CLOUD" : "COVER 6";
    if (!InMiddle(deep_[1])) return "uneven thirds";
    return std::ranges::any_of(under_, RunsForSideline) ? "COVER 3 BUZZ" : "COVER 3";
  }

  float centre_;
  size_t rushers_ = 0;
  Figures receivers_;
  // From left to right.
  Figures cover_, deep_, under_;
};

}  // namespace

std::string NameCoverage(const FrozenField& field) { return Read(field).Family(); }

}  // namespace tevra
