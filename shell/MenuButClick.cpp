/*
 * Hands a press to the menu's ButtonClicked(), then plays this button's own sound.
 */
#include "shell/MenuButClick.h"

#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "shell/MainMenu.h"

void MenuButClick::bind(Binder<MenuButClick>& b) {
    b.field("MainMenu", &MenuButClick::MainMenu);
    b.field("value", &MenuButClick::value);
}

void MenuButClick::onPointerDown() {
    // The field hides the class name, hence ::MainMenu for the type.
    if (MainMenu)
        if (auto* menu = MainMenu->get<::MainMenu>()) menu->ButtonClicked(value);
    if (auto* sound = object().get<AudioSource>()) sound->play();
}
