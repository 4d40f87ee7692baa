#pragma once
#include "engine/Component.h"

// The reading-sheet viewer: closes its sheet and brings the buttons back.
class HideHints : public Component {
public:
    ObjectRef Scroll;
    ObjectRef Paper;
    ObjectRef Sheet;
    ObjectRef UIHolder;

    void update() override;
    void Hide();

    static void bind(Binder<HideHints>& b);
};
