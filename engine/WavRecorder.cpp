/*
 * Writes float samples to a 16-bit stereo WAV file. The constructor writes a header before any
 * samples, write appends to it, and close rewrites the header with the final size. The first error
 * is kept, stops later output and is returned by close.
 */
#include "engine/WavRecorder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/Mixer.h"

namespace {

// Shifts put the low byte first, as WAV requires, whatever the machine's byte order.
std::array<unsigned char, 2> bytes16(std::uint16_t v) { return {std::uint8_t(v), std::uint8_t(v >> 8)}; }

std::array<unsigned char, 4> bytes32(std::uint32_t v) {
    return {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
}

}  // namespace

WavRecorder::WavRecorder(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "wb")) {
    if (file_) header();
    else error_ = "cannot write " + path_ + ": " + std::strerror(errno);
}

WavRecorder::~WavRecorder() { close(); }

void WavRecorder::put(const void* bytes, std::size_t count) {
    if (error_.empty() && std::fwrite(bytes, 1, count, file_) != count)
        error_ = "cannot write " + path_ + ": " + std::strerror(errno);
}

void WavRecorder::header() {
    // Two bytes a sample, capped so that 36 + bytes still fits the 32-bit size field.
    std::uint32_t bytes = std::uint32_t(std::min<unsigned long>(samples_ * 2, 0xffffffffUL - 36));
    auto put16 = [this](std::uint16_t v) { put(bytes16(v).data(), 2); };
    auto put32 = [this](std::uint32_t v) { put(bytes32(v).data(), 4); };
    put("RIFF", 4);
    put32(36 + bytes);
    put("WAVEfmt ", 8);
    put32(16);
    put16(1);  // PCM
    put16(2);  // stereo
    put32(Mixer::rate);
    put32(Mixer::rate * 4);  // bytes a second
    put16(4);                // bytes a frame
    put16(16);
    put("data", 4);
    put32(bytes);
}

void WavRecorder::write(std::span<const float> samples) {
    if (!file_) return;
    // Clamping first keeps loud samples from wrapping round: 1.5 becomes 32767.
    for (float v : samples) put(bytes16(std::uint16_t(std::int16_t(std::lround(std::clamp(v, -1.f, 1.f) * 32767)))).data(), 2);
    samples_ += samples.size();
}

std::string WavRecorder::close() {
    if (!file_) return error_;
    // The samples still buffered go out first: a full disk shows in the flush.
    if (std::fflush(file_) != 0 && error_.empty()) error_ = "cannot write " + path_ + ": " + std::strerror(errno);
    // The header has a fixed length, so rewriting it leaves the samples untouched.
    std::fseek(file_, 0, SEEK_SET);
    header();
    if (std::fclose(file_) != 0 && error_.empty()) error_ = "cannot write " + path_ + ": " + std::strerror(errno);
    // Lets the destructor call close again harmlessly.
    file_ = nullptr;
    return error_;
}
