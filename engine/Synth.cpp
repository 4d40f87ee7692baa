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
constexpr int kRate = 48000;       // the whole band, for the snap of the mechanics
constexpr int kMusicRate = 24000;  // soft music has nothing above 12 kHz, and a piece is long
constexpr int kTakes = 3;          // of each noisy sound
constexpr double kShortestPiece = 64;  // seconds of music before it repeats
constexpr double kRings = 5;           // time constants a note of a piece rings, under the others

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

// The same noise every run for the same seed.
struct Noise {
    explicit Noise(std::uint32_t seed = 0) : state(0x9e3779b9u ^ (seed * 0x85ebca6bu)) {
        if (!state) state = 1;
    }
    std::uint32_t bits() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    float next() { return float(bits()) / 2147483648.0f - 1.0f; }
    int below(int n) { return int(bits() % std::uint32_t(n)); }
    std::uint32_t state;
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

// A Butterworth low-pass: the top of the band, where nothing is heard, is left out of the
// noise, so that its peaks between samples stay near those on them.
struct LowPass {
    LowPass(double hz, int rate) {
        double w = kTau * hz / rate, alpha = std::sin(w) / std::sqrt(2.0), a0 = 1 + alpha;
        b1 = (1 - std::cos(w)) / a0;
        b0 = b2 = b1 / 2;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    float run(float x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return float(y);
    }
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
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

// Adds one struck note (a few partials, each dying away over `rings` time constants, -60 dB
// for 7, and faded out over the last of them) from sample `at` on, wrapping round the buffer
// when `wrap` so that a loop has no seam.
void addNote(std::vector<float>& out, long at, double hz, float level, double decay, int rate, bool wrap,
             const std::vector<double>& partials = {1}, double rings = 7) {
    long n = long(out.size());
    double attack = 1 / (0.004 * rate);
    for (std::size_t p = 0; p < partials.size(); ++p) {
        if (hz * partials[p] >= rate / 2.0) break;
        Sine sine(hz * partials[p], rate);
        float partLevel = level / float(1 + 2 * p);
        double partDecay = decay / (1 + p), fall = std::exp(-1 / (partDecay * rate)), envelope = 1;
        long count = std::min(n, long(partDecay * rings * rate)), k = at;
        double fadeOut = 1 / (partDecay * rate);
        for (long i = 0; i < count; ++i, ++k, envelope *= fall) {
            if (k >= n) {
                if (!wrap) break;
                k -= n;
            }
            if (k < 0) continue;
            double shape = std::min({1.0, i * attack, (count - i) * fadeOut});
            out[k] += partLevel * float(shape * envelope) * sine.next();
        }
    }
}

void click(std::vector<float>& out, const nlohmann::json& r, int rate, std::uint32_t seed) {
    double decay = std::max(0.002f, assetRecord::number(r, "decay", 0.02f, 0, 10));
    Sine tone(assetRecord::number(r, "tone", 2000, 0, 20000), rate);
    double bodyHz = assetRecord::number(r, "body", 0, 0, 20000);
    Sine body(bodyHz, rate);
    Noise noise(seed);
    LowPass top(18000, rate);
    double bodyDecay = decay * 4 + 0.02;
    long count = std::min(long(out.size()), long(std::max(decay * 8, bodyHz > 0 ? bodyDecay * 7 : 0.0) * rate));
    double attack = 0.0003 * rate;  // a snap, not a step out of silence
    for (long i = 0; i < count; ++i) {
        double t = double(i) / rate;
        float e = float(std::exp(-t / decay) * std::min(1.0, i / attack));
        float v = e * (0.6f * noise.next() + 0.5f * tone.next());
        if (bodyHz > 0) v += float(std::exp(-t / bodyDecay) * std::min(1.0, i / attack)) * body.next();
        out[i] = top.run(v);
    }
}

void slide(std::vector<float>& out, const nlohmann::json& r, int rate, std::uint32_t seed) {
    double from = std::max(30.f, assetRecord::number(r, "from", 400, 0, 20000));
    double to = std::max(30.f, assetRecord::number(r, "to", 900, 0, 20000));
    double grain = assetRecord::number(r, "grain", 0, 0, 1000);
    Noise noise(seed);
    BandPass a, b;
    long n = long(out.size());
    double length = double(n) / rate;
    for (long i = 0; i < n; ++i) {
        double t = double(i) / rate;
        double hz = from * std::pow(to / from, t / length);
        float e = float(std::min({1.0, t / 0.03, (length - t) / 0.12}));
        if (grain > 0) {
            // Each tick rises over a millisecond and a half: a tick, not a step.
            double phase = std::fmod(t * grain, 1.0);
            e *= float(0.25 + 0.75 * std::min(1.0, phase / (0.0015 * grain)) * std::exp(-phase * 6));
        }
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

// The end of a one-shot sound: cut where it has died away, and faded over its last
// milliseconds where the clip's length ends it first.
void ending(std::vector<float>& out, int rate) {
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::abs(v));
    std::size_t end = out.size();
    while (end > 0 && std::abs(out[end - 1]) <= peak * 1e-4f) --end;
    out.resize(std::max<std::size_t>(end, 1));
    std::size_t fade = std::min(out.size(), std::size_t(0.005 * rate));
    for (std::size_t i = 0; i < fade; ++i)
        out[out.size() - 1 - i] *= float(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(fade)));
}

// A note in a piece: from `beat` (counted from the piece's start) for `beats`, a scale degree
// counted from the root an octave up.
struct Note {
    double beat, beats;
    int degree;
};

// A chord tone of `chord` (root, third or fifth; the root alone when `rootOnly`) near `from`:
// the nearest, now and then the next nearest, and never the same note twice running.
int chordToneNear(int chord, int from, Noise& dice, bool rootOnly) {
    auto isTone = [&](int d) {
        int step = ((d - chord) % 7 + 7) % 7;
        return step == 0 || (!rootOnly && (step == 2 || step == 4));
    };
    std::vector<int> near;
    for (int distance = 1; distance <= 7 && near.size() < 2; ++distance) {
        int way = dice.below(2) ? 1 : -1;
        for (int d : {from + way * distance, from - way * distance})
            if (isTone(d) && near.size() < 2) near.push_back(d);
    }
    return near.size() == 2 && dice.below(3) == 0 ? near[1] : near[0];
}

// A phrase of melody over four bars: a chord tone on each beat near the note before, a step
// between beats, and a long chord root to end on, before the fill of the phrase's last beats.
std::vector<Note> phrase(const int* chords, double firstBeat, Noise& dice, int& last) {
    static const std::vector<std::vector<double>> kRhythms = {
        {1, 1, 2}, {1.5, 0.5, 2}, {0.5, 0.5, 1, 2}, {2, 1, 1}, {1, 0.5, 0.5, 1, 1}, {3, 1}};
    std::vector<Note> notes;
    for (int bar = 0; bar < 4; ++bar) {
        const std::vector<double>& rhythm = bar == 3 ? std::vector<double>{2} : kRhythms[dice.below(6)];
        double beat = firstBeat + 4 * bar;
        for (double beats : rhythm) {
            bool onBeat = beat == std::floor(beat);
            int degree = onBeat ? chordToneNear(chords[bar], last, dice, bar == 3) : last + (dice.below(2) ? 1 : -1);
            degree = std::clamp(degree, 2, 11);
            notes.push_back({beat, beats, degree});
            last = degree;
            beat += beats;
        }
    }
    return notes;
}

// The same phrase with a turn on its longer notes: the note, then its upper or lower neighbour
// for the last half beat.
std::vector<Note> ornamented(const std::vector<Note>& notes, Noise& dice) {
    std::vector<Note> out;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Note& n = notes[i];
        bool phraseEnd = i + 1 == notes.size();
        if (n.beats >= 1 && !phraseEnd && dice.below(3) != 0) {
            out.push_back({n.beat, n.beats - 0.5, n.degree});
            out.push_back({n.beat + n.beats - 0.5, 0.5, n.degree + (dice.below(2) ? 1 : -1)});
        } else {
            out.push_back(n);
        }
    }
    return out;
}

// A soft sung note: a slow rise, a little fall while held, and a release after it.
void leadNote(std::vector<float>& out, long at, long held, double hz, float level, int rate) {
    long n = long(out.size());
    double attack = 0.04 * rate, release = 0.3 * rate;
    auto sustain = [&](long i) {
        if (i < attack) return i / attack;
        return 1 - 0.3 * std::min(1.0, (i - attack) / std::max(1.0, held - attack));
    };
    double end = sustain(held);
    Sine h1(hz, rate), h2(hz * 2, rate), h3(hz * 3, rate);
    for (long i = 0, k = at % n; i < held + long(release); ++i, k = k + 1 == n ? 0 : k + 1) {
        double e = i < held ? sustain(i) : end * (1 - (i - held) / release);
        out[k] += level * float(e) * (h1.next() + 0.25f * h2.next() + 0.08f * h3.next());
    }
}

// Scale degrees of a chord, either way from the root: five octaves.
constexpr float kWidestDegree = 35;

// A piece in sections of eight bars: the theme on the record's chords, a second theme on
// chords drawn from them (a fourth up, then back by the way it came to the dominant), and a
// variation of the theme, in turn until the piece lasts a minute. Each bar has a slow pad, a
// plucked bass and a soft arpeggio, each section its own bass and arpeggio pattern, and a lead
// sings the melody; the last two beats of every four-bar phrase are a fill, a run of quick
// notes into the next phrase. Notes ring over the piece's end into its start: it loops at a
// phrase's end without a seam.
std::vector<float> music(const nlohmann::json& r, int rate) {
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

    int sections = std::max(3, int(std::ceil(kShortestPiece / (32 * beat))));
    std::vector<int> bars;  // the chord of each bar
    for (int s = 0; s < sections; ++s)
        for (int i = 0; i < 8; ++i) {
            int theme = int(chords[i % chords.size()]);
            int back = int(chords[(7 - i) % chords.size()]);
            bars.push_back(s % 2 == 0 ? theme : i < 4 ? theme + 3 : i < 7 ? back : 4);
        }
    auto sample = [&](double beats) { return long(std::lround(beats * beat * rate)); };
    std::vector<float> out(std::size_t(sample(4.0 * double(bars.size()))), 0.f);
    long n = long(out.size());

    // The melody, section by section: the theme's two phrases are made once and come back varied.
    std::uint32_t seed = 2166136261u;  // each piece its own melodies, from its record
    for (char c : r.dump()) seed = (seed ^ std::uint8_t(c)) * 16777619u;
    Noise dice(seed);
    int last = 7;
    std::vector<Note> theme[2];
    std::vector<Note> melody;
    for (int s = 0; s < sections; ++s)
        for (int half = 0; half < 2; ++half) {
            double first = 32.0 * s + 16 * half;
            const int* four = &bars[std::size_t(8 * s + 4 * half)];
            std::vector<Note> notes;
            if (s == 0) {
                notes = theme[half] = phrase(four, first, dice, last);
            } else if (s % 2 == 1) {
                notes = phrase(four, first, dice, last);
                if (s > 1) notes = ornamented(notes, dice);
            } else {
                notes = ornamented(theme[half], dice);
                for (Note& note : notes) {
                    note.beat += 32.0 * s;
                    if (half == 1) note.degree -= 7;  // the answer an octave down
                }
            }
            melody.insert(melody.end(), notes.begin(), notes.end());
        }
    for (const Note& note : melody)
        leadNote(out, sample(note.beat), sample(note.beat + note.beats) - sample(note.beat),
                 midiToHz(pitch(note.degree) + 12), 0.16f, rate);

    static const int kArpeggios[3][8] = {{0, 2, 4, 7, 4, 2, 4, 7}, {7, 4, 2, 0, 2, 4, 7, 9}, {0, 4, 2, 7, 4, 9, 7, 4}};
    for (std::size_t b = 0; b < bars.size(); ++b) {
        int degree = bars[b];
        int section = int(b / 8);
        int kind = section == 0 ? 0 : section % 2 == 1 ? 1 : 2;  // theme, second theme, variation
        long start = sample(4.0 * double(b)), held = sample(4.0 * double(b + 1)) - start;
        // The pad: a swell through the bar and a little after; the second theme adds an octave.
        for (int voice = 0; voice < (kind == 1 ? 4 : 3); ++voice) {
            double hz = midiToHz(pitch(voice == 3 ? degree + 7 : degree + 2 * voice));
            float level = voice == 3 ? 0.06f : 0.12f;
            Sine sine(hz, rate), upper(hz * 2.003, rate);
            long count = held + long(0.8 * rate);
            double rise = 1 / (0.7 * rate), fall = 1 / (1.2 * rate);
            for (long i = 0, k = start % n; i < count; ++i, k = k + 1 == n ? 0 : k + 1) {
                float e = float(std::min({1.0, i * rise, double(count - i) * fall}));
                out[k] += level * e * (sine.next() + 0.25f * upper.next());
            }
        }
        // The bass: on one and three, walking on every beat, or with a push before three.
        double bassRoot = pitch(degree) - 12;
        struct Pluck {
            double beat;
            int degreeUp;
            float level;
        };
        static const std::vector<Pluck> kBass[3] = {{{0, 0, 0.35f}, {2, 0, 0.25f}},
                                                    {{0, 0, 0.3f}, {1, 4, 0.2f}, {2, 7, 0.22f}, {3, 4, 0.2f}},
                                                    {{0, 0, 0.35f}, {1.5, 0, 0.2f}, {2, 4, 0.25f}, {3.5, 0, 0.15f}}};
        for (const Pluck& p : kBass[kind]) {
            double hz = midiToHz(p.degreeUp == 0 ? bassRoot : pitch(degree + p.degreeUp) - 12);
            addNote(out, start + sample(p.beat), hz, p.level, 0.6, rate, true, {1, 2}, kRings);
        }
        // The arpeggio in eighths; at a phrase's end its last two beats are the fill, a run of
        // sixteenths up the scale to the next bar's chord.
        bool fill = b % 4 == 3;
        int next = bars[(b + 1) % bars.size()];
        for (int e = 0; e < (fill ? 4 : 8); ++e) {
            int step = kArpeggios[kind][(e + 2 * int(b)) % 8];
            addNote(out, start + sample(e / 2.0), midiToHz(pitch(degree + step) + 12), 0.09f, 0.3, rate, true, {1, 2},
                    kRings);
        }
        if (fill)
            for (int s = 0; s < 8; ++s)
                addNote(out, start + sample(2 + s / 4.0), midiToHz(pitch(next - 8 + s) + 12), 0.07f + 0.005f * s, 0.15,
                        rate, true, {1, 2}, kRings);
    }
    return out;
}

}  // namespace

Sound make(const nlohmann::json& record, float length) {
    std::string kind = assetRecord::text(record, "synth");
    Sound sound;
    long whole = std::max(1L, long(std::lround(std::max(0.f, length) * kRate)));
    if (kind == "music") {
        sound.rate = kMusicRate;
        sound.repeats = true;
        sound.takes.push_back(music(record, kMusicRate));
    } else if (kind == "hum") {
        sound.rate = kRate;
        sound.repeats = true;
        sound.takes.emplace_back(whole, 0.f);
        hum(sound.takes[0], record, kRate);
    } else if (kind == "click" || kind == "slide" || kind == "chime" || kind == "pickup") {
        sound.rate = kRate;
        sound.varies = kind != "pickup";
        bool noisy = kind == "click" || kind == "slide";
        for (int take = 0; take < (noisy ? kTakes : 1); ++take) {
            std::vector<float> out(whole, 0.f);
            if (kind == "click") click(out, record, kRate, take);
            else if (kind == "slide") slide(out, record, kRate, take);
            else if (kind == "chime") chime(out, record, kRate);
            else pickup(out, record, kRate);
            ending(out, kRate);
            sound.takes.push_back(std::move(out));
        }
    } else {
        if (assetRecord::member(record, "synth")) assetRecord::problem("synth", "unknown kind \"" + kind + "\"");
        return {};
    }
    float gain = assetRecord::number(record, "gain", 0.5f, 0, 1);
    for (std::vector<float>& take : sound.takes) {
        float peak = 0;
        for (float v : take) peak = std::max(peak, std::abs(v));
        if (peak > 0)
            for (float& v : take) v *= gain / peak;
    }
    return sound;
}

}  // namespace synth
