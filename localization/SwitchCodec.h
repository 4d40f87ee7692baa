/*
 * Shared reading and printing for the per-language entry types. A member pointer tells the
 * templates which field holds the value, so each type's codec supplies just the field and its key.
 * An empty result means success, other results are the error.
 */
#pragma once
#include <string>

#include "engine/FieldCodec.h"
#include "localization/Language.h"

namespace Varnel {

// Reads a language entry of scene data: {"lang": "English", "<value>": ...}.
template <class R, class V>
std::string readSwitch(const nlohmann::json& j, R& out, V R::*value, const char* valueName, LoadContext& ctx) {
    if (!jsonAccess::isObject(j)) return std::string("an entry is {\"lang\": name, \"") + valueName + "\": ...}";
    const nlohmann::json* lang = jsonAccess::member(j, "lang");
    if (!lang) return "an entry needs \"lang\"";
    std::string err = FieldCodec<Language>::read(*lang, out.lang, ctx);
    if (!err.empty()) return err;
    // Optional: without this key the field keeps its value.
    if (const nlohmann::json* v = jsonAccess::member(j, valueName)) return FieldCodec<V>::read(*v, out.*value, ctx);
    return "";
}

template <class R, class V>
std::string showSwitch(const R& r, V R::*value) {
    return "{" + name(r.lang) + ": " + FieldCodec<V>::show(r.*value) + "}";
}

}  // namespace Varnel
