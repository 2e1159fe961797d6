#pragma once

#include <string>
#include <vector>

#include "platform/json/fields.h"

namespace tevra {

/// What the room shows and says around a catalogue video. It is baked with the videos.
struct LessonNote {
  struct Line {
    /// Seconds into the voice.
    float start = 0;
    std::string text;

    TEVRA_JSON_FIELDS(start, text)
  };

  std::string ProductID;
  std::string level;
  int seconds = 0;
  /// Resource names.
  std::string thumbnail;
  std::string voice;
  std::vector<Line> introduction;

  TEVRA_JSON_FIELDS(ProductID, level, seconds, thumbnail, voice, introduction)
};

/// A video that was added to the catalogue by hand gets a plain note.
LessonNote NoteOn(const std::string& product_id);

/// "0:35".
std::string RunningTime(double seconds);

}  // namespace tevra
