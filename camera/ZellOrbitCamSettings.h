/*
 * Defines the orbit camera's settings as plain structs with defaults, and declares the codecs that
 * read them from scene JSON and show them as text. The defaults matter at load time, because a
 * scene may give only some members and the others keep the value they had. The rotation group
 * contains the left/right and up/down groups, so its codec relies on theirs.
 */
#pragma once
#include <string>

#include "engine/FieldCodec.h"
#include "engine/Handle.h"

// The orbit camera's settings groups. Scenes give them as nested objects, e.g.
// "itsZoom": {"itsStartZoom": 5, "itsMinZoom": 1}.

struct camera_root_settings {
    ObjectRef itsRoot;
    bool itsLinkTargetPosition = true;
    float itsLinkTargetPositionSpeed = 2;
    bool itsLinkTargetRotation = true;
    float itsLinkTargetRotationSpeed = 2;
};

// With the example above, a fresh group ends up with start 5, minimum 1 and the untouched maximum
// of 100. Giving the start alone would leave the minimum at 30, above that start.
struct camera_zoom_settings {
    bool itsEnable = true;
    bool itsDisableZoomLimits = false;
    float itsStartZoom = 50;
    float itsMinZoom = 30;
    float itsMaxZoom = 100;
    float itsZoomSpeed = 2;
};

// Limits are distances from the start value, so moving the start moves the whole range: start 0
// allows -45 to 45, start 90 allows 45 to 135.
struct left_right_settings {
    bool itsEnable = true;
    float itsStartValue = 0;
    bool itsUseLimits = true;
    float itsLeftLimit = 45;   // upper bound: start + left
    float itsRightLimit = 45;  // lower bound: start - right
};

struct up_down_settings {
    bool itsEnable = true;
    float itsStartValue = 0;
    bool itsUseLimits = true;
    float itsUpLimit = 30;
    float itsDownLimit = 30;
};

struct camera_rotation_settings {
    left_right_settings itsLeftRight;
    up_down_settings itsUpDown;
    bool itsUseQuaternions = false;
};

struct camera_terrain_settings {
    bool itsFollowGround = false;
    bool itsTestCollisions = false;
    // The default 0 has no layer bit set, so switching itsTestCollisions on does not select a
    // layer by itself.
    int itsCollisionLayer = 0;  // layer mask
};

struct camera_control_settings {
    // Off unless the scene or EnableInput turns it on, unlike zoom and the two rotation axes,
    // which start enabled.
    bool itsEnable = false;
    bool itsInvertYAxis = false;
    std::string itsXAxisName = "Mouse X";
    float itsXAxisSensitivity = 2;
    std::string itsYAxisName = "Mouse Y";
    float itsYAxisSensitivity = 2;
    std::string itsZoomAxisName = "Mouse ScrollWheel";
    float itsZoomAxisSensitivity = 2;
};

struct camera_lookat_settings {
    bool itsEnable = false;
    ObjectRef itsLookatTarget;
    ObjectRef itsUpVectorSource;
    float itsLookatSpeed = 2;
    bool itsHardLinkToTarget = false;
};

// Each group reads as a json object of its members; a name it does not have is an error.
template <>
struct FieldCodec<camera_root_settings> {
    // Returns an empty string on success and otherwise the reason. out is filled in place, so
    // after a failure it may hold a mix of new and former values.
    static std::string read(const nlohmann::json& j, camera_root_settings& out, LoadContext& ctx);
    static std::string show(const camera_root_settings& v);
};
template <>
struct FieldCodec<camera_zoom_settings> {
    static std::string read(const nlohmann::json& j, camera_zoom_settings& out, LoadContext& ctx);
    static std::string show(const camera_zoom_settings& v);
};
template <>
struct FieldCodec<left_right_settings> {
    static std::string read(const nlohmann::json& j, left_right_settings& out, LoadContext& ctx);
    static std::string show(const left_right_settings& v);
};
template <>
struct FieldCodec<up_down_settings> {
    static std::string read(const nlohmann::json& j, up_down_settings& out, LoadContext& ctx);
    static std::string show(const up_down_settings& v);
};
// These specializations have to be declared before code uses FieldCodec with the group; otherwise
// the general template would be picked for it.
template <>
struct FieldCodec<camera_rotation_settings> {
    static std::string read(const nlohmann::json& j, camera_rotation_settings& out, LoadContext& ctx);
    static std::string show(const camera_rotation_settings& v);
};
template <>
struct FieldCodec<camera_terrain_settings> {
    static std::string read(const nlohmann::json& j, camera_terrain_settings& out, LoadContext& ctx);
    static std::string show(const camera_terrain_settings& v);
};
template <>
struct FieldCodec<camera_control_settings> {
    static std::string read(const nlohmann::json& j, camera_control_settings& out, LoadContext& ctx);
    static std::string show(const camera_control_settings& v);
};
template <>
struct FieldCodec<camera_lookat_settings> {
    static std::string read(const nlohmann::json& j, camera_lookat_settings& out, LoadContext& ctx);
    static std::string show(const camera_lookat_settings& v);
};
