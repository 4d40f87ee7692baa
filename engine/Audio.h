#pragma once
#include <vector>

#include "engine/Mixer.h"

class World;
class AudioSource;
class AudioSink;

// The listener: global volume and pause, the sources that can be heard, and where their
// sound goes. At the end of each frame the mixer renders the samples of the game time since
// the last frame and hands them to every sink; with no sink nothing is mixed.
class Audio {
public:
    explicit Audio(World& world) : world_(world), mixer_(*this) {}
    float volume() const { return volume_; }
    void setVolume(float v) { volume_ = v; }
    bool paused() const { return paused_; }
    void setPaused(bool p) { paused_ = p; }

    // Kept by the sources themselves while they are enabled on active objects.
    void addSource(AudioSource& source) { sources_.push_back(&source); }
    void removeSource(AudioSource& source) { std::erase(sources_, &source); }
    const std::vector<AudioSource*>& sources() const { return sources_; }

    void addSink(AudioSink& sink) { sinks_.push_back(&sink); }
    void removeSink(AudioSink& sink) { std::erase(sinks_, &sink); }
    const Mixer& mixer() const { return mixer_; }
    void endFrame();  // the world's

private:
    World& world_;
    float volume_ = 1;
    bool paused_ = false;
    std::vector<AudioSource*> sources_;
    std::vector<AudioSink*> sinks_;
    Mixer mixer_;
    long mixed_ = 0;             // samples handed to the sinks, from game time 0
    std::vector<float> buffer_;  // grows to the longest frame, then stays
};
