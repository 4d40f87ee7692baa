/*
 * Keeps a renderer's list of materials and decides when one is copied. Reading through material()
 * or materials() swaps a slot's shared material for a private copy, while materials given to the
 * setters are recorded as owned and used as they are. isOwn looks in both records, so an owned
 * material is not copied again.
 */
#include "engine/MeshRenderer.h"

#include <algorithm>

void MeshRenderer::bind(Binder<MeshRenderer>& b) {
    b.field("sharedMaterials", &MeshRenderer::sharedMaterials);
    b.field("castShadows", &MeshRenderer::castShadows);
}

void MeshRenderer::setSharedMaterial(Material* m) {
    if (sharedMaterials.empty()) sharedMaterials.push_back(m);
    else sharedMaterials[0] = m;
}

Material* MeshRenderer::material() { return sharedMaterials.empty() ? nullptr : own(0); }

std::vector<Material*> MeshRenderer::materials() {
    for (std::size_t i = 0; i < sharedMaterials.size(); ++i) own(i);
    return sharedMaterials;
}

void MeshRenderer::setMaterial(Material* m) {
    setSharedMaterial(m);
    markAssigned(m);
}

void MeshRenderer::setMaterials(const std::vector<Material*>& ms) {
    sharedMaterials = ms;
    for (Material* m : ms) markAssigned(m);
}

// Once each: game code may assign the same material every frame.
void MeshRenderer::markAssigned(Material* m) {
    if (m && !isOwn(m)) assigned_.push_back(m);
}

Material* MeshRenderer::own(std::size_t index) {
    // A reference to the entry itself, so the assignment below replaces the material in the list.
    Material*& slot = sharedMaterials[index];
    if (!slot || isOwn(slot)) return slot;
    auto copy = std::make_unique<Material>(*slot);
    copy->name += " (Instance)";
    slot = copy.get();
    instances_.push_back(std::move(copy));
    return slot;
}

bool MeshRenderer::isOwn(const Material* m) const {
    if (std::find(assigned_.begin(), assigned_.end(), m) != assigned_.end()) return true;
    return std::any_of(instances_.begin(), instances_.end(), [m](const auto& i) { return i.get() == m; });
}
