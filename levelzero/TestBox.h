#pragma once
#include <string>

#include "engine/Component.h"

// A test box in the box-controller pattern: four side focuses at quarter turns.
class TestBox : public Component {
public:
    ObjectRef Focus0;
    ObjectRef Focus90;
    ObjectRef Focus180;
    ObjectRef Focus270;
    std::string CurrentFocus;

    void update() override;
    void FocusOnElement(Object* focus);
    void unFocus();
    void EnableBoxCollider(Object* obj);
    void DisableBoxCollider(Object* obj);
    void BoxPreOpen() {}
    void BoxOpen() {}

    static void bind(Binder<TestBox>& b);
};
