// The 3D side of the match scene, and the parts of it that the play editor shares.
#pragma once

#include "platform/scene.h"

namespace tevra {

class Ball;
class GameController;
class PlayerPostioner;

/// Registers the curve guides' templates and plugs the field into the match.
void RegisterField();

/// Everything on the field and around it. Fills in the controller's links to the field.
void BuildField(GameController& match);

/// The turf's colliders. It is the stadium that shows it.
void BuildGround();
Ball& BuildBall(Vec3 position);
/// The positioner with its templates and its four parents, and the registry. Placing a player needs the data
/// registry too, and moving a team needs the ball.
PlayerPostioner& BuildPlacement();

}  // namespace tevra
