/*
 * Pairs a language with an audio clip and reads the pair from scene data. The "clip" key may be
 * missing, and a fresh entry then has a null clip.
 */
#pragma once
#include "engine/AudioClip.h"
#include "localization/SwitchCodec.h"

namespace Varnel {

struct SwitchAudio {
    Language lang = Language::English;
    AudioClip* clip = nullptr;
};

}  // namespace Varnel

template <>
struct FieldCodec<Varnel::SwitchAudio> {
    static std::string read(const nlohmann::json& j, Varnel::SwitchAudio& out, LoadContext& ctx) {
        return Varnel::readSwitch(j, out, &Varnel::SwitchAudio::clip, "clip", ctx);
    }
    static std::string show(const Varnel::SwitchAudio& v) { return Varnel::showSwitch(v, &Varnel::SwitchAudio::clip); }
};
