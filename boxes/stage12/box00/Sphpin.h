#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class Material;

// The latch pin of box 0: turned up by a sideways drag, then pulled out by a drag down.
class Sphpin : public Component {
public:
    float RotZ = 0;
    float JustZ = 0;
    float PosX = 0;
    bool canRot = false;
    bool opened = false;
    ObjectRef box;
    Material* trMap = nullptr;
    bool canMoveDown = false;
    float dragSpeed = 1;

    // Pull travel along the local z axis, pushed in to pulled out.
    static constexpr float pushedIn = 0.04163305f;
    static constexpr float pulledOut = 0.05631202f;

    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    static float ClampAngle(float angle, float from, float to);

    static void bind(Binder<Sphpin>& b);

private:
    Vec3 pointer() const;
    void setLocalZ(float z);
    void comeOut();
    void turn();

    float _sensitivity = 0;
    Vec3 _mouseReference;
    Vec3 _mouseOffset;
    Vec3 _rotation;
    bool _isRotating = false;
    Vec3 lastMousePos;
};
