/*
 * Loads two named scenes in the background and holds back the switch until a caller allows it. The
 * first component created becomes the shared instance and survives scene changes.
 */
#include "frame/scene_loader.h"

#include "frame/scene_names.h"

namespace tevra {

void GameSceneManagement::OnCreate() {
  if (instance) return;
  instance = this;
  object().KeepAcrossScenes();
}

void GameSceneManagement::LoadSceneAsync(const std::string& nameOfScene) {
  LogInfo("LoadSceneAsync {}", nameOfScene);
  if (nameOfScene == StringConstants::MAIN_MENU_UI_SCENE ||
      nameOfScene == StringConstants::VIRTUAL_COACH_SCENE) {
    Start(AsnycOperation(nameOfScene));
  }
}

void GameSceneManagement::SetSceneStatus(const std::shared_ptr<SceneLoad>& load, bool status) {
  if (load) load->allow_activation = status;
}

Routine GameSceneManagement::AsnycOperation(std::string nameOfScene) {
  const std::shared_ptr<SceneLoad> load = Service<Scenes>().LoadInBackground(nameOfScene);
  // Set before the first wait, so that the scene cannot switch by itself once ready.
  // SetSceneStatus lifts the hold.
  load->allow_activation = false;
  asyncScene = load;
  // A load that another one overtook never completes.
  while (!load->done) {
    if (load->dropped) co_return;
    co_await NextFrame();
  }
  co_await EndOfFrame();
}

}  // namespace tevra
