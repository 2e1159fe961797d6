/*
 * Turns one line of JSON into calls on the driver, and their outcome into one line of JSON. The
 * verb picks the branch: those that measure or look bring back fields of their own, the input
 * gestures an empty object, and either is merged into a reply that starts as a success. Arguments
 * are checked as they are read, and a bad one throws up to the outermost function, which makes an
 * error reply of it. Nothing is kept here between commands; what lasts lives in the driver and the
 * game.
 */
#include "driver/commands.h"

#include "driver/match_report.h"
#include "platform/core/errors.h"

namespace tevra {
namespace {

using Document = nlohmann::ordered_json;

constexpr double kLongestSeconds = 24 * 60 * 60;
constexpr float kFarthestPixel = 1e6;

double SecondsIn(const Document& value) {
  // A string or null throws in this conversion, before the range is tested. Both limits are
  // themselves accepted.
  const double seconds = value;
  if (seconds < 0 || seconds > kLongestSeconds) throw std::invalid_argument("\"seconds\" is out of range");
  return seconds;
}

Vec2 PointAt(const Document& x, const Document& y) {
  // The clamp works in double, before the narrowing to float, so a coordinate such as 1e300
  // becomes 1e6 and does not overflow.
  return glm::clamp(glm::dvec2(x.get<double>(), y.get<double>()), double{-kFarthestPixel},
                    double{kFarthestPixel});
}

Vec2 PointIn(const Document& pair) { return PointAt(pair.at(0), pair.at(1)); }

Document RectOf(const Area& area) {
  const glm::ivec2 low = glm::round(area.min);
  // The size is the difference of the rounded corners, so areas that share an edge still meet in
  // whole pixels: 10.4 to 20.6 gives 10 and a width of 11, where rounding the width by itself
  // would give 10.
  const glm::ivec2 size = glm::ivec2(glm::round(area.max)) - low;
  return {low.x, low.y, size.x, size.y};
}

PointerButton ButtonNamed(const std::string& name) {
  if (name == "left") return PointerButton::Left;
  if (name == "middle") return PointerButton::Middle;
  if (name == "right") return PointerButton::Right;
  throw std::invalid_argument("no button is called \"" + name + "\"");
}

Gesture GestureIn(const Document& command) {
  Gesture gesture{PointIn(command.at("from")), PointIn(command.at("to"))};
  // A command without the field gets the 0.2 seconds that the struct starts with.
  gesture.seconds = SecondsIn(command.value("seconds", gesture.seconds));
  gesture.button = ButtonNamed(command.value("button", "left"));
  for (const Document& key : command.value("hold", Document::array()))
    gesture.hold.push_back(key.get<std::string>());
  return gesture;
}

Document Step(Driver& driver, const Document& command) {
  const StepReport report = driver.Step(SecondsIn(command.at("seconds")), command.value("realtime", false));
  return {{"frames", report.frames}, {"cpu_ms", report.cpu_ms}, {"worst_frame_ms", report.worst_frame_ms}};
}

Document Look() {
  const View view = LookAtScreen();
  Document texts = Document::array();
  Document controls = Document::array();
  for (const SeenText& text : view.texts) {
    texts.push_back({{"text", text.text}, {"rect", RectOf(text.rect)}, {"size", std::lround(text.size)}});
  }
  for (const SeenControl& control : view.controls) {
    controls.push_back({{"name", control.name},
                        {"label", control.label},
                        {"kind", control.kind},
                        {"rect", RectOf(control.rect)},
                        {"enabled", control.enabled},
                        {"selected", control.selected}});
  }
  return {{"scene", view.scene}, {"texts", texts}, {"controls", controls}};
}

Document State(const Engine& engine) {
  return {{"time", engine.clock().time},
          {"aborted_steps", engine.aborted_steps},
          {"first_aborted_steps", engine.first_aborted_steps},
          {"match", MatchReport()}};
}

Document Shot(Driver& driver, const Document& command) {
  const DrawReport report = driver.Shot(command.at("file").get<std::string>());
  return {{"draw_calls", report.stats.draw_calls},
          {"triangles", report.stats.triangles},
          {"draw_ms", report.draw_ms}};
}

/// Gives what the reply adds.
Document CarryOut(Driver& driver, const Document& command) {
  // Throws when the field is missing, and also when the line is valid JSON but not an object.
  const std::string verb = command.at("do");
  if (verb == "step") return Step(driver, command);
  if (verb == "look") return Look();
  if (verb == "state") return State(driver.engine());
  if (verb == "shot") return Shot(driver, command);
  if (verb == "tap") {
    driver.Tap(PointAt(command.at("x"), command.at("y")));
  } else if (verb == "drag") {
    driver.Drag(GestureIn(command));
  } else if (verb == "wheel") {
    driver.Wheel(PointAt(command.at("x"), command.at("y")), command.at("notches"));
  } else if (verb == "key") {
    driver.Key(command.at("name"));
  } else if (verb == "type") {
    driver.Type(command.at("text"));
  } else {
    throw std::invalid_argument("no command is called \"" + verb + "\"");
  }
  return Document::object();
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
  Document reply = {{"ok", true}};
  try {
    // Parsing is inside the try as well, so malformed text gets an error reply. The fields are
    // merged after the command has finished.
    reply.update(CarryOut(driver, Document::parse(line)));
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    // Replaces the whole reply, so the success flag set at the start does not survive.
    reply = {{"ok", false}, {"error", error.what()}};
  }
  // Comes after the handlers, so a command that failed still tells the script that the game is
  // quitting.
  if (driver.engine().quit_requested) reply["quit"] = true;
  // An indent of -1 keeps the reply on one line. Text that is not valid UTF-8 gets substitute
  // characters; the default handler would throw here, outside the try.
  return reply.dump(-1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace tevra
