#include "platform/render/scene_view.h"

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace tevra {
namespace {

// The players' own threshold: two yards must fill more than this share of the screen's height.
constexpr float kFarBelow = 0.28f;

class SceneViewTest : public EngineTest {
 protected:
  SceneViewTest() {
    Object& object = Object::Create("Figure");
    figure = object.Add<MeshRenderer>(GroundDisc(1, 0.5f), Material{});
    figure->far_mesh = GroundQuad({1, 1});
    figure->far_below = kFarBelow;
  }

  /// A camera that looks at the figure from that far, drawing into a picture of that size, or onto the
  /// screen if it has none.
  static Camera& Eye(float distance, std::optional<glm::ivec2> picture) {
    Object& object = Object::Create("Eye");
    object.SetPosition({0, 0, -distance});
    object.LookAt({0, 0, 0});
    Camera& camera = object.Add<Camera>();
    if (picture) camera.target = Texture::RenderTarget(*picture);
    return camera;
  }

  bool DrawnNear(const Camera& camera) const {
    const SceneView view(camera);
    EXPECT_THAT(view.solid, testing::SizeIs(1));
    return !view.solid.empty() && view.solid.front().mesh == figure->mesh.get();
  }

  Ref<MeshRenderer> figure;
};

TEST_F(SceneViewTest, AFigureGetsItsFineMeshOnlyWhenItIsTallInPixels) {
  struct Case {
    const char* what;
    float distance;
    std::optional<glm::ivec2> picture;
    bool near;
  };
  // At 4 m two yards fill 43% of the picture's height, and at 8 m 22%.
  for (const Case& c : std::vector<Case>{
           {"close on the screen", 4, std::nullopt, true},
           {"far on the screen", 8, std::nullopt, false},
           {"close in a picture with as many rows as the screen", 4, glm::ivec2{1280, 720}, true},
           {"close in a picture with a quarter of the screen's rows", 4, glm::ivec2{320, 180}, false},
           {"very close in a small picture", 1, glm::ivec2{320, 180}, true},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DrawnNear(Eye(c.distance, c.picture)), c.near);
  }
}

}  // namespace
}  // namespace tevra
