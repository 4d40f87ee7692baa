/*
 * Lets touches pull two gate wings apart and counts the seconds they are held there. Each update
 * first sets the glow, then applies the touches, springs back wings that are not held, and finally
 * starts or stops the count from the wing positions. When the count is complete, timerEnd marks
 * the success and fadeShield asks Level_eb2 to open its doors. The selection flags lbsel and rbsel
 * are shared by the touch code and the pressBut and releaseBut methods.
 */
#include "boxes/stage34/box08/rearGate.h"

#include <string>

#include "boxes/stage34/box08/Level_eb2.h"
#include "engine/AudioSource.h"
#include "engine/Input.h"
#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {
// A zero-based index, so the renderer needs at least three materials for the glow to show.
const int glowMaterial = 2;
const float openLimit = 0.5f;
// Slightly inside openLimit, so a wing clamped at 0.5 passes the strict comparison with a little
// to spare.
const float openAt = 0.49f;
const int holdSeconds = 4;
}  // namespace

void rearGate::start() {
    world().input().setSimulateMouseWithTouches(true);
    // The resting places serve both as targets for springBack and as the inner limits in
    // followTouches.
    if (WingLeft) stposLB = WingLeft->transform().position();
    if (WingRight) stposRB = WingRight->transform().position();
    counting_ = WaitTimer();
}

void rearGate::update() {
    glow();
    followTouches();
    // Comes after the touches, so a wing grabbed in this frame is not pulled back in it.
    if (!lbsel) springBack(WingLeft.get(), stposLB);
    if (!rbsel) springBack(WingRight.get(), stposRB);

    bool apart = WingRight && WingLeft && WingRight->transform().position().x > openAt &&
                 WingLeft->transform().position().x < -openAt;
    if (apart) {
        // Tested every frame, so placing the disc while the wings are already apart starts the
        // count too.
        if (!timerOn && raOnScarab()) {
            startRoutine(counting_);
            timerOn = true;
        }
    } else if (timerOn) {
        // Letting a wing slip discards the seconds counted so far; the hold has to be unbroken.
        stopRoutine(counting_);
        timerOn = false;
        timerA = 0;
    }
}

// Success takes priority over the running count, so the full glow stays after the wings are
// released.
void rearGate::glow() {
    Color colour = startRAcolor;
    float intensity = 0;
    if (actionDone) {
        colour = endRAcolor;
        intensity = 1;
    } else if (timerOn) {
        // Swings between 0 and 0.5 once a second: at time 0.7 it is 0.3. While counting, the
        // colour therefore gets at most halfway to its end value, and the light to half its final
        // intensity.
        float p = mathf::pingPong(float(world().time()), 0.5f);
        colour = Color::lerp(startRAcolor, endRAcolor, p);
        intensity = p;
    }
    if (RaLight) RaLight->intensity = intensity;
    auto* renderer = RA ? RA->get<MeshRenderer>() : nullptr;
    if (!renderer) return;
    std::vector<Material*> materials = renderer->materials();
    if (int(materials.size()) > glowMaterial && materials[glowMaterial]) materials[glowMaterial]->setColor(colour);
}

void rearGate::followTouches() {
    Input& input = world().input();
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& touch = input.touch(i);
        auto hit = world().physics().raycastFromScreen(touch.position, 100);
        if (!hit) continue;
        const std::string& name = hit->collider->object().name();
        if (name == "Wing_left" && WingLeft) {
            lbsel = true;
            world().log().write(name);
            // The left wing may move between -0.5 and its resting x, the right one between its
            // resting x and 0.5, so neither can be pushed inwards past rest.
            pullWing(*WingLeft, touch.deltaPosition.x, -openLimit, stposLB.x);
        } else if (name == "Wing_right" && WingRight) {
            rbsel = true;
            world().log().write(name);
            pullWing(*WingRight, touch.deltaPosition.x, stposRB.x, openLimit);
        }
        // Any lifted finger lets go of both wings.
        if (touch.phase == TouchPhase::Ended) {
            lbsel = false;
            rbsel = false;
        }
    }
}

void rearGate::pullWing(Object& wing, float dx, float minX, float maxX) {
    Transform& t = wing.transform();
    // A drag of 40 in a frame of 0.02 s gives 40 / -20 * 0.02 * 2 = -0.08. The shift is along the
    // wing's own x axis, whereas the clamp below works on world x.
    t.translate(Vec3{dx / -20 * world().deltaTime() * 2, 0, 0}, Space::Self);
    Vec3 p = t.position();
    p.x = mathf::clamp(p.x, minX, maxX);
    t.setPosition(p);
}

// Returns at 1 unit per second and stops exactly at the start position without overshooting.
void rearGate::springBack(Object* wing, Vec3 start) {
    if (!wing) return;
    Transform& t = wing->transform();
    t.setPosition(Vec3::moveTowards(t.position(), start, world().deltaTime()));
}

bool rearGate::raOnScarab() const { return RA && RA->activeInHierarchy(); }

// Reads timerA afresh on each pass, so the reset in update also resets this loop while it is
// suspended. The count rises after each one-second wait: the log shows 0 to 3, and timerEnd
// follows when timerA reaches 4.
Routine rearGate::WaitTimer() {
    while (timerA < holdSeconds) {
        co_await waitSeconds(1);
        world().log().write(std::to_string(timerA) + " second");
        ++timerA;
    }
    timerEnd();
}

void rearGate::timerEnd() {
    // Holding the wings again after success neither replays the sound nor opens the doors a second
    // time.
    if (actionDone) return;
    world().log().write("Complete");
    actionDone = true;
    if (RA)
        if (auto* sound = RA->get<AudioSource>()) sound->play();
    fadeShield();
}

// The argument 1 selects the door pair that DoorsP2 slides.
void rearGate::fadeShield() {
    if (auto* level = box ? box->get<Level_eb2>() : nullptr) level->DoorsOpen(1);
    world().log().write("complete");
}

// Zero means the left wing and any other value the right. Setting the flag keeps that wing from
// springing back but does not move it.
void rearGate::pressBut(int but) {
    if (but != 0) rbsel = true;
    else lbsel = true;
}

void rearGate::releaseBut(int but) {
    if (but != 0) rbsel = false;
    else lbsel = false;
}

// Any non-zero value sets both movement flags and zero clears both; the doors are requested here
// when both states equal 3.
void rearGate::AnimEnded(int anim) {
    blmove = anim != 0;
    brmove = anim != 0;
    if (rightBstate == 3 && leftBstate == 3) fadeShield();
}

void rearGate::bind(Binder<rearGate>& b) {
    b.field("box", &rearGate::box);
    b.field("WingLeft", &rearGate::WingLeft);
    b.field("WingRight", &rearGate::WingRight);
    b.field("RA", &rearGate::RA);
    b.field("RaLight", &rearGate::RaLight);
    b.field("startRAcolor", &rearGate::startRAcolor);
    b.field("endRAcolor", &rearGate::endRAcolor);
    b.field("leftBstate", &rearGate::leftBstate);
    b.field("rightBstate", &rearGate::rightBstate);
    b.field("stposLB", &rearGate::stposLB);
    b.field("stposRB", &rearGate::stposRB);
    b.field("lbsel", &rearGate::lbsel);
    b.field("rbsel", &rearGate::rbsel);
    b.field("timerOn", &rearGate::timerOn);
    b.field("timerA", &rearGate::timerA);
    b.field("actionDone", &rearGate::actionDone);
    b.field("blmove", &rearGate::blmove);
    b.field("brmove", &rearGate::brmove);
    b.routine("WaitTimer", &rearGate::WaitTimer);
    b.method("timerEnd", &rearGate::timerEnd);
    b.method("fadeShield", &rearGate::fadeShield);
    b.method("pressBut", &rearGate::pressBut);
    b.method("releaseBut", &rearGate::releaseBut);
    b.method("AnimEnded", &rearGate::AnimEnded);
}
