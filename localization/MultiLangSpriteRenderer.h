#pragma once
#include "engine/SpriteRenderer.h"
#include "localization/MultiLangSwitch.h"
#include "localization/SwitchSprite.h"

namespace Varnel {

// The sprite of the sprite renderer of the same object, by language.
class MultiLangSpriteRenderer : public MultiLangSwitch<SwitchSprite> {
public:
    Ref<SpriteRenderer> _source;

    virtual void Refresh(Sprite* sprite) {
        if (SpriteRenderer* renderer = target(_source)) renderer->sprite = sprite;
    }

    static void bind(Binder<MultiLangSpriteRenderer>& b) {
        b.template field<std::vector<SwitchSprite>>("translations", &MultiLangSpriteRenderer::translations);
    }

protected:
    void refreshWith(const SwitchSprite* entry) override { Refresh(entry ? entry->sprite : nullptr); }
};

}  // namespace Varnel
