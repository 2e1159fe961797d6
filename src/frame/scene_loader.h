#pragma once

#include <memory>
#include <string>

#include "platform/scene.h"

namespace tevra {

/// Loads scenes by name. The first one created lasts for the run, so it sits on an object at the top of its
/// scene.
class GameSceneManagement : public Component {
 public:
  static inline Ref<GameSceneManagement> instance;

  void LoadScene(std::string_view sceneName) { Service<Scenes>().Load(sceneName); }
  /// Gets the menu or the coach room ready and holds the switch back. Any other name is ignored.
  void LoadSceneAsync(const std::string& nameOfScene);
  /// Allows a background load to switch scenes, or holds it back.
  void SetSceneStatus(const std::shared_ptr<SceneLoad>& load, bool status);
  int CurrentSceneIndex() const { return Service<Scenes>().ActiveIndex(); }
  void LoadVCScene() { LogInfo("LoadVCSceneNow"); }

  /// The background load started last.
  std::shared_ptr<SceneLoad> asyncScene;
  std::shared_ptr<SceneLoad> asyncOP;

 private:
  void OnCreate() override;
  Routine AsnycOperation(std::string nameOfScene);
};

}  // namespace tevra
