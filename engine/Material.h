#pragma once
#include <map>
#include <set>
#include <string>

#include "engine/Asset.h"
#include "engine/Math.h"

class Texture;

// Shader settings by property name. Copyable, so a renderer can make its own instance.
// Whole-number properties share the float slots, as a shader keeps one number per name.
class Material : public Asset {
public:
    static constexpr const char* kind = "material";
    explicit Material(std::string name_) : Asset(std::move(name_)) {}
    void load(const nlohmann::json& record) override;
    void link(Assets& assets) override;

    Color color() const { return colour_; }
    void setColor(Color c) { colour_ = c; }

    float getFloat(const std::string& property) const;  // 0 when never set
    void setFloat(const std::string& property, float v) { floats_[property] = v; }
    int getInt(const std::string& property) const { return int(getFloat(property)); }
    void setInt(const std::string& property, int v) { setFloat(property, float(v)); }

    Texture* texture(const std::string& property) const;  // null when never set
    void setTexture(const std::string& property, Texture* texture) { textures_[property] = texture; }

    void enableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void disableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool isKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }

    int renderQueue = 2000;  // opaque geometry
    // Repeats of the main texture per unit of length over a part, so that grain keeps its size
    // on large and small parts; 0: the texture spans each face once.
    float tiling = 0;

    // How the surface takes the light, each 0 to 1: smooth surfaces show small bright highlights,
    // metallic ones tint them with their colour. The record's "family" (wood, brass, steel,
    // enamel, glass, stone, lacquer) gives both unless the record sets them.
    float smoothness() const { return smoothness_; }
    float metallic() const { return metallic_; }

private:
    Color colour_ = Color::white();
    float smoothness_ = 0.3f, metallic_ = 0;
    std::map<std::string, float> floats_;
    std::map<std::string, Texture*> textures_;
    std::map<std::string, std::string> textureNames_;  // by property, from the record
    std::set<std::string> keywords_;
};
