#pragma once

// Registers the camera components and the play-script form `expect focus NAME`.
void registerCameraComponents();
