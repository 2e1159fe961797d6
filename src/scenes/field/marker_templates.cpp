/*
 * Makes the templates for the flat pieces of the play editor: player markers, drag handles, curves
 * and block bars. Each template is a callable that fills in an empty object, and it captures its
 * meshes, so they are made with the template and not for every object. Shapes pass through
 * AddShape, which puts them on the marker layer. MakeGrip then moves the tagged ones to the route
 * positioner's layer, so it has to run after AddShape.
 */
#include "field/layers.h"
#include "field/markers/route_handles.h"
#include "platform/physics/collider.h"
#include "scenes/field/templates.h"

namespace tevra {
namespace {

constexpr Color kOffenceColor = Color::Bytes(252, 212, 133);
constexpr Color kDefenceColor = Color::Bytes(36, 98, 214);
constexpr Color kInk = Color::Bytes(10, 16, 32);
constexpr Color kChalk{};
constexpr Color kAcrossGripColor = Color::Bytes(255, 104, 92);
constexpr Color kAlongGripColor = Color::Bytes(110, 200, 255);

constexpr float kMarkerRadius = 0.66f;
// Taken out of a marker's radius, but added outside a knob's. A marker's disc ends at 0.57 and its
// rim at 0.66, while a knob's disc ends at 0.27 and its rim at 0.36.
constexpr float kRimWidth = 0.09f;
// Above the lines, whose ends they cover, and above the players' heads.
constexpr float kMarkerLift = 2.3f;
constexpr float kKnobLift = 0.2f;
constexpr float kKnobRadius = 0.27f;
constexpr float kGripLength = 1.4f;
constexpr float kCurvePreviewSeconds = 3.5f;
constexpr float kLineWidth = 0.16f;

// A new curve leaves upfield and bends to the right.
const std::array<Vec3, 3> kFirstCurve{{{0, 1, 4}, {1, 1, 8}, {6, 1, 9}}};

Object& AddShape(Object& parent, std::string name, MeshPtr mesh, Color color, Vec3 position) {
  Object& shape = parent.CreateChild(std::move(name));
  shape.layer = kMarkerLayer;
  shape.SetLocalPosition(position);
  shape.Add<MeshRenderer>(std::move(mesh), Material{.shader = Shader::Unlit, .color = color});
  return shape;
}

void AddLine(Object& object) {
  object.layer = kMarkerLayer;
  LineRenderer& line = object.Add<LineRenderer>();
  line.width = kLineWidth;
  line.color = kOffenceColor;
}

void MakeGrip(Object& shape, const char* tag, Vec3 size) {
  shape.tag = tag;
  shape.layer = kRoutePositionerLayer;
  shape.Add<Collider>(size);
}

/// The meshes are made once for a template, and shared by everything built from it.
struct HandleBuilder {
  MeshPtr knob = GroundDisc(kKnobRadius);
  MeshPtr knob_rim = GroundDisc(kKnobRadius + kRimWidth, kKnobRadius);
  MeshPtr across = GroundQuad({kGripLength, kLineWidth});
  MeshPtr along = GroundQuad({kLineWidth, kGripLength});

  void operator()(Object& handle) const {
    handle.name = "Handle";
    AddLine(handle);
    Object& axes = handle.CreateChild("Axes");
    // Half a bar beyond twice the knob's radius: 0.54 + 0.7 = 1.24, so a bar runs from 0.54 to
    // 1.94. Its collider starts there too, just clear of the knob's, which reaches 0.5.
    const float middle = 2 * kKnobRadius + kGripLength / 2;
    // The colliders are 0.7 across where the bars are drawn only 0.16 wide, which makes a thin bar
    // easier to hit.
    MakeGrip(AddShape(axes, "X", across, kAcrossGripColor, {middle, kKnobLift, 0}), "XHandle",
             {kGripLength, 0.2f, 0.7f});
    MakeGrip(AddShape(axes, "Z", along, kAlongGripColor, {0, kKnobLift, middle}), "ZHandle",
             {0.7f, 0.2f, kGripLength});
    // Only the knob shows at first. The script holds the link through which the bars can be
    // switched on.
    axes.SetActive(false);
    handle.Add<HandleScript>().handles = axes;

    Object& centre = handle.CreateChild("Centre");
    MakeGrip(AddShape(centre, "Knob", knob, kOffenceColor, kUp * kKnobLift), "XZHandle", {1, 0.2f, 1});
    AddShape(centre, "Rim", knob_rim, kInk, kUp * kKnobLift);
  }
};

}  // namespace

Template MarkerTemplate(PlayEditorEnums::Team side) {
  const bool attacks = side == PlayEditorEnums::Team::OFFENSE;
  return [attacks, disc = GroundDisc(kMarkerRadius - kRimWidth),
          rim = GroundDisc(kMarkerRadius, kMarkerRadius - kRimWidth),
          lettering = GroundQuad(Vec2{2 * kMarkerRadius})](Object& marker) {
    marker.tag = kMarkerTag;
    marker.layer = kMarkerLayer;
    // The collider stays near the ground, from 0.1 to 0.5, although the disc is drawn at 2.3. Seen
    // from straight above, the two still coincide.
    marker.Add<Collider>(Vec3{2 * kMarkerRadius, 0.4f, 2 * kMarkerRadius}, kUp * 0.3f);
    const Color ink = attacks ? kInk : kChalk;
    AddShape(marker, "Disc", disc, attacks ? kOffenceColor : kDefenceColor, kUp * kMarkerLift);
    AddShape(marker, "Rim", rim, ink, kUp * kMarkerLift);
    // Disc and rim can share a height, as the one ends where the other begins. The lettering
    // covers both, so it is raised a little to keep it from flickering against them.
    Object& name = AddShape(marker, "Name", lettering, ink, kUp * (kMarkerLift + 0.05f));
    name.Get<MeshRenderer>()->materials[0].blend = Blend::Transparent;
    PlayEditorPlayerScript& script = marker.Add<PlayEditorPlayerScript>();
    script.Name = name.Add<MarkerLabel>();
    script.totalTime = kCurvePreviewSeconds;
  };
}

Template HandleTemplate() { return HandleBuilder{}; }

Template CurveTemplate() {
  return [build_handle = HandleBuilder{}](Object& curve) {
    curve.name = "Curve";
    AddLine(curve);
    CurveScript& script = curve.Add<CurveScript>();
    // The order of the places is the order of the script's handles, and so of the points along the
    // curve.
    for (const Vec3& place : kFirstCurve) {
      Object& handle = curve.CreateChild("");
      build_handle(handle);
      handle.SetLocalPosition(place);
      script.handlePositions.emplace_back(handle);
    }
  };
}

Template BlockSymbolTemplate() {
  return [bar = GroundQuad({1.1f, 0.24f})](Object& symbol) {
    symbol.name = "Block";
    AddShape(symbol, "Bar", bar, kChalk, kUp * 2.0f * kKnobLift);
  };
}

}  // namespace tevra
