/*
 * Carries a box from its first hint to the level's end as a chain of flags and timed steps.
 * Dropping the hairpin in its slot opens the first code, SetCode judges each code at its fourth
 * digit, and the magnetised hairpin opens the second. Both codes share the position counter num,
 * which has to be back at 0 before another attempt. Each frame update copies the camera's focus
 * and the drop target, then switches colliders to suit the flags. The second code starts the
 * closing chain RunFinalCase, RunSparkler, OpenPortal, each step scheduling the next.
 */
#include "boxes/stage12/box06/Level_5_2.h"

#include <algorithm>
#include <array>

#include "boxes/shared/BoxPattern.h"
#include "camera/ZellOrbitCam.h"
#include "engine/Animation.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "shell/ImageFade.h"
#include "shell/InventoryScript.h"
#include "shell/MusicController.h"

namespace {

// The row count is part of the type, so a new row needs the 10 raised too.
const std::array<FocusEntry, 10> focusTable = {{
    {"focus_nums", false, 1, 90, 5, 0},
    {"focus_buts", false, 1.2f, 268, 5, 0},
    {"focus_mag_cut", true, 1.6f, 30, 8.5f, 3},
    {"focus_fin_cut", true, 1.6f, 270, 8.5f, 15},
    {"focus_mag", false, 1.6f, 30, 8.5f, 0},
    {"focus_fin", false, 2, 257, 5, 0},
    {"focus_shp", false, 1, 90, 45, 0},
    {"focus_hid", false, 1.2f, 22.6f, 5, 0},
    {"focus_switch_cut", true, 1, 71, 5, 3.5f},
    {"focus_switch", false, 1, 71, 5, 0},
}};

// Length of an attempt: start sizes both entries to it and enterDigit reports completion by it.
const int digitsPerCode = 4;

void playSound(Object* holder) {
    if (holder)
        if (auto* sound = holder->get<AudioSource>()) sound->play();
}

void playClip(Object* holder, const std::string& clip) {
    if (holder)
        if (auto* animation = holder->get<Animation>()) animation->play(clip);
}

void playDefaultClip(Object* holder) {
    if (holder)
        if (auto* animation = holder->get<Animation>()) animation->play();
}

// A missing object or one without an Animation counts as not playing.
bool anyClipPlaying(Object* holder) {
    auto* animation = holder ? holder->get<Animation>() : nullptr;
    return animation && animation->isPlaying();
}

void setActive(Object* object, bool on) {
    if (object) object->setActive(on);
}

}  // namespace

void Level_5_2::start() {
    showHint(111);
    GUI = world().find("GUI");
    // The pad indexes both entries up to the fourth digit, whatever the scene gave them.
    code.resize(digitsPerCode, 0);
    // Resizing also cuts a longer list, so a stored solution can match only if it has exactly four
    // digits.
    code_sec.resize(digitsPerCode, 0);
}

void Level_5_2::update() {
    ZellOrbitCam* camera = mainOrbitCam(world());
    if (camera) CurrentFocus = camera->CurrentFocus;

    // A frame with nothing under the pointer keeps the last target.
    if (Collider* target = dropTargetUnderPointer(world())) DraggedToSlot = target;
    // Comes last so that the colliders follow the focus read in this same frame.
    gateColliders();
}

// Runs every frame, so a collider set here overrides what other code did to it. The focus points
// are only ever switched on here, and only while nothing is focused.
void Level_5_2::gateColliders() {
    const std::string& f = CurrentFocus;
    // The slot takes a drop only while no hairpin is shown in it; HideShpAfterMagnet thereby frees
    // it for the second push.
    setBoxCollider(ShSlot.get(), !(Shpilka && Shpilka->activeSelf()));
    if (f.empty()) {
        for (const ObjectRef* point : {&FocusNums, &FocusButs, &FocusHid, &FocusShp, &FocusSwitch})
            EnableBoxCollider(point->get());
        if (firstCodeEntered) EnableBoxCollider(FocusMag.get());
    }
    setBoxCollider(ShpItem.get(), f == "focus_shp");
    // Once hid_opened is set and the focus has left, the collider is no longer touched, so the
    // part that mouseDrag_hid lets fall can still hit things.
    if (f == "focus_hid") EnableBoxCollider(HidPart.get());
    else if (!hid_opened) DisableBoxCollider(HidPart.get());
    // The plain hairpin can be taken back out of its slot; the magnetised one stays.
    setBoxCollider(Shpilka.get(), !secondCodeActive && !anyClipPlaying(Shpilka.get()));
}

// The pad is reset only when focusByTable reports success; a null or refused focus leaves the
// digits as they were.
void Level_5_2::FocusOnElement(Object* focus) {
    if (!focus || !focusByTable(world(), *focus, CurrentFocus, focusTable)) return;
    if (CurrentFocus == "focus_buts") {
        // Each visit to the pad starts both entries afresh.
        num = 0;
        // enterDigit fills only places holding 0, so with num back at 0 a leftover digit in the
        // first place would refuse all further input.
        std::fill(code_sec.begin(), code_sec.end(), 0);
        std::fill(code.begin(), code.end(), 0);
    }
}

// Uses the target that update last remembered. The same item does different things by slot and by
// shp_magnet: plain in shp_Slot it opens the first code, in Mag_Slot it becomes magnetised, and
// magnetised in shp_Slot it opens the second code.
void Level_5_2::CheckItemAndSlot(std::string item) {
    auto* inventory = Inventory ? Inventory->get<InventoryScript>() : nullptr;
    if (item == "Shpilka_Item" && droppedOn(DraggedToSlot.get(), "shp_Slot") && hid_opened) {
        setActive(Shpilka.get(), true);
        if (!shp_magnet) {
            playClip(Shpilka.get(), "shpil_anim_press");
            // Only the first push moves the switch and the reels. A plain hairpin taken out and
            // pushed in again just replays its press clip and the switch focus.
            if (!firstCodeActive) {
                showHint(113);
                playClip(Switcher.get(), "switch_first_pos");
                invoke("SwitchAudio", 3);
                // The focus moves at 1 second, the switch sounds at 3, and the reels turn from 3.5
                // to 4.5.
                invoke("ReelsFirstPos", 3.5);
            }
            firstCodeActive = true;
            invoke("FocusOnSwitch", 1);
        } else {
            // Also makes gateColliders switch the hairpin's collider off, so it can no longer be
            // taken out.
            secondCodeActive = true;
            invoke("SwitchAudio", 3);
            // Here the focus goes first, since SwitcherSecPos plays its clips at 1.5 seconds and
            // the sound and reels follow at 3 and 3.5.
            invoke("FocusOnSwitch", 0);
            invoke("SwitcherSecPos", 1.5);
            invoke("ReelsSecPos", 3.5);
        }
        DraggedItem = item;
        if (inventory) inventory->UseItemFromInventory(item);
    }
    if (item == "Shpilka_Item" && droppedOn(DraggedToSlot.get(), "Mag_Slot")) {
        FocusOnElement(FocusMagCut.get());
        setActive(Shpilka.get(), true);
        playClip(Shpilka.get(), "shp_magnet");
        // The hairpin stays in its slot and shows magnetised.
        if (inventory) inventory->ChangeItemInInventory(item);
        invoke("HideShpAfterMagnet", 2.5);
        // From now on a drop in shp_Slot takes the second-code branch above.
        shp_magnet = true;
        DraggedItem = item;
    }
}

// Animates the key only; the digit arrives separately through SetCode. The X values are absolute,
// so a key passed here should rest at 1.54: it goes to 1.5 in 0.1 seconds and ReleaseButton brings
// it back.
void Level_5_2::PressOnBut(Object* button) {
    if (!button) return;
    world().tweens().moveTo(*button, {{"X", 1.5f}, {"time", 0.1f}, {"easeType", "linear"},
                                      {"oncomplete", "ReleaseButton"}, {"oncompletetarget", &object()},
                                      {"oncompleteparams", button}, {"delay", 0}});
}

// Called by the press tween with the key as its parameter, so the sound falls at the deepest point
// of the stroke.
void Level_5_2::ReleaseButton(Object* button) {
    if (!button) return;
    playSound(button);
    world().tweens().moveTo(*button, {{"X", 1.54f}, {"time", 0.1f}, {"easeType", "linear"},
                                      {"oncompletetarget", &object()}, {"delay", 0}});
}

// Takes 0 as the mark of a free place. From 0, 0, 0, 0 with num 0, the digit 5 gives 5, 0, 0, 0
// and num 1. The size check comes first, so num at 4 never indexes past the end.
bool Level_5_2::enterDigit(std::vector<int>& entries, int digit) {
    // A place that already holds a digit keeps it, and the count stays.
    if (num < int(entries.size()) && entries[num] == 0) {
        entries[num] = digit;
        ++num;
    }
    return num == digitsPerCode;
}

// Empties only the entry that was tried, and num with it, so the next digit starts a new attempt.
void Level_5_2::wrongCode(std::vector<int>& entries) {
    world().log().write("Not Correct");
    playDefaultClip(Lamp.get());
    num = 0;
    std::fill(entries.begin(), entries.end(), 0);
}

// The flags are tested before enterDigit, so a digit pressed while a code is closed or already
// solved is not stored. No confirm key is needed: the fourth digit triggers the comparison.
void Level_5_2::SetCode(int digit) {
    if (firstCodeActive && !firstCodeEntered && enterDigit(code, digit)) {
        if (code == valid_code) {
            world().log().write("Done");
            showHint(114);
            firstCodeEntered = true;
            invoke("AirSoundPlay", 2.2);
            // The camera moves at once, the magnet's clip starts 2 seconds later and the air sound
            // 0.2 seconds after that.
            FocusOnElement(FocusMagCut.get());
            invoke("RunMagnetizer", 2);
            // The second code counts with the same num; left at 4 it would accept no digit.
            num = 0;
        } else {
            wrongCode(code);
        }
    }
    if (secondCodeActive && !secondCodeEntered && enterDigit(code_sec, digit)) {
        if (code_sec == sec_valid_code) {
            world().log().write("Done Code Two");
            // Keeps later digits out, as num stays at 4 on this path.
            secondCodeEntered = true;
            invoke("AirSoundPlay", 1.2);
            invoke("RunFinalCase", 1);
        } else {
            wrongCode(code_sec);
        }
    }
}

void Level_5_2::callCamAnim() { playClip(CutCamera.get(), "camera_fin_anim"); }

void Level_5_2::HideShpAfterMagnet() { setActive(Shpilka.get(), false); }

void Level_5_2::FocusOnSwitch() { FocusOnElement(FocusSwitchCut.get()); }

void Level_5_2::SwitcherSecPos() {
    playClip(Shpilka.get(), "shpil_anim_drag");
    showHint(115);
    playClip(Switcher.get(), "switch_sec_pos");
}

void Level_5_2::SwitchAudio() { playSound(Switcher.get()); }

void Level_5_2::AirSoundPlay() { playSound(&object()); }

// The rotation is relative, so the two steps add up: 0.25 and then 0.5 leave a reel 0.75 past its
// starting point.
void Level_5_2::turnReels(float turns) {
    for (const ObjectRef& reel : Reels)
        if (reel)
            world().tweens().rotateBy(*reel, {{"Y", turns}, {"time", 1}, {"easeType", "linear"},
                                              {"oncompletetarget", &object()}, {"delay", 0}});
}

void Level_5_2::ReelsFirstPos() { turnReels(0.25f); }

void Level_5_2::ReelsSecPos() { turnReels(0.5f); }

void Level_5_2::RunMagnetizer() { playClip(Magnetiz.get(), "magnet_anim"); }

void Level_5_2::RunFinalCase() {
    setActive(UIHolder.get(), false);
    playDefaultClip(FinalCase.get());
    playClip(Magnetiz.get(), "mag_hide");
    invoke("RunSparkler", 1.5);
    // The closing cut is seen through the box's own camera.
    if (auto* cut = CutCamera ? CutCamera->get<Camera>() : nullptr) cut->depth = 1;
    // The camera with the greater depth draws on top, so the main one has to go below the cut
    // camera's 1.
    if (Camera* main = Camera::main(world())) main->depth = 0;
    playClip(CutCamera.get(), "camera_cut_eportal");
}

// OpenPortal is reached through the sparkler's tween, so Sparkler must be set for the box to
// finish. The tween waits 2.5 seconds and runs 5, which puts the portal 7.5 seconds after this
// call and 10 after the last digit.
void Level_5_2::RunSparkler() {
    if (Sparkler) {
        Sparkler->setActive(true);
        playDefaultClip(Sparkler.get());
        playSound(Sparkler.get());
    }
    setActive(Portal.get(), true);
    if (Sparkler)
        world().tweens().moveTo(*Sparkler, {{"path", "MovePath"}, {"easeType", "linear"}, {"time", 5},
                                            {"delay", 2.5f}, {"oncomplete", "OpenPortal"},
                                            {"oncompletetarget", &object()}});
}

// Ends the level through the fade on the GUI object that start looked up. The fade and the music
// are each skipped if their object or component is absent.
void Level_5_2::OpenPortal() {
    if (Sparkler)
        if (auto* sound = Sparkler->get<AudioSource>()) sound->stop();
    playDefaultClip(Portal.get());
    playSound(Portal.get());
    if (auto* fade = GUI ? GUI->get<ImageFade>() : nullptr) fade->CallLevelComplete();
    if (Object* loader = world().find("Loader"))
        if (auto* music = loader->get<MusicController>()) music->MusicFadeControl(true);
}

void Level_5_2::SendHint() { showHint(52); }

// The leading :: is required: inside the class the plain name finds this one-argument method and
// hides the shared function.
void Level_5_2::showHint(int labelID) { ::showHint(HintController.get(), labelID); }

void Level_5_2::unFocus() { leaveFocus(world()); }

void Level_5_2::EnableBoxCollider(Object* obj) { setBoxCollider(obj, true); }

void Level_5_2::DisableBoxCollider(Object* obj) { setBoxCollider(obj, false); }

// Offered like the other boxes' opening steps; this box opens through its closing sequence.
void Level_5_2::BoxPreOpen() {}
void Level_5_2::BoxOpen() {}

// The texts given to invoke and to the tweens' oncomplete, such as "RunSparkler" or "OpenPortal",
// repeat the method names registered here and must change with them.
void Level_5_2::bind(Binder<Level_5_2>& b) {
    b.field("HintController", &Level_5_2::HintController);
    b.field("CurrentFocus", &Level_5_2::CurrentFocus);
    b.field("FocusNums", &Level_5_2::FocusNums);
    b.field("FocusButs", &Level_5_2::FocusButs);
    b.field("FocusSwitch", &Level_5_2::FocusSwitch);
    b.field("FocusHid", &Level_5_2::FocusHid);
    b.field("FocusShp", &Level_5_2::FocusShp);
    b.field("FocusMag", &Level_5_2::FocusMag);
    b.field("FocusMagCut", &Level_5_2::FocusMagCut);
    b.field("FocusSwitchCut", &Level_5_2::FocusSwitchCut);
    b.field("DraggedItem", &Level_5_2::DraggedItem);
    b.field("DraggedToSlot", &Level_5_2::DraggedToSlot);
    b.field("Inventory", &Level_5_2::Inventory);
    b.field("firstCodeActive", &Level_5_2::firstCodeActive);
    b.field("firstCodeEntered", &Level_5_2::firstCodeEntered);
    b.field("secondCodeActive", &Level_5_2::secondCodeActive);
    b.field("secondCodeEntered", &Level_5_2::secondCodeEntered);
    b.field("code", &Level_5_2::code);
    b.field("code_sec", &Level_5_2::code_sec);
    // The solutions have no default in the class; one left empty can never equal a four-digit
    // entry.
    b.field("valid_code", &Level_5_2::valid_code);
    b.field("sec_valid_code", &Level_5_2::sec_valid_code);
    b.field("num", &Level_5_2::num);
    b.field("hid_opened", &Level_5_2::hid_opened);
    b.field("shp_magnet", &Level_5_2::shp_magnet);
    b.field("Magnetiz", &Level_5_2::Magnetiz);
    b.field("FinalCase", &Level_5_2::FinalCase);
    b.field("Shpilka", &Level_5_2::Shpilka);
    b.field("HidPart", &Level_5_2::HidPart);
    b.field("ShpItem", &Level_5_2::ShpItem);
    b.field("Switcher", &Level_5_2::Switcher);
    b.field("Reels", &Level_5_2::Reels);
    b.field("ShSlot", &Level_5_2::ShSlot);
    b.field("Sparkler", &Level_5_2::Sparkler);
    b.field("Portal", &Level_5_2::Portal);
    b.field("Lamp", &Level_5_2::Lamp);
    b.field("CutCamera", &Level_5_2::CutCamera);
    b.field("UIHolder", &Level_5_2::UIHolder);
    b.field("GUI", &Level_5_2::GUI);
    b.method("FocusOnElement", &Level_5_2::FocusOnElement);
    b.method("CheckItemAndSlot", &Level_5_2::CheckItemAndSlot);
    b.method("PressOnBut", &Level_5_2::PressOnBut);
    b.method("ReleaseButton", &Level_5_2::ReleaseButton);
    b.method("SetCode", &Level_5_2::SetCode);
    b.method("callCamAnim", &Level_5_2::callCamAnim);
    b.method("HideShpAfterMagnet", &Level_5_2::HideShpAfterMagnet);
    b.method("FocusOnSwitch", &Level_5_2::FocusOnSwitch);
    b.method("SwitcherSecPos", &Level_5_2::SwitcherSecPos);
    b.method("SwitchAudio", &Level_5_2::SwitchAudio);
    b.method("AirSoundPlay", &Level_5_2::AirSoundPlay);
    b.method("ReelsFirstPos", &Level_5_2::ReelsFirstPos);
    b.method("ReelsSecPos", &Level_5_2::ReelsSecPos);
    b.method("RunMagnetizer", &Level_5_2::RunMagnetizer);
    b.method("RunFinalCase", &Level_5_2::RunFinalCase);
    b.method("RunSparkler", &Level_5_2::RunSparkler);
    b.method("OpenPortal", &Level_5_2::OpenPortal);
    b.method("SendHint", &Level_5_2::SendHint);
    b.method("unFocus", &Level_5_2::unFocus);
    b.method("EnableBoxCollider", &Level_5_2::EnableBoxCollider);
    b.method("DisableBoxCollider", &Level_5_2::DisableBoxCollider);
    b.method("BoxPreOpen", &Level_5_2::BoxPreOpen);
    b.method("BoxOpen", &Level_5_2::BoxOpen);
}
