#pragma once
#include "engine/Component.h"

// On every loose item: a tap puts it into the inventory; a prize completes the box.
class PickItem : public Component {
public:
    ObjectRef Inventory;
    ObjectRef GUI;
    int box = 0;
    ObjectRef Box7;

    void start() override;
    void update() override;
    void onPointerUpAsButton() override;

    static void bind(Binder<PickItem>& b);

private:
    void complete();
    void playPickSound();
};
