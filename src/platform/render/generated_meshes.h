// The meshes that the renderer makes for itself.
#pragma once

#include "platform/render/scene_view.h"

namespace tevra::platform {

/// Every line that the view shows, in world space and coloured by vertex.
Mesh LineMesh(const SceneView& view);
/// Every ground shadow that the view shows, in world space, to be drawn with ShadowSpot.
Mesh ShadowMesh(const SceneView& view);
/// A round spot that fades to its edge.
Pixels ShadowSpot();

}  // namespace tevra::platform
