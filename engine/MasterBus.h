#pragma once
#include <array>
#include <span>
#include <vector>

// The platform's last stage before the speakers, after the mix: a gain that brings the game up
// to the loudness phones play at, and a true-peak limiter that keeps the loudest moments under
// a ceiling. Peaks are looked for between the samples too (four times oversampled); the gain
// falls ahead of a peak (lookahead) in a smooth curve and comes back slowly after it. The
// sound comes out `latency` frames late; the same samples in give the same samples out.
class MasterBus {
public:
    static constexpr float gain = 3.8f;
    static constexpr float ceiling = 0.84f;  // -1.5 dB, under the -1 dBTP that phones ask for
    static constexpr int lookahead = 96;     // frames, 2 ms
    static constexpr int taps = 24;          // of each phase of the oversampling filter
    static constexpr int latency = lookahead + taps / 2 - 1;

    MasterBus();
    void process(std::span<float> stereo);  // left and right interleaved, in place
    void reset();                           // silence in, as at the start

private:
    float peakBefore(int newest) const;  // the true peak over the segment that ends taps/2 frames back

    std::array<std::array<float, taps>, 3> phases_;  // the filter for 1/4, 2/4 and 3/4 between samples
    float reach_ = 1;  // the most the filter can make of samples at most 1
    // The last taps frames in, newest at `at_`.
    std::array<std::array<float, taps>, 2> recent_{};
    int at_ = 0;
    float lastSegment_ = 0;
    // The gain each frame needs, its least over the lookahead (a queue of rising minima).
    std::vector<std::pair<long, float>> minima_;
    std::size_t minFront_ = 0, minBack_ = 0;
    long frame_ = 0;
    double release_ = 1;  // the gain coming back after a peak
    // The gains of the last lookahead frames and their sum, averaged into a smooth curve.
    std::vector<float> gains_;
    double gainSum_ = lookahead;
    // The sound waiting for its gain.
    std::vector<float> delay_;
    int delayAt_ = 0;
};
