#pragma once

#include "platform/ui.h"

namespace tevra {

/// The back key and the exit window, the sliding column of buttons, and the colours of a dropdown's entries.
class MenuScript : public Component {
 public:
  static inline Ref<MenuScript> instance;

  /// Closes the exit window, or else the room, or with nothing open asks whether to quit.
  void OnBackButtonClick();
  /// Only notes the room as open or closed.
  void OnRoomOpenClick(bool SetTo);

  /// Parks the buttons to the right; slides them all there; and slides them back in, one after another.
  void SetStartPositions();
  void MoveAllButtonsOut();
  void SetFinalPosition() { Start(DelayForButtons()); }
  Routine DelayForButtons();
  static Routine MoveButtonIn(Ref<Rect> ButtonRect);
  static Routine MoveButtonOut(Ref<Rect> ButtonRect);

  static void OpenSelectedPlayMode(Dropdown& dropdown) { changeColor(dropdown); }
  static void OpenSelectedUserMode(Dropdown& dropdown) { changeColor(dropdown); }
  /// Marks the chosen entry of a list that is open.
  static void changeColor(Dropdown& dropdown);
  static void changeColorOnHover(Object& entry);
  static void ChangeColorOnExit(Object& entry);

  Ref<Object> ButtonsParent;
  Ref<Object> ExitObject;
  std::vector<std::string> OpenedWindowsList;
  Ref<Object> LoadingGO;
  std::vector<Ref<CanvasGroup>> SeasonPlayModeGroups, SeasonUserViewGroups;

 private:
  void OnCreate() override { instance = this; }
  void Update() override;
  /// False when no window of that name was open.
  bool Forget(std::string_view window);
};

}  // namespace tevra
