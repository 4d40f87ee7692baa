/*
 * Turns scene JSON into field values and field values into text. Each read returns an empty string
 * on success or an error text, and callers such as the list codecs put the position in front of
 * it. Values are checked for type and range before conversion, so bad data gives a message rather
 * than a json exception or a wrapped number. Object references cannot be resolved while reading,
 * so they are deferred to the load context and written later.
 */
#include "engine/FieldCodec.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Object.h"

using nlohmann::json;

namespace jsonAccess {
bool isNull(const json& j) { return j.is_null(); }
bool isArray(const json& j) { return j.is_array(); }
bool isString(const json& j) { return j.is_string(); }
bool isObject(const json& j) { return j.is_object(); }
std::size_t size(const json& j) { return j.size(); }
const json& at(const json& j, std::size_t i) { return j.at(i); }
// Null stands for both a missing key and a value that is not an object, so callers need no
// separate type test.
const json* member(const json& j, const char* key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}
// Anything but a string comes back as its JSON text, so the number 5 gives "5".
std::string text(const json& j) { return j.is_string() ? j.get<std::string>() : j.dump(); }
std::string dump(const json& j) { return j.dump(); }
}  // namespace jsonAccess

std::string showFloat(float v) {
    char buf[32];
    // %g keeps six significant digits: 0.1f shows as 0.1, but 1234567 as 1.23457e+06. The text is
    // for reading, not for restoring the exact value.
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

Component* findComponent(Object* object, const std::string& typeName) {
    // A null object gives a null component, which the Ref codec's cast then reports as an error
    // text.
    if (!object) return nullptr;
    if (!typeName.empty()) return object->get(typeName);
    return object->components().empty() ? nullptr : object->components().front().get();
}

std::string describeComponent(const Component* component) {
    return component ? component->object().name() + "/" + component->typeName() : "null";
}

namespace {
// A number that a float holds: JSON has numbers far beyond float range, which would turn into
// infinity, and from there into undefined conversions wherever the field is used.
bool floatRange(const json& j) {
    // The comparison is made in double, before any narrowing: 1e39 is finite here but above the
    // float maximum of about 3.4e38. Callers test is_number first, because get throws on other
    // types.
    double d = j.get<double>();
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
}

// Accepts from minimum to count numbers and writes only as many as the list holds, so a caller can
// preset defaults for the rest. Items are written as they are read, and an error leaves the
// earlier ones in place.
std::string readFloats(const json& j, float* out, std::size_t count, std::size_t minimum) {
    if (!j.is_array() || j.size() < minimum || j.size() > count)
        return "expected a list of " + std::to_string(minimum == count ? count : minimum) + " numbers";
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return "expected numbers";
        if (!floatRange(j[i])) return "a number beyond float range";
        out[i] = j[i].get<float>();
    }
    return "";
}
std::string showFloats(const float* v, std::size_t count) {
    std::string s = "(";
    for (std::size_t i = 0; i < count; ++i) s += (i ? ", " : "") + showFloat(v[i]);
    return s + ")";
}
}  // namespace

// The header only declares these functions, so a new plain type needs its own read and show here
// as well as its FieldCodec line there, or the program will not link.
template <>
std::string PlainCodec<bool>::read(const json& j, bool& out, LoadContext&) {
    if (!j.is_boolean()) return "expected true or false";
    out = j.get<bool>();
    return "";
}
template <>
std::string PlainCodec<bool>::show(const bool& v) { return v ? "true" : "false"; }

template <>
std::string PlainCodec<int>::read(const json& j, int& out, LoadContext&) {
    if (!j.is_number_integer()) return "expected a whole number";
    // Unsigned values are compared as unsigned because a huge one would wrap when read as int64:
    // 18446744073709551615 would turn into -1 and pass. 2147483648 is refused, being one above the
    // int maximum.
    bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                                       : j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                             j.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) return "a whole number beyond int range";
    out = j.get<int>();
    return "";
}
template <>
std::string PlainCodec<int>::show(const int& v) { return std::to_string(v); }

template <>
std::string PlainCodec<float>::read(const json& j, float& out, LoadContext&) {
    if (!j.is_number()) return "expected a number";
    if (!floatRange(j)) return "a number beyond float range";
    out = j.get<float>();
    return "";
}
template <>
std::string PlainCodec<float>::show(const float& v) { return showFloat(v); }

template <>
std::string PlainCodec<std::string>::read(const json& j, std::string& out, LoadContext&) {
    if (!j.is_string()) return "expected a string";
    out = j.get<std::string>();
    return "";
}
template <>
std::string PlainCodec<std::string>::show(const std::string& v) { return v; }

// Passing &out.x as an array relies on the members lying next to each other in x, y, z order; the
// same holds for the other vector, rotation and colour codecs.
template <>
std::string PlainCodec<Vec2>::read(const json& j, Vec2& out, LoadContext&) { return readFloats(j, &out.x, 2, 2); }
template <>
std::string PlainCodec<Vec2>::show(const Vec2& v) { return showFloats(&v.x, 2); }

template <>
std::string PlainCodec<Vec3>::read(const json& j, Vec3& out, LoadContext&) { return readFloats(j, &out.x, 3, 3); }
template <>
std::string PlainCodec<Vec3>::show(const Vec3& v) { return showFloats(&v.x, 3); }

// A rotation is written as Euler angles [x, y, z] or as a quaternion [x, y, z, w].
template <>
std::string PlainCodec<Quat>::read(const json& j, Quat& out, LoadContext&) {
    float v[4] = {0, 0, 0, 1};
    std::string err = readFloats(j, v, 4, 3);
    if (!err.empty()) return err;
    // The length of the list picks the form: [0, 90, 0] is read as angles, [0, 0, 0, 1] as a
    // quaternion taken as written, without normalising. show prints the four quaternion parts
    // whichever form was read.
    out = j.size() == 3 ? Quat::euler(v[0], v[1], v[2]) : Quat(v[0], v[1], v[2], v[3]);
    return "";
}
template <>
std::string PlainCodec<Quat>::show(const Quat& v) { return showFloats(&v.x, 4); }

// A colour is [r, g, b] or [r, g, b, a], each 0-1.
template <>
std::string PlainCodec<Color>::read(const json& j, Color& out, LoadContext&) {
    // The presets supply the alpha a three-item list leaves out, so [1, 0, 0] becomes opaque red.
    // Values outside 0-1 are not refused.
    float v[4] = {1, 1, 1, 1};
    std::string err = readFloats(j, v, 4, 3);
    if (!err.empty()) return err;
    out = {v[0], v[1], v[2], v[3]};
    return "";
}
template <>
std::string PlainCodec<Color>::show(const Color& v) { return showFloats(&v.r, 4); }

template <>
std::string PlainCodec<ObjectRef>::read(const json& j, ObjectRef& out, LoadContext& ctx) {
    if (j.is_null()) { out = ObjectRef(); return ""; }
    if (!j.is_string()) return "an object is given by its path or name";
    // Success here means only that the reference was queued. The lambda holds a reference to out,
    // so the field must not move or be freed before the loader runs it.
    ctx.defer(j, [&out](Object* o) { out = ObjectRef(o); return std::string(); });
    return "";
}
template <>
std::string PlainCodec<ObjectRef>::show(const ObjectRef& v) { return v ? v->name() : "null"; }

std::string FieldCodec<std::vector<bool>>::read(const nlohmann::json& j, std::vector<bool>& out, LoadContext& ctx) {
    if (!jsonAccess::isArray(j)) return "expected a list";
    out.assign(jsonAccess::size(j), false);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The codec needs a real bool to write to, which a vector<bool> element cannot provide, so
        // each flag is read into a local and copied. After an error the remaining items stay
        // false.
        bool flag = false;
        std::string err = FieldCodec<bool>::read(jsonAccess::at(j, i), flag, ctx);
        if (!err.empty()) return "item " + std::to_string(i) + ": " + err;
        out[i] = flag;
    }
    return "";
}

std::string FieldCodec<std::vector<bool>>::show(const std::vector<bool>& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) s += std::string(i ? "," : "") + (v[i] ? "true" : "false");
    return s + "]";
}
