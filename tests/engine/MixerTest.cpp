#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Audio.h"
#include "engine/AudioClip.h"
#include "engine/AudioSink.h"
#include "engine/AudioSource.h"
#include "engine/Mixer.h"
#include "engine/Object.h"
#include "engine/WavRecorder.h"
#include "engine/World.h"

namespace {

constexpr int kRate = AudioClip::sampleRate;

// Keeps every sample the world hands out.
struct Recording : AudioSink {
    std::vector<float> samples;
    void write(std::span<const float> s) override { samples.insert(samples.end(), s.begin(), s.end()); }
};

struct MixerTest : ::testing::Test {
    MixerTest() {
        world.assets().addRecords(nlohmann::json::parse(R"({"audio": {
            "tone": {"length": 0.5, "synth": "hum", "tone": 441, "gain": 0.5},
            "tick": {"length": 0.2, "synth": "click", "tone": 2000}}})"));
        world.audio().addSink(recording);
    }

    AudioSource& source(const char* clip, const char* name = "Speaker") {
        AudioSource& s = *world.create(name)->add<AudioSource>();
        s.clip = world.assets().get<AudioClip>(clip);
        return s;
    }
    std::vector<float> mix(double from, double seconds) {
        std::vector<float> out(std::size_t(std::lround(seconds * kRate)));
        world.audio().mixer().mix(std::lround(from * kRate), out);
        return out;
    }
    static float peak(const std::vector<float>& v) {
        float p = 0;
        for (float x : v) p = std::max(p, std::abs(x));
        return p;
    }

    World world;
    Recording recording;
    AudioClip& tone = *world.assets().get<AudioClip>("tone");
};

TEST_F(MixerTest, APlayingSourceIsItsClipFromThePlayTimeAtItsVolume) {
    EXPECT_EQ(peak(mix(0, 1)), 0);  // nothing playing
    world.advance(0.25);
    AudioSource& s = source("tone");
    s.volume = 0.5f;
    s.play();
    std::vector<float> out = mix(0, 1);
    double start = 0.25 * kRate;  // between two samples: the clip is read between them too
    for (long n = 0; n < long(out.size()); n += 97) {
        SCOPED_TRACE(n);
        float expected = n < start || n >= start + 0.5 * kRate ? 0.f : 0.5f * tone.sampleAt(n - start);
        EXPECT_NEAR(out[n], expected, 1e-6);
    }
    EXPECT_NEAR(peak(mix(0.25, 0.5)), 0.25f, 0.01f);

    world.audio().setVolume(0.5f);  // the listener's volume on top
    EXPECT_NEAR(peak(mix(0.25, 0.5)), 0.125f, 0.01f);
    world.audio().setPaused(true);
    EXPECT_EQ(peak(mix(0.25, 0.5)), 0);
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
        s.object().setActive(c.active);
        double at = world.time();
        EXPECT_EQ(peak(mix(at + 0.4, 0.05)) > 0.1f, c.heardAt0_4);
        EXPECT_EQ(peak(mix(at + 0.7, 0.05)) > 0.1f, c.heardAt0_7);
        world.advance(0.45);
        EXPECT_EQ(s.isPlaying(), c.heardAt0_4 || !c.active);
        world.destroy(&s.object());
        world.step();
    }
}

TEST_F(MixerTest, TwiceThePitchReadsTheClipTwiceAsFast) {
    AudioSource& s = source("tone");
    s.pitch = 2;
    s.play();
    std::vector<float> out = mix(0, 0.2);
    for (long n = 0; n < long(out.size()); n += 61) EXPECT_NEAR(out[n], tone.sampleAt(2.0 * n), 1e-6);
}

TEST_F(MixerTest, EachFrameHandsOutTheSamplesOfItsGameTime) {
    source("tick").loop = true;
    world.find("Speaker")->get<AudioSource>()->play();
    world.advance(1);
    // Game time 0 to 1 s, sample for sample what the mixer makes of that span.
    ASSERT_EQ(recording.samples.size(), std::size_t(kRate));
    EXPECT_EQ(recording.samples, mix(0, 1));
    EXPECT_GT(peak(recording.samples), 0.1f);
    // A frame of a measured length too.
    world.step(0.1f);
    EXPECT_EQ(recording.samples.size(), std::size_t(std::lround(world.time() * kRate)));
}

TEST_F(MixerTest, RecordingWritesA16BitWav) {
    auto path = std::filesystem::temp_directory_path() / ("mixer-" + std::to_string(::getpid()) + ".wav");
    {
        WavRecorder wav(path.string());
        ASSERT_EQ(wav.error(), "");
        const float samples[] = {0, 0.5f, -1, 2};
        wav.write(samples);
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);
    ASSERT_EQ(b.size(), 44u + 8);
    auto u32 = [&](int at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | unsigned(b[at + 3]) << 24; };
    auto s16 = [&](int at) { return int(short(b[at] | b[at + 1] << 8)); };
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(u32(4), 36u + 8);
    EXPECT_EQ(u32(24), unsigned(kRate));
    EXPECT_EQ(s16(34), 16);  // bits a sample
    EXPECT_EQ(u32(40), 8u);
    EXPECT_EQ(s16(44), 0);
    EXPECT_EQ(s16(46), 16384);
    EXPECT_EQ(s16(48), -32767);
    EXPECT_EQ(s16(50), 32767);  // clamped
}

TEST(WavRecorder, AFolderMissingOrADiskFullIsAnErrorNamingThePath) {
    EXPECT_NE(WavRecorder("/no/such/folder/x.wav").error().find("/no/such/folder/x.wav"), std::string::npos);
    WavRecorder full("/dev/full");
    std::vector<float> second(kRate, 0.25f);
    full.write(second);
    std::string error = full.close();
    EXPECT_NE(error.find("cannot write /dev/full"), std::string::npos) << error;
}

TEST(Synth, EveryKindFillsTheClipToItsGainAndAnUnknownOneIsSilent) {
    World world;
    const char* kinds[] = {"click", "slide", "chime", "pickup", "hum"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        world.assets().addRecords({{"audio", {{kind, {{"length", 0.7}, {"synth", kind}, {"gain", 0.3}}}}}});
        AudioClip& clip = *world.assets().get<AudioClip>(kind);
        EXPECT_EQ(clip.samples.size(), std::size_t(std::lround(0.7 * kRate)));
        EXPECT_NEAR(MixerTest::peak(clip.samples), 0.3f, 1e-5);
    }
    // A music loop is one pass of its chords, repeated through the clip's length.
    world.assets().addRecords(nlohmann::json::parse(R"({"audio": {
        "song": {"length": 60, "synth": "music", "tempo": 60, "chords": [0, 3]},
        "odd": {"length": 1, "synth": "trumpet"}}})"));
    AudioClip& song = *world.assets().get<AudioClip>("song");
    EXPECT_EQ(song.length, 60);
    EXPECT_EQ(song.samples.size(), std::size_t(8 * kRate));
    EXPECT_EQ(song.sampleAt(3.0 * kRate), song.sampleAt(11.0 * kRate));
    EXPECT_TRUE(world.assets().get<AudioClip>("odd")->samples.empty());
}

}  // namespace
