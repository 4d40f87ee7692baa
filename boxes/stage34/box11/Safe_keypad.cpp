/*
 * Reads key presses as a code while the lamp is on and the scanner is held, and frees the door
 * when the code matches. Scan_Hold writes scanPressed, update combines it with the lamp's state
 * into keyPadActive, and AnimBut stores key names in inputCode at the place counted by bcnt. The
 * fourth counted press goes to checkCode, which either clears the attempt or starts a timed chain:
 * switchLocks after a second, then enableDoor a second later.
 */
#include "boxes/stage34/box11/Safe_keypad.h"

#include "boxes/shared/BoxPattern.h"
#include "boxes/stage34/box11/Level_sb1.h"
#include "boxes/stage34/box11/Scan_Hold.h"
#include "engine/AudioSource.h"
#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace {
constexpr Color red{1, 0, 0, 1};
constexpr Color yellow{1, 0.92f, 0.016f, 1};
constexpr Color green{0, 1, 0, 1};

// World z of a key, pressed in and resting.
constexpr float keyIn = -1.3326f;
constexpr float keyOut = -1.340782f;

TweenArgs keyTween(float z) {
    return {{"Z", z}, {"time", 0.1f}, {"loopType", "none"}, {"delay", 0}, {"easeType", "easeInOutQuad"}};
}
}  // namespace

// The attempt is cleared a frame after the scanner is let go, and every frame it stays released.
void Safe_keypad::update() {
    // This also turns the green lamps of a solved code back to red once the scanner has been
    // released.
    if (!keyPadActive) clearAttempt();
    keyPadActive = Lamp && Lamp->activeInHierarchy() && scanPressed;
}

void Safe_keypad::clearAttempt() {
    for (std::string& name : inputCode) name.clear();
    ButState = 0;
    bcnt = 0;
    for (int i = 0; i < int(indicators.size()); ++i) {
        lightIndicator(i, glow(0), red);
        if (Object* lamp = indicators[i].get())
            if (Object* bulb = lamp->childAt(0))
                if (auto* light = bulb->get<Light>()) light->intensity = 2;
    }
}

// The key moves and sounds even while the keypad takes no input.
void Safe_keypad::AnimBut(std::string bname) {
    if (ButState != 0) return;
    if (Object* key = world().find(bname)) {
        TweenArgs press = keyTween(keyIn);
        // When the press ends, the tween calls AnimButRelease on this object with the key as
        // argument, so no member has to remember which key is down.
        press.push_back({"oncomplete", "AnimButRelease"});
        press.push_back({"oncompletetarget", &object()});
        press.push_back({"oncompleteparams", key});
        world().tweens().moveTo(*key, press);
    }
    if (Buttons)
        if (auto* sound = Buttons->get<AudioSource>()) sound->play();
    if (!keyPadActive) return;
    ++bcnt;
    if (Level_sb1* level = Box ? Box->get<Level_sb1>() : nullptr) level->SendHint(80);
    // Keys A, B, OK, D take positions 0 to 3. OK stores no name, so inputCode[2] stays empty and
    // the fourth press fails against a code of four key names.
    const int position = bcnt - 1;
    if (position < int(code.size()) && bname != "kOK" && bname != "kCancel") {
        lightIndicator(position, glow(1), yellow);
        if (position < int(inputCode.size())) inputCode[position] = bname;
    } else {
        world().log().write("keypad_Unavailiable");
    }
    // OK and Cancel use up a position too, so any fourth key ends the attempt.
    if (bcnt == 4) checkCode();
}

void Safe_keypad::AnimButRelease(Object* Obje) {
    if (Obje) world().tweens().moveTo(*Obje, keyTween(keyOut));
}

void Safe_keypad::checkCode() {
    // Vectors of different length are unequal, so code needs as many entries as inputCode, four by
    // default, for an attempt to match.
    if (inputCode != code) {
        clearAttempt();
        return;
    }
    world().log().write("Done");
    // bcnt stays at 4 after a match. While the scanner is held, further presses count on to 5 and
    // beyond and do not start a second check.
    invoke("switchLocks", 1);
    leaveFocus(world());
    lightIndicators(glow(2), green);
}

void Safe_keypad::switchLocks() {
    if (Level_sb1* level = Box ? Box->get<Level_sb1>() : nullptr) level->BoxPreOpen();
    invoke("enableDoor", 1);
    for (ObjectRef& key : buts) setBoxCollider(key.get(), false);
    // The scanner is released from code before its collider goes off, so a player still holding it
    // does not leave its sound and pulse running.
    if (Scan_Hold* scanner = Scan ? Scan->get<Scan_Hold>() : nullptr) scanner->OnPUp();
    setBoxCollider(Scan.get(), false);
}

// By now the 0.3-second turn started in BoxPreOpen is over.
void Safe_keypad::enableDoor() {
    setBoxCollider(Door.get(), true);
    if (Door) Door->sendMessage("ApplyMaxValue", 33);
}

void Safe_keypad::callKeyPad() {
    // This holds only until the next update, which works the flag out again from the lamp and the
    // scanner.
    keyPadActive = true;
    lightIndicators(glow(0), red);
}

void Safe_keypad::lightIndicator(int index, Material* material, Color colour) {
    // The position comes from the press count, so it can run past a shorter list of indicators;
    // such a press is stored without a lamp.
    if (index < 0 || index >= int(indicators.size()) || !indicators[index]) return;
    Object& lamp = *indicators[index];
    if (auto* renderer = lamp.get<MeshRenderer>()) renderer->setMaterial(material);
    if (Object* bulb = lamp.childAt(0))
        if (auto* light = bulb->get<Light>()) light->colour = colour;
}

void Safe_keypad::lightIndicators(Material* material, Color colour) {
    for (int i = 0; i < int(indicators.size()); ++i) lightIndicator(i, material, colour);
}

Material* Safe_keypad::glow(int index) const {
    // A list with too few materials gives null instead of a read past its end.
    return index < int(glow_mats.size()) ? glow_mats[index] : nullptr;
}

void Safe_keypad::bind(Binder<Safe_keypad>& b) {
    b.field("Lamp", &Safe_keypad::Lamp);
    b.field("Scan", &Safe_keypad::Scan);
    b.field("Door", &Safe_keypad::Door);
    b.field("Box", &Safe_keypad::Box);
    b.field("Buttons", &Safe_keypad::Buttons);
    b.field("buts", &Safe_keypad::buts);
    b.field("indicators", &Safe_keypad::indicators);
    b.field("glow_mats", &Safe_keypad::glow_mats);
    b.field("code", &Safe_keypad::code);
    b.field("inputCode", &Safe_keypad::inputCode);
    b.field("bcnt", &Safe_keypad::bcnt);
    b.field("ButState", &Safe_keypad::ButState);
    b.field("keyPadActive", &Safe_keypad::keyPadActive);
    b.field("scanPressed", &Safe_keypad::scanPressed);
    b.method("AnimBut", &Safe_keypad::AnimBut);
    b.method("AnimButRelease", &Safe_keypad::AnimButRelease);
    b.method("switchLocks", &Safe_keypad::switchLocks);
    b.method("enableDoor", &Safe_keypad::enableDoor);
    b.method("callKeyPad", &Safe_keypad::callKeyPad);
}
