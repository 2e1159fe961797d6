#include "editor/developer/dev_panel.h"

#include <sstream>

#include "match/game_controller.h"
#include "match/question/answer_clock.h"

namespace tevra {
namespace {

constexpr float kHalfField = 50;
/// Far beyond the field, and well within an int.
constexpr float kLargestYardEntry = 1e6f;

bool Refuse(const InputField& field) {
  LogError("{}: \"{}\" is not a usable number", field.placeholder, field.text);
  return false;
}

/// False, with `value` untouched, unless the whole text is a number. An empty field is passed over.
template <class Number>
bool Read(const InputField& field, Number& value) {
  if (field.text.empty()) return true;
  std::istringstream text(field.text);
  Number number{};
  char rest = 0;
  if (!(text >> number) || text >> rest) return Refuse(field);
  value = number;
  return true;
}

bool ReadYardLine(const InputField& field, int& yard_line) {
  if (field.text.empty()) return true;
  float painted = 0;
  if (!Read(field, painted)) return false;
  if (std::abs(painted) > kLargestYardEntry) return Refuse(field);
  const float from_midfield = painted > 0 ? kHalfField - painted : std::abs(painted) - kHalfField;
  LogInfo(" current yard {}", from_midfield);
  yard_line = static_cast<int>(from_midfield);
  return true;
}

}  // namespace

void DevPanel::onDropDonwValueChange() {
  const int item = PlayModes->value;
  if (item < 0 || item > static_cast<int>(EnumData::typeOfPlays::PlayAction)) return;
  GameController::Instance->CurrentPlay = static_cast<EnumData::typeOfPlays>(item);
}

void DevPanel::OnSaveButtonCLick() {
  GameController& match = *GameController::Instance;
  const bool applied = Read(*currentDown, match.CurrentDown) && Read(*currentHalf, match.CurrentQuarter) &&
                       ReadYardLine(*CurrentYardline, match.CurrentYardLine) &&
                       Read(*RemainingTime, match.RemainingTimeinCurrentHalf);
  if (!applied) return;
  object().SetActive(false);
  // A question that is up is asked again in the new situation. With none up, a clock started here would
  // settle a play that nobody was asked about.
  if (LogicTimerManagement::Instance->IsRunning()) LogicTimerManagement::Instance->ResetValues();
}

}  // namespace tevra
