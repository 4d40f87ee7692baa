#pragma once
#include "engine/Component.h"

// A symbol drum: while dragged it faces the pointer's angle around its own screen point.
class Baraban_script : public Component {
public:
    void onPointerDrag() override;

    static void bind(Binder<Baraban_script>& b);
};
