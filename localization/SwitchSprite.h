/*
 * Pairs a language with a sprite and reads the pair from scene data. The "sprite" key may be
 * missing, and a fresh entry then has a null sprite.
 */
#pragma once
#include "engine/Sprite.h"
#include "localization/SwitchCodec.h"

namespace Varnel {

struct SwitchSprite {
    Language lang = Language::English;
    Sprite* sprite = nullptr;
};

}  // namespace Varnel

template <>
struct FieldCodec<Varnel::SwitchSprite> {
    static std::string read(const nlohmann::json& j, Varnel::SwitchSprite& out, LoadContext& ctx) {
        return Varnel::readSwitch(j, out, &Varnel::SwitchSprite::sprite, "sprite", ctx);
    }
    static std::string show(const Varnel::SwitchSprite& v) { return Varnel::showSwitch(v, &Varnel::SwitchSprite::sprite); }
};
