/*
 * Runs the box from released latch to open lid. BoxPreOpen tilts the lid and sets `boxPreOpened`;
 * from then on a press of the button leads, after its tweens and a delay, to `butPressed`, and
 * update then calls BoxOpen. Update also copies the camera's focus into `CurrentFocus`, which
 * gateColliders uses to choose what can be tapped.
 */
#include "boxes/stage12/box00/Level_1.h"

#include <array>

#include "boxes/shared/BoxPattern.h"
#include "camera/ZellOrbitCam.h"
#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "shell/HintController.h"
#include "shell/TutorialController.h"

namespace {
// "focus_button" and "focus_lock" are also compared as text with `CurrentFocus` further down, so a
// rename has to be made in both places.
const std::array<FocusEntry, 4> focusTable = {{
    {"focus_button", false, 1.5f, 75, 20, 0},
    {"focus_upper", false, 3, 90, 45, 0},
    {"focus_lock", false, 1, 90, 45, 0},
    {"focus_doors_cut", true, 5, 75, 5, 2.5f},
}};

// Stays silent when the holder is unset or has no AudioSource.
void playSound(const ObjectRef& holder) {
    if (holder)
        if (auto* sound = holder->get<AudioSource>()) sound->play();
}
}  // namespace

void Level_1::start() { showHint(51); }

void Level_1::update() {
    // The leading :: names the class, because the member of the same name hides it here.
    if (TutorialController)
        if (auto* tutorial = TutorialController->get<::TutorialController>()) tutorial->boxPreopened = boxPreOpened;
    // Copied before the rules below run, so they work with this frame's focus. Without an orbit
    // camera the last value stays.
    if (ZellOrbitCam* camera = mainOrbitCam(world())) CurrentFocus = camera->CurrentFocus;

    // The lid waits for a frame in which the pointer is over something.
    if (colliderUnderPointer(world()) && butPressed && !boxOpened) {
        DisableBoxCollider(FocusButton.get());
        DisableBoxCollider(Button.get());
        EnableBoxCollider(FocusKrishka.get());
        // Sets `boxOpened`, which keeps this block from running again and turning the leaves
        // further.
        BoxOpen();
    }
    gateColliders();
}

// Later rules win: the points of a side are tappable only while that side is focused.
void Level_1::gateColliders() {
    const std::string& f = CurrentFocus;
    // Until the button has worked, it and the lock area become tappable only after the camera has
    // focused on them; with no focus, both are switched off again.
    if (!butPressed) {
        if (f == "focus_button") EnableBoxCollider(Button.get());
        if (f == "focus_lock") EnableBoxCollider(LockArea.get());
        if (f.empty()) {
            EnableBoxCollider(FocusLock.get());
            DisableBoxCollider(Button.get());
            DisableBoxCollider(LockArea.get());
        }
    }
    // Has to follow the block above, which may just have switched `FocusLock` on.
    if (boxOpened && f.empty()) {
        DisableBoxCollider(FocusLock.get());
        EnableBoxCollider(FocusKrishka.get());
    }
    if (!butPressed && f.empty()) EnableBoxCollider(FocusButton.get());
}

void Level_1::FocusOnElement(Object* focus) {
    // An object the table does not accept ends the call here, before the tutorial hears of it.
    // `CurrentFocus` is passed in and tested only after the call.
    if (!focus || !focusByTable(world(), *focus, CurrentFocus, focusTable)) return;
    bool tellsTutorial = CurrentFocus == "focus_button" || CurrentFocus == "focus_lock";
    if (tellsTutorial && TutorialController)
        if (auto* tutorial = TutorialController->get<::TutorialController>()) {
            tutorial->beenFocused = true;
            tutorial->CurrentFocus = CurrentFocus;
        }
}

void Level_1::PressOnBut() {
    // `butPressed` is not set by the press itself, so while the latch still holds, the button
    // springs back and can be pressed again.
    if (butPressed || !Button) return;
    // The tween calls ReleaseButton by name when the 0.2 inward move ends.
    world().tweens().moveTo(*Button, {{"X", -1.306f}, {"time", 0.2f}, {"easeType", "linear"}, {"loopType", "none"},
                                      {"delay", 0}, {"oncomplete", "ReleaseButton"}, {"oncompletetarget", &object()}});
    playSound(Button);
}

void Level_1::ReleaseButton() {
    if (Button)
        world().tweens().moveTo(*Button, {{"X", -1.327f}, {"time", 0.3f}, {"easeType", "linear"}, {"loopType", "none"},
                                          {"delay", 0}, {"oncompletetarget", &object()}});
    // With the latch still in place the press ends here. Otherwise the camera turns to the doors
    // first, and the invoke delay of 1 holds the lid back meanwhile.
    if (boxPreOpened) {
        invoke("DoorOpenDelay", 1);
        FocusOnElement(FocusDoors.get());
    }
}

// The flag update waits for before opening the lid.
void Level_1::DoorOpenDelay() { butPressed = true; }

void Level_1::SendHint() { showHint(52); }

// The :: reaches the free function; without it the name would find this method instead.
void Level_1::showHint(int labelID) {
    ::showHint(HintController.get(), labelID);
}

// The turns are relative, so a second call would swing the leaves further; update guards against
// that with `boxOpened`.
void Level_1::BoxOpen() {
    TweenArgs swing = {{"time", 0.5f}, {"easeType", "linear"}, {"loopType", "none"}, {"delay", 0},
                       {"oncompletetarget", &object()}};
    if (Krishka) {
        // Each leaf gets its own copy of the shared settings, so the two opposite Z amounts do not
        // end up in one list.
        TweenArgs args = swing;
        args.push_back({"Z", -0.25f});
        world().tweens().rotateBy(*Krishka, args);
    }
    boxOpened = true;
    if (Krishka2) {
        TweenArgs args = swing;
        args.push_back({"Z", 0.25f});
        world().tweens().rotateBy(*Krishka2, args);
    }
    if (blackfill) blackfill->setActive(false);
    playSound(&object());
}

// Lets the next button press go through, since ReleaseButton tests `boxPreOpened`. The tilt is
// relative, so a repeated call adds another -0.005.
void Level_1::BoxPreOpen() {
    if (Krishka)
        world().tweens().rotateBy(*Krishka, {{"X", -0.005f}, {"time", 0.3f}, {"easeType", "linear"},
                                             {"loopType", "none"}, {"delay", 0}, {"oncompletetarget", &object()}});
    boxPreOpened = true;
    playSound(Krishka);
}

void Level_1::Focus() {
    if (ZellOrbitCam* camera = mainOrbitCam(world())) camera->focusOnSide(FocusButton.get(), 1.5f, -226.5f, 7.75f);
}

void Level_1::unFocus() {
    leaveFocus(world());
}

void Level_1::EnableBoxCollider(Object* obj) { setBoxCollider(obj, true); }

void Level_1::DisableBoxCollider(Object* obj) { setBoxCollider(obj, false); }

void Level_1::bind(Binder<Level_1>& b) {
    b.field("TutorialController", &Level_1::TutorialController);
    b.field("HintController", &Level_1::HintController);
    b.field("Button", &Level_1::Button);
    b.field("FocusButton", &Level_1::FocusButton);
    b.field("FocusLock", &Level_1::FocusLock);
    b.field("blackfill", &Level_1::blackfill);
    b.field("LockArea", &Level_1::LockArea);
    b.field("Krishka", &Level_1::Krishka);
    b.field("Krishka2", &Level_1::Krishka2);
    b.field("FocusKrishka", &Level_1::FocusKrishka);
    b.field("FocusDoors", &Level_1::FocusDoors);
    b.field("butPressed", &Level_1::butPressed);
    b.field("boxOpened", &Level_1::boxOpened);
    b.field("boxPreOpened", &Level_1::boxPreOpened);
    b.field("CurrentFocus", &Level_1::CurrentFocus);
    b.method("FocusOnElement", &Level_1::FocusOnElement);
    b.method("PressOnBut", &Level_1::PressOnBut);
    // ReleaseButton and DoorOpenDelay are called by these names from the tween and the invoke
    // above, so the texts must match.
    b.method("ReleaseButton", &Level_1::ReleaseButton);
    b.method("DoorOpenDelay", &Level_1::DoorOpenDelay);
    b.method("SendHint", &Level_1::SendHint);
    b.method("BoxOpen", &Level_1::BoxOpen);
    b.method("BoxPreOpen", &Level_1::BoxPreOpen);
    b.method("Focus", &Level_1::Focus);
    b.method("unFocus", &Level_1::unFocus);
    b.method("EnableBoxCollider", &Level_1::EnableBoxCollider);
    b.method("DisableBoxCollider", &Level_1::DisableBoxCollider);
}
