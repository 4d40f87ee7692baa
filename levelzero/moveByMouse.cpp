/*
 * Mouse y drives world z, and vertical velocity is overwritten with 0. After release the last
 * velocity is left in place.
 */
#include "levelzero/moveByMouse.h"

#include "engine/Input.h"
#include "engine/Rigidbody.h"
#include "engine/World.h"

void moveByMouse::update() {
    Rigidbody* body = get<Rigidbody>();
    if (!held_ || !body) return;
    float dt = world().deltaTime();
    body->velocity = {world().input().getAxis("Mouse X") * dt * 500, 0, world().input().getAxis("Mouse Y") * dt * 500};
}
