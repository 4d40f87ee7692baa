#pragma once
#include "engine/AudioSource.h"
#include "localization/MultiLangSwitch.h"
#include "localization/SwitchAudio.h"

namespace Varnel {

// The clip of the audio source of the same object, by language; playback is not started.
class MultiLangAudio : public MultiLangSwitch<SwitchAudio> {
public:
    Ref<AudioSource> _source;

    virtual void Refresh(AudioClip* clip) {
        if (AudioSource* source = target(_source)) source->setClip(clip);
    }

    static void bind(Binder<MultiLangAudio>& b) {
        b.template field<std::vector<SwitchAudio>>("translations", &MultiLangAudio::translations);
    }

protected:
    void refreshWith(const SwitchAudio* entry) override { Refresh(entry ? entry->clip : nullptr); }
};

}  // namespace Varnel
