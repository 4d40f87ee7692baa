#pragma once
#include "engine/VideoPlayer.h"
#include "localization/MultiLangSwitch.h"
#include "localization/SwitchVideo.h"

namespace Varnel {

// The video of the player on the same object, by language: its clip, or its link when the
// entry has no clip. Without an entry for the language the player is left as it is.
class MultiLangVideo : public MultiLangSwitch<SwitchVideo> {
public:
    Ref<VideoPlayer> _source;

    virtual void Refresh(const SwitchVideo& video);

    static void bind(Binder<MultiLangVideo>& b) {
        b.template field<std::vector<SwitchVideo>>("translations", &MultiLangVideo::translations);
    }

protected:
    void refreshWith(const SwitchVideo* entry) override {
        if (entry) Refresh(*entry);
    }
};

}  // namespace Varnel
