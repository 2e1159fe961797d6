#pragma once

#include <cstdint>

namespace tevra {

/// The flat markers with their lines and knobs, which only the play editor shows.
inline constexpr int kMarkerLayer = 8;
/// "Route Positioner": the grips by which a route handle is dragged.
inline constexpr int kRoutePositionerLayer = 9;
/// Trigger volumes, which a click on the field must pass through.
inline constexpr int kTriggerLayer = 10;
/// Stands, crowd and sky, which the big screen's cameras leave out.
inline constexpr int kSceneryLayer = 11;
/// The line of scrimmage and the first-down line, which a cut-scene leaves out.
inline constexpr int kSeriesLinesLayer = 12;

inline constexpr uint32_t kMarkerLayers = 1u << kMarkerLayer | 1u << kRoutePositionerLayer;
/// What a camera of the match sees.
inline constexpr uint32_t kMatchLayers = ~kMarkerLayers;

inline constexpr char kBallTag[] = "Ball";
inline constexpr char kGroundTag[] = "Ground";
inline constexpr char kMarkerTag[] = "Player";

}  // namespace tevra
