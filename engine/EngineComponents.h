#pragma once

// Registers the engine's own components (camera, renderers, colliders, UI, audio...).
void registerEngineComponents();

void registerPhysicsComponents();       // Physics.cpp
void registerUiComponents();            // PointerEvents.cpp
void registerPresentationComponents();  // Presentation.cpp
void registerTweenComponents();         // Tweens.cpp
