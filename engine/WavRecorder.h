#pragma once
#include <cstdio>
#include <string>

#include "engine/AudioSink.h"

// Writes what the mixer played as a 16-bit mono WAV file, sample by sample as it comes; the
// header's sizes are filled in when the recorder closes.
class WavRecorder : public AudioSink {
public:
    explicit WavRecorder(const std::string& path);
    ~WavRecorder() override;
    WavRecorder(const WavRecorder&) = delete;
    WavRecorder& operator=(const WavRecorder&) = delete;

    bool ok() const { return file_ != nullptr; }  // false when the file could not be opened
    void write(std::span<const float> samples) override;
    void close();

private:
    void header();
    std::FILE* file_ = nullptr;
    unsigned long samples_ = 0;
};
