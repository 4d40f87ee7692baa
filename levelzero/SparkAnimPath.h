#pragma once
#include "engine/Component.h"

// Sends its object along the path "MovePath" when a scene binding asks.
class SparkAnimPath : public Component {
public:
    void MoveByPath();

    static void bind(Binder<SparkAnimPath>& b) { b.method("MoveByPath", &SparkAnimPath::MoveByPath); }
};
