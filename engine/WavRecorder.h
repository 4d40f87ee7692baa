#pragma once
#include <cstdio>
#include <string>

#include "engine/AudioSink.h"

// Writes what the mixer played as a 16-bit stereo WAV file, sample by sample as it comes; the
// header's sizes are filled in when the recorder closes. A failed write (a full disk) is kept
// and told by error() and close(), with the path.
class WavRecorder : public AudioSink {
public:
    explicit WavRecorder(const std::string& path);
    ~WavRecorder() override;
    WavRecorder(const WavRecorder&) = delete;
    WavRecorder& operator=(const WavRecorder&) = delete;

    const std::string& error() const { return error_; }  // "" while every write has gone through
    void write(std::span<const float> samples) override;
    std::string close();  // the first error, if any

private:
    void header();
    void put(const void* bytes, std::size_t count);
    std::string path_;
    std::string error_;
    std::FILE* file_ = nullptr;
    unsigned long samples_ = 0;
};
