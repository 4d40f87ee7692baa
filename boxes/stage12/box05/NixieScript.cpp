/*
 * Runs a board of tubes whose digits are stepped by presses and compared with a stored code after
 * each press. PressButton changes currentCode and the tube pictures; on a match it moves
 * UnlockStage on, blocks the board and schedules RunCutScene, which picks its scene from
 * UnlockStage. The board takes no presses until EnableBoard zeroes the digits and lifts the block.
 * The door code must therefore come first, as the keeper code is compared only once UnlockStage
 * has left 0.
 */
#include "boxes/stage12/box05/NixieScript.h"

#include "boxes/shared/BoxPattern.h"
#include "boxes/stage12/box05/Level_5_1.h"
#include "engine/Animation.h"
#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace {
void playSound(Object& holder) {
    if (auto* sound = holder.get<AudioSource>()) sound->play();
}
}  // namespace

void NixieScript::PressButton(int but) {
    if (BoardBlocked) return;
    if (but < 0 || but >= int(currentCode.size())) return;

    int& v = currentCode[but];
    int last = int(nums.size()) - 1;
    // With ten pictures last is 9, so an 8 becomes 9 and a 9 goes round to 0.
    if (v < last) ++v;
    else if (v == last) v = 0;
    // A value beyond the last digit (scene data) keeps its value and its picture.
    if (v >= 0 && v <= last) show(but, nums[v]);

    // Checked after the step: tubes at 3, 1, 4, 1 match the door code once the last one is pressed
    // to 2.
    if (UnlockStage == 0 && codeIs(doorCode)) {
        world().log().write("Unlock");
        focusOn(focus_door);
        UnlockStage = 1;
        // Blocked at once, so no press can change the digits during the 1.5 seconds before the cut
        // scene.
        BoardBlocked = true;
        invoke("RunCutScene", 1.5);
        // Blanks the pictures only; currentCode keeps the matched digits until EnableBoard.
        for (int i = 0; i < int(nixies.size()); ++i) show(i, nixie_null);
    } else if (UnlockStage != 0 && codeIs(keeperCode)) {
        world().log().write("Unlock_Main");
        UnlockStage = 2;
        BoardBlocked = true;
        focusOn(focus_handle);
        invoke("RunCutScene", 1.5);
    }
}

// The parameter type fixes the code at four digits; entries after the fourth are ignored.
bool NixieScript::codeIs(const int (&code)[4]) const {
    if (currentCode.size() < 4) return false;
    for (int i = 0; i < 4; ++i)
        if (currentCode[i] != code[i]) return false;
    return true;
}

void NixieScript::show(int tube, Sprite* picture) {
    // nixies and currentCode are filled separately and may differ in length, so the tube index is
    // checked again here.
    if (tube < 0 || tube >= int(nixies.size()) || !nixies[tube]) return;
    if (auto* renderer = nixies[tube]->get<SpriteRenderer>()) renderer->sprite = picture;
}

void NixieScript::focusOn(const ObjectRef& point) {
    if (Box)
        if (auto* level = Box->get<Level_5_1>()) level->FocusOnElement(point.get());
}

// UnlockStage is left alone, so a board enabled after the door scene waits for the keeper code.
void NixieScript::EnableBoard() {
    BoardBlocked = false;
    for (int i = 0; i < int(nixies.size()); ++i) {
        if (i < int(currentCode.size())) currentCode[i] = 0;
        show(i, nums.empty() ? nullptr : nums[0]);
    }
}

void NixieScript::RunCutScene() {
    auto* level = Box ? Box->get<Level_5_1>() : nullptr;
    // PressButton sets the stage before scheduling this call; 1 means the door, and any other
    // value takes the keeper branch.
    if (UnlockStage == 1) {
        if (WireDoor) {
            if (auto* animation = WireDoor->get<Animation>()) animation->play("open_door");
            playSound(*WireDoor);
        }
        if (level) level->DoorOpened = true;
        setBoxCollider(Hint1.get(), true);
        if (level) level->SendHint(65);
    } else {
        if (FrontHandle) {
            if (auto* animation = FrontHandle->get<Animation>()) animation->play();
            playSound(*FrontHandle);
        }
        if (level) level->KeeperOpened = true;
    }
}

// PressButton passes "RunCutScene" to invoke as text, so a rename has to change both places.
void NixieScript::bind(Binder<NixieScript>& b) {
    b.field("Box", &NixieScript::Box);
    b.field("nums", &NixieScript::nums);
    b.field("nixie_null", &NixieScript::nixie_null);
    b.field("nixies", &NixieScript::nixies);
    b.field("currentCode", &NixieScript::currentCode);
    b.field("UnlockStage", &NixieScript::UnlockStage);
    b.field("WireDoor", &NixieScript::WireDoor);
    b.field("FrontHandle", &NixieScript::FrontHandle);
    b.field("BoardBlocked", &NixieScript::BoardBlocked);
    b.field("Hint1", &NixieScript::Hint1);
    b.field("focus_door", &NixieScript::focus_door);
    b.field("focus_handle", &NixieScript::focus_handle);
    b.method("PressButton", &NixieScript::PressButton);
    b.method("EnableBoard", &NixieScript::EnableBoard);
    b.method("RunCutScene", &NixieScript::RunCutScene);
}
