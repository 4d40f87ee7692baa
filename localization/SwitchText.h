/*
 * Pairs a language with a text and reads the pair from scene data. Without the "text" key a fresh
 * entry counts as an empty translation.
 */
#pragma once
#include <string>

#include "localization/SwitchCodec.h"

namespace Varnel {

struct SwitchText {
    Language lang = Language::English;
    std::string text;
};

}  // namespace Varnel

template <>
struct FieldCodec<Varnel::SwitchText> {
    static std::string read(const nlohmann::json& j, Varnel::SwitchText& out, LoadContext& ctx) {
        return Varnel::readSwitch(j, out, &Varnel::SwitchText::text, "text", ctx);
    }
    static std::string show(const Varnel::SwitchText& v) { return Varnel::showSwitch(v, &Varnel::SwitchText::text); }
};
