/*
 * Holds the colours, spacings and text sizes that the interface code shares, as compile-time
 * constants with no state behind them. The text builders take their sizes and tints from here, so
 * a changed value restyles every text that uses it once the code is rebuilt.
 */
#pragma once

#include "platform/ui.h"

namespace tevra {

/// A night-game broadcast: navy, gold and white. Lengths are canvas units.
struct Theme {
  static constexpr Color kNight = Color::Bytes(6, 10, 22);
  // The fourth byte is the opacity: 242 of 255 is about 95 percent, so a little of what lies
  // behind still shows through.
  static constexpr Color kPanel = Color::Bytes(17, 26, 50, 242);
  static constexpr Color kPanelDeep = Color::Bytes(9, 15, 32, 242);
  static constexpr Color kRaised = Color::Bytes(38, 53, 90);
  static constexpr Color kRaisedDeep = Color::Bytes(24, 35, 64);
  /// The ground of a field.
  static constexpr Color kWell = Color::Bytes(4, 8, 20, 220);
  // At 52 of 255 the line is only about 20 percent opaque, so its look depends on the ground under
  // it.
  static constexpr Color kLine = Color::Bytes(150, 175, 230, 52);
  static constexpr Color kGold = Color::Bytes(185, 141, 78);
  static constexpr Color kLightGold = Color::Bytes(252, 212, 133);
  static constexpr Color kWhite = Color::Bytes(255, 255, 255);
  static constexpr Color kMuted = Color::Bytes(166, 179, 207);
  static constexpr Color kGood = Color::Bytes(74, 208, 128);
  static constexpr Color kBad = Color::Bytes(244, 98, 92);
  static constexpr Color kClear = Color::Bytes(0, 0, 0, 0);

  static constexpr float kGapTiny = 4;
  static constexpr float kGapSmall = 8;
  static constexpr float kGap = 16;
  static constexpr float kGapLarge = 24;
  static constexpr float kGapHuge = 40;
  /// Between the edge of the screen and what is on it.
  static constexpr float kMargin = 40;

  static constexpr float kTouchSize = 64;
  static constexpr float kHeaderHeight = 96;
  static constexpr float kRadius = 12;
  static constexpr float kControlRadius = 7;
  static constexpr float kSlant = 0.18f;

  static constexpr float kTitleSize = 58;
  static constexpr float kHeadingSize = 38;
  static constexpr float kButtonTextSize = 32;
  // Labels, bold labels, paragraphs and overlines all use this size, so they grow or shrink
  // together.
  static constexpr float kBodySize = 22;
  static constexpr float kCaptionSize = 18;
};

}  // namespace tevra
