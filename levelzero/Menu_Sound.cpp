#include "levelzero/Menu_Sound.h"

#include "engine/Audio.h"
#include "engine/World.h"
#include "levelzero/DevicePictures.h"

void Menu_Sound::soundCheck() {
    cancelInvoke("returnScreen");
    invoke("returnScreen", 2);
    bool wasOn = sound;
    sound = !sound;
    showPicture(screen.get(), sprs, wasOn ? 1 : 0);
    tiltAboutX(trigger.get(), wasOn ? 30 : -30);
    world().audio().setPaused(wasOn);
}

// The screen keeps the sound picture; the call is kept so the switch matches the full device.
void Menu_Sound::returnScreen() {}
