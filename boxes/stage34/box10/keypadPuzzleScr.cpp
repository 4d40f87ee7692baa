/*
 * Takes the code typed on the box's keys and, when it is right, brings the battery within reach. A
 * key press goes from update to AnimBut, which moves the key and, once the pad is active, stores
 * the key's name in inputCode at the place counted by bcnt. The kOK key makes CheckCode compare
 * that with code half a second later: a wrong entry is wiped by clearCode, a right one leads to
 * switchLocks. The indicators show each stage by material and light colour.
 */
#include "boxes/stage34/box10/keypadPuzzleScr.h"

#include "boxes/shared/BoxPattern.h"
#include "boxes/stage34/box10/Level_5.h"
#include "engine/AudioSource.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace {

const Color red{1, 0, 0, 1};
const Color yellow{1, 0.92f, 0.016f, 1};
const Color green{0, 1, 0, 1};

void playSound(Object* holder) {
    if (holder)
        if (auto* sound = holder->get<AudioSource>()) sound->play();
}

Light* lightOf(Object* indicator) {
    Object* glow = indicator ? indicator->childAt(0) : nullptr;
    return glow ? glow->get<Light>() : nullptr;
}

void setLightColour(Object* indicator, Color colour) {
    if (Light* light = lightOf(indicator)) light->colour = colour;
}

void setLightIntensity(Object* indicator, float intensity) {
    if (Light* light = lightOf(indicator)) light->intensity = intensity;
}

}  // namespace

void keypadPuzzleScr::update() {
    if (Object* button = pressedObjectTagged(world(), "buts")) AnimBut(button, button->name());
}

// Unpowered, a key still moves and clicks but records nothing.
void keypadPuzzleScr::AnimBut(Object* Obje, const std::string& bname) {
    if (ButState != 0 || !Obje) return;
    // The pressed height is 2.3141 and AnimButRelease returns to 2.32268, a travel of 0.00858.
    // Both are fixed numbers, so every key has to rest at the same height. The key is sent along
    // as the parameter, so the release knows which one to raise.
    world().tweens().moveTo(*Obje, {{"y", 2.3141f}, {"time", 0.1f}, {"loopType", "none"}, {"delay", 0},
                                    {"easeType", "easeInOutQuad"}, {"oncompletetarget", &object()},
                                    {"oncomplete", "AnimButRelease"}, {"oncompleteparams", Obje}});
    playSound(Buttons.get());
    if (!keyPadActive) return;

    ++bcnt;
    if (bname == "kOK") invoke("CheckCode", 0.5);
    if (bname == "kCancel") clearCode();
    // The first key makes bcnt 1 and lands at position 0. After kCancel bcnt is 0 and position is
    // -1, so the name test below is what keeps that -1 away from inputCode. Keys beyond the code's
    // length are not stored.
    const int position = bcnt - 1;
    if (position < int(code.size()) && bname != "kOK" && bname != "kCancel") {
        setIndicator(position, 1);
        setLightColour(position < int(indicators.size()) ? indicators[position].get() : nullptr, yellow);
        if (position < int(inputCode.size())) inputCode[position] = bname;
    } else {
        world().log().write("keypad_Unavailiable");
    }
}

void keypadPuzzleScr::AnimButRelease(Object* Obje) {
    if (!Obje) return;
    world().tweens().moveTo(*Obje, {{"y", 2.32268f}, {"time", 0.1f}, {"loopType", "none"}, {"delay", 0},
                                    {"easeType", "easeInOutQuad"}});
}

void keypadPuzzleScr::clearCode() {
    // The strings are emptied but the vector keeps its length, because AnimBut stores a name only
    // where a slot already exists.
    for (std::string& entry : inputCode) entry.clear();
    ButState = 0;
    bcnt = 0;
    for (int i = 0; i < int(indicators.size()); ++i) {
        setIndicator(i, 0);
        setLightColour(indicators[i].get(), red);
    }
}

void keypadPuzzleScr::CheckCode() {
    // Whole vectors are compared, so inputCode needs as many slots as code, and both the names and
    // their order have to match.
    if (inputCode != code) {
        clearCode();
        return;
    }
    world().log().write("Done");
    switchLocks();
    leaveFocus(world());
    for (int i = 0; i < int(indicators.size()); ++i) {
        setIndicator(i, 2);
        setLightColour(indicators[i].get(), green);
    }
}

void keypadPuzzleScr::switchLocks() {
    if (batHolder)
        world().tweens().moveTo(*batHolder, {{"y", 2.265956f}, {"time", 1.8f}, {"loopType", "none"}, {"delay", 0},
                                             {"easeType", "easeInOutQuad"}});
    // Everything after this happens once: the battery and its two side points get their colliders,
    // and the keys lose theirs so that no further code can be typed.
    if (opened) return;
    opened = true;
    for (const ObjectRef* reachable : {&BatteryFocusL, &BatteryFocusR, &Battery}) setBoxCollider(reachable->get(), true);
    if (UpFocus) UpFocus->setActive(false);
    playSound(Box.get());
    if (Box)
        if (auto* level = Box->get<Level_5>()) level->FocusOnElement(world().find("focus_up_cut"));
    for (const ObjectRef& key : buts) setBoxCollider(key.get(), false);
}

void keypadPuzzleScr::callKeyPad() {
    keyPadActive = true;
    for (int i = 0; i < int(indicators.size()); ++i) {
        setIndicator(i, 0);
        setLightIntensity(indicators[i].get(), 1);
    }
}

void keypadPuzzleScr::PowerOff() {
    for (int i = 0; i < int(indicators.size()); ++i) {
        setLightIntensity(indicators[i].get(), 0);
        setIndicator(i, 3);
    }
}

// The callers give the slots of glow_mats their meaning: 0 waiting, 1 key entered, 2 code
// accepted, 3 power off. An absent slot or indicator leaves the look unchanged.
void keypadPuzzleScr::setIndicator(int index, int material) {
    if (index >= int(indicators.size()) || !indicators[index]) return;
    if (material >= int(glow_mats.size()) || !glow_mats[material]) return;
    if (auto* renderer = indicators[index]->get<MeshRenderer>()) renderer->setMaterial(glow_mats[material]);
}

void keypadPuzzleScr::bind(Binder<keypadPuzzleScr>& b) {
    b.field("Box", &keypadPuzzleScr::Box);
    b.field("Buttons", &keypadPuzzleScr::Buttons);
    b.field("buts", &keypadPuzzleScr::buts);
    b.field("code", &keypadPuzzleScr::code);
    b.field("inputCode", &keypadPuzzleScr::inputCode);
    b.field("indicators", &keypadPuzzleScr::indicators);
    b.field("glow_mats", &keypadPuzzleScr::glow_mats);
    b.field("batHolder", &keypadPuzzleScr::batHolder);
    b.field("BatteryFocusL", &keypadPuzzleScr::BatteryFocusL);
    b.field("BatteryFocusR", &keypadPuzzleScr::BatteryFocusR);
    b.field("Battery", &keypadPuzzleScr::Battery);
    b.field("UpFocus", &keypadPuzzleScr::UpFocus);
    b.field("bcnt", &keypadPuzzleScr::bcnt);
    b.field("keyPadActive", &keypadPuzzleScr::keyPadActive);
    b.field("opened", &keypadPuzzleScr::opened);
    b.field("ButState", &keypadPuzzleScr::ButState);
    b.method("AnimButRelease", &keypadPuzzleScr::AnimButRelease);
    b.method("CheckCode", &keypadPuzzleScr::CheckCode);
    b.method("callKeyPad", &keypadPuzzleScr::callKeyPad);
    b.method("PowerOff", &keypadPuzzleScr::PowerOff);
}
