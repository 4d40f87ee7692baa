/*
 * Turns the camera's settings groups from scene JSON into structs and from structs into readable
 * text. One members() listing per group names its fields, and a visitor decides what happens to
 * each: MemberReader fills it from JSON, MemberShower appends it to a string. The FieldCodec
 * functions at the end start this through readGroup and showGroup, and a group nested in another
 * comes back through its own codec. Reading reports failure as text, and an empty string means
 * success.
 */
#include "camera/ZellOrbitCamSettings.h"

#include <nlohmann/json.hpp>

namespace {

// Reads the members a scene names; every member of the group is optional.
class MemberReader {
public:
    // Keeps references to both arguments, so the reader must not outlive them; readGroup uses it
    // as a local.
    MemberReader(const nlohmann::json& j, LoadContext& ctx) : json_(j), ctx_(ctx) {}

    template <class F>
    void operator()(const char* name, F& member) {
        // An absent name leaves the member at the value it already had. After a first error the
        // rest are skipped, so the message names the first bad member in listing order, whatever
        // the order in the JSON.
        auto it = json_.find(name);
        if (it == json_.end() || !error_.empty()) return;
        ++found_;
        std::string err = FieldCodec<F>::read(*it, member, ctx_);
        // Prefixing the name at each level builds a path: a bad start value inside a rotation
        // group reads "itsLeftRight: itsStartValue: ...".
        if (!err.empty()) error_ = std::string(name) + ": " + err;
    }

    std::string finish() const {
        // JSON keys are unique within an object, so matching counts mean every key was recognised.
        // {"itsStartZoom": 5, "itsZoomm": 1} has size 2 but found_ 1 and is refused, while {}
        // gives 0 and 0 and passes. The error is tested first because counting stops after one. On
        // failure, members read earlier stay written.
        if (!error_.empty() || found_ == int(json_.size())) return error_;
        return "a member is not a setting of this group";
    }

private:
    const nlohmann::json& json_;
    LoadContext& ctx_;
    std::string error_;
    int found_ = 0;
};

// Builds text for people, not for reading back: the names are not quoted, so the result is not
// JSON.
class MemberShower {
public:
    template <class F>
    void operator()(const char* name, const F& member) {
        // Empty text marks the first member, which gets the opening brace; later ones get a comma.
        // The name is made a std::string because two C strings cannot be joined with +.
        text_ += (text_.empty() ? "{" : ", ") + std::string(name) + ": " + FieldCodec<F>::show(member);
    }
    std::string finish() const { return text_ + "}"; }

private:
    std::string text_;
};

// The string must match the scene's key exactly. A field left out of its listing is refused as
// unknown when a scene names it, and is missing from the shown text.
template <class V> void members(camera_root_settings& g, V& v) {
    v("itsRoot", g.itsRoot);
    v("itsLinkTargetPosition", g.itsLinkTargetPosition);
    v("itsLinkTargetPositionSpeed", g.itsLinkTargetPositionSpeed);
    v("itsLinkTargetRotation", g.itsLinkTargetRotation);
    v("itsLinkTargetRotationSpeed", g.itsLinkTargetRotationSpeed);
}
template <class V> void members(camera_zoom_settings& g, V& v) {
    v("itsEnable", g.itsEnable);
    v("itsDisableZoomLimits", g.itsDisableZoomLimits);
    v("itsStartZoom", g.itsStartZoom);
    v("itsMinZoom", g.itsMinZoom);
    v("itsMaxZoom", g.itsMaxZoom);
    v("itsZoomSpeed", g.itsZoomSpeed);
}
template <class V> void members(left_right_settings& g, V& v) {
    v("itsEnable", g.itsEnable);
    v("itsStartValue", g.itsStartValue);
    v("itsUseLimits", g.itsUseLimits);
    v("itsLeftLimit", g.itsLeftLimit);
    v("itsRightLimit", g.itsRightLimit);
}
template <class V> void members(up_down_settings& g, V& v) {
    v("itsEnable", g.itsEnable);
    v("itsStartValue", g.itsStartValue);
    v("itsUseLimits", g.itsUseLimits);
    v("itsUpLimit", g.itsUpLimit);
    v("itsDownLimit", g.itsDownLimit);
}
// The first two members are groups themselves, so their codecs run a fresh reader or shower, with
// its own count and error, on the nested object.
template <class V> void members(camera_rotation_settings& g, V& v) {
    v("itsLeftRight", g.itsLeftRight);
    v("itsUpDown", g.itsUpDown);
    v("itsUseQuaternions", g.itsUseQuaternions);
}
template <class V> void members(camera_terrain_settings& g, V& v) {
    v("itsFollowGround", g.itsFollowGround);
    v("itsTestCollisions", g.itsTestCollisions);
    v("itsCollisionLayer", g.itsCollisionLayer);
}
template <class V> void members(camera_control_settings& g, V& v) {
    v("itsEnable", g.itsEnable);
    v("itsInvertYAxis", g.itsInvertYAxis);
    v("itsXAxisName", g.itsXAxisName);
    v("itsXAxisSensitivity", g.itsXAxisSensitivity);
    v("itsYAxisName", g.itsYAxisName);
    v("itsYAxisSensitivity", g.itsYAxisSensitivity);
    v("itsZoomAxisName", g.itsZoomAxisName);
    v("itsZoomAxisSensitivity", g.itsZoomAxisSensitivity);
}
template <class V> void members(camera_lookat_settings& g, V& v) {
    v("itsEnable", g.itsEnable);
    v("itsLookatTarget", g.itsLookatTarget);
    v("itsUpVectorSource", g.itsUpVectorSource);
    v("itsLookatSpeed", g.itsLookatSpeed);
    v("itsHardLinkToTarget", g.itsHardLinkToTarget);
}

template <class G>
std::string readGroup(const nlohmann::json& j, G& out, LoadContext& ctx) {
    // Needed before the reader runs: null has size 0, so it would match a count of 0 and pass as
    // an empty group, and an array would be blamed on an unknown member.
    if (!j.is_object()) return "a settings group is given as an object of its members";
    MemberReader reader(j, ctx);
    members(out, reader);
    return reader.finish();
}

template <class G>
std::string showGroup(const G& v) {
    MemberShower shower;
    // The listings take a non-const group because the reader writes through them. The cast changes
    // nothing in v, since MemberShower receives each member as const.
    members(const_cast<G&>(v), shower);
    return shower.finish();
}

}  // namespace

// ctx is only handed on to the member codecs; nothing in this group code looks into it.
std::string FieldCodec<camera_root_settings>::read(const nlohmann::json& j, camera_root_settings& out, LoadContext& ctx) {
    return readGroup(j, out, ctx);
}
std::string FieldCodec<camera_root_settings>::show(const camera_root_settings& v) { return showGroup(v); }

std::string FieldCodec<camera_zoom_settings>::read(const nlohmann::json& j, camera_zoom_settings& out, LoadContext& ctx) {
    return readGroup(j, out, ctx);
}
std::string FieldCodec<camera_zoom_settings>::show(const camera_zoom_settings& v) { return showGroup(v); }

std::string FieldCodec<left_right_settings>::read(const nlohmann::json& j, left_right_settings& out, LoadContext& ctx) {
    return readGroup(j, out, ctx);
}
std::string FieldCodec<left_right_settings>::show(const left_right_settings& v) { return showGroup(v); }

std::string FieldCodec<up_down_settings>::read(const nlohmann::json& j, up_down_settings& out, LoadContext& ctx) {
    return readGroup(j, out, ctx);
}
std::string FieldCodec<up_down_settings>::show(const up_down_settings& v) { return showGroup(v); }

std::string FieldCodec<camera_rotation_settings>::read(const nlohmann::json& j, camera_rotation_settings& out, LoadContext& ctx) {
    return readGroup(j, out, ctx);
}
std::string FieldCodec<camera_rotation_settings>::show(const camera_rotation_settings& v) { return showGroup(v); }

std::string FieldCodec<camera_terrain_settings>::read(const nlohmann::json& j, camera_terrain_settings& out, LoadContext& ctx) {
    return readGroup(j, out, ctx);
}
std::string FieldCodec<camera_terrain_settings>::show(const camera_terrain_settings& v) { return showGroup(v); }

std::string FieldCodec<camera_control_settings>::read(const nlohmann::json& j, camera_control_settings& out, LoadContext& ctx) {
    return readGroup(j, out, ctx);
}
std::string FieldCodec<camera_control_settings>::show(const camera_control_settings& v) { return showGroup(v); }

// A new group needs the same three pieces as this one: a members() listing, a FieldCodec
// declaration in the header, and this pair of forwarding functions.
std::string FieldCodec<camera_lookat_settings>::read(const nlohmann::json& j, camera_lookat_settings& out, LoadContext& ctx) {
    return readGroup(j, out, ctx);
}
std::string FieldCodec<camera_lookat_settings>::show(const camera_lookat_settings& v) { return showGroup(v); }
