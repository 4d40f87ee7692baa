#pragma once
#include "engine/MeshRenderer.h"
#include "localization/MultiLangSwitch.h"
#include "localization/SwitchTexture.h"

namespace Varnel {

// The texture of the renderer's shared material, by language: every user of the material
// changes with it. At its start it shows the Chinese texture until the next language change.
class MultiLangMaterial : public MultiLangSwitch<SwitchTexture> {
public:
    Ref<MeshRenderer> _source;
    bool setEmission = true;

    virtual void Refresh(Texture* texture);
    void start() override;

    static void bind(Binder<MultiLangMaterial>& b) {
        b.template field<std::vector<SwitchTexture>>("translations", &MultiLangMaterial::translations);
        b.field("setEmission", &MultiLangMaterial::setEmission);
    }

protected:
    void refreshWith(const SwitchTexture* entry) override { Refresh(entry ? entry->texture : nullptr); }
};

}  // namespace Varnel
