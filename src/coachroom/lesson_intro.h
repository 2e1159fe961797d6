#pragma once

#include <string>

#include "coachroom/lesson_notes.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace tevra {

/// The coach's introduction to a video: the camera closes in, the lesson's diagram goes up on the screen, and
/// he talks it through, with subtitles.
class LessonIntro : public Component {
 public:
  void Begin(const std::string& title, const LessonNote& note, double seconds);
  /// The coach falls silent.
  void End();
  /// The same, and the camera draws back.
  void Dismiss();

  Ref<Animator> coach;
  Ref<AudioSource> voice;
  /// Holds the material "Screen".
  Ref<Object> room;
  /// The camera that takes over from the room's first one, and the two places that it moves between.
  Ref<Object> camera, wide_shot, close_shot;
  Ref<Object> panel;
  Ref<Text> heading, subtitle;
  Ref<Image> countdown;

 private:
  Routine Speak(std::vector<LessonNote::Line> lines, double seconds);
  void MoveCameraTo(const Object& shot, float seconds);

  RoutineHandle speech_, camera_move_;
};

}  // namespace tevra
