#pragma once
#include "engine/Component.h"

class UiImage;

// Keeps a tip image on the screen point of this object.
class FocusTipLink : public Component {
public:
    Ref<UiImage> tip;

    void update() override;

    static void bind(Binder<FocusTipLink>& b);
};
