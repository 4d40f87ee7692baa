#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Sprite.h"

// The in-world level-selection machine: a screen, two selection buttons, info, start and link
// buttons and a tilting sound switch. The scene binds the buttons to these operations.
class PowerExit : public Component {
public:
    std::vector<Sprite*> lvls;    // a picture per level
    std::vector<Sprite*> spr;     // [0] info, [2] sound on, [3] sound off
    std::vector<Sprite*> lbthmb;  // [0] normal, [1] while the info screen is up
    std::vector<Sprite*> rbthmb;
    bool qpressed = false;
    ObjectRef screen;
    ObjectRef leftBut;
    ObjectRef rightBut;
    int MenuState = 0;  // 0 level screen, 1 sound screen, 2 info screen
    int Level = 0;
    bool sound = false;
    ObjectRef trigger;

    void start() override;

    void pressLeftBut();
    void pressRightBut(Object* pressed);
    void pressAnim(Object* pressed);
    void pressStart(Object* pressed);
    void pressFB(Object* pressed);
    void soundCheck();
    void returnScreen();
    void LevelLoader();
    void FBLoader();

    static void bind(Binder<PowerExit>& b) {
        b.field("lvls", &PowerExit::lvls);
        b.field("spr", &PowerExit::spr);
        b.field("lbthmb", &PowerExit::lbthmb);
        b.field("rbthmb", &PowerExit::rbthmb);
        b.field("qpressed", &PowerExit::qpressed);
        b.field("screen", &PowerExit::screen);
        b.field("leftBut", &PowerExit::leftBut);
        b.field("rightBut", &PowerExit::rightBut);
        b.field("MenuState", &PowerExit::MenuState);
        b.field("Level", &PowerExit::Level);
        b.field("sound", &PowerExit::sound);
        b.field("trigger", &PowerExit::trigger);
        b.method("pressLeftBut", &PowerExit::pressLeftBut);
        b.method("pressRightBut", &PowerExit::pressRightBut);
        b.method("pressAnim", &PowerExit::pressAnim);
        b.method("pressStart", &PowerExit::pressStart);
        b.method("pressFB", &PowerExit::pressFB);
        b.method("soundCheck", &PowerExit::soundCheck);
        b.method("returnScreen", &PowerExit::returnScreen);
        b.method("LevelLoader", &PowerExit::LevelLoader);
        b.method("FBLoader", &PowerExit::FBLoader);
    }

private:
    void showLevel();
    void showThumbnails(int index);
    void closeInfo(Object* pressed);
    void press(Object* button, float x);
    void storeLevel();
};
