/*
 * Fills a material from its JSON record in two steps. Loading reads the colour, surface values,
 * float slots and keywords, but keeps textures as names only. Linking then asks the asset store
 * for each named texture and files the pointer under the same property, so it must run after
 * loading; until then a lookup of a texture known only by name returns null.
 */
#include "engine/Material.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/AssetRecord.h"
#include "engine/Texture.h"

namespace {
struct Family {
    const char* name;
    float smoothness, metallic;
};
// Defaults by surface family, as name, smoothness, metallic. Only the metals have metallic 1.
const Family families[] = {
    {"wood", 0.3f, 0},   {"brass", 0.7f, 1},   {"steel", 0.6f, 1},    {"enamel", 0.75f, 0},
    {"glass", 0.9f, 0},  {"stone", 0.15f, 0},  {"lacquer", 0.8f, 0},
};
const Family plain{"", 0.3f, 0};  // painted wood or card, as most parts are
}  // namespace

// {"colour": [r, g, b, a], "family": "brass", "smoothness": 0.7, "metallic": 1,
//  "floats": {"_Glossiness": 0.5}, "keywords": ["_EMISSION"], "renderQueue": 2000,
//  "textures": {"_MainTex": "wood"}, "tiling": 2}. Textures are named here and found on linking.
void Material::load(const nlohmann::json& record) {
    colour_ = assetRecord::colour(record, "colour", Color::white());
    renderQueue = assetRecord::whole(record, "renderQueue", 2000, 0, 5000);
    std::string family = assetRecord::text(record, "family");
    // A plain linear search; the end pointer stands for no match and must be replaced before f is
    // read.
    const Family* f = std::find_if(std::begin(families), std::end(families),
                                   [&](const Family& k) { return family == k.name; });
    if (f == std::end(families)) {
        // An empty name takes the plain values silently; only an unknown name is reported.
        if (!family.empty()) assetRecord::problem("family", "\"" + family + "\" is not a family; plain used");
        f = &plain;
    }
    // The family only supplies the fallback: brass with a smoothness of 0.4 in the record keeps
    // 0.4 and still gets metallic 1.
    smoothness_ = assetRecord::number(record, "smoothness", f->smoothness, 0, 1);
    metallic_ = assetRecord::number(record, "metallic", f->metallic, 0, 1);
    tiling = assetRecord::number(record, "tiling", 0, 0, 1000);
    // Cleared first so that loading again drops names the new record no longer has.
    textureNames_.clear();
    if (const nlohmann::json* t = assetRecord::member(record, "textures"); t && t->is_object()) {
        for (auto& [property, name] : t->items()) {
            if (name.is_string()) textureNames_[property] = name.get<std::string>();
            else assetRecord::problem("textures", "expected texture names");
        }
    }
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

void Material::link(Assets& assets) {
    // Overwrites a texture set by hand under the same property; other properties keep theirs.
    for (auto& [property, name] : textureNames_) textures_[property] = assets.get<Texture>(name);
}

float Material::getFloat(const std::string& property) const {
    // A find, because indexing the map would add an entry and cannot be done on a const map.
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

Texture* Material::texture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}
