#include "engine/WavRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/AudioClip.h"

namespace {

void put16(std::FILE* f, std::uint16_t v) {
    unsigned char b[2] = {std::uint8_t(v), std::uint8_t(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

void put32(std::FILE* f, std::uint32_t v) {
    unsigned char b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
    std::fwrite(b, 1, 4, f);
}

}  // namespace

WavRecorder::WavRecorder(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {
    if (file_) header();
}

WavRecorder::~WavRecorder() { close(); }

void WavRecorder::header() {
    std::uint32_t bytes = std::uint32_t(std::min<unsigned long>(samples_ * 2, 0xffffffffUL - 36));
    std::fwrite("RIFF", 1, 4, file_);
    put32(file_, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, file_);
    put32(file_, 16);
    put16(file_, 1);  // PCM
    put16(file_, 1);  // mono
    put32(file_, AudioClip::sampleRate);
    put32(file_, AudioClip::sampleRate * 2);
    put16(file_, 2);
    put16(file_, 16);
    std::fwrite("data", 1, 4, file_);
    put32(file_, bytes);
}

void WavRecorder::write(std::span<const float> samples) {
    if (!file_) return;
    for (float v : samples) put16(file_, std::uint16_t(std::int16_t(std::lround(std::clamp(v, -1.f, 1.f) * 32767))));
    samples_ += samples.size();
}

void WavRecorder::close() {
    if (!file_) return;
    std::fseek(file_, 0, SEEK_SET);
    header();
    std::fclose(file_);
    file_ = nullptr;
}
