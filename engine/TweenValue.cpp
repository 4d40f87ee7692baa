/*
 * Reads a tween argument as one concrete kind, whether it is held directly or inside a Value. Each
 * reader tries the direct alternative first, then unwraps a Value of the right kind, and leaves
 * out untouched when it returns false, so a caller keeps its default. toValue goes the other way
 * and packs the argument for a call.
 */
#include "engine/TweenValue.h"

bool TweenValue::number(float& out) const {
    if (auto* f = as<float>()) out = *f;
    else if (auto* i = as<int>()) out = float(*i);
    else if (auto* v = as<Value>(); v && (v->kind() == Value::Kind::Float || v->kind() == Value::Kind::Int))
        out = v->asFloat();
    else return false;
    return true;
}

bool TweenValue::integer(int& out) const {
    // A float is refused, not truncated: 2.0 is no index for an ease or loop type.
    if (auto* i = as<int>()) out = *i;
    else if (auto* v = as<Value>(); v && v->kind() == Value::Kind::Int) out = v->asInt();
    else return false;
    return true;
}

bool TweenValue::flag(bool& out) const {
    if (auto* b = as<bool>()) out = *b;
    else if (auto* v = as<Value>(); v && v->kind() == Value::Kind::Bool) out = v->asBool();
    else return false;
    return true;
}

bool TweenValue::text(std::string& out) const {
    if (auto* s = as<std::string>()) out = *s;
    else if (auto* v = as<Value>(); v && v->kind() == Value::Kind::String) out = v->asString();
    else return false;
    return true;
}

bool TweenValue::object(ObjectRef& out) const {
    if (auto* o = as<ObjectRef>()) out = *o;
    else if (auto* v = as<Value>(); v && v->kind() == Value::Kind::Object) out = ObjectRef(v->asObject());
    else return false;
    return true;
}

Value TweenValue::toValue() const {
    if (auto* v = as<Value>()) return *v;
    if (auto* b = as<bool>()) return Value(*b);
    if (auto* i = as<int>()) return Value(*i);
    if (auto* f = as<float>()) return Value(*f);
    if (auto* s = as<std::string>()) return Value(*s);
    if (auto* o = as<ObjectRef>()) return Value(*o);
    // Vectors, eases, loop types and point lists have no Value kind and end here.
    return Value();
}
