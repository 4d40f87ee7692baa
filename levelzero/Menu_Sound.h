#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Sprite.h"

// A sound switch on its own, for a scene without the level-selection machine.
class Menu_Sound : public Component {
public:
    bool sound = false;
    ObjectRef screen;
    std::vector<Sprite*> sprs;  // [0] sound just switched on, [1] just switched off
    ObjectRef trigger;

    void soundCheck();
    void returnScreen();

    static void bind(Binder<Menu_Sound>& b) {
        b.field("sound", &Menu_Sound::sound);
        b.field("screen", &Menu_Sound::screen);
        b.field("sprs", &Menu_Sound::sprs);
        b.field("trigger", &Menu_Sound::trigger);
        b.method("soundCheck", &Menu_Sound::soundCheck);
        b.method("returnScreen", &Menu_Sound::returnScreen);
    }
};
