#pragma once
#include <cfloat>
#include <vector>

#include "engine/Component.h"

class Camera;
class LineRenderer;

// Draws a trail of the pointer on the camera's near plane; points are never removed.
class LineRendererTest : public Component {
public:
    float startWidth = 1;
    float endWidth = 1;
    float threshold = 0.001f;

    void awake() override;
    void update() override;
    void UpdateLine();

    static void bind(Binder<LineRendererTest>& b);

private:
    Ref<Camera> camera_;
    Ref<LineRenderer> line_;
    std::vector<Vec3> points_;
    Vec3 lastPoint_{FLT_MAX, FLT_MAX, FLT_MAX};
    int drawn_ = 0;
};
