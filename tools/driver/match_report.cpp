/*
 * Gathers the running match into one JSON value: the controller's own snapshot, with the coverage,
 * the right answer, the ball and the players added. A player's place on the screen comes from the
 * main camera and the panels in front of it. Pixels count from the top left as the driver's input
 * does, so a reported point can be tapped as it stands.
 */
#include "driver/match_report.h"

#include "driver/view.h"
#include "field/behaviour/player_behaviour.h"
#include "match/match_context.h"
#include "match/play_caller.h"
#include "match/question/coverage_question.h"
#include "platform/json/json.h"
#include "platform/render/camera.h"

namespace tevra {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kChestHeight = 1.4f;

Json Triple(Vec3 v) { return {v.x, v.y, v.z}; }

/// Null when the point is out of the frame or behind a panel.
Json SeenAt(Vec3 point, const PanelCover& panels) {
  const Ref<Camera> camera = Camera::Main();
  const std::optional<Vec2> from_bottom = camera ? camera->WorldToScreen(point) : std::nullopt;
  if (!from_bottom || !Area{{}, ScreenSize()}.Contains(*from_bottom)) return nullptr;
  const Vec2 pixel{from_bottom->x, ScreenSize().y - from_bottom->y};
  // An empty value is JSON null, while the two numbers in braces make an array.
  return panels.Covers(pixel) ? Json() : Json{pixel.x, pixel.y};
}

Json Players(const GameController& match) {
  // Built once and used for all players of the report.
  const PanelCover panels;
  Json players = Json::array();
  for (const Ref<Object>& team : {match.OffencePlayerParent, match.DefencePlayerParent}) {
    for (const Object* root : team->Children()) {
      // A doomed root can still be among the children, so it is passed over before its rig is
      // read.
      if (root->IsDoomed()) continue;
      const PlayerMovement_AI& player = *RigOf(*root).playerMovement_AI;
      const Object& model = player.object();
      players.push_back({{"team", NameOf(player._MyTeam)},
                         {"role", NameOf(player.MyRole)},
                         {"position", Triple(model.Position())},
                         {"yaw", model.Yaw()},
                         {"screen", SeenAt(model.Position() + kUp * kChestHeight, panels)}});
    }
  }
  return players;
}

}  // namespace

Json MatchReport() {
  // Tested before the other singletons are read, so without a match the report is null.
  if (!GameController::Instance) return nullptr;
  Json report = Json::parse(ToJson(GameController::Instance->Snapshot()));
  report["coverage"] = PlayManger::Instance->SelectedCoverName;
  report["answer"] = QuestionAnswerManager::Instance->CurrentQuesData.CorrentAnswer;
  report["ball"] = Triple(BallPosition());
  report["players"] = Players(*GameController::Instance);
  return report;
}

}  // namespace tevra
