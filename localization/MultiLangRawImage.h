#pragma once
#include "engine/UiRawImage.h"
#include "localization/MultiLangSwitch.h"
#include "localization/SwitchTexture.h"

namespace Varnel {

// The texture of the raw screen image of the same object, by language.
class MultiLangRawImage : public MultiLangSwitch<SwitchTexture> {
public:
    Ref<UiRawImage> _source;

    virtual void Refresh(Texture* texture) {
        if (UiRawImage* image = target(_source)) image->texture = texture;
    }

    static void bind(Binder<MultiLangRawImage>& b) {
        b.template field<std::vector<SwitchTexture>>("translations", &MultiLangRawImage::translations);
    }

protected:
    void refreshWith(const SwitchTexture* entry) override { Refresh(entry ? entry->texture : nullptr); }
};

}  // namespace Varnel
