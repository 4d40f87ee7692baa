/*
 * Runs a find-the-pairs game and passes its result on to the keypad. A tap goes from update
 * through AnimBut, which remembers up to two lamp names, and the second one makes checkPair either
 * keep the pair lit or schedule returnNullColor to darken it. The text NULL in firstBut or secBut
 * means that no lamp is chosen, and waiter refuses taps until the timer has run. With five pairs
 * found the keypad is switched on; PowerOff later darkens both puzzles.
 */
#include "boxes/stage34/box10/GlowLampsPuz.h"

#include "boxes/stage34/box10/Level_5.h"
#include "boxes/stage34/box10/keypadPuzzleScr.h"
#include "boxes/shared/BoxPattern.h"
#include "engine/Animation.h"
#include "engine/AudioSource.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/SphereCollider.h"
#include "engine/World.h"

namespace {

// The order fixes what each index of questSolved means. Material slots run in a different order:
// red is 0 here but slot 3 in showColour.
const char* const colours[] = {"RedGlow", "GreenGlow", "BlueGlow", "YellowGlow", "VioletGlow"};
const int unlit = 5;

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

void playSound(Object* holder) {
    if (holder)
        if (auto* sound = holder->get<AudioSource>()) sound->play();
}

void setSphereCollider(Object& lamp, bool on) {
    if (auto* collider = lamp.get<SphereCollider>()) collider->setEnabled(on);
}

void setLight(Object& lamp, float intensity) {
    if (Object* glow = lamp.childAt(0))
        if (auto* light = glow->get<Light>()) light->intensity = intensity;
}

}  // namespace

void GlowLampsPuz::update() {
    if (waiter || !cellIn) return;
    Object* lamp = pressedObjectTagged(world(), "gembuts");
    if (!lamp) return;
    AnimBut(lamp, lamp->name());
    playSound(LampSound.get());
}

void GlowLampsPuz::AnimBut(Object* Obje, const std::string& bname) {
    if (!Obje) return;
    if (firstBut == "NULL" && secBut == "NULL") {
        firstBut = bname;
        // The collider goes off so that the same lamp cannot be tapped again and matched with
        // itself.
        setSphereCollider(*Obje, false);
        showColour(*Obje);
    } else if (firstBut != "NULL" && secBut == "NULL") {
        secBut = bname;
        setSphereCollider(*Obje, false);
        showColour(*Obje);
        checkPair();
    }
}

void GlowLampsPuz::showColour(Object& lamp) {
    setLight(lamp, 1);
    const std::string& name = lamp.name();
    if (contains(name, "BlueGlow")) setMaterial(&lamp, 0);
    if (contains(name, "GreenGlow")) setMaterial(&lamp, 1);
    if (contains(name, "YellowGlow")) setMaterial(&lamp, 2);
    if (contains(name, "RedGlow")) setMaterial(&lamp, 3);
    if (contains(name, "VioletGlow")) setMaterial(&lamp, 4);
}

// The colours are gone through in turn: a match clears the wait, but an unsolved colour
// checked after it sets it again, so taps are refused for a second after most matches too.
void GlowLampsPuz::checkPair() {
    if (questSolved.size() < 5) questSolved.resize(5, false);
    for (int i = 0; i < 5; ++i) {
        // The names decide the match. With a blue pair tapped first, red and green set the wait at
        // 0 and 1, blue at 2 stores the pair and resets both names to NULL, and yellow at 3 sets
        // the wait again. returnNullColor then finds no names and leaves the pair lit.
        if (contains(firstBut, colours[i]) && contains(secBut, colours[i])) {
            questSolved[i] = true;
            firstBut = "NULL";
            secBut = "NULL";
            ++questCount;
            waiter = false;
        } else if (!questSolved[i]) {
            waiter = true;
            // One pass can ask for this several times; after the first call has reset the names,
            // the others only clear waiter.
            invoke("returnNullColor", 1);
        }
    }
    if (questCount != 5) return;
    world().log().write("memoryOK");
    completed = true;
    playSound(&object());
    if (keyPad)
        if (auto* keypad = keyPad->get<keypadPuzzleScr>()) {
            keypad->keyPadActive = true;
            keypad->callKeyPad();
        }
    if (box)
        if (auto* level = box->get<Level_5>()) level->SendHint(77);
}

// The lamps are found again by name, so each needs a name of its own in the scene.
void GlowLampsPuz::returnNullColor() {
    if (firstBut != "NULL" && secBut != "NULL") {
        unlight(world().find(firstBut));
        unlight(world().find(secBut));
        firstBut = "NULL";
        secBut = "NULL";
    }
    waiter = false;
}

void GlowLampsPuz::unlight(Object* lamp) {
    if (!lamp) return;
    setMaterial(lamp, unlit);
    setSphereCollider(*lamp, true);
    setLight(*lamp, 0);
}

// The index has no lower check; callers here pass 0 to 5. A slot that is absent or null leaves the
// lamp's old material in place.
void GlowLampsPuz::setMaterial(Object* lamp, int index) {
    if (!lamp || index >= int(mats.size()) || !mats[index]) return;
    if (auto* renderer = lamp->get<MeshRenderer>()) renderer->setMaterial(mats[index]);
}

// Losing power changes materials and lights but leaves questSolved and completed as they were.
void GlowLampsPuz::PowerOff() {
    for (const ObjectRef& lamp : buts) {
        if (!lamp) continue;
        setMaterial(lamp.get(), unlit);
        setLight(*lamp, 0);
    }
    playSound(PowerOffS.get());
    if (keyPad)
        if (auto* keypad = keyPad->get<keypadPuzzleScr>()) keypad->PowerOff();
}

void GlowLampsPuz::movePlatform() {
    if (platform)
        if (auto* animation = platform->get<Animation>()) animation->play();
}

void GlowLampsPuz::unlightNamed(std::initializer_list<const char*> names) {
    for (const char* name : names) setMaterial(world().find(name), unlit);
}

// Starts a chain in which each step schedules the next a second later, so the sixteen named
// spheres go dark in fours at 0, 1, 2 and 3 seconds.
void GlowLampsPuz::switchColors() {
    unlightNamed({"SphereR", "SphereR2", "SphereB", "SphereG"});
    invoke("switchColors1", 1);
}

void GlowLampsPuz::switchColors1() {
    unlightNamed({"SphereW", "SphereW2", "SphereY", "SphereO"});
    invoke("switchColors2", 1);
}

void GlowLampsPuz::switchColors2() {
    unlightNamed({"SphereV", "SphereG2", "SphereI", "SphereV2"});
    invoke("switchColors3", 1);
}

void GlowLampsPuz::switchColors3() { unlightNamed({"SphereY2", "SphereO2", "SphereB2", "SphereI2"}); }

void GlowLampsPuz::bind(Binder<GlowLampsPuz>& b) {
    b.field("box", &GlowLampsPuz::box);
    b.field("keyPad", &GlowLampsPuz::keyPad);
    b.field("buts", &GlowLampsPuz::buts);
    b.field("mats", &GlowLampsPuz::mats);
    b.field("LampSound", &GlowLampsPuz::LampSound);
    b.field("PowerOffS", &GlowLampsPuz::PowerOffS);
    b.field("platform", &GlowLampsPuz::platform);
    b.field("firstBut", &GlowLampsPuz::firstBut);
    b.field("secBut", &GlowLampsPuz::secBut);
    b.field("questSolved", &GlowLampsPuz::questSolved);
    b.field("questCount", &GlowLampsPuz::questCount);
    b.field("waiter", &GlowLampsPuz::waiter);
    b.field("completed", &GlowLampsPuz::completed);
    b.field("cellIn", &GlowLampsPuz::cellIn);
    b.method("returnNullColor", &GlowLampsPuz::returnNullColor);
    b.method("PowerOff", &GlowLampsPuz::PowerOff);
    b.method("movePlatform", &GlowLampsPuz::movePlatform);
    b.method("switchColors", &GlowLampsPuz::switchColors);
    b.method("switchColors1", &GlowLampsPuz::switchColors1);
    b.method("switchColors2", &GlowLampsPuz::switchColors2);
    b.method("switchColors3", &GlowLampsPuz::switchColors3);
}
