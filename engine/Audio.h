#pragma once

class World;

// The listener: global volume and pause.
class Audio {
public:
    explicit Audio(World& world) : world_(world) {}
    float volume() const { return volume_; }
    void setVolume(float v) { volume_ = v; }
    bool paused() const { return paused_; }
    void setPaused(bool p) { paused_ = p; }

private:
    World& world_;
    float volume_ = 1;
    bool paused_ = false;
};
