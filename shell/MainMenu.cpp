/*
 * Runs the 3D menu as a state machine on MenuState, driven frame by frame from update(). A tap or
 * a press on a screen button sets the state, restarts the shared clock t and switches on the
 * objects and effects needed. The following frames move the dissolve amounts with t, where 0 is
 * whole and 1 is gone. Once an amount reaches its end, the new screen's colliders go on and
 * cleanUp() switches off what is finished. The flags mainON, optsON and exit make that collider
 * switch happen once per visit.
 */
#include "shell/MainMenu.h"

#include "camera/ZellOrbitCam.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Disintegration.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Store.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"
#include "engine/World.h"

namespace {
// Clock units per second: t runs from 0 to 1 in about 1.43 s, the length of a dissolve.
constexpr float transitionSpeed = 0.7f;
const char* const linkValue = "link";  // the value of the link button
}  // namespace

void MainMenu::bind(Binder<MainMenu>& b) {
    b.field("TapStart", &MainMenu::TapStart);
    b.field("StartBut", &MainMenu::StartBut);
    b.field("OptBut", &MainMenu::OptBut);
    b.field("ExitBut", &MainMenu::ExitBut);
    b.field("SoundBut", &MainMenu::SoundBut);
    b.field("BackBut", &MainMenu::BackBut);
    b.field("fbBut", &MainMenu::fbBut);
    b.field("YesBut", &MainMenu::YesBut);
    b.field("NoBut", &MainMenu::NoBut);
    b.field("qText", &MainMenu::qText);
    b.field("pBut", &MainMenu::pBut);
    b.field("soundOpt", &MainMenu::soundOpt);
    b.field("LoadingImg", &MainMenu::LoadingImg);
    b.field("LoadTxt", &MainMenu::LoadTxt);
    b.field("linkAddress", &MainMenu::linkAddress);
    b.field("MenuState", &MainMenu::MenuState);
    b.field("mainON", &MainMenu::mainON);
    b.field("optsON", &MainMenu::optsON);
    b.field("exit", &MainMenu::exit);
    b.field("Audio", &MainMenu::Audio);
    b.field("Music", &MainMenu::Music);
    b.method("ButtonClicked", &MainMenu::ButtonClicked);
    b.method("Invoked", &MainMenu::Invoked);
    b.method("Nextlevel", &MainMenu::Nextlevel);
    b.method("QuitApp", &MainMenu::QuitApp);
    b.routine("FadeImage", &MainMenu::FadeImage);
}

// ---- the frame

void MainMenu::update() {
    Input& input = world().input();
    if (input.getButtonDown("Jump")) world().store().deleteAll();
    applyAudio();
    // t keeps growing past 1, so the exact tests for 0 and 1 below rely on lerp holding its end
    // value from there on.
    t += transitionSpeed * world().deltaTime();
    runTransitions();

    // The tap counts only when the sign is fully whole. A missing TapStart reads as amount 1, so
    // the state would then stay at TAP.
    if (input.mouseButtonDown(0) && MenuState == "TAP" && amount(TapStart) == 0) {
        t = 0;
        MenuState = "MAIN";
        setEffect(TapStart, true);
        setActive(mainGroup(), true);
        invoke("Invoked", 1);
    }
    // Runs last, so it works on this frame's amounts and on a state the tap has just changed.
    cleanUp();
}

void MainMenu::applyAudio() {
    Audio = world().store().getInt("Audio", 0);
    // Any stored value but 0 means off; it must not pick a sprite outside the list.
    std::size_t shown = Audio == 0 ? 0 : 1;
    if (SoundBut && shown < soundOpt.size())
        if (auto* renderer = SoundBut->get<SpriteRenderer>()) renderer->sprite = soundOpt[shown];
    world().audio().setVolume(Audio == 0 ? 1.f : 0.f);
}

void MainMenu::runTransitions() {
    // The groups share t, so one dissolves out while the next comes in: in OPTS at t = 0.25 the
    // main buttons stand at 0.25 and the options at 0.75.
    if (MenuState == "TAP") {
        setAmount(TapStart, 1, 0);
    } else if (MenuState == "MAIN") {
        // The "< 1" tests leave alone what is already gone. On a return from EXIT with t near 0,
        // an untested lerp from 0 to 1 would set the options group back to nearly whole and
        // dissolve it a second time.
        if (amount(TapStart) < 1) setAmount(TapStart, 0, 1);
        setAmounts(mainGroup(), 1, 0);
        if (amount(SoundBut) < 1) setAmounts(optionsGroup(), 0, 1);
        if (amount(YesBut) < 1) setAmounts(exitGroup(), 0, 1);
        // Main buttons take presses only when fully back. Clearing optsON and exit lets those
        // screens enable their own colliders on the next visit.
        if (amount(StartBut) == 0 && !mainON) {
            setColliders(mainGroup(), true);
            mainON = true;
            optsON = false;
            exit = false;
        }
    } else if (MenuState == "OPTS") {
        // Off from the first frame of the state, so a dissolving main button can't open another
        // screen.
        setColliders(mainGroup(), false);
        setAmounts(mainGroup(), 0, 1);
        setAmounts(optionsGroup(), 1, 0);
        // Main at 1 means the options are at 0, as both run on t, so this is the moment the
        // options are whole.
        if (amount(StartBut) == 1 && !optsON) {
            setColliders(optionsGroup(), true);
            mainON = false;
            optsON = true;
        }
    } else if (MenuState == "PLAY") {
        setColliders(mainGroup(), false);
        setAmounts(mainGroup(), 0, 1);
        // Zooms in by narrowing the view, for example to 42.5 at t = 0.5.
        if (Camera* camera = Camera::main(world())) camera->fieldOfView = mathf::lerp(65, 20, t);
    } else if (MenuState == "EXIT") {
        setColliders(mainGroup(), false);
        setAmounts(mainGroup(), 0, 1);
        setAmounts(exitGroup(), 1, 0);
        if (amount(StartBut) == 1 && !exit) {
            // qText dissolves with this group, but its collider is left as it is.
            setCollider(YesBut, true);
            setCollider(NoBut, true);
            exit = true;
            mainON = false;
        }
    }
}

void MainMenu::cleanUp() {
    if (MenuState == "TAP" && amount(TapStart) == 0) setEffect(TapStart, false);
    // The activeSelf test makes this run once. TapStart stays at 1 afterwards, so without the test
    // the main effects would be switched off on every MAIN frame, including during a return from
    // options or exit.
    if (MenuState == "MAIN" && amount(TapStart) == 1 && TapStart && TapStart->activeSelf()) {
        setActive(TapStart, false);
        setEffects(mainGroup(), false);
    }
    // Only the main effects go off here. The options and exit groups keep theirs on after a
    // return, ready for the dissolve of their next visit.
    if (MenuState == "MAIN" && amount(StartBut) == 0) {
        setEffects(mainGroup(), false);
        setActive(exitGroup(), false);
        setActive(optionsGroup(), false);
    }
    if (MenuState == "EXIT" && amount(qText) == 0) {
        setEffects(exitGroup(), false);
        setActive(mainGroup(), false);
    }
    if (MenuState == "OPTS" && amount(StartBut) == 1) setActive(mainGroup(), false);
    if (MenuState == "OPTS" && amount(SoundBut) == 0) setEffects(optionsGroup(), false);
}

// ---- buttons

void MainMenu::ButtonClicked(std::string but) {
    if (but == "play") {
        // Each screen change restarts the clock; with t already past 1 the dissolve would be over
        // in one frame.
        t = 0;
        world().log().write("Play");
        MenuState = "PLAY";
        startRoutine(FadeImage(false));
    }
    if (but == "opt") {
        t = 0;
        world().log().write("Options");
        MenuState = "OPTS";
        FocusOnSide(6, -75, -1);
        setEffects(mainGroup(), true);
        setActive(optionsGroup(), true);
    }
    if (but == "exit") {
        t = 0;
        world().log().write("Exit");
        MenuState = "EXIT";
        FocusOnSide(6, 90, -1);
        setActive(exitGroup(), true);
        setEffects(mainGroup(), true);
    }
    // Applied by the next frame's read of the store.
    if (but == "sound") world().store().setInt("Audio", Audio == 0 ? 1 : 0);
    if (but == "music") Music = !Music;
    // optsON is set and mainON cleared only when the options are whole, so a press before that
    // does nothing. The two exit answers are held back in the same way by the exit flag.
    if (but == "back" && optsON && !mainON) {
        backToMain();
        setEffects(mainGroup(), true);
        setEffects(optionsGroup(), true);
    }
    if (but == linkValue) world().app().openLink(linkAddress);
    if (but == "nob" && exit && !mainON) {
        backToMain();
        setEffects(exitGroup(), true);
    }
    if (but == "yesb" && exit && !mainON) QuitApp();
}

void MainMenu::backToMain() {
    // The group is activated while still at amount 1, so it is present but dissolved when the
    // clock starts. Enabling the effects is left to the caller.
    t = 0;
    MenuState = "MAIN";
    FocusOnSide(6, -13, -1);
    setActive(mainGroup(), true);
}

void MainMenu::FocusOnSide(float zoom, float hor, float vert) {
    // The sound plays even if no main camera or orbit component is found.
    if (auto* sound = object().get<AudioSource>()) sound->play();
    Camera* camera = Camera::main(world());
    if (!camera) return;
    if (auto* orbit = camera->object().get<ZellOrbitCam>()) orbit->focusOnSide(&object(), zoom, hor, vert);
}

void MainMenu::Invoked() { FocusOnSide(6, -13, -1); }

void MainMenu::Nextlevel() { world().loadScene("baseScene", false); }

void MainMenu::QuitApp() {
    world().app().quit();
    world().log().write("Quit");
}

// The white loading picture and text come up over a second; the camera zoom of "PLAY" runs
// alongside, so the screen is full before the box scene loads.
Routine MainMenu::FadeImage(bool fadeAway) {
    // Only the fade in exists; true ends the routine at once.
    if (fadeAway) co_return;
    auto colour = [this](float s) {
        if (LoadingImg) LoadingImg->colour = {1, 1, 1, s};
        if (LoadTxt)
            if (auto* text = LoadTxt->get<UiText>()) text->colour = {1, 1, 1, s};
    };
    float s = 0;
    colour(s);
    for (;;) {
        co_await nextFrame();
        setActive(pBut, false);
        s += world().deltaTime();
        // Leaves before an alpha above 1 is set, so the picture keeps the value of the last step.
        if (s > 1) break;
        colour(s);
    }
    // With the fade of about a second, the load comes some 2.5 s after the press, when the 1.43 s
    // zoom has ended.
    invoke("Nextlevel", 1.5);
}

// ---- buttons' effect, collider and active flag

float MainMenu::amount(const ObjectRef& button) const {
    // A button or effect that is missing counts as dissolved: a test for 1 passes at once and a
    // test for 0 never does.
    if (button)
        if (auto* effect = button->get<Disintegration>()) return effect->amount;
    return 1;  // nothing there to show
}

void MainMenu::setAmount(const ObjectRef& button, float from, float to) {
    if (button)
        if (auto* effect = button->get<Disintegration>()) effect->amount = mathf::lerp(from, to, t);
}

void MainMenu::setEffect(const ObjectRef& button, bool on) {
    if (button)
        if (auto* effect = button->get<Disintegration>()) effect->setEnabled(on);
}

void MainMenu::setCollider(const ObjectRef& button, bool on) {
    if (button)
        if (auto* collider = button->get<Collider>()) collider->setEnabled(on);
}

void MainMenu::setActive(const ObjectRef& button, bool on) {
    if (button) button->setActive(on);
}

void MainMenu::setAmounts(const Group& group, float from, float to) {
    for (const ObjectRef* button : group) setAmount(*button, from, to);
}

void MainMenu::setEffects(const Group& group, bool on) {
    for (const ObjectRef* button : group) setEffect(*button, on);
}

void MainMenu::setColliders(const Group& group, bool on) {
    for (const ObjectRef* button : group) setCollider(*button, on);
}

void MainMenu::setActive(const Group& group, bool on) {
    for (const ObjectRef* button : group) setActive(*button, on);
}
