/*
 * Runs the menu's back key, slides its column of buttons and colours dropdown entries. The back
 * key works from OpenedWindowsList, a list of names that the room only reports itself to. The
 * slides are routines that move one button a little each frame, starting from wherever it stands,
 * so SetStartPositions has to park the buttons before they can slide in from the right.
 */
#include "frontend/menu_windows.h"

#include "frontend/window_ids.h"

namespace tevra {
namespace {

// Canvas units, and units a second.
constexpr float kParked = 530;
constexpr float kSlidOut = 520;
constexpr float kOvershoot = -25;
constexpr float kAtRest = 0.5f;
constexpr float kOutSpeed = 2000;
constexpr float kInSpeed = 1500;
constexpr float kSettleSpeed = 375;
constexpr double kSecondsBetweenButtons = 0.3;

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{1, 1, 1};

}  // namespace

void MenuScript::Update() {
  if (Service<Input>().KeyPressed("Escape")) OnBackButtonClick();
}

bool MenuScript::Forget(std::string_view window) {
  const auto found = std::ranges::find(OpenedWindowsList, window);
  if (found == OpenedWindowsList.end()) return false;
  OpenedWindowsList.erase(found);
  return true;
}

// With the room open, the first press only drops its name from the list, the second opens the exit
// window and the third closes it.
void MenuScript::OnBackButtonClick() {
  if (Forget(StringConstants::exitString)) return ExitObject->SetActive(false);
  if (Forget(StringConstants::roomString)) return;
  OpenedWindowsList.emplace_back(StringConstants::exitString);
  ExitObject->SetActive(true);
}

void MenuScript::OnRoomOpenClick(bool SetTo) {
  if (SetTo) {
    OpenedWindowsList.emplace_back(StringConstants::roomString);
  } else {
    Forget(StringConstants::roomString);
  }
}

void MenuScript::SetStartPositions() {
  for (Object* button : ButtonsParent->Children()) Rect::Of(*button).offset.x = kParked;
}

void MenuScript::MoveAllButtonsOut() {
  for (Object* button : ButtonsParent->Children()) Start(MoveButtonOut(Rect::Of(*button)));
}

Routine MenuScript::DelayForButtons() {
  for (int i = 0; i < ButtonsParent->ChildCount(); ++i) {
    Start(MoveButtonIn(Rect::Of(ButtonsParent->Child(i))));
    co_await Seconds(kSecondsBetweenButtons);
  }
}

// From 530 a button takes about 0.37 s to reach -25 and 0.07 s to settle back. The next one sets
// off after 0.3 s, so neighbouring slides overlap.
Routine MenuScript::MoveButtonIn(Ref<Rect> ButtonRect) {
  while (ButtonRect->offset.x > kOvershoot) {
    ButtonRect->offset.x -= kInSpeed * DeltaTime();
    co_await NextFrame();
  }
  while (ButtonRect->offset.x < kAtRest) {
    ButtonRect->offset.x += kSettleSpeed * DeltaTime();
    co_await NextFrame();
  }
  // Steps depend on the frame time and can run past the mark, so the final position is set
  // exactly.
  ButtonRect->offset.x = kAtRest;
}

Routine MenuScript::MoveButtonOut(Ref<Rect> ButtonRect) {
  while (ButtonRect->offset.x < kParked) {
    ButtonRect->offset.x += kOutSpeed * DeltaTime();
    co_await NextFrame();
  }
  ButtonRect->offset.x = kSlidOut;
}

void MenuScript::changeColor(Dropdown& dropdown) {
  if (const Ref<Object> entry = dropdown.OpenRow(dropdown.value)) changeColorOnHover(*entry);
}

void MenuScript::changeColorOnHover(Object& entry) { entry.GetBelow<Text>()->color = kBlack; }

void MenuScript::ChangeColorOnExit(Object& entry) { entry.GetBelow<Text>()->color = kWhite; }

}  // namespace tevra
