#include "platform/scene/engine.h"

#include <malloc.h>

#include "platform/core/log.h"
#include "platform/core/run_static.h"
#include "platform/core/type_name.h"
#include "platform/scene/guard.h"
#include "platform/scene/input.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace tevra::platform {
namespace {

// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr double kLongestFrameSeconds = 0.1;
constexpr size_t kAbortedStepsKept = 20;
constexpr int kBytesMappedApart = 1 << 20;
constexpr int kFreeTopBytesKept = 16 << 20;

// The C library keeps a freed block in its heap for reuse. After the first big block is freed it also starts
// keeping blocks of up to that size there, up to 32 MB. Pictures, sounds and the renderer's own copies come
// and go in blocks of megabytes, and the holes they left would stay resident for good. With a fixed size each
// of them goes back to the system as soon as it is freed.
//
// The software renderer fills megabytes of small blocks with each frame's triangles and frees them when the
// frame is done. Were the free top of the heap handed back at once, every frame would fault all of those
// pages in again, which took a third of a drawn frame's time on the game's own thread.
void TuneTheHeap() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kBytesMappedApart);
  mallopt(M_TRIM_THRESHOLD, kFreeTopBytesKept);
#endif
}

}  // namespace

std::filesystem::path EngineConfig::DefaultAssetsDir() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

Engine::Engine(EngineConfig config) : config_(std::move(config)), random_(config_.seed) {
  if (current_) throw std::logic_error("an engine is already running");
  config_.data_dir = (std::filesystem::absolute(config_.data_dir) / "").lexically_normal().parent_path();
  std::error_code error;
  std::filesystem::create_directories(config_.data_dir / "cache", error);
  if (error) {
    throw FatalError(
        fmt::format("cannot use the data folder {}: {}", config_.data_dir.string(), error.message()));
  }
  current_ = this;
  TuneTheHeap();
  OpenLog(config_.data_dir / "tevra.log");
  for (const std::string& warning : config_.early_warnings) LogWarning("{}", warning);
  ResetRunStatics();
  world_ = std::make_unique<World>();
}

Engine::~Engine() {
  world_->Clear(false);
  world_->scheduler().Clear();
  Suspend();
  while (!services_.empty()) {
    // Taken off the list first, since its destructor may still ask for an older service.
    const std::unique_ptr<EngineService> last = std::move(services_.back());
    services_.pop_back();
  }
  world_.reset();
  CloseLog();
  current_ = nullptr;
}

void Engine::Step(double seconds) {
  world_->scheduler().ResumeEndOfFrame();
  world_->DestroyDoomed();
  Get<Scenes>().SwitchIfDue();

  seconds = std::min(seconds, kLongestFrameSeconds);
  ++clock_.frame;
  clock_.real_time += seconds;
  clock_.time += seconds * clock_.scale;
  clock_.real_delta = static_cast<float>(seconds);
  clock_.delta = static_cast<float>(seconds * clock_.scale);

  Get<Input>().ReadQueue();
  TellServices(&EngineService::BeginFrame);
  world_->RunStarts();
  RunPhysics();
  world_->RunUpdates();
  world_->scheduler().ResumeDue();
  // What was spawned in this frame starts before it is first posed and drawn.
  world_->RunStarts();
  world_->RunAnimation();
  world_->RunSteering();
  world_->RunLateUpdates();
  TellServices(&EngineService::EndFrame);
}

void Engine::RunPhysics() {
  double& debt = clock_.physics_debt;
  const float frame_delta = std::exchange(clock_.delta, kPhysicsStepSeconds);
  for (debt += frame_delta; debt >= kPhysicsStepSeconds; debt -= kPhysicsStepSeconds) {
    world_->RunPhysicsSteps();
    TellServices(&EngineService::PhysicsStep);
  }
  clock_.delta = frame_delta;
}

void Engine::Suspend() {
  TellServices(&EngineService::Suspend);
  FlushLog();
}

void Engine::NotifySceneEnding() { TellServices(&EngineService::SceneEnding); }

void Engine::NotifySceneEnded() {
  TellServices(&EngineService::SceneEnded);
  // What the last scene and the renderer's frames left free is handed back before the next scene loads.
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void Engine::NotifySceneChanged() {
  TellServices(&EngineService::SceneChanged);
  FlushLog();
}

void Engine::Install(size_t slot, std::unique_ptr<EngineService> service) {
  if (slot >= services_by_slot_.size()) services_by_slot_.resize(slot + 1);
  services_by_slot_[slot] = services_.emplace_back(std::move(service)).get();
}

void Engine::TellServices(void (EngineService::*news)()) {
  for (size_t i = 0; i < services_.size(); ++i) {
    EngineService& service = *services_[i];
    Guarded(typeid(service), [&] { (service.*news)(); });
  }
}

void ReportAbortedStep(const std::type_info& where, const std::exception& error) {
  Engine& engine = Engine::Current();
  const std::string message = fmt::format("{}: {}", ReadableName(where), error.what());
  LogError("Step aborted in {}", message);
  FlushLog();
  ++engine.aborted_steps;
  if (engine.first_aborted_steps.size() < kAbortedStepsKept) engine.first_aborted_steps.push_back(message);
}

std::string Setting(std::string_view name, std::string_view fallback) {
  const auto& settings = Engine::Current().config().settings;
  const auto found = settings.find(name);
  return found == settings.end() ? std::string(fallback) : found->second;
}

std::string PersistentDataPath() { return Engine::Current().config().data_dir.string(); }

std::string TemporaryCachePath() { return PersistentDataPath() + "/cache/"; }

}  // namespace tevra::platform
