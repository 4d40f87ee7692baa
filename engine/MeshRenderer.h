#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"

// Draws the object's mesh with a list of materials; the component's enabled flag shows it.
// The shared materials are the data's own: a change to one is seen by every renderer using it.
// `material()` and `materials()` give this renderer its own copies, made on first access.
class MeshRenderer : public Component {
public:
    std::vector<Material*> sharedMaterials;
    bool castShadows = true;  // off for what things stand on: it takes shadows, casts none

    Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
    void setSharedMaterial(Material* m);

    Material* material();                 // this renderer's own first material; null without one
    std::vector<Material*> materials();   // this renderer's own copy of every material
    // The given materials become this renderer's own, used as they are without a copy.
    void setMaterial(Material* m);
    void setMaterials(const std::vector<Material*>& ms);

    static void bind(Binder<MeshRenderer>& b);

private:
    Material* own(std::size_t index);
    void markAssigned(Material* m);
    bool isOwn(const Material* m) const;

    std::vector<std::unique_ptr<Material>> instances_;
    std::vector<Material*> assigned_;
};
