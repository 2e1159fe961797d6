/*
 * Registers the menu scene with the function that builds it. That function first creates the
 * managers and the main canvas, and bundles references to them as MenuParts. Each screen's builder
 * then takes the bundle, adds its own objects and stores them in the managers' fields, which is
 * how the managers reach them later. The controllers therefore have to be complete before the
 * first screen is built.
 */
#include "scenes/menu/menu.h"

#include "frame/application_manager.h"
#include "frame/data_registry.h"
#include "frame/save_manager.h"
#include "frame/scene_loader.h"
#include "frame/scene_names.h"
#include "frontend/loading_screen.h"
#include "frontend/main_canvas.h"
#include "frontend/menu_windows.h"
#include "frontend/tutorial.h"
#include "frontend/ui_manager.h"
#include "scenes/season/season.h"
#include "scenes/stadium/stadium.h"
#include "season/season_mode_manager.h"

namespace tevra {
namespace {

constexpr int kMenuSceneIndex = 0;

template <class T>
T& AddAlone(std::string name) {
  // The object carries this one component, and the caller gets the component to fill in its
  // fields.
  return Object::Create(std::move(name)).Add<T>();
}

// Components are created in the order in which they are added. The registry comes last of these, because it
// may ask for a screen as soon as it is enabled.
MenuParts BuildControllers() {
  AddAlone<ApplicationManager>("ApplicationManager");
  AddAlone<GameSceneManagement>("GameSceneManagement");
  AddAlone<SaveDataManager>("SaveDataManager");
  AddAlone<ClassReferencesData>("ClassReferencesData");
  AddAlone<SeasonModeManager>("SeasonModeManager");
  BuildMenuAudio();

  Object& canvas = AddCanvas("MainCanvas");
  canvas.Add<CanvasGroup>();
  canvas.Add<UiAnimator>();
  ScreenBehaviour& switcher = canvas.Add<ScreenBehaviour>();
  // BuildModeSelection gives its node this same constant as a name. The two must stay equal for
  // the switcher to find its first screen.
  switcher.startScreen = ScreenNames::kModeSelection;
  MainCanvasScript& holder = canvas.Add<MainCanvasScript>();
  const Showpiece quarterback = BuildSeasonQuarterback(holder);
  LoadingScreen& modes = canvas.Add<LoadingScreen>();
  Tutorial& tutorial = canvas.Add<Tutorial>();
  MenuScript& windows = canvas.Add<MenuScript>();
  UIManager& ui = AddAlone<UIManager>("UIManager");
  // The screens' builders register themselves through this field while they run, so it must be set
  // before the first of them.
  ui.scrnBhvrScript = switcher;
  return {canvas, ui, modes, tutorial, windows, quarterback};
}

// BuildCrossOver dereferences the canvas's UiAnimator, so BuildControllers must have added it by
// then.
void BuildMenuScene() {
  const MenuParts menu = BuildControllers();
  BuildModeSelection(menu);
  BuildVersusScreen(menu);
  BuildSeasonScreens(menu);
  BuildSettings(menu);
  BuildCrossOver(menu);
  BuildAccountPanels(menu);
  BuildAccountHints(menu);
  BuildOverlays(menu);
  BuildBundleLoader();
}

}  // namespace

// The ports are plugged in at registration, before any menu scene is built. They look up the
// managers at each call and hold none of them.
void RegisterMenu() {
  Service<Scenes>().Register(StringConstants::MAIN_MENU_UI_SCENE, kMenuSceneIndex, BuildMenuScene);
  PlugMenuPorts();
}

}  // namespace tevra
