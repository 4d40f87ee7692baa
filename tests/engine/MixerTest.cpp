/*
 * Tests the sound path from playing sources to finished samples, and the synthesised clips and WAV
 * output at its ends. A test sets up a source in a World, calls play, and then hears it in one of
 * two ways: by asking a new Mixer for a span of game time, or by advancing the world and reading
 * what its sinks were given, which has been through the master bus as well. Levels are then judged
 * by peak or root mean square, and smoothness by Listening's count of clicks. Stereo is
 * interleaved throughout, so frame n is at 2n and 2n + 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Audio.h"
#include "engine/AudioClip.h"
#include "engine/AudioSink.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/MasterBus.h"
#include "engine/Mixer.h"
#include "engine/Object.h"
#include "engine/WavRecorder.h"
#include "engine/World.h"
#include "tests/sound/Listening.h"

namespace {

constexpr int kRate = Mixer::rate;

// Keeps every sample the world hands out.
struct Recording : AudioSink {
    // Left and right interleaved, so size() / 2 is the number of frames heard so far.
    std::vector<float> samples;
    void write(std::span<const float> s) override { samples.insert(samples.end(), s.begin(), s.end()); }
};

// One channel of interleaved stereo.
std::vector<float> channel(const std::vector<float>& stereo, int c) {
    std::vector<float> out;
    // Starting at c and stepping by two leaves the other side out: c = 0 takes indices 0, 2, 4 and
    // c = 1 takes 1, 3, 5.
    for (std::size_t i = c; i < stereo.size(); i += 2) out.push_back(stereo[i]);
    return out;
}

// Takes the largest magnitude whatever its sign. An empty vector gives 0, the same as silence.
float peak(const std::vector<float>& v) {
    float p = 0;
    for (float x : v) p = std::max(p, std::abs(x));
    return p;
}

// Root mean square over [from, to). The end is cut to the vector's size, so the default means "to
// the end", and an empty range gives 0 rather than a division by zero.
double rms(const std::vector<float>& v, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, v.size());
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(v[i]) * v[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

struct MixerTest : ::testing::Test {
    MixerTest() {
        world.assets().addRecords(nlohmann::json::parse(R"({"audio": {
            "tone": {"length": 0.5, "synth": "hum", "tone": 441, "gain": 0.5},
            "notes": {"length": 0.5, "synth": "pickup", "notes": [72, 79], "gain": 0.5},
            "tick": {"length": 0.2, "synth": "click", "tone": 2000}}})"));
        world.audio().addSink(recording);
    }

    AudioSource& source(const char* clip, const char* name = "Speaker") {
        AudioSource& s = *world.create(name)->add<AudioSource>();
        s.clip = world.assets().get<AudioClip>(clip);
        return s;
    }
    // What a mixer meeting the sources as they are now makes of a span of game time.
    std::vector<float> mix(double from, double seconds) {
        // Two values a frame, rounded on frames first so that the size is even: at 48 kHz, 0.05 s
        // is 2400 frames and 4800 values.
        std::vector<float> out(2 * std::size_t(std::lround(seconds * kRate)));
        // A new Mixer each time brings no state of its own from an earlier call, so spans can be
        // asked for in any order, even ahead of the world's time. The master bus has no part in
        // this, so levels here are before its gain.
        Mixer(world.audio()).mix(std::lround(from * kRate), out);
        return out;
    }

    World world;
    Recording recording;
    // Must come after world, which it is fetched from. Member initialisers run before the
    // constructor's body, so this reference is taken before the records are added, and the tests
    // count on that same object holding the clip afterwards.
    AudioClip& notes = *world.assets().get<AudioClip>("notes");
};

TEST_F(MixerTest, APlayingSourceIsItsClipFromThePlayTimeAtItsVolumeInTheMiddle) {
    EXPECT_EQ(peak(mix(0, 1)), 0);  // nothing playing
    // Moves off time 0, so that a clip read from the start of the span instead of from the play
    // time would show.
    world.advance(0.25);
    AudioSource& s = source("notes");
    s.volume = 0.5f;
    s.play();
    std::vector<float> out = mix(0, 1);
    double start = s.startTime() * kRate;
    // Every 97th frame is enough to cover silence, clip and silence again without a million
    // checks.
    for (long n = 0; n < long(out.size() / 2); n += 97) {
        SCOPED_TRACE(n);
        // Inside the clip's half second this is its own sample at half volume, outside it silence.
        // The position may be fractional, since start is not rounded. With start at frame 12000, n
        // = 12028 reads the clip at 28.
        float expected = n < start || n >= start + 0.5 * kRate ? 0.f : 0.5f * notes.sampleAt(n - start);
        EXPECT_NEAR(out[2 * n], expected, 1e-6);
        EXPECT_EQ(out[2 * n + 1], out[2 * n]);
    }
    // The clip's gain of 0.5 times the source's volume of 0.5 is 0.25; the listener's 0.5 below
    // halves that to 0.125.
    EXPECT_NEAR(peak(mix(0.25, 0.5)), 0.25f, 0.01f);

    world.audio().setVolume(0.5f);  // the listener's volume on top
    EXPECT_NEAR(peak(mix(0.25, 0.5)), 0.125f, 0.01f);
    world.audio().setPaused(true);
    EXPECT_EQ(peak(mix(0.25, 0.5)), 0);
    // Lifted before the stop, so that the silence checked next can only come from the stop.
    world.audio().setPaused(false);
    s.stop();
    EXPECT_EQ(peak(mix(0.25, 0.5)), 0);
}

TEST_F(MixerTest, LoopPitchAndActiveObjectDecideWhatIsHeard) {
    struct Case {
        const char* what;
        bool loop;
        float pitch;
        bool active;
        bool heardAt0_4, heardAt0_7;  // seconds after play, clip 0.5 s long
    };
    // The 0.5 s clip lasts 0.5 / pitch: at pitch 2 it is over after 0.25 s, before the first
    // check, and at 0.5 it lasts 1 s, past the second.
    const Case cases[] = {
        {"once", false, 1, true, true, false},
        {"looping", true, 1, true, true, true},
        {"twice as fast ends at half the length", false, 2, true, false, false},
        {"half as fast plays twice as long", false, 0.5f, true, true, true},
        {"on an inactive object", true, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource& s = source("tone", c.what);
        s.loop = c.loop;
        s.pitch = c.pitch;
        s.play();
        // Switched off only after play, so the source has been started and it is the object's
        // state that silences it.
        s.object().setActive(c.active);
        double at = world.time();
        // Both spans lie ahead of the world's time. Each holds about 22 cycles of the 441 Hz tone,
        // so its peak shows the tone's level and not a chance low point.
        EXPECT_EQ(peak(mix(at + 0.4, 0.05)) > 0.1f, c.heardAt0_4);
        EXPECT_EQ(peak(mix(at + 0.7, 0.05)) > 0.1f, c.heardAt0_7);
        world.advance(0.45);
        // After 0.45 s the 0.5 s clip still runs and the double speed one has ended. A source on
        // an inactive object still counts as playing though it is not heard.
        EXPECT_EQ(s.isPlaying(), c.heardAt0_4 || !c.active);
        // A looping source left behind would be heard in the cases after it.
        world.destroy(&s.object());
        world.step();
    }
}

TEST_F(MixerTest, TwiceThePitchReadsTheClipTwiceAsFast) {
    AudioSource& s = source("notes");
    s.pitch = 2;
    s.play();
    std::vector<float> out = mix(0, 0.2);
    // Output frame n reads clip position 2n, so frame 61 reads 122. The 0.2 s asked for use up 0.4
    // s of the 0.5 s clip, so its end is not reached.
    for (long n = 0; n < long(out.size() / 2); n += 61) EXPECT_NEAR(out[2 * n], notes.sampleAt(2.0 * n), 1e-6);
}

TEST_F(MixerTest, EachFrameHandsOutTheMixOfItsGameTimeThroughTheMasterBus) {
    source("tick").loop = true;
    world.find("Speaker")->get<AudioSource>()->play();
    world.advance(1);
    // Game time 0 to 1 s, sample for sample what the mixer and the bus make of that span.
    ASSERT_EQ(recording.samples.size(), std::size_t(2 * kRate));
    // Made here in one piece and compared without tolerance, so handing the second out frame by
    // frame must not change a single sample.
    std::vector<float> expected = mix(0, 1);
    MasterBus bus;
    bus.process(expected);
    EXPECT_EQ(recording.samples, expected);
    EXPECT_GT(peak(recording.samples), 0.1f);
    // A frame of a measured length too.
    world.step(0.1f);
    // The total goes by the world's time, rounded once. Rounding each frame's length by itself
    // could let the sound drift away from the game.
    EXPECT_EQ(recording.samples.size(), 2 * std::size_t(std::lround(world.time() * kRate)));
}

// Each change to what is heard, made while a steady tone plays: none of them clicks, and
// each reaches what it changes to within a few hundredths of a second.
TEST_F(MixerTest, ChangesRampAndEndingsFade) {
    struct Case {
        const char* what;
        std::function<void(World&, AudioSource&)> change;
        double after;  // the level after it, of the level before
    };
    // The softer volume is 0.05 / 0.2 = 0.25 of the level before. A restart plays the same tone
    // again, hence 1, while another clip is expected to end the playing, hence 0 although that
    // clip has sound in it.
    const Case cases[] = {
        {"a softer volume", [](World&, AudioSource& s) { s.volume = 0.05f; }, 0.25},
        {"a stop", [](World&, AudioSource& s) { s.stop(); }, 0},
        {"a restart", [](World&, AudioSource& s) { s.play(); }, 1},
        {"another clip", [](World& w, AudioSource& s) { s.setClip(w.assets().get<AudioClip>("notes")); }, 0},
        {"the object switched off", [](World&, AudioSource& s) { s.object().setActive(false); }, 0},
        {"the listener muted", [](World& w, AudioSource&) { w.audio().setVolume(0); }, 0},
        {"the listener paused", [](World& w, AudioSource&) { w.audio().setPaused(true); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Hides the fixture's world, so each case starts at time 0 with one source and nothing
        // left from the case before.
        World world;
        world.assets().addRecords(nlohmann::json::parse(R"({"audio": {
            "steady": {"length": 4, "synth": "hum", "tone": 441, "gain": 0.5},
            "notes": {"length": 0.5, "synth": "pickup", "notes": [72, 79]}}})"));
        Listening listening;
        Recording heard;
        world.audio().addSink(listening);
        world.audio().addSink(heard);
        AudioSource& s = *world.create("Speaker")->add<AudioSource>();
        s.clip = world.assets().get<AudioClip>("steady");
        s.loop = true;
        s.volume = 0.2f;
        s.play();
        world.advance(0.3);
        // The frame at which the change is made; what is heard from here on may differ.
        std::size_t at = heard.samples.size() / 2;
        c.change(world, s);
        world.advance(0.3);
        EXPECT_EQ(listening.clicks(), 0);
        std::vector<float> left = channel(heard.samples, 0);
        // Compares the 0.1 s before the change with the span from 0.05 s to 0.2 s after it. The
        // gap leaves time for the ramp and the bus's delay, and both spans lie within the 0.6 s
        // recorded.
        double before = rms(left, at - kRate / 10, at), after = rms(left, at + kRate / 20, at + kRate / 5);
        // A relative tolerance would be nothing at all for an expected 0, so silence gets a fixed
        // 0.01. Otherwise it is 30%: 0.25 may be off by 0.075.
        EXPECT_NEAR(after / before, c.after, c.after == 0 ? 0.01 : 0.3 * c.after);
    }
}

TEST_F(MixerTest, AFadeIsARampNotSteps) {
    world.assets().addRecords(nlohmann::json::parse(R"({"audio": {
        "steady": {"length": 4, "synth": "hum", "tone": 441, "gain": 0.5}}})"));
    AudioSource& s = source("steady");
    s.loop = true;
    s.volume = 0.3f;
    s.play();
    world.advance(0.2);
    std::size_t from = recording.samples.size() / 2;
    // Down to nothing over half a second, a step each frame.
    for (int frame = 1; frame <= 30; ++frame) {
        // Goes from 0.29 at frame 1 to exactly 0 at frame 30, since 30 / 30.f is 1.
        s.volume = 0.3f * (1 - frame / 30.f);
        world.step();
    }
    std::vector<float> left = channel(recording.samples, 0);
    // The tone's peak cycle by cycle (100 samples at 48 kHz, 441 Hz: about one cycle) falls
    // evenly: no cycle loses much more than the fade's share of a frame.
    std::vector<float> peaks;
    // The bus hands sound out late by its latency, so the fade is first heard that many frames
    // after from. At 48 kHz a window of 109 samples holds one cycle, 48000 / 441 being 108.8.
    for (std::size_t a = from + MasterBus::latency; a + 109 < left.size(); a += 109) {
        std::vector<float> cycle(left.begin() + long(a), left.begin() + long(a + 109));
        peaks.push_back(peak(cycle));
    }
    ASSERT_GT(peaks.size(), 100u);
    // An even fade would lose this much from each window to the next.
    float start = peaks.front(), perCycle = start / float(peaks.size());
    for (std::size_t i = 1; i < peaks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(peaks[i], peaks[i - 1] + 0.01f * start);
        // At 48 kHz half a second makes about 220 windows, so a share is some 0.45% of the start
        // and the drop allowed about 2.4%. A volume that jumped once a frame would lose a
        // thirtieth, 3.3%, within one window and fail.
        EXPECT_GE(peaks[i], peaks[i - 1] - 3 * perCycle - 0.01f * start);
    }
}

TEST_F(MixerTest, ASpatialSourceIsHeardFromWhereItStandsBeforeTheCamera) {
    Object* eye = world.create("Eye");
    eye->setTag("MainCamera");
    eye->add<Camera>();  // at the origin, looking along +z
    struct Case {
        const char* what;
        Vec3 at;
        bool spatial;
        double leftOverRight;  // of the level in each ear
        double level;          // of each ear's, of the first's
    };
    // The first case has to stay first and in the middle: its level is what the others are
    // measured against. A ratio above 1 is a lower bound, one below 1 an upper bound.
    const Case cases[] = {
        {"left, but not spatial", {-4, 0, 4}, false, 1, 1},
        {"ahead", {0, 0, 4}, true, 1, 1},
        {"left of the camera", {-4, 0, 4}, true, 2.5, 0.94},
        {"right of the camera", {4, 0, 4}, true, 1 / 2.5, 0.94},
        {"far ahead, a little softer", {0, 0, 20}, true, 1, 0.5},
    };
    world.assets().addRecords(nlohmann::json::parse(R"({"audio": {
        "hum": {"length": 1, "synth": "hum", "tone": 220, "gain": 0.5}}})"));
    double middle = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource& s = source("hum", c.what);
        s.object().transform().setPosition(c.at);
        s.spatial = c.spatial;
        s.loop = true;
        s.play();
        // Starts 0.1 s after the play, so that the beginning of the sound does not count in the
        // level.
        std::vector<float> out = mix(world.time() + 0.1, 0.5);
        double left = rms(channel(out, 0)), right = rms(channel(out, 1));
        if (c.leftOverRight > 1) EXPECT_GT(left / right, c.leftOverRight);
        else if (c.leftOverRight < 1) EXPECT_LT(left / right, c.leftOverRight);
        else EXPECT_NEAR(left / right, 1, 1e-3);
        // Averages the power of both ears, so sound moved from one to the other at equal power
        // keeps its level: 1 and 1 give 1, and so do the square root of 2 and 0.
        double level = std::sqrt((left * left + right * right) / 2);
        if (middle == 0) middle = level;
        EXPECT_NEAR(level, c.level * middle, 0.03 * middle);
        world.destroy(&s.object());
        world.step();
    }
}

TEST_F(MixerTest, EachPlayOfAClickSoundsALittleDifferentTheSameWayEveryRun) {
    // Runs the same calls on whichever world it is given. Equal results from two worlds show that
    // the variation repeats and does not come from chance.
    auto tenPlays = [](World& world) {
        // The fixture's world already has a record of this name without a gain; the limits below
        // count on this one's 0.5 in both worlds.
        world.assets().addRecords(nlohmann::json::parse(R"({"audio": {
            "tick": {"length": 0.2, "synth": "click", "tone": 2000, "gain": 0.5}}})"));
        AudioSource& s = *world.create("Button")->add<AudioSource>();
        s.clip = world.assets().get<AudioClip>("tick");
        std::vector<std::vector<float>> plays;
        for (int i = 0; i < 10; ++i) {
            s.play();
            std::vector<float> out(2 * kRate / 20);
            // Starts at the play's own time, so the plays line up and a difference between them is
            // in the sound, not in a shift.
            Mixer(world.audio()).mix(std::lround(s.startTime() * kRate), out);
            plays.push_back(channel(out, 0));
            // Longer than the 0.2 s clip, so one play is over before the next begins.
            world.advance(0.3);
        }
        return plays;
    };
    World other;
    std::vector<std::vector<float>> plays = tenPlays(world);
    EXPECT_EQ(plays, tenPlays(other));
    for (std::size_t i = 0; i < plays.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(peak(plays[i]), 0.5f * 0.75f);  // a few percent softer at most
        EXPECT_LE(peak(plays[i]), 0.5f + 1e-5f);
        // Compares with every earlier play and not just the last, so a short cycle of variants
        // would fail too.
        for (std::size_t j = 0; j < i; ++j) {
            std::vector<float> difference(plays[i].size());
            for (std::size_t k = 0; k < difference.size(); ++k) difference[k] = plays[i][k] - plays[j][k];
            EXPECT_GT(rms(difference), 0.05 * rms(plays[i])) << "play " << j;
        }
    }
}

TEST_F(MixerTest, RecordingWritesA16BitStereoWav) {
    // The process id keeps test runs going on at the same time out of each other's file.
    auto path = std::filesystem::temp_directory_path() / ("mixer-" + std::to_string(::getpid()) + ".wav");
    {
        // The recorder's scope ends before the file is read, so what it writes on closing is there
        // to be checked.
        WavRecorder wav(path.string());
        ASSERT_EQ(wav.error(), "");
        const float samples[] = {0, 0.5f, -1, 2};  // two frames, left and right
        wav.write(samples);
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);
    // A 44 byte header, then four samples of two bytes each.
    ASSERT_EQ(b.size(), 44u + 8);
    // Little-endian. The top byte becomes unsigned before its shift, as an int would overflow
    // there from 128 up.
    auto u32 = [&](int at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | unsigned(b[at + 3]) << 24; };
    auto s16 = [&](int at) { return int(short(b[at] | b[at + 1] << 8)); };
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // A RIFF size leaves out its own first 8 bytes: 52 - 8 = 44.
    EXPECT_EQ(u32(4), 36u + 8);
    EXPECT_EQ(s16(22), 2);  // channels
    EXPECT_EQ(u32(24), unsigned(kRate));
    EXPECT_EQ(u32(28), unsigned(kRate * 4));  // bytes a second
    EXPECT_EQ(s16(32), 4);                    // bytes a frame
    EXPECT_EQ(s16(34), 16);                   // bits a sample
    EXPECT_EQ(u32(40), 8u);
    EXPECT_EQ(s16(44), 0);
    // Full scale is 32767 both ways: 0.5 gives 16383.5, rounded up, and -1 gives -32767, not
    // -32768.
    EXPECT_EQ(s16(46), 16384);
    EXPECT_EQ(s16(48), -32767);
    EXPECT_EQ(s16(50), 32767);  // clamped
}

TEST(WavRecorder, AFolderMissingOrADiskFullIsAnErrorNamingThePath) {
    EXPECT_NE(WavRecorder("/no/such/folder/x.wav").error().find("/no/such/folder/x.wav"), std::string::npos);
    // On Linux this device opens normally and fails writes as a full disk does. Buffered bytes may
    // not meet that until they are flushed, so the error is taken from close.
    WavRecorder full("/dev/full");
    std::vector<float> second(kRate, 0.25f);
    full.write(second);
    std::string error = full.close();
    EXPECT_NE(error.find("cannot write /dev/full"), std::string::npos) << error;
}

// A loud and a quiet sound through the bus: the quiet one comes out louder by the bus's gain,
// sample for sample and late by its latency; the loud one stays under the ceiling, between
// samples too, and its gain moves smoothly.
TEST(MasterBusTest, GainsQuietSoundAndLimitsLoudOnesUnderTheCeiling) {
    struct Case {
        const char* what;
        float level;
        double hz;
    };
    // The high tone, at 16537.5 Hz, has about three samples a cycle at 48 kHz, so its true peaks
    // often fall between samples.
    const Case cases[] = {{"quiet", 0.1f, 440}, {"loud", 0.9f, 440}, {"loud and high", 0.9f, 11025 * 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<float> in(2 * kRate / 2);
        for (std::size_t i = 0; i < in.size() / 2; ++i) {
            // A burst after silence, so that the gain has to fall ahead of it.
            float v = i < std::size_t(kRate / 10) ? 0.f : c.level * float(std::sin(2 * std::numbers::pi * c.hz * double(i) / kRate));
            in[2 * i] = in[2 * i + 1] = v;
        }
        std::vector<float> out = in;
        MasterBus bus;
        // At 48 kHz the cut is at frame 8000, inside the tone that starts at frame 4800, so a bus
        // that forgot its gain or its delayed samples between calls would click.
        bus.process(std::span<float>(out).first(out.size() / 3));  // in two parts: the bus goes on
        bus.process(std::span<float>(out).subspan(out.size() / 3));
        Listening listening;
        listening.write(out);
        if (c.level * MasterBus::gain <= MasterBus::ceiling) {
            // Latency counts frames, hence the 2 for interleaved values. The odd step of 37 visits
            // left and right in turn.
            for (std::size_t i = 2 * MasterBus::latency; i < out.size(); i += 37)
                EXPECT_FLOAT_EQ(out[i], in[i - 2 * MasterBus::latency] * MasterBus::gain);
        } else {
            EXPECT_LE(listening.truePeakDb(), 20 * std::log10(MasterBus::ceiling) + 0.3);
            // Limited, but not crushed: the peak has to stay within 1 dB of the ceiling.
            EXPECT_GT(listening.truePeakDb(), 20 * std::log10(MasterBus::ceiling) - 1);
        }
        EXPECT_EQ(listening.clicks(), 0);
    }
}

TEST(Synth, EveryKindFillsItsTakesToTheirGainAndEndsInSilence) {
    World world;
    struct Case {
        const char* kind;
        std::size_t takes;
        bool repeats;
    };
    const Case cases[] = {{"click", 3, false}, {"slide", 3, false}, {"chime", 1, false}, {"pickup", 1, false}, {"hum", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        world.assets().addRecords({{"audio", {{c.kind, {{"length", 0.7}, {"synth", c.kind}, {"gain", 0.3}}}}}});
        const AudioClip& clip = *world.assets().get<AudioClip>(c.kind);
        const synth::Sound& sound = clip.sound();
        ASSERT_EQ(sound.takes.size(), c.takes);
        EXPECT_EQ(sound.repeats, c.repeats);
        std::size_t whole = std::size_t(std::lround(0.7 * sound.rate));
        for (std::size_t t = 0; t < c.takes; ++t) {
            const std::vector<float>& samples = sound.takes[t];
            EXPECT_NEAR(peak(samples), 0.3f, 1e-5);
            // A repeating sound must have the exact length, as its end joins its start; the checks
            // on fading to silence do not apply to it.
            if (c.repeats) {
                EXPECT_EQ(samples.size(), whole);
                continue;
            }
            EXPECT_LE(samples.size(), whole);
            // The last sample is near silence, and between it and the end the sound goes to
            // silence rather than back to its start.
            double end = double(samples.size());
            EXPECT_LT(std::abs(samples.back()), 0.01f);
            // Halfway between the last sample and a silence one place after it: with 100 samples,
            // 99.5 lies between sample 99 and a 0 at 100, which gives half of sample 99.
            EXPECT_NEAR(clip.sampleAt(end - 0.5, t), samples.back() / 2, 1e-6);
            EXPECT_EQ(clip.sampleAt(end + 3, t), 0);
            if (t > 0) {
                EXPECT_NE(samples, sound.takes[0]);
            }
        }
    }
    // A kind of synth that is not known gives a clip without takes rather than a failure.
    world.assets().addRecords(nlohmann::json::parse(R"({"audio": {"odd": {"length": 1, "synth": "trumpet"}}})"));
    EXPECT_TRUE(world.assets().get<AudioClip>("odd")->sound().takes.empty());
}

// A piece lasts at least a minute in whole bars, its sections differ, and it joins its end to
// its start without a step; slow or quick.
TEST(Synth, AMusicPieceIsAMinuteOfWholeBarsThatLoopsWithoutASeam) {
    World world;
    for (int tempo : {60, 200}) {
        SCOPED_TRACE(tempo);
        world.assets().addRecords({{"audio", {{"song", {{"length", 120}, {"synth", "music"}, {"tempo", tempo}, {"chords", {0, 3, 4, 0}}}}}}});
        const AudioClip& song = *world.assets().get<AudioClip>("song");
        const std::vector<float>& samples = song.sound().takes.at(0);
        EXPECT_TRUE(song.sound().repeats);
        // Four beats, in samples: a bar lasts 4 s at tempo 60 and 1.2 s at 200.
        double bar = 4 * 60.0 / tempo * song.rate();
        double bars = double(samples.size()) / bar;
        EXPECT_GE(double(samples.size()) / song.rate(), 64);
        // A bar need not be a whole number of samples, so the count of bars is only near a whole
        // number.
        EXPECT_NEAR(bars, std::round(bars), 1e-3);
        EXPECT_EQ(std::lround(bars) % 8, 0);  // sections of eight bars
        EXPECT_EQ(song.period(), double(samples.size()));
        // The theme's section against the second theme's and the variation's.
        std::size_t section = std::size_t(8 * bar);
        // Reads up to the end of the third section, so the piece must have at least 24 bars, 96 s
        // at tempo 60.
        for (std::size_t other : {1u, 2u}) {
            std::vector<float> difference(section);
            for (std::size_t i = 0; i < section; ++i) difference[i] = samples[i] - samples[other * section + i];
            EXPECT_GT(rms(difference), 0.5 * rms(samples, 0, section)) << "section " << other;
        }
        // The jump from the last sample to the first is like the jumps around it.
        double around = 0;
        const std::size_t n = samples.size(), w = 200;
        // Finds the largest step between neighbours among the first 200 samples and the last 200,
        // leaving out the seam itself.
        for (std::size_t i = 1; i < w; ++i) {
            around = std::max(around, double(std::abs(samples[i] - samples[i - 1])));
            around = std::max(around, double(std::abs(samples[n - i] - samples[n - i - 1])));
        }
        EXPECT_LE(std::abs(samples[0] - samples[n - 1]), 1.5 * around);
    }
}

}  // namespace
