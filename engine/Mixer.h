#pragma once
#include <span>
#include <vector>

#include "engine/AudioClip.h"

class Audio;
class AudioSource;
class Transform;

// Renders what the listener hears from the engine's state: every playing source on an active
// object, with its clip, volume, pitch and loop, times the global volume; silence while the
// listener is paused. In stereo: a spatial source is placed by where it stands before the main
// camera (a constant-power pan and a gentle fall-off with distance); the others sound in the
// middle. It keeps what it played, so that nothing steps: a change of volume, place, pause or
// global volume ramps over a few milliseconds, and a sound that stops, restarts or loses its
// source fades out over a few more. The same state and frames give the same samples.
class Mixer {
public:
    static constexpr int rate = 48000;  // frames a second; a frame is a left and a right sample

    explicit Mixer(const Audio& listener) : listener_(listener) {}
    // Frames first, first + 1, ... of game time (frame n is at n / rate seconds) into `stereo`,
    // left and right interleaved, summed without a limit. A call that goes on where the last
    // one ended goes on with its sounds; any other starts afresh from the sources as they are.
    void mix(long first, std::span<float> stereo);

private:
    // A gain that moves to a new aim in a straight line over a number of frames.
    struct Ramp {
        float now = 0, to = 0, step = 0;
        int left = 0;  // frames until `to`
        void aim(float target, int frames);
        void set(float target) { now = to = target, left = 0; }
        float next();
    };
    // A play of a source's clip as it is being heard.
    struct Voice {
        const AudioSource* source = nullptr;  // none once it is fading out
        const AudioClip* clip = nullptr;
        unsigned play = 0;  // which play of the source
        double startTime = 0;
        AudioClip::Take take;
        double position = 0;  // in the clip's samples
        double step = 1;      // clip samples a frame
        bool loop = false;
        bool over = false;  // a one-shot that has played to its end
        Ramp left, right;
    };
    // Adds the voice's next frames; false once its sound has ended.
    static bool render(Voice& voice, std::span<float> stereo);
    // The left and right gains of a source in its place.
    static void place(const AudioSource& source, const Transform* ear, float& left, float& right);

    const Audio& listener_;
    long next_ = -1;              // the frame after the last call's
    std::vector<Voice> voices_;   // the heard sources' plays, in the listener's order
    std::vector<Voice> fading_;   // sounds on their way out
    std::vector<Voice> heard_;    // the next block's voices, while they are sorted out
};
