/*
 * Runs box 12 as a state machine: BoxState names the stage and t is the clock of its fade. A
 * battery in its slot slides the small doors apart and leads to INIT, then HINT1, which switches
 * on the Recognizer. GestureBehaviour reports letters to Recognize, and each one accepted shows
 * its picture. With all of them shown, timed calls lead through HIDE to SHOW_KEYPAD, and KeyCoder
 * finally calls BoxOpen. Each frame update advances t, applies the fade and only then checks
 * whether it has finished.
 */
#include "boxes/stage34/box12/Level_sb2.h"

#include <algorithm>
#include <limits>

#include "boxes/shared/BoxPattern.h"
#include "camera/ZellOrbitCam.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Disintegration.h"
#include "engine/Object.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "shell/InventoryScript.h"

namespace {

const FocusEntry focusTable[] = {
    {"focus_sideL", false, 3, 1, 5, 0},    {"focus_sideO", false, 3, -80, 5, 0}, {"focus_sideC", false, 3, 180, 5, 0},
    {"focus_sideK", false, 3, 70, 5, 0},   {"focus_door", false, 1, 85, 5, 0},   {"focus_bat_slot", false, 2, 12, 75, 0},
    {"focus_h2", false, 2, 165, 5, 0},
};

// A fade runs from t = 0 to t = 1 in about 1.43 s.
const float fadeRate = 0.7f;

struct LetterRow {
    const char* focus;
    const char* letter;
    const char* state;
    ObjectRef Level_sb2::*picture;
    int shown;  // index into spShowed
};

// Each row ties a side's focus to the letter accepted there, its state and its picture. The focus
// names must match focusTable and the letters those sent by GestureBehaviour, or the letter is
// never accepted.
const LetterRow letterRows[] = {
    {"focus_sideL", "L", "SHOW_L", &Level_sb2::L, 1},
    {"focus_sideO", "O", "SHOW_O", &Level_sb2::O, 2},
    {"focus_sideC", "C", "SHOW_C", &Level_sb2::C, 3},
    {"focus_sideK", "K", "SHOW_K", &Level_sb2::K, 4},
};

// Accepts null, so the helpers below work on pictures the scene lacks.
Disintegration* effectOf(Object* picture) { return picture ? picture->get<Disintegration>() : nullptr; }

// Without an effect the amount matches nothing, so no state check fires on it.
float amountOf(Object* picture) {
    auto* effect = effectOf(picture);
    return effect ? effect->amount : std::numeric_limits<float>::quiet_NaN();
}

void fade(Object* picture, float from, float to, float t) {
    // Amount 1 is used for a vanished picture and 0 for a fully shown one. Clamping makes the end
    // exact: from 1 to 0, t = 0.5 gives 0.5 and any t from 1 up gives 0, so checkState can compare
    // with ==.
    if (auto* effect = effectOf(picture)) effect->amount = from + (to - from) * std::clamp(t, 0.f, 1.f);
}

void setEffect(Object* picture, bool on) {
    if (auto* effect = effectOf(picture)) effect->setEnabled(on);
}

void setActive(Object* object, bool on) {
    if (object) object->setActive(on);
}

void playSound(Object* holder) {
    if (holder)
        if (auto* sound = holder->get<AudioSource>()) sound->play();
}

Object* first(const std::vector<ObjectRef>& objects) { return objects.empty() ? nullptr : objects.front().get(); }

TweenArgs slideAlong(const char* axis, float to, Object& target, const char* oncomplete) {
    TweenArgs args{{axis, to}, {"time", 0.5f}, {"easeType", "linear"}, {"loopType", "none"}, {"delay", 0}};
    // Without a callback name the slide ends silently; with one, the method is called on the
    // target when the slide is over.
    if (oncomplete) {
        args.push_back({"oncompletetarget", &target});
        args.push_back({"oncomplete", oncomplete});
    }
    return args;
}

}  // namespace

void Level_sb2::start() { SendHint(81); }

void Level_sb2::update() {
    t += world().deltaTime() * fadeRate;
    // The fade must come before checkState. A picture can still hold its end amount from earlier,
    // and checking first would take the new fade as finished.
    fadeStep();

    if (ZellOrbitCam* camera = mainOrbitCam(world())) CurrentFocus = camera->CurrentFocus;
    if (Collider* hit = colliderUnderPointer(world())) DraggedToSlot = hit;
    // Only an empty focus switches these colliders on again; nothing in this method switches them
    // off.
    if (CurrentFocus.empty())
        for (const ObjectRef* point : {&FocusUp, &FocusL, &FocusO, &FocusC, &FocusK, &Focus_Door})
            setBoxCollider(point->get(), true);
    checkState();
}

void Level_sb2::fadeStep() {
    if (BoxState == "INIT") {
        fade(Init.get(), 1, 0, t);
    } else if (BoxState == "HINT1") {
        fade(Init.get(), 0, 1, t);
        fade(UN.get(), 1, 0, t);
    } else if (BoxState == "HIDE") {
        // The five pictures share one clock and one range, so checkState can watch UN alone and
        // treat the others as finished with it.
        for (const ObjectRef* picture : {&UN, &L, &O, &C, &K}) fade(picture->get(), 0, 1, t);
    } else if (BoxState == "SHOW_KEYPAD") {
        for (const ObjectRef& key : Nums) fade(key.get(), 1, 0, t);
        // codeCube fades in with the keys, but OPEN fades out only the keys.
        fade(codeCube.get(), 1, 0, t);
    } else if (BoxState == "OPEN") {
        for (const ObjectRef& key : Nums) fade(key.get(), 0, 1, t);
    } else {
        for (const LetterRow& row : letterRows)
            if (BoxState == row.state) fade((this->*row.picture).get(), 1, 0, t);
    }
}

void Level_sb2::checkState() {
    if (BoxState == "HINT1") {
        if (amountOf(Init.get()) == 1) setActive(Init.get(), false);
        if (amountOf(UN.get()) == 0) {
            // A finished fade-in switches its effect off, so HideAll and BoxOpen have to switch
            // effects on again before fading out.
            setEffect(UN.get(), false);
            // This branch runs on every frame of HINT1 after the fade, so the test avoids
            // activating the object again each time.
            if (Recognizer && !Recognizer->activeSelf()) Recognizer->setActive(true);
        }
    }
    for (const LetterRow& row : letterRows) {
        Object* picture = (this->*row.picture).get();
        if (BoxState == row.state && amountOf(picture) == 0) setEffect(picture, false);
    }
    if (BoxState == "HIDE" && amountOf(UN.get()) == 1)
        for (const ObjectRef* picture : {&UN, &L, &O, &C, &K}) setActive(picture->get(), false);
    // The first key stands for all of Nums. With an empty list the amount is NaN and this step
    // does not run.
    if (BoxState == "SHOW_KEYPAD" && amountOf(first(Nums)) == 0) {
        for (const ObjectRef& key : Nums) setEffect(key.get(), false);
        setEffect(codeCube.get(), false);
    }
    if (BoxState == "OPEN" && amountOf(first(Nums)) == 1)
        for (const ObjectRef& key : Nums) setActive(key.get(), false);
}

void Level_sb2::setState(const std::string& state) {
    // The clock is shared, so each new state starts its fade from 0 and the fade of the previous
    // state stops advancing.
    t = 0;
    BoxState = state;
}

void Level_sb2::FocusOnElement(Object* focus) {
    if (focus) focusByTable(world(), *focus, CurrentFocus, focusTable);
}

void Level_sb2::CheckItemAndSlot(std::string item) {
    // DraggedToSlot is the last collider the pointer met. On a mismatch the item stays in the
    // inventory.
    if (item != "Battery_Item" || !droppedOn(DraggedToSlot.get(), "bat_slot")) return;
    setActive(Battery.get(), true);
    AnimateDoors();
    DraggedItem = item;
    if (Inventory)
        if (auto* inventory = Inventory->get<InventoryScript>()) inventory->UseItemFromInventory(item);
    SendHint(82);
}

void Level_sb2::AnimateDoors() {
    if (DR_Left) world().tweens().moveTo(*DR_Left, slideAlong("X", -0.0068f, object(), nullptr));
    // Both doors take half a second, so the callback on the right one alone marks the end of the
    // pair's move.
    if (DR_Right) world().tweens().moveTo(*DR_Right, slideAlong("X", -0.007f, object(), "AnimateDoorsStage2"));
    playSound(DR_Left.get());
}

void Level_sb2::AnimateDoorsStage2() {
    if (DR_Left) world().tweens().moveTo(*DR_Left, slideAlong("Y", 2.4486f, object(), nullptr));
    if (DR_Right) {
        TweenArgs args = slideAlong("Y", 2.5648f, object(), "ChangeBoxState");
        // The state name travels as the callback's argument and arrives as the parameter of
        // ChangeBoxState.
        args.push_back({"oncompleteparams", "INIT"});
        world().tweens().moveTo(*DR_Right, args);
    }
    // Entry 0 stands for the opened doors. Recognize ignores letters until it is set.
    spShowed[0] = true;
}

void Level_sb2::ChangeBoxState(std::string state) {
    setState(state);
    if (state == "INIT") {
        setActive(Init.get(), true);
        // The fade-in takes about 1.43 s, so Init stays fully visible for roughly one more second
        // before timer fades it out.
        invoke("timer", 2.5);
    }
}

void Level_sb2::timer() {
    setState("HINT1");
    setActive(UN.get(), true);
}

void Level_sb2::Recognize(std::string letter) {
    if (spShowed[0]) {
        for (const LetterRow& row : letterRows) {
            // An O drawn while the focus is on focus_sideL matches no row: row L has another
            // letter and row O another focus. A letter already shown is skipped, so it does not
            // restart its fade.
            if (CurrentFocus != row.focus || letter != row.letter || spShowed[row.shown]) continue;
            setState(row.state);
            setActive((this->*row.picture).get(), true);
            spShowed[row.shown] = true;
            playSound(&object());
        }
    }
    if (std::all_of(spShowed.begin(), spShowed.end(), [](bool shown) { return shown; })) {
        // By now BoxState has left HINT1, so checkState does not switch the Recognizer on again.
        setActive(Recognizer.get(), false);
        // Two seconds let the last letter finish its fade of about 1.43 s, and CallInvoker at four
        // seconds leaves the same margin for HIDE.
        invoke("HideAll", 2);
        invoke("CallInvoker", 4);
    }
}

void Level_sb2::HideAll() {
    setState("HIDE");
    for (const ObjectRef* picture : {&UN, &L, &O, &C, &K}) setEffect(picture->get(), true);
}

void Level_sb2::CallInvoker() {
    setState("SHOW_KEYPAD");
    setActive(codeCube.get(), true);
    SendHint(83);
    for (const ObjectRef& key : Nums) setActive(key.get(), true);
}

void Level_sb2::BoxOpen() {
    // KeyCoder::switchLocks arrives here. The keys fade out in about 1.43 s, before DoorSt1 starts
    // at two seconds.
    setState("OPEN");
    playSound(&object());
    for (const ObjectRef& key : Nums) setEffect(key.get(), true);
    invoke("DoorSt1", 2);
}

void Level_sb2::DoorSt1() {
    // The door moves along X, then along Y in DoorSt2, and DoorSt3 then slides finalBox. At half a
    // second each, the chain ends about 3.5 s after BoxOpen.
    if (Door) world().tweens().moveTo(*Door, slideAlong("X", -1.1239f, object(), "DoorSt2"));
    playSound(DR_Left.get());
}

void Level_sb2::DoorSt2() {
    if (Door) world().tweens().moveTo(*Door, slideAlong("Y", 1.2615f, object(), "DoorSt3"));
}

void Level_sb2::DoorSt3() {
    if (finalBox) world().tweens().moveTo(*finalBox, slideAlong("X", -1.204f, object(), nullptr));
}

void Level_sb2::SendHint(int clue) { showHint(HintController.get(), clue); }

// Offered to the box's push button, which only reports itself.
void Level_sb2::PressOnBut(Object*) {}
void Level_sb2::ReleaseButton() {}

void Level_sb2::unFocus() { leaveFocus(world()); }

void Level_sb2::BoxPreOpen() {
    if (Door)
        world().tweens().rotateBy(*Door, {{"Z", -0.01f}, {"time", 0.3f}, {"easeType", "linear"}, {"loopType", "none"},
                                          {"delay", 0}});
    boxPreOpened = true;
}

// Names passed to invoke and oncomplete, such as "HideAll" or "DoorSt2", are plain strings that
// the compiler does not check, so they have to be kept equal to the names bound here.
void Level_sb2::bind(Binder<Level_sb2>& b) {
    b.field("HintController", &Level_sb2::HintController);
    b.field("Inventory", &Level_sb2::Inventory);
    b.field("Battery", &Level_sb2::Battery);
    b.field("DR_Left", &Level_sb2::DR_Left);
    b.field("DR_Right", &Level_sb2::DR_Right);
    b.field("Door", &Level_sb2::Door);
    b.field("finalBox", &Level_sb2::finalBox);
    b.field("FocusUp", &Level_sb2::FocusUp);
    b.field("FocusL", &Level_sb2::FocusL);
    b.field("FocusO", &Level_sb2::FocusO);
    b.field("FocusC", &Level_sb2::FocusC);
    b.field("FocusK", &Level_sb2::FocusK);
    b.field("Focus_Door", &Level_sb2::Focus_Door);
    b.field("Recognizer", &Level_sb2::Recognizer);
    b.field("Init", &Level_sb2::Init);
    b.field("UN", &Level_sb2::UN);
    b.field("L", &Level_sb2::L);
    b.field("O", &Level_sb2::O);
    b.field("C", &Level_sb2::C);
    b.field("K", &Level_sb2::K);
    b.field("codeCube", &Level_sb2::codeCube);
    b.field("Nums", &Level_sb2::Nums);
    b.field("spShowed", &Level_sb2::spShowed);
    b.field("BoxState", &Level_sb2::BoxState);
    b.field("t", &Level_sb2::t);
    b.field("CurrentFocus", &Level_sb2::CurrentFocus);
    b.field("DraggedToSlot", &Level_sb2::DraggedToSlot);
    b.field("DraggedItem", &Level_sb2::DraggedItem);
    b.field("boxPreOpened", &Level_sb2::boxPreOpened);
    b.method("FocusOnElement", &Level_sb2::FocusOnElement);
    b.method("CheckItemAndSlot", &Level_sb2::CheckItemAndSlot);
    b.method("Recognize", &Level_sb2::Recognize);
    b.method("BoxOpen", &Level_sb2::BoxOpen);
    b.method("SendHint", &Level_sb2::SendHint);
    b.method("AnimateDoorsStage2", &Level_sb2::AnimateDoorsStage2);
    b.method("ChangeBoxState", &Level_sb2::ChangeBoxState);
    b.method("timer", &Level_sb2::timer);
    b.method("HideAll", &Level_sb2::HideAll);
    b.method("CallInvoker", &Level_sb2::CallInvoker);
    b.method("DoorSt1", &Level_sb2::DoorSt1);
    b.method("DoorSt2", &Level_sb2::DoorSt2);
    b.method("DoorSt3", &Level_sb2::DoorSt3);
    b.method("PressOnBut", &Level_sb2::PressOnBut);
    b.method("ReleaseButton", &Level_sb2::ReleaseButton);
    b.method("unFocus", &Level_sb2::unFocus);
    b.method("BoxPreOpen", &Level_sb2::BoxPreOpen);
}
