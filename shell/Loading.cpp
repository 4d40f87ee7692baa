/*
 * Runs the dark loading screen around scene changes. Each operation starts a fade routine by name;
 * a fade that covers the screen ends by loading a scene, and one that uncovers it ends by
 * disabling the overlay. After a load, update waits for a tap before it clears the screen. The
 * stage title, picture and music follow the stored CurrentBox, and gameOver keeps the cover's
 * present colour while a fade comes in.
 */
#include "shell/Loading.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/Tweens.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"
#include "engine/World.h"
#include "localization/MultiLangTextUI.h"
#include "shell/MusicController.h"

namespace {
Color black(float a) { return {0, 0, 0, a}; }
Color white(float a) { return {1, 1, 1, a}; }
}  // namespace

// ImageFade calls ToMenu, ShowLoaderRestart and changeStageInfo by these names, and the
// startRoutine and invoke calls here depend on them too.
void Loading::bind(Binder<Loading>& b) {
    b.field("MainGear", &Loading::MainGear);
    b.field("state", &Loading::state);
    b.field("gameOver", &Loading::gameOver);
    b.field("LevelLoaded", &Loading::LevelLoaded);
    b.field("stages", &Loading::stages);
    b.method("ShowLoader", &Loading::ShowLoader);
    b.method("HideLoader", &Loading::HideLoader);
    b.method("ShowLoaderRestart", &Loading::ShowLoaderRestart);
    b.method("ToMenu", &Loading::ToMenu);
    b.method("HideMenuLoad", &Loading::HideMenuLoad);
    b.method("RevertLoadText", &Loading::RevertLoadText);
    b.method("ChangeLoadText", &Loading::ChangeLoadText);
    b.method("Nextlevel", &Loading::Nextlevel);
    b.method("Thislevel", &Loading::Thislevel);
    b.method("changeStageInfo", &Loading::changeStageInfo);
    b.method("ActivateUI", &Loading::ActivateUI);
    b.routine("FadeLoadText", &Loading::FadeLoadText);
    b.routine("FadeImage", &Loading::FadeImage);
    b.routine("FadeRest", &Loading::FadeRest);
    b.routine("FadeToMenu", &Loading::FadeToMenu);
}

// ---- the screen objects, found by name each time (they may come and go with scenes)

void Loading::setImage(const char* name, bool on) {
    // An absent object or component is passed over, so a fade can go on while scenes change
    // beneath it. The helpers below do the same.
    if (Object* o = world().find(name))
        if (auto* image = o->get<UiImage>()) image->setEnabled(on);
}

void Loading::setText(const char* name, bool on) {
    if (Object* o = world().find(name))
        if (auto* text = o->get<UiText>()) text->setEnabled(on);
}

void Loading::colourImage(const char* name, Color colour) {
    if (Object* o = world().find(name))
        if (auto* image = o->get<UiImage>()) image->colour = colour;
}

void Loading::colourText(const char* name, Color colour) {
    if (Object* o = world().find(name))
        if (auto* text = o->get<UiText>()) text->colour = colour;
}

void Loading::setLabel(const char* name, int labelID) {
    if (Object* o = world().find(name))
        if (auto* label = o->get<Varnel::MultiLangTextUI>()) label->setLabelID(labelID);
}

void Loading::callLoaderMusic(const char* method, bool arg) {
    if (Object* loader = world().find("Loader"))
        if (auto* music = loader->get<MusicController>()) music->call(method, arg);
}

// t runs from 0 to 1. The camera narrows from 50 to 20 degrees along with the fade: at t = 0.5 the
// field of view is 35.
void Loading::bringOverlayIn(float t) {
    if (world().find("Loading")) {
        // ImageFade tints the same "Loading" image white for game over; skipping the black here
        // lets that cover stay.
        if (!gameOver) colourImage("Loading", black(t));
        colourImage("StageImage", white(t));
        colourText("Stage_Info", white(t));
        colourText("loadText", white(t));
    }
    if (Camera* camera = Camera::main(world())) camera->fieldOfView = 50 + (20 - 50) * t;
}

// ---- start and the tap that hides the screen

void Loading::start() {
    world().app().setTargetFrameRate(60);
    // Begins a pulse that goes on by itself, since FadeLoadText restarts itself in the other
    // direction.
    startRoutine("FadeLoadText", true);
    if (MainGear)
        world().tweens().rotateBy(*MainGear, {{"z", 1}, {"time", 10}, {"easetype", "linear"}, {"looptype", "loop"}});
}

// Acts on a release of the button once LevelLoaded is set, then clears the flag so that later taps
// do not start the fade again.
void Loading::update() {
    if (!world().input().mouseButtonUp(0) || !LevelLoaded) return;
    HideLoader();
    // Box 0 also gets its camera tip. The delay of 2.5 seconds outlasts the two one-second ramps
    // of the fade, so the tip comes on a clear screen.
    if (world().store().getInt("CurrentBox", 0) == 0)
        if (Object* tutorials = world().find("Tutorials"))
            if (Component* tutorial = tutorials->get("TutorialController")) tutorial->invoke("CallTipCameraMove", 2.5);
    LevelLoaded = false;
}

// ---- operations

void Loading::ShowLoader() { startRoutine("FadeImage", false); }
// In these calls false covers the screen and true uncovers it.
void Loading::HideLoader() { startRoutine("FadeImage", true); }
void Loading::ShowLoaderRestart() { startRoutine("FadeRest", false); }
void Loading::ToMenu() { startRoutine("FadeToMenu", false); }
void Loading::HideMenuLoad() { startRoutine("FadeToMenu", true); }
void Loading::RevertLoadText() { setLabel("loadText", 16); }
void Loading::ChangeLoadText() { setLabel("loadText", 110); }

// Clears gameOver so that later fades turn black again. The box scene is loaded only from the
// menu, so a call in another scene just resets the state.
void Loading::Nextlevel() {
    gameOver = false;
    state = 1;
    if (world().sceneName() == "MainMenu") world().loadScene("baseScene", true);
}

void Loading::Thislevel() { world().loadScene("baseScene", true); }

// The limits match the boxes where ImageFade opens a stage: 3, 7 and 10. Box 7 fails the tests for
// 2 and 6 and passes the one for 9, giving label 108, picture 2 and music 3. Music 0 is left to
// the menu.
void Loading::changeStageInfo() {
    struct Stage {
        int label;
        int picture;
        int music;
    };
    int box = world().store().getInt("CurrentBox", 0);
    Stage stage = box <= 2 ? Stage{107, 0, 1} : box <= 6 ? Stage{120, 1, 2} : box <= 9 ? Stage{108, 2, 3} : Stage{109, 3, 4};
    setLabel("Stage_Info", stage.label);
    if (stage.picture < int(stages.size()))
        if (Object* o = world().find("StageImage"))
            if (auto* image = o->get<UiImage>()) image->sprite = stages[stage.picture];
    if (auto* music = object().get<MusicController>()) music->ChangeMusic(stage.music);
}

void Loading::ActivateUI() {
    Object* buttons = world().find("UIButs");
    if (!buttons) return;
    // Child 2 is skipped and keeps whatever state it has.
    for (int index : {0, 1, 3, 4})
        if (Object* child = buttons->childAt(index)) child->setActive(true);
}

// ---- fades: a ramp of t over about a second, one step a frame

Routine Loading::FadeLoadText(bool fadeAway) {
    float t = fadeAway ? 1.f : 0.f;
    while (fadeAway ? t >= 0 : t <= 1) {
        colourText("loadText", white(t));
        co_await nextFrame();
        t += fadeAway ? -world().deltaTime() : world().deltaTime();
    }
    // Starts the opposite ramp, so the text pulses without end and this routine needs no outer
    // loop.
    startRoutine("FadeLoadText", !fadeAway);
}

// Covers the screen in one ramp but uncovers it in two: title, picture and text go first, then the
// black behind them.
Routine Loading::FadeImage(bool fadeAway) {
    if (!fadeAway) {
        setImage("Loading", true);
        setText("loadText", true);
        setImage("StageImage", true);
        setText("Stage_Info", true);
        for (float t = 0; t <= 1; t += world().deltaTime()) {
            bringOverlayIn(t);
            co_await nextFrame();
        }
        // Holds the full overlay for 1.5 seconds before the scene load.
        invoke("Nextlevel", 1.5);
        co_return;
    }
    setText("loadText", false);
    for (float t = 1; t >= 0; t -= world().deltaTime()) {
        if (world().find("Loading")) {
            colourImage("StageImage", white(t));
            colourText("Stage_Info", white(t));
            colourText("loadText", white(t));
        }
        co_await nextFrame();
    }
    for (float t = 1; t >= 0; t -= world().deltaTime()) {
        if (world().find("Loading")) colourImage("Loading", black(t));
        co_await nextFrame();
    }
    // The images are disabled after both ramps, and the buttons return last, when nothing covers
    // them.
    setImage("StageImage", false);
    setText("Stage_Info", false);
    setImage("Loading", false);
    ActivateUI();
}

Routine Loading::FadeRest(bool fadeAway) {
    if (fadeAway) co_return;  // nothing asks for it
    setImage("Loading", true);
    setText("loadText", true);
    // ChangeLoadText may have left the other label on the text, so it is set back before the text
    // fades in.
    RevertLoadText();
    for (float t = 0; t <= 1; t += world().deltaTime()) {
        bringOverlayIn(t);
        co_await nextFrame();
    }
    invoke("Thislevel", 1.5);
}

// Covering and uncovering happen on either side of the scene load: the first half ends by loading
// the menu, and HideMenuLoad starts the second.
Routine Loading::FadeToMenu(bool fadeAway) {
    if (!fadeAway) {
        callLoaderMusic("MusicFadeControl", true);
        setImage("Loading", true);
        for (float t = 0; t <= 1; t += world().deltaTime()) {
            if (world().find("Loading") && !gameOver) colourImage("Loading", black(t));
            co_await nextFrame();
        }
        world().loadScene("MainMenu", true);
        co_return;
    }
    for (float t = 1; t >= 0; t -= world().deltaTime()) {
        if (world().find("Loading")) colourImage("Loading", black(t));
        co_await nextFrame();
    }
    // The track is changed before MusicFadeControl is called with false, the same order ImageFade
    // uses when a stage opens.
    if (auto* music = object().get<MusicController>()) music->ChangeMusic(0);
    RevertLoadText();
    callLoaderMusic("MusicFadeControl", false);
    setImage("Loading", false);
}
