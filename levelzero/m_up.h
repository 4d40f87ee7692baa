#pragma once
#include "engine/Component.h"

// A placeholder a scene may carry; it does nothing.
class m_up : public Component {
public:
    static void bind(Binder<m_up>&) {}
};
