/*
 * Moves the object each frame toward one of its start, `target1` or `target2`, as set by the
 * pointer and trigger events.
 */
#include "levelzero/BackAndForward.h"

#include "engine/Collider.h"
#include "engine/World.h"

void BackAndForward::start() { startPosition_ = transform().position(); }

void BackAndForward::update() {
    float step = speed * world().deltaTime();
    Vec3 at = transform().position();
    // Tested first and not cleared here, so letting go no longer matters once `target1` was
    // touched.
    if (done_) {
        if (target2) transform().setPosition(Vec3::moveTowards(at, target2->transform().position(), step));
    } else if (held_) {
        if (target1) transform().setPosition(Vec3::moveTowards(at, target1->transform().position(), step / 2));
    } else {
        transform().setPosition(Vec3::moveTowards(at, startPosition_, step));
    }
}

void BackAndForward::onTriggerEnter(Collider& other) {
    // Matched by name, so another object of that name counts too.
    if (target1 && other.object().name() == target1->name()) done_ = true;
}

void BackAndForward::bind(Binder<BackAndForward>& b) {
    b.field("speed", &BackAndForward::speed);
    b.field("target1", &BackAndForward::target1);
    b.field("target2", &BackAndForward::target2);
}
