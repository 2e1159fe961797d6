#include "coachroom/lesson_intro.h"

#include "coachroom/room_player.h"
#include "frame/application_manager.h"
#include "platform/render/model.h"

namespace tevra {
namespace {

constexpr float kCloseInSeconds = 1.6f;
constexpr float kDrawBackSeconds = 0.7f;
/// He greets the class first, and shows it the screen with this line.
constexpr std::size_t kPointingLine = 1;

}  // namespace

void LessonIntro::Begin(const std::string& title, const LessonNote& note, double seconds) {
  for (Material* screen : MaterialsNamed(*room, "Screen")) screen->texture = FindTexture(note.thumbnail);
  heading->text = title;
  subtitle->text.clear();
  panel->SetActive(true);
  voice->clip = note.voice.empty() ? nullptr : FindResource<AudioClip>(note.voice);
  voice->volume = ApplicationManager::SoundBool() ? VideoCOntrol::instance->movie->volume : 0;
  voice->Play();
  coach->SetTrigger("Talk");
  MoveCameraTo(*close_shot, kCloseInSeconds);
  speech_.Stop();
  speech_ = Start(Speak(note.introduction, seconds));
}

void LessonIntro::End() {
  speech_.Stop();
  voice->Stop();
  panel->SetActive(false);
  coach->SetTrigger("Idle");
}

void LessonIntro::Dismiss() {
  End();
  MoveCameraTo(*wide_shot, kDrawBackSeconds);
}

Routine LessonIntro::Speak(std::vector<LessonNote::Line> lines, double seconds) {
  const double began = GameTime();
  std::size_t next = 0;
  for (double elapsed = 0; elapsed < seconds; elapsed = GameTime() - began) {
    countdown->fill_amount = static_cast<float>(elapsed / seconds);
    if (next < lines.size() && elapsed >= lines[next].start) {
      if (next == kPointingLine) coach->SetTrigger("Point");
      subtitle->text = lines[next++].text;
    }
    co_await NextFrame();
  }
}

void LessonIntro::MoveCameraTo(const Object& shot, float seconds) {
  const auto place = [this, from = camera->WorldPose(), to = shot.WorldPose()](float share) {
    camera->SetPosition(Lerp(from.position, to.position, SmoothStep(share)));
    camera->SetRotation(Slerp(from.rotation, to.rotation, SmoothStep(share)));
  };
  camera_move_.Stop();
  camera_move_ = Start(Tween(seconds, place));
}

}  // namespace tevra
