/*
 * Gives a Value and its kind as readable text. describe switches on the kind before calling an
 * accessor, so each one meets the alternative it expects.
 */
#include "engine/Value.h"

#include "engine/FieldCodec.h"
#include "engine/Object.h"

const char* Value::kindName(Kind k) {
    switch (k) {
        case Kind::None: return "none";
        case Kind::Bool: return "bool";
        case Kind::Int: return "int";
        case Kind::Float: return "float";
        case Kind::String: return "string";
        case Kind::Object: return "object";
    }
    return "?";
}

std::string Value::describe() const {
    switch (kind()) {
        case Kind::None: return "none";
        case Kind::Bool: return asBool() ? "true" : "false";
        case Kind::Int: return std::to_string(asInt());
        case Kind::Float: return showFloat(asFloat());
        case Kind::String: return asString();
        // An object reference can resolve to null, so it is tested before its name is read.
        case Kind::Object: return asObject() ? asObject()->name() : "null";
    }
    return "";
}
