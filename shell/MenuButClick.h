#pragma once
#include <string>

#include "engine/Component.h"

// One button of the 3D menu: a press on its collider hands its value to the menu.
class MenuButClick : public Component {
public:
    ObjectRef MainMenu;  // the object that carries the menu
    std::string value;

    void onPointerDown() override;

    static void bind(Binder<MenuButClick>& b);
};
