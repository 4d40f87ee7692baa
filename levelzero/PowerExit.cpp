/*
 * Runs a level-selection machine whose MenuState decides what the selection buttons do. The chosen
 * level is read from the store at start and written back on each change. Button presses swap
 * pictures and move parts at once, while scene loading and the return from the sound screen are
 * delayed calls by method name.
 */
#include "levelzero/PowerExit.h"

#include "engine/Audio.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "levelzero/DevicePictures.h"

namespace {
const int levelCount = 3;
const char* const levelScenes[levelCount] = {"Level0", "Level1", "Level2"};
const float releasedX = 3.63f;
const float infoPressedX = 3.59f;
const float startPressedX = 3.423f;
const float linkPressedX = 3.491f;
}  // namespace

void PowerExit::start() {
    Level = world().store().getInt("Level", 0);
    // A stored level from another build or a hand-edited store must not pick a missing scene.
    if (Level < 0 || Level >= levelCount) Level = 0;
    showLevel();
}

void PowerExit::pressLeftBut() {
    if (MenuState != 0) return;
    // Wraps around, so going left from level 0 selects level 2.
    Level = Level - 1 < 0 ? levelCount - 1 : Level - 1;
    storeLevel();
    showLevel();
}

void PowerExit::pressRightBut(Object* pressed) {
    if (MenuState == 0) {
        Level = Level + 1 >= levelCount ? 0 : Level + 1;
        storeLevel();
        showLevel();
    } else if (MenuState == 2) {
        closeInfo(pressed);
    }
}

void PowerExit::pressAnim(Object* pressed) {
    // A return still pending from the sound switch would otherwise replace the info picture with
    // the level picture and set MenuState back to 0.
    cancelInvoke("returnScreen");
    if (qpressed) {
        closeInfo(pressed);
        return;
    }
    showPicture(screen.get(), spr, 0);
    showThumbnails(1);
    pressInAlongX(pressed, infoPressedX);
    qpressed = true;
    MenuState = 2;
}

void PowerExit::pressStart(Object* pressed) {
    world().log().write("start");
    press(pressed, startPressedX);
    // LevelLoader reads Level when it runs, two seconds later, not at the moment of the press.
    invoke("LevelLoader", 2);
}

void PowerExit::pressFB(Object* pressed) {
    world().log().write("fb");
    press(pressed, linkPressedX);
    invoke("FBLoader", 1);
}

void PowerExit::soundCheck() {
    cancelInvoke("returnScreen");
    // State 1 makes both selection buttons ignore presses until returnScreen runs. Cancelling the
    // earlier call first means a second toggle restarts the two seconds.
    MenuState = 1;
    invoke("returnScreen", 2);
    // The old value drives the rest: switching on from false shows picture 2, tilts to -30 and
    // unpauses the audio.
    bool wasOn = sound;
    sound = !sound;
    showPicture(screen.get(), spr, wasOn ? 3 : 2);
    tiltAboutX(trigger.get(), wasOn ? 30 : -30);
    world().audio().setPaused(wasOn);
}

void PowerExit::returnScreen() {
    MenuState = 0;
    showLevel();
}

void PowerExit::LevelLoader() {
    if (Level < 0 || Level >= levelCount) return;
    world().loadScene(levelScenes[Level], false);
}

void PowerExit::FBLoader() {}

void PowerExit::showLevel() { showPicture(screen.get(), lvls, Level); }

void PowerExit::showThumbnails(int index) {
    showPicture(leftBut.get(), lbthmb, index);
    showPicture(rightBut.get(), rbthmb, index);
}

void PowerExit::closeInfo(Object* pressed) {
    showLevel();
    showThumbnails(0);
    pressInAlongX(pressed, releasedX);
    qpressed = false;
    MenuState = 0;
}

void PowerExit::press(Object* button, float x) {
    pressInAlongX(button, x);
    qpressed = true;
}

void PowerExit::storeLevel() { world().store().setInt("Level", Level); }
