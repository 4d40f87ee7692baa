/*
 * Puts the texture chosen by language into the shared material; without a renderer or material
 * nothing happens.
 */
#include "localization/MultiLangMaterial.h"

#include "engine/Material.h"

namespace Varnel {

void MultiLangMaterial::Refresh(Texture* texture) {
    MeshRenderer* renderer = target(_source);
    Material* material = renderer ? renderer->sharedMaterial() : nullptr;
    if (!material) return;
    // A null texture, passed when no entry matches, is set too.
    material->setTexture("_MainTex", texture);
    if (setEmission) material->setTexture("_EmissionMap", texture);
}

void MultiLangMaterial::start() { setCurrentLanguage(Language::Chinese); }

}  // namespace Varnel
