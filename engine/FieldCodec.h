#pragma once
#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Asset.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class Object;
class Component;

// What a scene field needs from the loader: references resolved once every object exists,
// and assets by name.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // `assign` runs after the whole scene is built; it returns an error text or "".
    virtual void defer(const nlohmann::json& reference, std::function<std::string(Object*)> assign) = 0;
    virtual Assets& assets() = 0;
};

// Thin json access so codec templates stay out of the json header.
namespace jsonAccess {
bool isNull(const nlohmann::json& j);
bool isArray(const nlohmann::json& j);
bool isString(const nlohmann::json& j);
bool isObject(const nlohmann::json& j);
std::size_t size(const nlohmann::json& j);
const nlohmann::json& at(const nlohmann::json& j, std::size_t i);
const nlohmann::json* member(const nlohmann::json& j, const char* key);
std::string text(const nlohmann::json& j);  // a string's contents
std::string dump(const nlohmann::json& j);
}  // namespace jsonAccess

std::string showFloat(float v);
// The component of an object that a reference names: by type name, or the first of a type.
Component* findComponent(Object* object, const std::string& typeName);
std::string describeComponent(const Component* component);  // "Object/Type" or "null"

template <class F, class Enable = void>
struct FieldCodec;

// Codecs of plain values; defined in FieldCodec.cpp for exactly these types.
template <class T>
struct PlainCodec {
    static std::string read(const nlohmann::json& j, T& out, LoadContext&);
    static std::string show(const T& v);
};
template <> struct FieldCodec<bool> : PlainCodec<bool> {};
template <> struct FieldCodec<int> : PlainCodec<int> {};
template <> struct FieldCodec<float> : PlainCodec<float> {};
template <> struct FieldCodec<std::string> : PlainCodec<std::string> {};
template <> struct FieldCodec<Vec2> : PlainCodec<Vec2> {};
template <> struct FieldCodec<Vec3> : PlainCodec<Vec3> {};
template <> struct FieldCodec<Quat> : PlainCodec<Quat> {};
template <> struct FieldCodec<Color> : PlainCodec<Color> {};
template <> struct FieldCodec<ObjectRef> : PlainCodec<ObjectRef> {};

// Enumerations are written as their number.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string read(const nlohmann::json& j, E& out, LoadContext& ctx) {
        int v = 0;
        std::string err = FieldCodec<int>::read(j, v, ctx);
        if (err.empty()) out = E(v);
        return err;
    }
    static std::string show(const E& v) { return std::to_string(int(v)); }
};

// A component reference: {"object": path, "component": Type}, or a path for the first of its type.
template <class T>
struct FieldCodec<Ref<T>> {
    static std::string read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
        if (jsonAccess::isNull(j)) { out = Ref<T>(); return ""; }
        std::string typeName;
        const nlohmann::json* path = &j;
        if (jsonAccess::isObject(j)) {
            const nlohmann::json* o = jsonAccess::member(j, "object");
            const nlohmann::json* c = jsonAccess::member(j, "component");
            if (!o) return "a component reference needs \"object\"";
            if (c) typeName = jsonAccess::text(*c);
            path = o;
        }
        ctx.defer(*path, [&out, typeName](Object* object) -> std::string {
            auto* typed = dynamic_cast<T*>(findComponent(object, typeName));
            if (!typed) return "the object has no component of the wanted type";
            out = Ref<T>(typed);
            return "";
        });
        return "";
    }
    static std::string show(const Ref<T>& v) { return describeComponent(v.get()); }
};

// An asset by name; a name the data does not describe gets a plain default record.
template <class A>
struct FieldCodec<A*, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static std::string read(const nlohmann::json& j, A*& out, LoadContext& ctx) {
        if (jsonAccess::isNull(j)) { out = nullptr; return ""; }
        if (!jsonAccess::isString(j)) return "an asset is given by its name";
        out = ctx.assets().template get<A>(jsonAccess::text(j));
        return "";
    }
    static std::string show(A* const& v) { return v ? v->name : "null"; }
};

template <class X>
struct FieldCodec<std::vector<X>> {
    static std::string read(const nlohmann::json& j, std::vector<X>& out, LoadContext& ctx) {
        if (!jsonAccess::isArray(j)) return "expected a list";
        out.clear();
        out.resize(jsonAccess::size(j));
        for (std::size_t i = 0; i < out.size(); ++i) {
            std::string err = FieldCodec<X>::read(jsonAccess::at(j, i), out[i], ctx);
            if (!err.empty()) return "item " + std::to_string(i) + ": " + err;
        }
        return "";
    }
    static std::string show(const std::vector<X>& v) {
        std::string s = "[";
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) s += ',';
            s += FieldCodec<X>::show(v[i]);
        }
        return s + "]";
    }
};

// A fixed-length list: the data gives exactly N items, so code may index it freely.
template <class X, std::size_t N>
struct FieldCodec<std::array<X, N>> {
    static std::string read(const nlohmann::json& j, std::array<X, N>& out, LoadContext& ctx) {
        if (!jsonAccess::isArray(j)) return "expected a list";
        if (jsonAccess::size(j) != N) return "expected a list of " + std::to_string(N);
        std::array<X, N> read{};
        for (std::size_t i = 0; i < N; ++i) {
            std::string err = FieldCodec<X>::read(jsonAccess::at(j, i), read[i], ctx);
            if (!err.empty()) return "item " + std::to_string(i) + ": " + err;
        }
        out = read;
        return "";
    }
    static std::string show(const std::array<X, N>& v) {
        std::string s = "[";
        for (std::size_t i = 0; i < N; ++i) {
            if (i) s += ',';
            s += FieldCodec<X>::show(v[i]);
        }
        return s + "]";
    }
};

// A list of flags: std::vector<bool> hands out proxies, not references, so it has its own codec.
template <>
struct FieldCodec<std::vector<bool>> {
    static std::string read(const nlohmann::json& j, std::vector<bool>& out, LoadContext& ctx);
    static std::string show(const std::vector<bool>& v);
};
