/*
 * Runs the two-slider lock. Each frame moves the sliders by touch, springs back the ones not
 * marked as pressed, and then compares their positions with the ends. Reaching both ends starts
 * the counting routine, and leaving them stops it and resets the count and lamps. When the count
 * runs out, the shield goes down and the key's collider is switched on.
 */
#include "levelzero/Gate.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Input.h"
#include "engine/MeshRenderer.h"
#include "engine/Physics.h"
#include "engine/World.h"

namespace {
const char* const leftSlider = "rearGateButL";
const char* const rightSlider = "rearGateButR";
const float pullRange = 2;
const float endZ = 1.9f;
const int countedLamps = 3;
const int secondsToOpen = 4;

// A missing object gives the zero vector.
Vec3 positionOf(World& world, const char* name) {
    Object* o = world.find(name);
    return o ? o->transform().position() : Vec3();
}

// Pushes the slider along its own z, then clamps its world z.
void slide(Object* slider, float amount, float low, float high) {
    if (!slider) return;
    slider->transform().translate({0, 0, amount});
    Vec3 p = slider->transform().position();
    p.z = mathf::clamp(p.z, low, high);
    slider->transform().setPosition(p);
}

// The step is the bare frame time at the calls below, so a slider returns at one unit a second.
void springBack(Object* slider, Vec3 start, float step) {
    if (slider) slider->transform().setPosition(Vec3::moveTowards(slider->transform().position(), start, step));
}
}  // namespace

void Gate::start() {
    stposLB = positionOf(world(), leftSlider);
    stposRB = positionOf(world(), rightSlider);
    // Made once here; update() only starts and stops this instance.
    waitTimer_ = WaitTimer();
}

void Gate::update() {
    followTouches();
    float dt = world().deltaTime();
    if (!lbsel) springBack(world().find(leftSlider), stposLB, dt);
    if (!rbsel) springBack(world().find(rightSlider), stposRB, dt);

    Object* left = world().find(leftSlider);
    Object* right = world().find(rightSlider);
    // Read after this frame's moves. The ends lie at 1.9 and the pull stops at 2, so a slider has
    // 0.1 of slack before the count is lost.
    bool atEnds = left && right && right->transform().position().z > endZ && left->transform().position().z < -endZ;
    if (atEnds) {
        // Stays set after the count has finished, so sliders left at their ends do not start it
        // again.
        if (!timerOn) {
            startRoutine(waitTimer_);
            timerOn = true;
        }
    } else if (timerOn) {
        stopRoutine(waitTimer_);
        timerOn = false;
        // The routine keeps its place when stopped, so the count has to be reset here for the next
        // hold to begin at the first lamp.
        timerA = 0;
        lampsOff();
    }
}

// The sliders follow touches only, by each touch's horizontal movement.
void Gate::followTouches() {
    Input& input = world().input();
    float dt = world().deltaTime();
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& touch = input.touch(i);
        auto hit = world().physics().raycastFromScreen(touch.position, 100);
        if (!hit) continue;
        const std::string& name = hit->collider->object().name();
        float amount = touch.deltaPosition.x * dt * 2;
        // The left slider travels from its start down to -2, the right one from its start up to 2.
        if (name == leftSlider) slide(world().find(leftSlider), amount, -pullRange, stposLB.z);
        else if (name == rightSlider) slide(world().find(rightSlider), amount, stposRB.z, pullRange);
    }
}

void Gate::pressBut(int but) {
    if (but == 0) lbsel = true;
    else rbsel = true;
}

void Gate::releaseBut(int but) {
    if (but == 0) lbsel = false;
    else rbsel = false;
}

void Gate::AnimEnded(bool anim) {
    // This path brings the shield down without the count and leaves `actionDone` alone.
    if (leftBstate == 3 && rightBstate == 3) fadeShield();
}

Routine Gate::WaitTimer() {
    co_await waitSeconds(1);
    while (true) {
        // Lamps 0, 1 and 2 light after one, two and three seconds. The fourth pass finds `timerA`
        // at 3, lights nothing, raises it to 4 and ends the count.
        if (timerA < countedLamps) lightLamp(timerA, 1);
        world().log().write(std::to_string(timerA) + " second");
        timerA = timerA + 1;
        if (timerA >= secondsToOpen) {
            timerEnd();
            co_return;
        }
        co_await waitSeconds(1);
    }
}

void Gate::timerEnd() {
    // The shield is brought down once by the timer, but the lamps go off either way.
    if (!actionDone) {
        world().log().write("Complete");
        actionDone = true;
        fadeShield();
    }
    lampsOff();
}

void Gate::fadeShield() {
    if (Object* key = world().find("key"))
        if (auto* collider = key->get<BoxCollider>()) collider->setEnabled(true);
    if (powerShield) powerShield->setActive(false);
    if (Object* hum = world().find("enShieldAudio"))
        if (auto* source = hum->get<AudioSource>()) source->stop();
}

void Gate::lightLamp(int index, int material) {
    // A short list or an empty slot leaves the lamp as it is.
    if (index >= int(lamps.size()) || !lamps[index] || material >= int(powerMats.size())) return;
    if (auto* renderer = lamps[index]->get<MeshRenderer>()) renderer->setSharedMaterial(powerMats[material]);
}

void Gate::lampsOff() {
    for (int i = 0; i < countedLamps; ++i) lightLamp(i, 0);
}
