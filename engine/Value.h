/*
 * Holds one call argument as a tagged variant whose position is its kind. Callers test kind()
 * before using an accessor, since the accessors throw std::bad_variant_access on a kind they do
 * not take.
 */
#pragma once
#include <string>
#include <variant>

#include "engine/Handle.h"

// The argument of a call by name: none, bool, int, float, string or object.
class Value {
public:
    // The order must match the variant's alternatives, because kind() casts the index straight to
    // this enum.
    enum class Kind { None, Bool, Int, Float, String, Object };

    Value() = default;
    Value(bool v) : data_(v) {}                 // NOLINT
    Value(int v) : data_(v) {}                  // NOLINT
    Value(float v) : data_(v) {}                // NOLINT
    Value(double v) : data_(float(v)) {}        // NOLINT
    // Without this overload a string literal would convert to bool.
    Value(const char* v) : data_(std::string(v)) {}  // NOLINT
    Value(std::string v) : data_(std::move(v)) {}    // NOLINT
    Value(Object* v) : data_(ObjectRef(v)) {}        // NOLINT
    Value(ObjectRef v) : data_(std::move(v)) {}      // NOLINT

    Kind kind() const { return Kind(data_.index()); }
    bool isNone() const { return kind() == Kind::None; }
    bool asBool() const { return std::get<bool>(data_); }
    int asInt() const { return std::get<int>(data_); }
    // Also takes an int, so numeric callers need not tell the two apart.
    float asFloat() const { return kind() == Kind::Int ? float(std::get<int>(data_)) : std::get<float>(data_); }
    const std::string& asString() const { return std::get<std::string>(data_); }
    Object* asObject() const { return std::get<ObjectRef>(data_).get(); }
    std::string describe() const;
    static const char* kindName(Kind k);

private:
    std::variant<std::monostate, bool, int, float, std::string, ObjectRef> data_;
};
