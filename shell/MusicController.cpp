/*
 * Swaps and fades the clip of the AudioSource on its own object. ChangeMusic() only sets the clip,
 * and a fade in then plays it, so a change of music calls them in that order.
 */
#include "shell/MusicController.h"

#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/World.h"

void MusicController::bind(Binder<MusicController>& b) {
    b.field("StageMusic", &MusicController::StageMusic);
    b.method("ChangeMusic", &MusicController::ChangeMusic);
    b.method("MusicFadeControl", &MusicController::MusicFadeControl);
    b.routine("FadeMusic", &MusicController::FadeMusic);
}

AudioSource* MusicController::source() const { return object().get<AudioSource>(); }

void MusicController::ChangeMusic(int musId) {
    if (musId < 0 || musId >= int(StageMusic.size())) return;
    if (AudioSource* s = source()) s->clip = StageMusic[musId];
}

void MusicController::MusicFadeControl(bool fade) { startRoutine(FadeMusic(fade)); }

Routine MusicController::FadeMusic(bool fadeAway) {
    // Each fade takes a new number and compares it after every wait, before touching the source.
    // If fade 1 is running and fade 2 starts, fade 1 finds 1 != 2 on its next frame and ends.
    int generation = ++fadeGeneration;
    auto superseded = [this, generation] { return generation != fadeGeneration; };
    AudioSource* s = source();
    if (!s) co_return;
    if (fadeAway) {
        world().log().write("volumeDown");
        // Starts from the full music volume, whatever the source was playing at.
        float v = musicVolume;
        s->volume = v;
        for (;;) {
            co_await nextFrame();
            if (superseded()) co_return;
            v -= world().deltaTime() / 10;
            if (v < 0) break;
            s->volume = v;
        }
        s->stop();
        s->volume = 0;
    } else {
        s->play();
        float v = 0;
        s->volume = v;
        for (;;) {
            co_await nextFrame();
            if (superseded()) co_return;
            v += world().deltaTime();
            if (v > musicVolume) break;
            s->volume = v;
        }
        s->volume = musicVolume;
    }
}
