#pragma once
#include "engine/Asset.h"

// A video by name; headless, the name is all a player needs.
class VideoClip : public Asset {
public:
    static constexpr const char* kind = "video";
    explicit VideoClip(std::string name_) : Asset(std::move(name_)) {}
};
