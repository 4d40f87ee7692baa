#pragma once
#include "engine/Component.h"

// Developer box selector: the number keys (or a scene button) choose the box the next load
// of the box scene starts on. Nothing is loaded here.
class LevelChange : public Component {
public:
    void update() override;
    void setLevel(int value);

    static void bind(Binder<LevelChange>& b) { b.method("setLevel", &LevelChange::setLevel); }
};
