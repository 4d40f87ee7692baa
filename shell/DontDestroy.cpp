/*
 * Counts loader-tagged objects on waking; at two or more this one is destroyed.
 */
#include "shell/DontDestroy.h"

#include "engine/Object.h"
#include "engine/World.h"

void DontDestroy::awake() {
    if (world().findAllWithTag("loader").size() >= 2) world().destroy(&object());
    world().keepAcrossScenes(&object());
}
