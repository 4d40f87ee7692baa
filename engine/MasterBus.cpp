#include "engine/MasterBus.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Mixer.h"

namespace {
// How fast the gain comes back after a peak: a time constant in seconds.
constexpr double kRelease = 0.025;
}  // namespace

MasterBus::MasterBus() {
    // Windowed sinc, each phase a point between the middle two of `taps` samples.
    constexpr int middle = taps / 2 - 1;
    reach_ = 0;
    for (int k = 0; k < 3; ++k) {
        double t = (k + 1) / 4.0, sum = 0, absSum = 0;
        for (int i = 0; i < taps; ++i) {
            double u = t + middle - i;
            double sinc = std::sin(std::numbers::pi * u) / (std::numbers::pi * u);
            double window = 0.5 + 0.5 * std::cos(std::numbers::pi * u / (taps / 2 + 0.5));
            phases_[k][i] = float(sinc * window);
            sum += phases_[k][i];
        }
        for (float& c : phases_[k]) {
            c = float(c / sum);
            absSum += std::abs(c);
        }
        reach_ = std::max(reach_, float(absSum));
    }
    reset();
}

void MasterBus::reset() {
    for (auto& channel : recent_) channel.fill(0);
    at_ = 0;
    lastSegment_ = 0;
    minima_.assign(lookahead + 1, {0, 1.f});
    minFront_ = minBack_ = 0;
    frame_ = 0;
    release_ = 1;
    gains_.assign(lookahead, 1.f);
    gainSum_ = lookahead;
    delay_.assign(2 * latency, 0.f);
    delayAt_ = 0;
}

float MasterBus::peakBefore(int newest) const {
    // recent_[c][(newest + 1 + i) % taps] is frame i of the window, oldest first; the segment
    // is between frames taps/2 - 1 and taps/2.
    constexpr int middle = taps / 2 - 1;
    float loudest = 0;
    for (const auto& channel : recent_)
        for (float v : channel) loudest = std::max(loudest, std::abs(v));
    float peak = 0;
    for (const auto& channel : recent_) {
        peak = std::max(peak, std::abs(channel[(newest + 1 + middle) % taps]));
        if (loudest * reach_ <= ceiling) continue;  // nothing between the samples can be over
        for (const auto& phase : phases_) {
            float v = 0;
            for (int i = 0; i < taps; ++i) v += phase[i] * channel[(newest + 1 + i) % taps];
            peak = std::max(peak, std::abs(v));
        }
    }
    return peak;
}

void MasterBus::process(std::span<float> stereo) {
    static const double fall = std::exp(-1 / (kRelease * Mixer::rate));
    const std::size_t queue = minima_.size();
    for (std::size_t f = 0; f + 1 < stereo.size(); f += 2) {
        float in[2] = {stereo[f] * gain, stereo[f + 1] * gain};
        at_ = (at_ + 1) % taps;
        recent_[0][at_] = in[0];
        recent_[1][at_] = in[1];
        // The gain the frame taps/2 back needs, from the peaks on either side of it.
        float segment = peakBefore(at_);
        float need = std::max(segment, lastSegment_);
        lastSegment_ = segment;
        float wanted = need > ceiling ? ceiling / need : 1.f;
        long p = frame_++;
        while (minBack_ > minFront_ && minima_[(minBack_ - 1) % queue].second >= wanted) --minBack_;
        minima_[minBack_++ % queue] = {p, wanted};
        while (minima_[minFront_ % queue].first <= p - lookahead) ++minFront_;
        release_ = std::min(double(minima_[minFront_ % queue].second), 1 - (1 - release_) * fall);
        int g = int(p % lookahead);
        gainSum_ += release_ - gains_[g];
        gains_[g] = float(release_);
        float applied = float(gainSum_ / lookahead);
        for (int c = 0; c < 2; ++c) {
            float out = delay_[delayAt_ + c];
            delay_[delayAt_ + c] = in[c];
            stereo[f + c] = out * applied;
        }
        delayAt_ = (delayAt_ + 2) % int(delay_.size());
    }
}
