#pragma once
#include "engine/Component.h"

// A placeholder left on scene objects; it does nothing.
class NewBehaviourScript : public Component {
public:
    static void bind(Binder<NewBehaviourScript>&) {}
};
