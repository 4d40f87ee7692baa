#pragma once
#include "engine/Asset.h"

// A sound by name; headless, its length decides how long a source plays it.
class AudioClip : public Asset {
public:
    static constexpr const char* kind = "audio";
    explicit AudioClip(std::string name_) : Asset(std::move(name_)) {}
    void load(const nlohmann::json& record) override;

    float length = 1;  // seconds
};
