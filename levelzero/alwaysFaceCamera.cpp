/*
 * Stores the main camera's object once at start, so a later switch of main camera is not followed.
 */
#include "levelzero/alwaysFaceCamera.h"

#include "engine/Camera.h"
#include "engine/World.h"

void alwaysFaceCamera::start() {
    if (Camera* camera = Camera::main(world())) camera_ = &camera->object();
}

void alwaysFaceCamera::update() {
    if (camera_) transform().lookAt(camera_->transform().position());
}
