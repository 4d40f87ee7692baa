#pragma once
#include "engine/Component.h"

// A placeholder a scene may carry; it does nothing.
class force : public Component {
public:
    static void bind(Binder<force>&) {}
};
