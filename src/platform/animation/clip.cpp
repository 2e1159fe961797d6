/*
 * Reads the animations of a binary glTF file into clips and samples them by time. ReadClip fills
 * one track per node, with all clips of a set sharing one growing list of node names. The root's
 * path over the ground is split from its track, so that Travel can report it while Track::Apply
 * poses the root in place. ClipSet::Decode evens out the track lists at the end.
 */
#include "platform/animation/clip.h"

#include <tiny_gltf.h>
#include <algorithm>

#include "platform/render/gltf_file.h"

namespace tevra::platform {
namespace {

constexpr std::string_view kRootNode = "Root";

// The two overloads let Keys::At serve positions, scales and rotations with the same code.
Vec3 Mix(Vec3 from, Vec3 to, float t) { return glm::mix(from, to, t); }
Quat Mix(Quat from, Quat to, float t) { return Slerp(from, to, t); }

template <class T, class Convert>
void Fill(Keys<T>& keys, const std::vector<Vec4>& times, const std::vector<Vec4>& values, Convert convert) {
  // Each time arrives in the x of its vector. Fewer values than times throws.
  for (size_t i = 0; i < times.size(); ++i) keys.Add(times[i].x, convert(values.at(i)));
}

// Moves the root's travel over the ground, and its turning, out of its track.
Keys<Vec3> TakeRootPath(Track& root) {
  Keys<Vec3> path;
  float yaw = 0;
  // The path is sampled at the keys of whichever track has more of them; if neither has any, it
  // stays empty and Travel reports no movement.
  for (const float time : std::max(root.position.times, root.rotation.times,
                                   [](const auto&a, const auto&b) { return a.size() < b.size(); })) {
    Pose pose;
    root.Apply(time, pose);
    // Adding only the difference keeps the yaw continuous: from 170 to -170 adds 20 and stores
    // 190, so Travel sees a small turn and not a jump back of 340.
    yaw += DeltaAngle(yaw, YawOf(pose.rotation * kForward));
    path.Add(time, WithY(pose.position, yaw));
  }
  // What went into the path leaves the track, or the root would show the movement a second time
  // when the object is moved. Height and tilt stay.
  for (Vec3& position : root.position.values) position = {0, position.y, 0};
  for (Quat& rotation : root.rotation.values) rotation = FromYaw(-YawOf(rotation * kForward)) * rotation;
  return path;
}

std::vector<Clip::Event> ReadEvents(const tinygltf::Value& extras) {
  std::vector<Clip::Event> events;
  if (!extras.Has("events")) return events;
  const tinygltf::Value& list = extras.Get("events");
  for (int i = 0; i < static_cast<int>(list.ArrayLen()); ++i) {
    const tinygltf::Value& event = list.Get(i);
    events.push_back({GltfFile::Number(event, "time", 0), GltfFile::Text(event, "name"),
                      GltfFile::Number(event, "value", 0)});
  }
  // Events that fall into the same stretch are then sent in order of time.
  std::ranges::stable_sort(events, {}, &Clip::Event::time);
  return events;
}

size_t NodeIndex(std::vector<std::string>& nodes, const std::string& name) {
  const size_t index = std::ranges::find(nodes, name) - nodes.begin();
  if (index == nodes.size()) nodes.push_back(name);
  return index;
}

Clip ReadClip(const GltfFile& file, const tinygltf::Animation& animation, std::vector<std::string>& nodes) {
  Clip clip{.name = animation.name,
            .loop = GltfFile::Flag(animation.extras, "loop"),
            .events = ReadEvents(animation.extras)};
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    const size_t node = NodeIndex(nodes, file.document().nodes.at(channel.target_node).name);
    // The channel may just have added a node, so the list grows before a reference into it is
    // taken.
    clip.tracks.resize(nodes.size());
    const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
    const std::vector<Vec4> times = file.Read(sampler.input), values = file.Read(sampler.output);
    Track& track = clip.tracks[node];
    if (channel.target_path == "translation") Fill(track.position, times, values, GltfFile::Point);
    if (channel.target_path == "rotation") Fill(track.rotation, times, values, GltfFile::Rotation);
    if (channel.target_path == "scale") Fill(track.scale, times, values, [](Vec4 v) { return Vec3(v); });
    // The clip lasts until the latest final key of its channels. A channel without times throws
    // here.
    clip.length = std::max(clip.length, times.at(times.size() - 1).x);
  }
  // The name may come from an earlier clip or be absent; in both cases the index can lie past this
  // clip's tracks, which the next test catches.
  const size_t root = std::ranges::find(nodes, kRootNode) - nodes.begin();
  if (root < clip.tracks.size()) clip.root_path = TakeRootPath(clip.tracks[root]);
  return clip;
}

}  // namespace

template <class T>
T Keys<T>::At(float time) const {
  // The first key later than the time. Between two keys the divisor below is therefore above zero:
  // with keys at 1 and 3, time 1.5 mixes a quarter of the way.
  const size_t after = std::ranges::upper_bound(times, time) - times.begin();
  if (after == 0) return values.front();
  if (after == times.size()) return values.back();
  return Mix(values[after - 1], values[after], (time - times[after - 1]) / (times[after] - times[after - 1]));
}

// At is defined here and not in the header, so these instantiations are what other sources link
// to.
template struct Keys<Vec3>;
template struct Keys<Quat>;

void Track::Apply(float time, Pose& pose) const {
  if (!position.empty()) pose.position = position.At(time);
  if (!rotation.empty()) pose.rotation = rotation.At(time);
  if (!scale.empty()) pose.scale = scale.At(time);
}

RootMotion Clip::Travel(float from, float to) const {
  if (root_path.empty()) return {};
  const Vec3 start = root_path.At(from), end = root_path.At(to);
  const Vec3 step = WithY(end - start, 0);
  // The step is turned back by the starting yaw, into the figure's own frame. From yaw 90 to 100
  // the turn is 10, and a step along the starting direction comes out as straight ahead.
  return {start.y == 0 ? step : FromYaw(-start.y) * step, end.y - start.y};
}

std::shared_ptr<ClipSet> ClipSet::Decode(ResourceStore& store, const std::string& name) {
  const std::optional<std::string> bytes = store.Read(name, {".glb"});
  if (!bytes) return nullptr;
  const GltfFile file(*bytes);
  const auto set = std::make_shared<ClipSet>();
  for (const tinygltf::Animation& animation : file.document().animations) {
    set->clips.push_back(ReadClip(file, animation, set->nodes));
  }
  // Clips read early lack tracks for nodes that later clips added; afterwards each node index is
  // valid in each clip.
  for (Clip& clip : set->clips) clip.tracks.resize(set->nodes.size());
  return set;
}

// The pointer leads into the set's own list and lasts only as long as that list is unchanged.
const Clip* ClipSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace tevra::platform
