#pragma once
#include <string>

#include "engine/Asset.h"
#include "engine/Math.h"

// An image by name: its size in pixels, and where its pixels come from when drawn.
class Texture : public Asset {
public:
    static constexpr const char* kind = "texture";
    explicit Texture(std::string name_) : Asset(std::move(name_)) {}
    void load(const nlohmann::json& record) override;

    int width = 0;
    int height = 0;
    std::string file;   // a PNG under the data folder
    std::string paint;  // a drawing description (the record's "paint" as JSON text)
    Color colour{0.36f, 0.42f, 0.5f, 1};  // of the flat placeholder when there is no picture
};
