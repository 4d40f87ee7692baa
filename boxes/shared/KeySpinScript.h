/*
 * Declares the key disc's state, which turnDiscByPointer reads and writes by member name, so the
 * members it uses must stay public and keep these names.
 */
#pragma once
#include <string>

#include "engine/Component.h"

// A key disc turned by dragging over "KeyHitArea"; 270 degrees open its lock.
class KeySpinScript : public Component {
public:
    static constexpr float limit = 270;

    ObjectRef dummyPointer;
    ObjectRef disc;
    ObjectRef base;
    float dummyOffset = 0;
    float discOffset = 0;
    bool LockOpened = false;
    ObjectRef Key;
    float temper = 0;
    bool mouseIsUp = true;
    // Held within 0..`limit` by update, while `lastRotation` may run beyond.
    float rotationDegreeCount = 0;
    float lastRotation = -1;
    float thisRotation = 0;
    std::string Zone;

    void update() override;

    void SetToMin();
    void SetToMax();

    static void bind(Binder<KeySpinScript>& b);
};
