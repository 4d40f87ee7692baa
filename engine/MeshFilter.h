#pragma once
#include "engine/Component.h"

class Mesh;

// Which mesh the object's renderer draws.
class MeshFilter : public Component {
public:
    Mesh* mesh = nullptr;

    static void bind(Binder<MeshFilter>& b);
};
