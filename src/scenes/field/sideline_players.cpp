/*
 * Lines up the same six substitutes along both sidelines. Each team gets a bench object at the
 * origin, its figures are placed relative to that, and turning the bench by half a circle carries
 * them to the other side of the field.
 */
#include "scenes/field/sideline_players.h"

#include "field/field_size.h"
#include "field/looks/extra_outfitter.h"
#include "platform/animation/animator.h"

namespace tevra {
namespace {

using enum PlayEditorEnums::BodyType;
using PlayEditorEnums::TeamPlayers;

// Distances are measured outwards from the sideline and along it from the middle of the field.
struct Substitute {
  TeamPlayers role;
  PlayEditorEnums::BodyType build;
  const char* clip;
  float behind_sideline;
  float along;
};

/// They keep well back from the sideline, so that nobody takes them for part of the defence.
constexpr Substitute kSubstitutes[] = {
    {TeamPlayers::DT, FatBodyType, "SidelineHips", 4.2f, -15},
    {TeamPlayers::DB, ThinBodyType, "SidelineStooped", 3.8f, -13.4f},
    {TeamPlayers::LB, MediumBodyType, "SidelineFolded", 4.1f, -4},
    {TeamPlayers::WR, ThinBodyType, "Clap", 4.4f, 2.5f},
    {TeamPlayers::HB, MediumBodyType, "SidelineHips", 3.9f, 4},
    {TeamPlayers::RG, FatBodyType, "SidelineFolded", 4.3f, 14},
};

void AddSubstitute(Object& bench, const Substitute& substitute, bool opponent) {
  Object& figure = bench.CreateChild("Substitute");
  figure.SetLocalPose(
      {{-kSideline - substitute.behind_sideline, kTurfHeight, substitute.along}, FromYaw(90)});
  PlayerMaterialScript& outfitter = AddExtra(figure, substitute.role, substitute.build, opponent);
  outfitter.isSideLine = true;
  // He is never worth the fine meshes.
  for (const Ref<MeshRenderer>& part : outfitter.MyMeshes)
    part->far_below = std::numeric_limits<float>::max();
  // The place along the line sets the phase of the clip, so that two men with the same clip do not
  // move in step: -15 gives 0.86 and 4 gives 0.57. The fraction is never negative, even for a
  // negative place.
  figure.Get<Animator>()->Play(substitute.clip, 0, glm::fract(substitute.along / 7));
}

}  // namespace

void BuildSidelinePlayers() {
  for (const bool opponent : {false, true}) {
    Object& bench = Object::Create(opponent ? "OpponentSideline" : "UserSideline");
    // Half a turn negates z as well as x, so the substitute at -15 along the user's sideline
    // stands at +15 along the opponent's.
    bench.SetYaw(opponent ? 180 : 0);
    for (const Substitute& substitute : kSubstitutes) AddSubstitute(bench, substitute, opponent);
  }
}

}  // namespace tevra
