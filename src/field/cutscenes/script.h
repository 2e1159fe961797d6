// A cut-scene as it lies in assets/CutScenes. Times are seconds, and places are relative to the turf at the
// spot where the scene is staged.
#pragma once

#include <string>
#include <vector>

#include "frame/play_enums.h"
#include "platform/core/math.h"
#include "platform/json/fields.h"

namespace tevra {

struct CutSceneScript {
  /// Keys in rising order, each a time followed by its values.
  using KeyRows = std::vector<std::vector<float>>;

  struct Signal {
    float time = 0;
    std::string name;

    TEVRA_JSON_FIELDS(time, name)
  };

  struct Shot {
    /// The camera's x, y and z, its target's, and the yards that the picture's height spans at the target.
    KeyRows keys;
    bool target_in_world = false;
    bool tracer = false;  ///< A ball in flight draws a line.

    TEVRA_JSON_FIELDS(keys, target_in_world, tracer)
  };

  struct BallHolder {
    static constexpr int kInTheAir = -1;
    static constexpr int kOutOfSight = -2;

    float time = 0;
    int player = kOutOfSight;

    TEVRA_JSON_FIELDS(time, player)
  };

  struct Cue {
    float time = 0;
    std::string state;
    float fade = 0;
    float progress = 0;

    TEVRA_JSON_FIELDS(time, state, fade, progress)
  };

  struct Player {
    bool offence = false;
    PlayEditorEnums::TeamPlayers role{};
    PlayEditorEnums::BodyType build{};
    std::vector<Cue> cues;
    KeyRows path;  ///< x, z, yaw and pace.

    TEVRA_JSON_FIELDS(offence, role, build, cues, path)
  };

  float Length() const { return shots.at(shots.size() - 1).keys.back().at(0); }

  std::vector<Signal> signals;
  Vec3 kick_spot{};  ///< From where the match's ball is kicked.
  std::vector<Shot> shots;
  /// The scene's own ball, which unlike the match's may go anywhere without scoring.
  std::vector<BallHolder> ball_holders;
  KeyRows ball_path;  ///< x, y, z and pitch.
  std::vector<Player> players;
  /// The match's ball is put at `ball_spot` when the scene ends.
  bool leaves_ball = false;
  Vec3 ball_spot{};

  TEVRA_JSON_FIELDS(signals, kick_spot, shots, ball_holders, ball_path, players, leaves_ball, ball_spot)
};

/// The values at a time: blended between keys, and held beyond the ends. Throws when there are no keys.
std::vector<float> ValuesAt(const CutSceneScript::KeyRows& keys, float time);

}  // namespace tevra
