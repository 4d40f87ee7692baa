#pragma once
#include "engine/Asset.h"
#include "engine/Math.h"

// Geometry by name; headless, only its local bounds are kept.
class Mesh : public Asset {
public:
    static constexpr const char* kind = "mesh";
    explicit Mesh(std::string name_) : Asset(std::move(name_)) {}
    void load(const nlohmann::json& record) override;

    Vec3 boundsCenter;
    Vec3 boundsSize = Vec3::one();
};
