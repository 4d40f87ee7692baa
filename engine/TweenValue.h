#pragma once
#include <string>
#include <variant>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Value.h"

// Ease curves of a tween. A description may give one by name ("easeInOutQuad") or by value;
// a plain int is read as the position in this list.
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
};

enum class LoopType { None, Loop, PingPong };

// One value of a tween description: a number, flag, text, vector, object, call argument,
// ease, loop type or list of path points.
class TweenValue {
public:
    TweenValue(bool v) : data_(v) {}                             // NOLINT
    TweenValue(int v) : data_(v) {}                              // NOLINT
    TweenValue(float v) : data_(v) {}                            // NOLINT
    TweenValue(double v) : data_(float(v)) {}                    // NOLINT
    TweenValue(const char* v) : data_(std::string(v)) {}         // NOLINT
    TweenValue(std::string v) : data_(std::move(v)) {}           // NOLINT
    TweenValue(Vec3 v) : data_(v) {}                             // NOLINT
    TweenValue(Object* v) : data_(ObjectRef(v)) {}               // NOLINT
    TweenValue(ObjectRef v) : data_(std::move(v)) {}             // NOLINT
    TweenValue(Value v) : data_(std::move(v)) {}                 // NOLINT
    TweenValue(Ease v) : data_(v) {}                             // NOLINT
    TweenValue(LoopType v) : data_(v) {}                         // NOLINT
    TweenValue(std::vector<Vec3> v) : data_(std::move(v)) {}     // NOLINT

    template <class T>
    const T* as() const { return std::get_if<T>(&data_); }

    // Each reads the value as that kind, also through a call argument; false if it is not one.
    bool number(float& out) const;  // int or float
    bool integer(int& out) const;
    bool flag(bool& out) const;
    bool text(std::string& out) const;
    bool object(ObjectRef& out) const;
    Value toValue() const;  // as a call argument; kinds a call cannot carry give none

private:
    std::variant<bool, int, float, std::string, Vec3, ObjectRef, Value, Ease, LoopType, std::vector<Vec3>> data_;
};

struct TweenArg {
    std::string key;  // matched without regard to case
    TweenValue value;
};
using TweenArgs = std::vector<TweenArg>;
