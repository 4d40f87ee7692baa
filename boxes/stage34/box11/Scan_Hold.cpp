/*
 * Turns holding the scanner into a flag on the keypad, a sound and a colour pulse. OnPDown and
 * OnPUp set this scanPressed, which drives the pulse in update, together with the keypad's own,
 * which lets it take keys.
 */
#include "boxes/stage34/box11/Scan_Hold.h"

#include "boxes/stage34/box11/Safe_keypad.h"
#include "engine/AudioSource.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/World.h"

void Scan_Hold::start() {
    if (Scaner) scanerRenderer = Scaner->get<MeshRenderer>();
}

void Scan_Hold::update() {
    if (!scanPressed || duration <= 0) return;
    // pingPong rises to duration and falls back, so lerp runs from 0 to 1 and back. With duration
    // 0.5, times 0.25 and 0.75 both give 0.5. World time is used, so a press can start anywhere in
    // the pulse.
    lerp = mathf::pingPong(float(world().time()), duration) / duration;
    setScanerColour(Color::lerp(colorStart, colorEnd, lerp));
}

void Scan_Hold::OnPDown() {
    setKeypadPressed(true);
    scanPressed = true;
    if (auto* sound = object().get<AudioSource>()) sound->play();
    world().log().write("holded");
}

// Safe_keypad::switchLocks calls this too.
void Scan_Hold::OnPUp() {
    setKeypadPressed(false);
    setScanerColour(colorStart);
    scanPressed = false;
    if (auto* sound = object().get<AudioSource>()) sound->stop();
}

void Scan_Hold::setScanerColour(Color colour) {
    if (!scanerRenderer) return;
    if (Material* material = scanerRenderer->material()) material->setColor(colour);
}

void Scan_Hold::setKeypadPressed(bool on) {
    if (auto* keypad = Keypad ? Keypad->get<Safe_keypad>() : nullptr) keypad->scanPressed = on;
}

void Scan_Hold::bind(Binder<Scan_Hold>& b) {
    b.field("Keypad", &Scan_Hold::Keypad);
    b.field("Scaner", &Scan_Hold::Scaner);
    b.field("duration", &Scan_Hold::duration);
    b.field("colorStart", &Scan_Hold::colorStart);
    b.field("colorEnd", &Scan_Hold::colorEnd);
    b.field("scanPressed", &Scan_Hold::scanPressed);
    b.field("lerp", &Scan_Hold::lerp);
    b.method("OnPDown", &Scan_Hold::OnPDown);
    b.method("OnPUp", &Scan_Hold::OnPUp);
}
