/*
 * Runs two puzzles on one box. Three switches set to the right combination slide out the drawer;
 * the bolt `Zapor` and the lever `Richag`, both dragged to their ends while `powered`, slide out
 * the box itself. update() polls the state each frame, and the tweens report back by method name
 * through checkSwComb and unFocus. Dragging comes last, so a part's new position is first judged
 * in the next frame.
 */
#include "levelzero/HiboxL0.h"

#include <string>

#include "boxes/shared/BoxPattern.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "levelzero/Level0Controller.h"
#include "levelzero/PointerRay.h"

namespace {
const float drawerOutX = -2.5f;
const float boxOutX = -0.3f;
const float boltTop = 1.66f;
const float returnSpeed = 2;
const float dragSpeed = 20;
const int openedQuest = 1;

void play(Object* holder) {
    if (auto* source = holder ? holder->get<AudioSource>() : nullptr) source->play();
}

void moveTowardX(Object& object, float x, float step) {
    Vec3 p = object.transform().position();
    p.x = mathf::moveTowards(p.x, x, step);
    object.transform().setPosition(p);
}

void moveTowardStart(Object& object, Vec3 start, float step) {
    object.transform().setPosition(Vec3::moveTowards(object.transform().position(), start, step));
}
}  // namespace

void HiboxL0::start() {
    // These starts are both the return points and the lower limits of the drags.
    if (Zapor) stposZap = Zapor->transform().position();
    if (Richag) stposRich = Richag->transform().position();
}

void HiboxL0::update() {
    float dt = world().deltaTime();
    slideDrawer(dt);
    Input& input = world().input();
    // The button state is kept between frames, and must be updated before the return and drag
    // steps that read it.
    if (input.mouseButtonDown(0)) mdown = true;
    if (input.mouseButtonUp(0)) mdown = false;
    if (!mdown) returnReleasedParts(dt);
    openWhenUnlocked(dt);
    dragUnderPointer(dt);
}

void HiboxL0::slideDrawer(float dt) {
    if (!swQuestComplete || !hidBox2) return;
    moveTowardX(*hidBox2, drawerOutX, dt);
    // An exact comparison, which relies on moveTowards landing on the target itself.
    if (hidBox2->transform().position().x == drawerOutX) unFocus();
}

void HiboxL0::returnReleasedParts(float dt) {
    // The drag clamps the bolt's height to `boltTop`, so a bolt pulled fully up rests at exactly
    // that value, and `endposZap` is compared with no tolerance.
    bool boltUp = Zapor && Zapor->transform().position().y == endposZap;
    if (Zapor) {
        Vec3 p = Zapor->transform().position();
        if (p != stposZap && !boltUp) moveTowardStart(*Zapor, stposZap, returnSpeed * dt);
    }
    // The lever stays where it was let go only while powered with the bolt up; otherwise it slides
    // back.
    if (Richag && Richag->transform().position() != stposRich && (!powered || !boltUp))
        moveTowardStart(*Richag, stposRich, returnSpeed * dt);
}

void HiboxL0::openWhenUnlocked(float dt) {
    if (!Zapor || !Richag) return;
    if (Richag->transform().position().x != endposRich || !powered || Zapor->transform().position().y != endposZap)
        return;
    // Ends dragging of both parts. With the bolt up and the power on they do not spring back
    // either, so this branch runs again in later frames and carries the box out at half a unit a
    // second.
    usedRich = true;
    usedZapor = true;
    moveTowardX(object(), boxOutX, 0.5f * dt);
    if (Object* box = world().find("Box"))
        if (auto* controller = box->get<Level0Controller>()) controller->closeQuest(openedQuest);
    // The flag keeps the gear's tween from starting again in those later frames.
    if (!h1BoxOpened) AnimGear(Gear.get());
}

void HiboxL0::dragUnderPointer(float dt) {
    auto hit = hitUnderPointer(world(), 100);
    if (!hit) return;
    const std::string name = hit->collider->object().name();
    Input& input = world().input();
    if (name == "Zapor" && mdown && !usedZapor && Zapor) {
        Zapor->transform().translate({0, input.getAxis("Mouse Y") * dt * dragSpeed, 0});
        Vec3 p = Zapor->transform().position();
        p.y = mathf::clamp(p.y, stposZap.y, boltTop);
        Zapor->transform().setPosition(p);
    }
    if (name == "Richag" && mdown && !usedRich && Richag) {
        // Moves along the lever's own y but is limited on world x, so the lever's rotation decides
        // how mouse movement turns into travel.
        Richag->transform().translate({0, input.getAxis("Mouse X") * dt * dragSpeed, 0});
        Vec3 p = Richag->transform().position();
        p.x = mathf::clamp(p.x, stposRich.x, endposRich);
        Richag->transform().setPosition(p);
    }
    // Matches part of a name, so objects whose names merely contain "switch" turn too. A solved
    // combination locks them.
    if (name.find("switch") != std::string::npos && mdown && !swQuestComplete) RotateSwitch(world().find(name));
}

void HiboxL0::unFocus() { leaveFocus(world()); }

void HiboxL0::AnimGear(Object* gear) {
    if (gear && gear->activeInHierarchy())
        world().tweens().rotateBy(*gear, {{"Z", -1}, {"time", 2}, {"easeType", "easeInOutQuad"}, {"oncomplete", "unFocus"},
                                          {"oncompletetarget", &object()}, {"loopType", "none"}, {"delay", 0}});
    // Set even without a gear, so the opening is handled once.
    h1BoxOpened = true;
    if (gear) play(world().find(gear->name()));
}

void HiboxL0::RotateSwitch(Object* switchObject) {
    if (!switchObject) return;
    // A step of 0.2 fits the five positions counted in checkSwComb: five steps add up to 1. The
    // position advances only when the tween completes.
    world().tweens().rotateBy(*switchObject, {{"Y", 0.2f}, {"time", 0.3f}, {"easeType", "easeInOutQuad"},
                                              {"oncomplete", "checkSwComb"}, {"oncompletetarget", &object()},
                                              {"oncompleteparams", Value(switchObject)}, {"loopType", "none"},
                                              {"delay", 0}});
    play(&object());
}

void HiboxL0::checkSwComb(Object* switchObject) {
    if (!switchObject) return;
    const std::string& name = switchObject->name();
    const char* const names[] = {"switch1", "switch2", "switch3"};
    for (int i = 0; i < 3; ++i) {
        // A scene list with fewer positions than switches leaves the missing ones alone.
        if (name != names[i] || i >= int(swpos.size())) continue;
        // Positions run from 1 to 5 and wrap: 4 becomes 5, then 5 becomes 1.
        swpos[i] = swpos[i] == 5 ? 1 : swpos[i] + 1;
    }
    // Fewer than three entries in either list can never match, which also keeps the comparison in
    // range.
    bool match = swpos.size() >= 3 && comb1.size() >= 3;
    for (int i = 0; match && i < 3; ++i) match = swpos[i] == comb1[i];
    swQuestComplete = match;
    if (match) play(hidBox2.get());
}
