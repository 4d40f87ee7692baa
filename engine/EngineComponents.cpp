/*
 * Runs the four registration groups, physics first and tweens last.
 */
#include "engine/EngineComponents.h"

void registerEngineComponents() {
    registerPhysicsComponents();
    registerUiComponents();
    registerPresentationComponents();
    registerTweenComponents();
}
