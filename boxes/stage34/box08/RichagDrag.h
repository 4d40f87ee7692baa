#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// The lever of box 8: pulled up to its end and let go in the pre-opened box, it opens the lid.
class RichagDrag : public Component {
public:
    ObjectRef Box;  // the root with Level_eb2
    float dragSpeed = 1;
    // The range of the z component of the lever's local rotation.
    float minY = -2;
    float maxY = -1.78f;
    Quat originalRotation;
    Vec3 lastMousePos;
    bool mouseDown = false;
    bool restoreRotation = false;  // springing back
    bool fullRot = false;          // reached its end since it last came to rest
    bool boxOpened = false;
    bool boxPreOpened = false;

    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void LateCall();

    static void bind(Binder<RichagDrag>& b);
};
