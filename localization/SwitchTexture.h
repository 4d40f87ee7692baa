/*
 * Pairs a language with a texture and reads the pair from scene data. The "texture" key may be
 * missing, and a fresh entry then has a null texture.
 */
#pragma once
#include "engine/Texture.h"
#include "localization/SwitchCodec.h"

namespace Varnel {

struct SwitchTexture {
    Language lang = Language::English;
    Texture* texture = nullptr;
};

}  // namespace Varnel

template <>
struct FieldCodec<Varnel::SwitchTexture> {
    static std::string read(const nlohmann::json& j, Varnel::SwitchTexture& out, LoadContext& ctx) {
        return Varnel::readSwitch(j, out, &Varnel::SwitchTexture::texture, "texture", ctx);
    }
    static std::string show(const Varnel::SwitchTexture& v) {
        return Varnel::showSwitch(v, &Varnel::SwitchTexture::texture);
    }
};
