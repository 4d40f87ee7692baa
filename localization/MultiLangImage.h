#pragma once
#include "engine/UiImage.h"
#include "localization/MultiLangSwitch.h"
#include "localization/SwitchSprite.h"

namespace Varnel {

// The sprite of the screen image of the same object, by language.
class MultiLangImage : public MultiLangSwitch<SwitchSprite> {
public:
    Ref<UiImage> _source;

    virtual void Refresh(Sprite* sprite) {
        if (UiImage* image = target(_source)) image->sprite = sprite;
    }

    static void bind(Binder<MultiLangImage>& b) { b.template field<std::vector<SwitchSprite>>("translations", &MultiLangImage::translations); }

protected:
    void refreshWith(const SwitchSprite* entry) override { Refresh(entry ? entry->sprite : nullptr); }
};

}  // namespace Varnel
