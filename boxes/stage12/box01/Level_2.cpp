/*
 * Runs the puzzle of box 1 as a chain of flags. update copies the camera's focus and the collider
 * under the pointer, then gateColliders decides from focus and flags what can be touched. Button
 * presses step sw_pos; the pin is accepted at 1, and the handle becomes live at 2 with the pin in.
 * HandleScript reports the finished turn through BoxPreOpen, and BoxOpen swings the door and frees
 * Box3. Tweens and routines call back by name, so those names have to stay registered in bind.
 */
#include "boxes/stage12/box01/Level_2.h"

#include <array>

#include "boxes/shared/BoxPattern.h"
#include "camera/ZellOrbitCam.h"
#include "engine/Animation.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "shell/HintController.h"
#include "shell/InventoryScript.h"
#include "shell/TutorialController.h"

namespace {
const std::array<FocusEntry, 4> focusTable = {{
    {"focus_handle", false, 1.5f, 30, 20, 0},
    {"focus_switcher", false, 1, 1, 20, 0},
    {"focus_upper", false, 1, 90, 45, 0},
    {"focus_door", false, 1.5f, 30, 20, 0},
}};

// World z of the switch button, pressed in and out.
constexpr float buttonIn = -1.4761f;
constexpr float buttonOut = -1.480407f;

void playSound(Object* holder) {
    if (holder)
        if (auto* sound = holder->get<AudioSource>()) sound->play();
}

// Callers append the axis value and, where a follow-up is wanted, oncomplete, the name of a method
// to call on target.
TweenArgs linearTween(Object& target, float time) {
    return {{"time", time}, {"easeType", "linear"}, {"loopType", "none"}, {"delay", 0}, {"oncompletetarget", &target}};
}
}  // namespace

void Level_2::start() { showHint(53); }

void Level_2::update() {
    if (ZellOrbitCam* camera = mainOrbitCam(world())) CurrentFocus = camera->CurrentFocus;
    // A ray that hits nothing leaves the last collider in place, so CheckItemAndSlot may judge a
    // drop by an earlier frame's hit.
    if (Collider* hit = colliderUnderPointer(world())) DraggedToSlot = hit;
    gateColliders();
}

// Later rules win: the handle only in its focus with the pin in and the switch at 2, the
// door only in that focus once the handle has turned.
void Level_2::gateColliders() {
    const std::string& f = CurrentFocus;
    if (f.empty()) {
        EnableBoxCollider(FocusButton.get());
        EnableBoxCollider(FocusSW.get());
        if (IronPinItem && IronPinItem->activeInHierarchy()) EnableBoxCollider(FocusKrishka.get());
        DisableBoxCollider(Door.get());
        DisableBoxCollider(Ruchka.get());
        // Overrides the enabling of FocusButton above: with the door open and no focus, FocusDoor
        // is offered in its place.
        if (boxOpened) {
            EnableBoxCollider(FocusDoor.get());
            DisableBoxCollider(Door.get());
            DisableBoxCollider(FocusButton.get());
        }
    }
    if (f == "focus_handle") EnableBoxCollider(FocusSW.get());
    if (f == "focus_switcher") EnableBoxCollider(FocusButton.get());
    if (f == "focus_handle" && boxPreOpened) {
        EnableBoxCollider(Door.get());
        DisableBoxCollider(Ruchka.get());
    }
    // This last test settles Ruchka for the frame whatever the rules above did, so its collider is
    // off with no focus, in other focuses and once the handle has turned.
    if (f == "focus_handle" && !boxPreOpened && shtftInserted && sw_pos == 2)
        EnableBoxCollider(Ruchka.get());
    else
        DisableBoxCollider(Ruchka.get());
}

void Level_2::FocusOnElement(Object* focus) {
    if (!focus || !focusByTable(world(), *focus, CurrentFocus, focusTable)) return;
    if (CurrentFocus == "focus_handle")
        if (auto* tips = tutorial()) tips->CallInvTip();
}

// Tries the pin in the keeper. At sw_pos 1 it stays in and the item is used up; at 0 or 2 it shows
// for a second with the denied animation and the item is not used. As sw_pos starts at 0, one
// button press has to come first.
void Level_2::CheckItemAndSlot(std::string item) {
    // While the pin shows in the keeper (in, or being refused) nothing more goes in.
    if (item != "shtft_Item" || !droppedOn(DraggedToSlot.get(), "handle_keeper") || !pin || pin->activeSelf())
        return;
    pin->setActive(true);
    auto* animation = pin->get<Animation>();
    if (sw_pos != 1) {
        if (animation) animation->play("pin_anim_denied");
        startRoutine("WaitAndHide");
        // Makes PressOnBut ignore presses while the refused pin shows; WaitAndHide lifts this.
        butPressed = true;
        return;
    }
    if (animation) animation->play("pin_anim");
    shtftInserted = true;
    DraggedItem = item;
    if (Inventory)
        if (auto* inventory = Inventory->get<InventoryScript>()) inventory->UseItemFromInventory(item);
    playSound(&object());
    if (auto* tips = tutorial()) {
        tips->HideInvTip();
        tips->invTipActive = false;
    }
    showHint(54);
}

// Starts one step of the switch. sw_pos itself changes in ReleaseButton, when the press tween
// ends; until then butPressed swallows further presses. After the handle has turned, the switch is
// frozen.
void Level_2::PressOnBut() {
    if (butPressed || boxPreOpened) return;
    if (swBut) {
        TweenArgs press = linearTween(object(), 0.2f);
        press.push_back({"Z", buttonIn});
        press.push_back({"oncomplete", "ReleaseButton"});
        world().tweens().moveTo(*swBut, press);
    }
    if (tab) {
        TweenArgs turn = linearTween(object(), 0.2f);
        // Three presses add up to about 1, in step with the three values of sw_pos.
        turn.push_back({"Z", 0.33333334f});
        world().tweens().rotateBy(*tab, turn);
    }
    playSound(swBut.get());
    butPressed = true;
}

void Level_2::ReleaseButton() {
    if (swBut) {
        TweenArgs release = linearTween(object(), 0.2f);
        release.push_back({"Z", buttonOut});
        world().tweens().moveTo(*swBut, release);
    }
    butPressed = false;
    // Cycles 0, 1, 2 and back to 0, so from 1 it takes three presses to be at 1 again.
    sw_pos = sw_pos < 2 ? sw_pos + 1 : 0;
    // At 2 the lock rides with the handle.
    if (shtftInserted && sw_pos == 2 && LockHandle && Handle) LockHandle->setParent(Handle.get(), true);
}

// Ends a refusal. Hiding the pin is also what lets CheckItemAndSlot take another try, since it
// turns away drops while the pin is active.
Routine Level_2::WaitAndHide() {
    co_await waitSeconds(1);
    if (pin) pin->setActive(false);
    butPressed = false;
}

void Level_2::BoxPreOpen() {
    if (Door) {
        TweenArgs ajar = linearTween(object(), 0.3f);
        ajar.push_back({"Z", -0.01f});
        world().tweens().rotateBy(*Door, ajar);
    }
    boxPreOpened = true;
    playSound(Door.get());
}

// Adds its -0.2 to the -0.01 that BoxPreOpen turned the door by, -0.21 in all. boxOpened is set as
// the swing starts, not when it ends.
void Level_2::BoxOpen() {
    if (Door) {
        TweenArgs swing = linearTween(object(), 1);
        swing.push_back({"Z", -0.2f});
        world().tweens().rotateBy(*Door, swing);
    }
    boxOpened = true;
    EnableBoxCollider(Box3.get());
}

void Level_2::LockOpened() { lockOpened = true; }

void Level_2::Focus() {
    if (ZellOrbitCam* camera = mainOrbitCam(world())) camera->focusOnSide(FocusButton.get(), 1.5f, -226.5f, 7.75f);
}

void Level_2::unFocus() {
    leaveFocus(world());
}

void Level_2::EnableBoxCollider(Object* obj) { setBoxCollider(obj, true); }

void Level_2::DisableBoxCollider(Object* obj) { setBoxCollider(obj, false); }

void Level_2::showHint(int labelID) {
    ::showHint(HintController.get(), labelID);
}

::TutorialController* Level_2::tutorial() const {
    // The field TutorialController hides the class of that name, hence the :: before the type.
    return TutorialController ? TutorialController->get<::TutorialController>() : nullptr;
}

void Level_2::bind(Binder<Level_2>& b) {
    b.field("Box3", &Level_2::Box3);
    b.field("IronPinItem", &Level_2::IronPinItem);
    b.field("swBut", &Level_2::swBut);
    b.field("tab", &Level_2::tab);
    b.field("pin", &Level_2::pin);
    b.field("FocusButton", &Level_2::FocusButton);
    b.field("FocusSW", &Level_2::FocusSW);
    b.field("FocusKrishka", &Level_2::FocusKrishka);
    b.field("FocusDoor", &Level_2::FocusDoor);
    b.field("Ruchka", &Level_2::Ruchka);
    b.field("Handle", &Level_2::Handle);
    b.field("LockHandle", &Level_2::LockHandle);
    b.field("Door", &Level_2::Door);
    b.field("sw_pos", &Level_2::sw_pos);
    b.field("butPressed", &Level_2::butPressed);
    b.field("boxOpened", &Level_2::boxOpened);
    b.field("boxPreOpened", &Level_2::boxPreOpened);
    b.field("lockOpened", &Level_2::lockOpened);
    b.field("shtftInserted", &Level_2::shtftInserted);
    b.field("CurrentFocus", &Level_2::CurrentFocus);
    b.field("DraggedItem", &Level_2::DraggedItem);
    b.field("DraggedToSlot", &Level_2::DraggedToSlot);
    b.field("TutorialController", &Level_2::TutorialController);
    b.field("Inventory", &Level_2::Inventory);
    b.field("HintController", &Level_2::HintController);
    b.method("FocusOnElement", &Level_2::FocusOnElement);
    b.method("CheckItemAndSlot", &Level_2::CheckItemAndSlot);
    b.method("PressOnBut", &Level_2::PressOnBut);
    b.method("ReleaseButton", &Level_2::ReleaseButton);
    b.routine("WaitAndHide", &Level_2::WaitAndHide);
    b.method("BoxPreOpen", &Level_2::BoxPreOpen);
    b.method("BoxOpen", &Level_2::BoxOpen);
    b.method("LockOpened", &Level_2::LockOpened);
    b.method("Focus", &Level_2::Focus);
    b.method("unFocus", &Level_2::unFocus);
    b.method("EnableBoxCollider", &Level_2::EnableBoxCollider);
    b.method("DisableBoxCollider", &Level_2::DisableBoxCollider);
}
