#pragma once
#include "engine/Component.h"

// Runs `Obj` round the circle of `Radius` about `Parent`, toward a point the pointer steers.
class rot : public Component {
public:
    ObjectRef Parent;
    ObjectRef Obj;
    float Radius = 5;

    void update() override;
    virtual void Main() {}

    static void bind(Binder<rot>& b);

private:
    Vec2 steer_;
};
