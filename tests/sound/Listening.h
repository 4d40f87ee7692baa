// What a sound engineer would measure of the game's sound, as it is played, without keeping
// it: the integrated loudness (EBU R128: K-weighted, gated, over 400 ms blocks every 100 ms),
// the true peak (four times oversampled), the clicks (a jump from one sample to the next far
// above the jumps around it) and the longest silence.
#pragma once
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "engine/AudioSink.h"
#include "engine/Mixer.h"

class Listening : public AudioSink {
public:
    Listening() {
        // Blackman-windowed sinc, 32 taps a phase: longer than a limiter can afford.
        for (int k = 0; k < kPhases; ++k)
            for (int i = 0; i < 2 * kHalf; ++i) {
                double u = double(k) / kPhases + (kHalf - 1) - i;
                double sinc = u == 0 ? 1 : std::sin(std::numbers::pi * u) / (std::numbers::pi * u);
                double x = std::numbers::pi * u / (kHalf + 1);
                filter_[k][i] = sinc * (0.42 + 0.5 * std::cos(x) + 0.08 * std::cos(2 * x));
            }
        for (int c = 0; c < 2; ++c) {
            shelf_[c] = {1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
            highPass_[c] = {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
        }
    }

    void write(std::span<const float> samples) override {
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            frames_.push_back(samples[i]);
            frames_.push_back(samples[i + 1]);
            loudness(samples[i], samples[i + 1]);
            silence(samples[i], samples[i + 1]);
        }
        // Peaks and clicks need a little of what comes after: measure up to kContext frames back.
        std::size_t have = frames_.size() / 2;
        for (; measured_ + kContext < have; ++measured_) peaksAndClicks(measured_);
        if (measured_ > 4 * kContext) {
            std::size_t drop = measured_ - kContext;
            frames_.erase(frames_.begin(), frames_.begin() + long(2 * drop));
            measured_ -= drop;
            dropped_ += drop;
        }
    }

    double integratedLufs() const {
        std::vector<double> blocks;  // mean square of each 400 ms block
        for (std::size_t b = 0; b + 4 <= tenths_.size(); ++b)
            blocks.push_back((tenths_[b] + tenths_[b + 1] + tenths_[b + 2] + tenths_[b + 3]) / (4.0 * kTenth));
        auto lufs = [](double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); };
        auto gatedMean = [&](double gate) {
            double sum = 0;
            int count = 0;
            for (double b : blocks)
                if (b > 0 && lufs(b) > gate) sum += b, ++count;
            return count ? sum / count : 0.0;
        };
        double absolute = gatedMean(-70);
        return absolute > 0 ? lufs(gatedMean(lufs(absolute) - 10)) : -HUGE_VAL;
    }
    double truePeakDb() const { return 20 * std::log10(truePeak_); }
    int clicks() const { return clicks_; }
    double longestSilence() const { return double(std::max(longestQuiet_, quiet_)) / Mixer::rate; }

private:
    static constexpr int kPhases = 4, kHalf = 16, kWindow = 240, kContext = kWindow + 4 + kHalf;
    static constexpr int kTenth = Mixer::rate / 10;

    struct Biquad {
        double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
        double run(double x) {
            double y = b0 * x + z1;
            z1 = b1 * x - a1 * y + z2;
            z2 = b2 * x - a2 * y;
            return y;
        }
    };

    void loudness(float left, float right) {
        double l = highPass_[0].run(shelf_[0].run(left)), r = highPass_[1].run(shelf_[1].run(right));
        if (inTenth_ == 0) tenths_.push_back(0);
        tenths_.back() += l * l + r * r;
        inTenth_ = (inTenth_ + 1) % kTenth;
    }

    void silence(float left, float right) {
        bool quiet = std::abs(left) < 0.001f && std::abs(right) < 0.001f;  // -60 dBFS
        if (quiet) ++quiet_;
        else longestQuiet_ = std::max(longestQuiet_, quiet_), quiet_ = 0;
    }

    float at(std::size_t frame, int channel) const { return frames_[2 * frame + channel]; }

    void peaksAndClicks(std::size_t n) {
        if (n < std::size_t(kContext)) return;
        for (int c = 0; c < 2; ++c) {
            float here = std::abs(at(n, c));
            truePeak_ = std::max(truePeak_, double(here));
            // Between samples: only where the sound is loud enough for it to matter.
            if (std::max(here, std::abs(at(n + 1, c))) > 0.3f)
                for (int k = 1; k < kPhases; ++k) {
                    double v = 0;
                    for (int t = 0; t < 2 * kHalf; ++t) v += filter_[k][t] * at(n - (kHalf - 1) + t, c);
                    truePeak_ = std::max(truePeak_, std::abs(v));
                }
            double jump = std::abs(at(n, c) - at(n - 1, c));
            if (jump < 0.02 || dropped_ + n < lastClick_ + kWindow) continue;
            double before = 0, after = 0;
            for (int i = 2; i < kWindow + 2; ++i) {
                double b = at(n - i, c) - at(n - i - 1, c), a = at(n + i, c) - at(n + i - 1, c);
                before += b * b;
                after += a * a;
            }
            if (jump > 8 * std::sqrt(std::max(before, after) / kWindow)) {
                ++clicks_;
                lastClick_ = dropped_ + n;
            }
        }
    }

    double filter_[kPhases][2 * kHalf];
    Biquad shelf_[2], highPass_[2];
    std::vector<double> tenths_;  // K-weighted energy of each 100 ms
    int inTenth_ = 0;
    std::vector<float> frames_;   // the frames still needed, interleaved
    std::size_t measured_ = 0;    // frames_ up to here are measured
    std::size_t dropped_ = 0;     // frames measured and let go
    double truePeak_ = 0;
    int clicks_ = 0;
    std::size_t lastClick_ = 0;  // counted from the first frame
    long quiet_ = 0, longestQuiet_ = 0;
};
