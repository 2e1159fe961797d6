#include "coachroom/lesson_notes.h"

#include <fmt/format.h>

#include "frame/data_asset.h"

namespace tevra {
namespace {

struct LessonNotes {
  std::vector<LessonNote> lessons;

  TEVRA_JSON_FIELDS(lessons)
};

}  // namespace

LessonNote NoteOn(const std::string& product_id) {
  for (const LessonNote& note : LoadDataAsset<LessonNotes>("LessonNotes").lessons) {
    if (note.ProductID == product_id) return note;
  }
  return {.ProductID = product_id,
          .thumbnail = "UI/Backgrounds/Chalkboard",
          .introduction = {{0, "Take a seat, and keep your eyes on the defense."}}};
}

std::string RunningTime(double seconds) {
  const int whole = static_cast<int>(seconds);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace tevra
