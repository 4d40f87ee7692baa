#pragma once
#include "engine/Asset.h"

// An image by name; headless, its size in pixels is all there is of it.
class Texture : public Asset {
public:
    static constexpr const char* kind = "texture";
    explicit Texture(std::string name_) : Asset(std::move(name_)) {}
    void load(const nlohmann::json& record) override;

    int width = 0;
    int height = 0;
};
