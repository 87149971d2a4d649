#pragma once
// A 3D model drawn inside an element of the interface: the meshes under an object, lit as the world lights
// them, seen from the front and a little above, turning slowly and fitted to the element. The interface is
// drawn over the world, so a model that must stand on a window is drawn this way, as triangles of the canvas
// in back-to-front order. The model's own renderers are switched off so that it never shows in the world.

#include "engine/canvas/canvas.h"

namespace engine {

class ModelView : public Graphic {
public:
    // Set by the scene.
    /// The root of the model; its meshes are drawn relative to it.
    Ref<Object> model;
    /// Degrees a second of the turn; 0 holds it at `yaw`.
    float turnSpeed = 30;
    float yaw = 0;
    /// Degrees the view looks down on the model.
    float pitch = 12;
    /// Share of the element left free around the model.
    float margin = .06f;

    /// Shows another model (or none), fitted afresh.
    void SetModel(Object* root);
    /// Triangles drawn in the last frame.
    int Triangles() const { return _triangles; }

    void Emit(DrawContext& context) override;

private:
    void Update() override;
    void Fit();

    glm::vec2 _heightRange{0};
    float _radius = 0;
    bool _fitted = false;
    int _triangles = 0;
};

}  // namespace engine
