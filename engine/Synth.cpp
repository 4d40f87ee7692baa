#include "engine/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/AssetRecord.h"

namespace synth {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

// A sine by a turning phasor: two multiplies a sample instead of a sin call.
struct Sine {
    Sine(double hz, int rate) : stepC(std::cos(kTau * hz / rate)), stepS(std::sin(kTau * hz / rate)) {}
    float next() {
        double out = s;
        double nc = c * stepC - s * stepS;
        s = c * stepS + s * stepC;
        c = nc;
        return float(out);
    }
    double c = 1, s = 0, stepC, stepS;
};

// The same noise every run.
struct Noise {
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state) / 2147483648.0f - 1.0f;
    }
    std::uint32_t state = 0x9e3779b9u;
};

// A state-variable band-pass; its centre may move each sample.
struct BandPass {
    float run(float in, double hz, int rate) {
        float f = float(2 * std::sin(std::numbers::pi * std::clamp(hz, 30.0, rate / 6.0) / rate));
        low += f * band;
        float high = in - low - 0.5f * band;
        band += f * high;
        return band;
    }
    float low = 0, band = 0;
};

// Notes and chords: each within lo..hi, at most kMostNotes of them.
constexpr std::size_t kMostNotes = 64;

std::vector<double> numbers(const nlohmann::json& record, const char* key, std::vector<double> fallback, float lo,
                            float hi) {
    const nlohmann::json* list = assetRecord::member(record, key);
    if (!list) return fallback;
    if (!list->is_array() || list->empty()) {
        assetRecord::problem(key, "expected a list of numbers");
        return fallback;
    }
    if (list->size() > kMostNotes)
        assetRecord::problem(key, "more than " + std::to_string(kMostNotes) + "; the first ones used");
    std::vector<double> out;
    for (std::size_t i = 0; i < std::min(list->size(), kMostNotes); ++i)
        out.push_back(assetRecord::checked((*list)[i], key, float(fallback[0]), lo, hi));
    return out;
}

// Adds one struck note (a few partials, each dying away) from sample `at` on, wrapping
// round the buffer when `wrap` so that a loop has no seam.
void addNote(std::vector<float>& out, long at, double hz, float level, double decay, int rate,
             bool wrap, const std::vector<double>& partials = {1}) {
    long n = long(out.size());
    long count = std::min(n, long(decay * 6 * rate));
    for (std::size_t p = 0; p < partials.size(); ++p) {
        if (hz * partials[p] >= rate / 2.0) break;
        Sine sine(hz * partials[p], rate);
        float partLevel = level / float(1 + 2 * p);
        double partDecay = decay / (1 + p);
        for (long i = 0; i < count; ++i) {
            long k = at + i;
            if (k < 0) continue;
            if (k >= n) {
                if (!wrap) break;
                k %= n;
            }
            double t = double(i) / rate;
            float attack = float(std::min(1.0, t / 0.004));
            out[k] += partLevel * attack * float(std::exp(-t / partDecay)) * sine.next();
        }
    }
}

void click(std::vector<float>& out, const nlohmann::json& r, int rate) {
    double decay = std::max(0.002f, assetRecord::number(r, "decay", 0.02f, 0, 10));
    Sine tone(assetRecord::number(r, "tone", 2000, 0, 20000), rate);
    double bodyHz = assetRecord::number(r, "body", 0, 0, 20000);
    Sine body(bodyHz, rate);
    Noise noise;
    long count = std::min(long(out.size()), long(decay * 8 * rate) + long(bodyHz > 0 ? 0.25 * rate : 0));
    for (long i = 0; i < count; ++i) {
        double t = double(i) / rate;
        float e = float(std::exp(-t / decay));
        float v = e * (0.6f * noise.next() + 0.5f * tone.next());
        if (bodyHz > 0) v += float(std::exp(-t / (decay * 4 + 0.02))) * body.next();
        out[i] = v;
    }
}

void slide(std::vector<float>& out, const nlohmann::json& r, int rate) {
    double from = std::max(30.f, assetRecord::number(r, "from", 400, 0, 20000));
    double to = std::max(30.f, assetRecord::number(r, "to", 900, 0, 20000));
    double grain = assetRecord::number(r, "grain", 0, 0, 1000);
    Noise noise;
    BandPass a, b;
    long n = long(out.size());
    double length = double(n) / rate;
    for (long i = 0; i < n; ++i) {
        double t = double(i) / rate;
        double hz = from * std::pow(to / from, t / length);
        float e = float(std::min({1.0, t / 0.03, (length - t) / 0.12}));
        if (grain > 0) e *= float(0.25 + 0.75 * std::exp(-std::fmod(t * grain, 1.0) * 6));
        out[i] = e * b.run(a.run(noise.next(), hz, rate), hz, rate);
    }
}

void chime(std::vector<float>& out, const nlohmann::json& r, int rate) {
    std::vector<double> notes = numbers(r, "notes", {76, 83}, 0, 127);
    double spacing = assetRecord::number(r, "spacing", 0.12f, 0, 10);
    double decay = std::max(0.01f, assetRecord::number(r, "decay", 0.6f, 0, 10));
    for (std::size_t i = 0; i < notes.size(); ++i)
        addNote(out, long(i * spacing * rate), midiToHz(notes[i]), 1, decay, rate, false, {1, 2.76, 5.4});
}

void pickup(std::vector<float>& out, const nlohmann::json& r, int rate) {
    std::vector<double> notes = numbers(r, "notes", {72, 79}, 0, 127);
    double step = assetRecord::number(r, "step", 0.07f, 0, 10);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        double decay = i + 1 == notes.size() ? 0.12 : 0.05;
        addNote(out, long(i * step * rate), midiToHz(notes[i]), 1, decay, rate, false, {1, 3});
    }
}

void hum(std::vector<float>& out, const nlohmann::json& r, int rate) {
    // Whole cycles over the buffer, so that a looping source joins it to itself.
    double length = double(out.size()) / rate;
    auto fit = [length](double hz) { return std::max(1.0, std::round(hz * length)) / length; };
    double hz = fit(assetRecord::number(r, "tone", 110, 0, 20000));
    Sine h1(hz, rate), h2(hz * 2, rate), h3(hz * 3, rate), swell(fit(0.5), rate);
    for (float& v : out) v = (0.7f + 0.3f * swell.next()) * (h1.next() + 0.4f * h2.next() + 0.2f * h3.next());
}

// Scale degrees of a chord, either way from the root: five octaves.
constexpr float kWidestDegree = 35;

// A loop of chords, one bar each: a slow pad, a plucked bass on beats one and three, and a
// soft arpeggio of eighth notes. Notes ring over the loop's end into its start. One pass of
// the chords, no longer than `whole` samples; the clip repeats it through its length.
void music(std::vector<float>& out, const nlohmann::json& r, int rate, long whole) {
    static const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    static const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
    std::string mode = assetRecord::text(r, "mode", "minor");
    if (mode != "major" && mode != "minor") assetRecord::problem("mode", "expected \"major\" or \"minor\"");
    const int* scale = mode == "major" ? kMajor : kMinor;
    double root = assetRecord::number(r, "root", 57, 0, 127);
    double beat = 60.0 / assetRecord::number(r, "tempo", 72, 30, 240);
    std::vector<double> chords = numbers(r, "chords", {0, 5, 3, 4}, -kWidestDegree, kWidestDegree);
    auto pitch = [&](int degree) {
        int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
        return root + scale[degree - octave * 7] + 12 * octave;
    };
    long bar = long(4 * beat * rate);
    out.assign(std::min(whole, long(chords.size()) * bar), 0.f);
    for (std::size_t c = 0; c < chords.size(); ++c) {
        int degree = int(chords[c]);
        long start = long(c) * bar;
        for (int voice = 0; voice < 3; ++voice) {
            // The pad: a swell through the bar and a little after.
            double hz = midiToHz(pitch(degree + 2 * voice));
            Sine sine(hz, rate), upper(hz * 2.003, rate);
            long count = bar + long(0.8 * rate);
            for (long i = 0; i < count; ++i) {
                double t = double(i) / rate;
                double held = double(bar) / rate;
                float e = float(std::min({1.0, t / 0.7, std::max(0.0, (held + 0.8 - t) / 1.2)}));
                out[(start + i) % long(out.size())] += 0.12f * e * (sine.next() + 0.25f * upper.next());
            }
        }
        double bassHz = midiToHz(pitch(degree) - 12);
        addNote(out, start, bassHz, 0.35f, 0.6, rate, true, {1, 2});
        addNote(out, start + 2 * bar / 4, bassHz, 0.25f, 0.5, rate, true, {1, 2});
        static const int kSteps[8] = {0, 2, 4, 7, 4, 2, 4, 7};
        for (int e = 0; e < 8; ++e) {
            int step = kSteps[(e + 2 * int(c)) % 8];
            addNote(out, start + e * bar / 8, midiToHz(pitch(degree + step) + 12), 0.09f, 0.3, rate, true, {1, 2});
        }
    }
}

}  // namespace

std::vector<float> make(const nlohmann::json& record, float length, int rate) {
    std::string kind = assetRecord::text(record, "synth");
    long whole = std::max(1L, long(std::lround(std::max(0.f, length) * rate)));
    std::vector<float> out;
    if (kind == "music") {
        music(out, record, rate, whole);
    } else {
        out.assign(whole, 0.f);
        if (kind == "click") click(out, record, rate);
        else if (kind == "slide") slide(out, record, rate);
        else if (kind == "chime") chime(out, record, rate);
        else if (kind == "pickup") pickup(out, record, rate);
        else if (kind == "hum") hum(out, record, rate);
        else {
            if (assetRecord::member(record, "synth")) assetRecord::problem("synth", "unknown kind \"" + kind + "\"");
            return {};
        }
    }
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::abs(v));
    float gain = assetRecord::number(record, "gain", 0.5f, 0, 1);
    if (peak > 0)
        for (float& v : out) v *= gain / peak;
    return out;
}

}  // namespace synth
