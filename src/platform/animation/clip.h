#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/resources.h"

namespace tevra::platform {

/// Values at rising times, blended in between and held beyond the ends.
template <class T>
struct Keys {
  std::vector<float> times;
  std::vector<T> values;

  bool empty() const { return times.empty(); }
  void Add(float time, T value) {
    times.push_back(time);
    values.push_back(value);
  }
  /// Needs at least one key.
  T At(float time) const;
};

/// How one node moves. What has no keys is left as it is.
struct Track {
  Keys<Vec3> position;
  Keys<Quat> rotation;
  Keys<Vec3> scale;

  void Apply(float time, Pose& pose) const;
};

/// A step over the ground and a turn, relative to where the figure stood and faced.
struct RootMotion {
  Vec3 step;
  float turn = 0;
};

struct Clip {
  struct Event {
    float time = 0;
    std::string name;
    float value = 0;
  };

  /// Between two times of one pass through the clip.
  RootMotion Travel(float from, float to) const;

  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<Event> events;
  /// By the node's index in the clip set.
  std::vector<Track> tracks;
  /// The root's path: x and z, with its yaw (not wrapped) as y.
  Keys<Vec3> root_path;
};

/// The clips of one glTF file: `RequireResource<ClipSet>("Players/Clips")`.
struct ClipSet {
  static std::shared_ptr<ClipSet> Decode(ResourceStore& store, const std::string& name);
  /// Null when there is none.
  const Clip* Find(std::string_view name) const;

  std::vector<std::string> nodes;
  std::vector<Clip> clips;
};

}  // namespace tevra::platform
