#pragma once
#include "engine/Component.h"
#include "engine/UiEventHandler.h"

// Notes a double click on its object.
class testMove : public Component, public UiEventHandler {
public:
    void onPointerClick(const PointerEventData& event) override;

    static void bind(Binder<testMove>&) {}
};
