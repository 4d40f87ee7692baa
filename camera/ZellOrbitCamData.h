#pragma once
#include "camera/ZellOrbitCamSettings.h"
#include "engine/Math.h"

// A snapshot of an orbit camera's settings and targets. Object references are shared handles.
struct ZellOrbitCamData {
    camera_root_settings itsRoot;
    camera_zoom_settings itsZoom;
    camera_rotation_settings itsRotation;
    camera_terrain_settings itsEnvironment;
    camera_control_settings itsInput;
    camera_lookat_settings itsLookat;
    Vec3 itsCurrentLookatPosition;
    float itsCurrentRotationLeftRight = 0;
    float itsTargetRotationLeftRight = 0;
    float itsCurrentRotationUpDown = 0;
    float itsTargetRotationUpDown = 0;
    float itsCurrentZoom = 0;
    float itsTargetZoom = 0;
};
