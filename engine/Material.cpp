#include "engine/Material.h"

#include <nlohmann/json.hpp>

#include "engine/AssetRecord.h"

// {"colour": [r, g, b, a], "floats": {"_Glossiness": 0.5}, "keywords": ["_EMISSION"], "renderQueue": 2000}.
// Textures are asset references, so they are set at run time, not read here.
void Material::load(const nlohmann::json& record) {
    colour_ = assetRecord::colour(record, "colour", Color::white());
    renderQueue = assetRecord::whole(record, "renderQueue", 2000, 0, 5000);
    floats_.clear();
    if (const nlohmann::json* f = assetRecord::member(record, "floats"); f && f->is_object())
        for (auto& [property, v] : f->items())
            floats_[property] = assetRecord::checked(v, "floats", 0, -1e6f, 1e6f);
    keywords_.clear();
    if (const nlohmann::json* k = assetRecord::member(record, "keywords"); k && k->is_array()) {
        for (const nlohmann::json& keyword : *k) {
            if (keyword.is_string()) keywords_.insert(keyword.get<std::string>());
            else assetRecord::problem("keywords", "expected texts");
        }
    }
}

float Material::getFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

Texture* Material::texture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}
