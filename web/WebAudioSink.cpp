/*
 * Opens the page's boxworkSound at the mixer's rate, then pushes it every block the world's audio
 * writes until destruction.
 */
#include "web/WebAudioSink.h"

#include <emscripten.h>

#include "engine/Audio.h"
#include "engine/Mixer.h"
#include "engine/World.h"

WebAudioSink::WebAudioSink(World& world) : world_(world) {
    EM_ASM({ boxworkSound.open($0); }, Mixer::rate);
    world_.audio().addSink(*this);
}

WebAudioSink::~WebAudioSink() { world_.audio().removeSink(*this); }

void WebAudioSink::write(std::span<const float> samples) {
    // HEAPF32 is indexed in floats, so byte address 4096 becomes 1024; subarray is a view into the
    // heap, not a copy.
    EM_ASM({ boxworkSound.push(HEAPF32.subarray($0 >> 2, ($0 >> 2) + $1)); }, samples.data(), int(samples.size()));
}
