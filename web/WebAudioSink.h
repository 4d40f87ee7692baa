#pragma once
#include <span>

#include "engine/AudioSink.h"

class World;

// The browser's sound: each frame's mixed stereo goes to the page's Web Audio player (in
// index.html), which browsers start only on the first touch or click.
class WebAudioSink : public AudioSink {
public:
    explicit WebAudioSink(World& world);
    ~WebAudioSink() override;
    WebAudioSink(const WebAudioSink&) = delete;
    WebAudioSink& operator=(const WebAudioSink&) = delete;

    void write(std::span<const float> samples) override;

private:
    World& world_;
};
