#pragma once
#include <vector>

#include "engine/Component.h"

#include "engine/AudioClip.h"
class AudioSource;

// The background music on the loader: one clip per stage and the menu, with its fades.
class MusicController : public Component {
public:
    static constexpr float musicVolume = 0.12f;

    std::vector<AudioClip*> StageMusic;  // 0 the menu, 1..4 the stages

    // Makes the clip current without starting it; an index outside the list changes nothing.
    void ChangeMusic(int musId);
    void MusicFadeControl(bool fade);
    // Out (true) stops the music after 1.2 s; in (false) restarts the clip and rises in 0.12 s.
    // The newest fade wins: an older one stops where it is, touching nothing.
    Routine FadeMusic(bool fadeAway);

    static void bind(Binder<MusicController>& b);

private:
    AudioSource* source() const;
    int fadeGeneration = 0;
};
