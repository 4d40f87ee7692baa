#pragma once
#include <vector>

#include "engine/MasterBus.h"
#include "engine/Mixer.h"

class World;
class AudioSource;
class AudioSink;
class Transform;

// The listener: global volume and pause, the sources that can be heard, and where their
// sound goes. At the end of each frame the mixer renders the game time since the last frame,
// the master bus brings it to its loudness, and every sink is handed it; with no sink nothing
// is mixed.
class Audio {
public:
    explicit Audio(World& world) : world_(world), mixer_(*this) {}
    float volume() const { return volume_; }
    void setVolume(float v) { volume_ = v; }
    bool paused() const { return paused_; }
    void setPaused(bool p) { paused_ = p; }
    // Where spatial sources are heard from: the main camera, when there is one.
    const Transform* ear() const;

    // Kept by the sources themselves while they are enabled on active objects.
    void addSource(AudioSource& source) { sources_.push_back(&source); }
    void removeSource(AudioSource& source) { std::erase(sources_, &source); }
    const std::vector<AudioSource*>& sources() const { return sources_; }

    void addSink(AudioSink& sink) { sinks_.push_back(&sink); }
    void removeSink(AudioSink& sink) { std::erase(sinks_, &sink); }
    void endFrame();  // the world's

private:
    World& world_;
    float volume_ = 1;
    bool paused_ = false;
    std::vector<AudioSource*> sources_;
    std::vector<AudioSink*> sinks_;
    Mixer mixer_;
    MasterBus bus_;
    long mixed_ = 0;             // frames handed to the sinks, from game time 0
    std::vector<float> buffer_;  // grows to the longest frame, then stays
};
