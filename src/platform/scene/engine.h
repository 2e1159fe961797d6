// The engine: one run of the application, stepped frame by frame. It draws nothing, so it runs without a
// screen.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/random.h"

namespace tevra::platform {

class World;

enum class SoundOutput { None, Device, Loopback };

struct EngineConfig {
  uint64_t seed = 1;
  /// Holds everything that the game writes.
  std::filesystem::path data_dir;
  std::filesystem::path assets_dir = DefaultAssetsDir();
  /// Addresses and the like, by name.
  std::map<std::string, std::string, std::less<>> settings;
  bool developer = false;
  glm::ivec2 screen_size{1280, 720};
  SoundOutput sound = SoundOutput::None;
  std::function<std::chrono::system_clock::time_point()> wall_clock = std::chrono::system_clock::now;
  /// Warnings from before the log was open, written to it first.
  std::vector<std::string> early_warnings;

  /// The folder "assets" beside the running program.
  static std::filesystem::path DefaultAssetsDir();
};

struct FrameClock {
  int64_t frame = 0;
  double time = 0;
  double real_time = 0;
  float delta = 0;
  float real_delta = 0;
  float scale = 1;
  /// Game time that the physics has yet to step through: less than one step.
  double physics_debt = 0;
};

/// A facility that lasts for the run. `Service<T>()` makes it at its first use; they end in the opposite
/// order, after every object has gone.
class EngineService {
 public:
  virtual ~EngineService() = default;
  /// After the frame's input has been read, before any component runs.
  virtual void BeginFrame() {}
  /// Each physics step, after the components'.
  virtual void PhysicsStep() {}
  /// After the late updates, before the frame is drawn.
  virtual void EndFrame() {}
  /// When a scene is about to be left, before its objects go.
  virtual void SceneEnding() {}
  /// After the objects of the last scene have gone, before the next one is built.
  virtual void SceneEnded() {}
  /// After a new scene has been built.
  virtual void SceneChanged() {}
  /// The application goes to the background, or quits.
  virtual void Suspend() {}
};

inline constexpr float kPhysicsStepSeconds = 0.02f;

/// Only one exists at a time.
class Engine {
 public:
  explicit Engine(EngineConfig config);
  Engine(const Engine&) = delete;
  ~Engine();
  static Engine& Current() { return *current_; }

  /// Runs a frame up to the point at which it is drawn. What follows the drawing (end-of-frame routines,
  /// destruction, a scene change) opens the next call, so that between calls the scene is what a player sees.
  void Step(double seconds);
  void Suspend();
  void NotifySceneEnding();
  void NotifySceneEnded();
  void NotifySceneChanged();

  const EngineConfig& config() const { return config_; }
  const FrameClock& clock() const { return clock_; }
  Random& random() { return random_; }
  void SetTimeScale(float scale) { clock_.scale = scale; }
  void Resize(glm::ivec2 size) { config_.screen_size = size; }

  /// The messages of the steps that threw. Empty in a healthy run.
  std::vector<std::string> first_aborted_steps;
  int aborted_steps = 0;
  int target_frame_rate = 60;
  bool quit_requested = false;

  template <class T>
  T& Get() {
    static const size_t slot = service_slots_++;
    if (slot >= services_by_slot_.size() || !services_by_slot_[slot]) Install(slot, std::make_unique<T>());
    return static_cast<T&>(*services_by_slot_[slot]);
  }

 private:
  void Install(size_t slot, std::unique_ptr<EngineService> service);
  void TellServices(void (EngineService::*news)());
  void RunPhysics();

  static inline Engine* current_ = nullptr;
  static inline size_t service_slots_ = 0;
  EngineConfig config_;
  FrameClock clock_;
  Random random_;
  std::unique_ptr<World> world_;
  std::vector<std::unique_ptr<EngineService>> services_;
  std::vector<EngineService*> services_by_slot_;
};

template <class T>
T& Service() {
  return Engine::Current().Get<T>();
}

/// Game seconds since the last frame; the step's length inside a physics step.
inline float DeltaTime() { return Engine::Current().clock().delta; }
inline double GameTime() { return Engine::Current().clock().time; }
/// These two ignore the time scale.
inline float RealDeltaTime() { return Engine::Current().clock().real_delta; }
inline double RealTime() { return Engine::Current().clock().real_time; }
inline float TimeScale() { return Engine::Current().clock().scale; }
inline void SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }

/// From the game's generator: in [low, high), or `low` when that range is empty.
inline int RandomInt(int low, int high) { return Engine::Current().random().Int(low, high); }
inline float RandomFloat(float low, float high) { return Engine::Current().random().Float(low, high); }

inline bool IsDeveloper() { return Engine::Current().config().developer; }
inline Vec2 ScreenSize() { return Engine::Current().config().screen_size; }
inline void QuitApplication() { Engine::Current().quit_requested = true; }

/// A setting from the settings file or the command line.
std::string Setting(std::string_view name, std::string_view fallback = "");
/// The data folder, with no separator at the end.
std::string PersistentDataPath();
/// A folder for files that may be lost. Its path ends in a separator.
std::string TemporaryCachePath();

}  // namespace tevra::platform
