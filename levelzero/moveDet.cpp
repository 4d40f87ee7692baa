/*
 * Three flags decide the motion: held_ lets the mouse slide the part, returning_ takes it back to
 * its start, and done_, once set, ends dragging and sends it to target2.
 */
#include "levelzero/moveDet.h"

#include "engine/Collider.h"
#include "engine/FieldCodec.h"
#include "engine/Input.h"
#include "engine/World.h"

void moveDet::start() {
    startPosition_ = transform().position();
    world().log().write(FieldCodec<Vec3>::show(startPosition_));
}

void moveDet::update() {
    float step = speed * world().deltaTime();
    // Reacts to any release of button 0, wherever the pointer is.
    if (world().input().mouseButtonUp(0) && !done_) returning_ = true;
    if (returning_) {
        transform().setPosition(Vec3::moveTowards(transform().position(), startPosition_, step));
        if (transform().position() == startPosition_) returning_ = false;
    }
    if (done_ && target2)
        transform().setPosition(Vec3::moveTowards(transform().position(), target2->transform().position(), step));
    if (held_ && !done_) {
        // Holding the part cancels a return, so it can be caught halfway.
        returning_ = false;
        float mouseX = world().input().getAxis("Mouse X");
        if (mouseX != 0) transform().translate({mouseX * world().deltaTime() * 25, 0, 0});
    }
}

void moveDet::onTriggerEnter(Collider& other) {
    // Matched by name, so another object with target1's name counts too.
    if (!target1 || other.object().name() != target1->name()) return;
    done_ = true;
    world().destroy(target1.get());
}

void moveDet::bind(Binder<moveDet>& b) {
    b.field("speed", &moveDet::speed);
    b.field("target1", &moveDet::target1);
    b.field("target2", &moveDet::target2);
}
