/*
 * The mouse moves a steering point, kept within -5 to 5 on both world axes, and Obj is put on the
 * circle in the direction from Parent to that point. Obj's z is kept.
 */
#include "levelzero/rot.h"

#include "engine/Input.h"
#include "engine/World.h"

void rot::update() {
    if (!Parent || !Obj) return;
    steer_.x = mathf::clamp(steer_.x + world().input().getAxis("Mouse X"), -5, 5);
    steer_.y = mathf::clamp(steer_.y + world().input().getAxis("Mouse Y"), -5, 5);
    Transform& obj = Obj->transform();
    float z = obj.position().z;
    obj.setPosition({steer_.x, steer_.y, z});
    Vec3 centre = Parent->transform().position();
    Vec2 fromCentre = steer_ - Vec2(centre.x, centre.y);
    // With the centre at 0,0 and Radius 5, a point at 3,4 is already on the circle and stays; 0,2
    // is pushed out to 0,5.
    if (Vec2::distance({obj.position().x, obj.position().y}, {centre.x, centre.y}) == Radius) return;
    // A zero direction leaves it on the centre.
    Vec3 unit = Vec3(fromCentre.x, fromCentre.y, 0).normalized();
    obj.setPosition({centre.x + Radius * unit.x, centre.y + Radius * unit.y, z});
}

void rot::bind(Binder<rot>& b) {
    b.field("Parent", &rot::Parent);
    b.field("Obj", &rot::Obj);
    b.field("Radius", &rot::Radius);
}
