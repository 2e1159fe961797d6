// The menu scene, one file for each of its screens.
#pragma once

#include "frame/kit.h"

namespace tevra {

class LoadingScreen;
class MainCanvasScript;
class MenuScript;
class ModelPortrait;
class ModelViewer;
class Tutorial;
class UIManager;

/// Registers the menu scene, and plugs in its ports for screens and sound.
void RegisterMenu();
/// The match scene's crowd and answer sounds, and the referee's pictures.
void BuildMatchAudio();

/// A quarterback who can be shown on screens, and turned with a finger.
struct Showpiece {
  ModelPortrait& portrait;
  ModelViewer& viewer;

  /// Shows him head to foot. Give it a height, or let it stretch in a row: the width follows.
  Widget<Image> AddView(Object& parent) const;
};

/// What the screens' builders share. Nothing has been created yet, so no static instance is set.
struct MenuParts {
  /// The main canvas. A screen is a child of it that is given to `ui.scrnBhvrScript->Register`.
  Object& canvas;
  UIManager& ui;
  LoadingScreen& modes;
  Tutorial& tutorial;
  MenuScript& windows;
  /// The one whom MainCanvasScript holds.
  Showpiece quarterback;
};

/// Canvases over the main one, by sort order.
inline constexpr int kCrossOverOrder = 10;
inline constexpr int kAccountOrder = 20;
inline constexpr int kBusyOrder = 30;
inline constexpr int kExitOrder = 40;

void PlugMenuPorts();
void BuildMenuAudio();
Showpiece BuildSeasonQuarterback(MainCanvasScript& holder);
Showpiece BuildTitleQuarterback();
void BuildModeSelection(const MenuParts& menu);
void BuildTutorial(const MenuParts& menu, Object& parent);
void BuildVersusScreen(const MenuParts& menu);
void BuildSettings(const MenuParts& menu);
/// The login, sign-up and forgotten-password panels, and over them the start panel.
void BuildAccountPanels(const MenuParts& menu);
/// The tutorial's hints on the account panels, which must be built first.
void BuildAccountHints(const MenuParts& menu);
void BuildStartPanel(Object& canvas);
void BuildCrossOver(const MenuParts& menu);
void BuildOverlays(const MenuParts& menu);

}  // namespace tevra
