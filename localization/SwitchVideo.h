/*
 * Holds one language's video and its codec. The shared reader handles the language and clip, and
 * the link is read here because that reader takes a single value.
 */
#pragma once
#include <string>

#include "engine/VideoClip.h"
#include "localization/SwitchCodec.h"

namespace Varnel {

// A video by language: a clip, or a link played when there is no clip.
struct SwitchVideo {
    Language lang = Language::English;
    VideoClip* clip = nullptr;
    std::string url;

    SwitchVideo() = default;
    SwitchVideo(Language lang_, VideoClip* clip_) : lang(lang_), clip(clip_) {}
};

}  // namespace Varnel

template <>
struct FieldCodec<Varnel::SwitchVideo> {
    static std::string read(const nlohmann::json& j, Varnel::SwitchVideo& out, LoadContext& ctx) {
        std::string err = Varnel::readSwitch(j, out, &Varnel::SwitchVideo::clip, "clip", ctx);
        if (!err.empty()) return err;
        // Reached only when language and clip were read without error. Both keys are optional, and
        // an entry may keep a clip and a link together.
        if (const nlohmann::json* url = jsonAccess::member(j, "url")) return FieldCodec<std::string>::read(*url, out.url, ctx);
        return "";
    }
    static std::string show(const Varnel::SwitchVideo& v) {
        return Varnel::showSwitch(v, &Varnel::SwitchVideo::clip) + (v.url.empty() ? "" : " " + v.url);
    }
};
