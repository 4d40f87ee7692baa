/*
 * Lets scene data and calls by name reach the members of component classes. A class's static
 * bind() hands member pointers to a Binder, which wraps each in a function taking a plain
 * Component and files it in a BindTable under its name. Once the table is sorted, a caller looks
 * up an entry, compares its argument with `param` through argumentFits(), and calls it. The
 * wrappers cast without checking, so an entry may only be used on a component of the class it was
 * bound for.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/FieldCodec.h"
#include "engine/Routine.h"
#include "engine/Value.h"

class Component;

// The member's type is known only inside the two functions, so fields of every type fit in one
// list.
struct FieldBinding {
    std::string name;
    std::function<std::string(Component&, const nlohmann::json&, LoadContext&)> read;  // error text or ""
    std::function<std::string(Component&)> show;
};

struct MethodBinding {
    std::string name;
    // When false, `param` stays None and `call` ignores the Value it is given.
    bool hasParam = false;
    Value::Kind param = Value::Kind::None;
    std::function<void(Component&, const Value&)> call;
};

struct RoutineBinding {
    std::string name;
    bool hasParam = false;
    Value::Kind param = Value::Kind::None;
    // Unlike a method's `call`, this hands its result back: the Routine belongs to the caller.
    std::function<Routine(Component&, const Value&)> make;
};

// Which hooks a class overrides, so the frame skips the rest.
enum Hook : unsigned {
    HookUpdate = 1u << 0,
    HookLateUpdate = 1u << 1,
    HookStart = 1u << 2,
};

// The whole by-name interface of a component class: scene fields, methods, routines.
struct BindTable {
    std::string typeName;
    std::vector<FieldBinding> fields;
    std::vector<MethodBinding> methods;
    std::vector<RoutineBinding> routines;
    // Hook bits joined with |. Binder fills the three lists and does not touch this.
    unsigned hooks = 0;

    const FieldBinding* field(std::string_view name) const;
    const MethodBinding* method(std::string_view name) const;
    const RoutineBinding* routine(std::string_view name) const;
    void sort();
};

// Whether an argument fits a parameter: an int reaches a float parameter as that number.
bool argumentFits(Value::Kind param, const Value& arg);

namespace bindDetail {
template <class P>
constexpr Value::Kind kindOf() {
    using D = std::remove_cvref_t<P>;
    // References and const are stripped first, so `const std::string&` and `std::string` are both
    // String. The final assert depends on D, so it fires only for a type that no branch accepts.
    if constexpr (std::is_same_v<D, bool>) return Value::Kind::Bool;
    else if constexpr (std::is_same_v<D, int>) return Value::Kind::Int;
    else if constexpr (std::is_same_v<D, float>) return Value::Kind::Float;
    else if constexpr (std::is_same_v<D, std::string>) return Value::Kind::String;
    else if constexpr (std::is_same_v<D, Object*> || std::is_same_v<D, ObjectRef>) return Value::Kind::Object;
    else static_assert(sizeof(D) == 0, "unsupported parameter type for a call by name");
}

template <class P>
std::remove_cvref_t<P> convert(const Value& v) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool>) return v.asBool();
    else if constexpr (std::is_same_v<D, int>) return v.asInt();
    else if constexpr (std::is_same_v<D, float>) return v.asFloat();
    else if constexpr (std::is_same_v<D, std::string>) return v.asString();
    else return D(v.asObject());
}
}  // namespace bindDetail

template <class T>
class Binder {
public:
    explicit Binder(BindTable& table) : table_(table) {}

    template <class F>
    void field(const char* name, F T::*member) {
        // The lambdas capture the member pointer alone, not the Binder, so they stay usable after
        // it is gone.
        table_.fields.push_back({name,
            [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                return FieldCodec<F>::read(j, static_cast<T&>(c).*member, ctx);
            },
            [member](Component& c) { return FieldCodec<F>::show(static_cast<T&>(c).*member); }});
    }

    // R is deduced and the result dropped, so a method may return anything and still be called by
    // name.
    template <class R>
    void method(const char* name, R (T::*fn)()) {
        table_.methods.push_back({name, false, Value::Kind::None,
            [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); }});
    }
    template <class R, class P>
    void method(const char* name, R (T::*fn)(P)) {
        // The converted argument is a temporary that lasts until the call returns; a method taking
        // a reference must copy what it wants to keep.
        table_.methods.push_back({name, true, bindDetail::kindOf<P>(),
            [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(bindDetail::convert<P>(v)); }});
    }

    void routine(const char* name, Routine (T::*fn)()) {
        table_.routines.push_back({name, false, Value::Kind::None,
            [fn](Component& c, const Value&) { return (static_cast<T&>(c).*fn)(); }});
    }
    // A routine that runs on after fn has returned needs its parameter by value, as the converted
    // argument does not outlive that call.
    template <class P>
    void routine(const char* name, Routine (T::*fn)(P)) {
        table_.routines.push_back({name, true, bindDetail::kindOf<P>(),
            [fn](Component& c, const Value& v) { return (static_cast<T&>(c).*fn)(bindDetail::convert<P>(v)); }});
    }

private:
    BindTable& table_;
};
