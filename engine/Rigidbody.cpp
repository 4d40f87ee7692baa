/*
 * Enters the body in the world's physics while it is enabled, takes it out again afterwards, and
 * binds the fields a scene file may set.
 */
#include "engine/Rigidbody.h"

#include "engine/Physics.h"
#include "engine/World.h"

void Rigidbody::onEnable() {
    world().physics().addBody(*this);
    registered_ = true;
}

void Rigidbody::onDisable() {
    world().physics().removeBody(*this);
    registered_ = false;
    contacts_.clear();
}

void Rigidbody::bind(Binder<Rigidbody>& b) {
    b.field("useGravity", &Rigidbody::useGravity);
    b.field("isKinematic", &Rigidbody::isKinematic);
    b.field("velocity", &Rigidbody::velocity);
    b.field("mass", &Rigidbody::mass);
}
