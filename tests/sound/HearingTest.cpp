// The game as it is heard: the real data from the menu on, every frame's samples kept.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/game/GameComponents.h"
#include "engine/Audio.h"
#include "engine/AudioClip.h"
#include "engine/AudioSink.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/MasterBus.h"
#include "engine/Mixer.h"
#include "engine/Object.h"
#include "engine/PlayScript.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "shell/ImageFade.h"
#include "shell/PickItem.h"
#include "tests/sound/Listening.h"

namespace {

constexpr int kRate = Mixer::rate;

// Both ears, left and right interleaved.
struct Recording : AudioSink {
    std::vector<float> samples;
    std::size_t lastFrame = 0;  // the first sound frame of the last game frame
    void write(std::span<const float> s) override {
        lastFrame = samples.size() / 2;
        samples.insert(samples.end(), s.begin(), s.end());
    }
    std::size_t frames() const { return samples.size() / 2; }
};

class Hearing : public ::testing::Test {
protected:
    Hearing() {
        registerGameComponents();
        WorldConfig config;
        config.dataDir = std::string(BOXWORK_SOURCE_DIR) + "/data";
        config.language = "en";
        world = std::make_unique<World>(config);
        world->audio().addSink(recording);
        EXPECT_TRUE(world->openScene("MainMenu"));
        player = std::make_unique<PlayScript>(*world, stdout);
    }

    void play(const std::string& script) { ASSERT_TRUE(player->run(script, "hearing")); }
    // From the menu into box 0, its loading screen tapped away.
    void intoTheFirstBox() {
        play("wait 3\ntap ui:StartButton\nwait 4\nexpect scene baseScene\ntap px:640,200\nwait 3");
    }

    // The root mean square of what was heard over a span of game time, in one ear or both.
    double loudness(double from, double to, int ear = -1) const {
        std::size_t a = std::size_t(from * kRate), b = std::min(recording.frames(), std::size_t(to * kRate));
        double sum = 0;
        for (std::size_t i = 2 * a; i < 2 * b; ++i)
            if (ear < 0 || int(i % 2) == ear) sum += double(recording.samples[i]) * recording.samples[i];
        return b > a ? std::sqrt(sum / double(b - a) / (ear < 0 ? 2 : 1)) : 0;
    }
    double lastSeconds(double seconds) const { return loudness(world->time() - seconds, world->time()); }
    double lastFrame() const { return loudness(double(recording.lastFrame) / kRate, world->time()); }
    // The bus hands a frame's sound on this late: what a game frame did is heard from then on.
    static constexpr double kLate = double(MasterBus::latency) / kRate;
    AudioSource& music() { return *world->find("Loader")->get<AudioSource>(); }

    std::unique_ptr<World> world;
    std::unique_ptr<PlayScript> player;  // one, so that a press and its release meet
    Recording recording;
};

TEST_F(Hearing, TheMenuMusicPlaysFromTheStart) {
    world->advance(2);
    EXPECT_EQ(music().clip->name, "menuMusic");
    EXPECT_GT(loudness(0.2, 2), 0.01);
}

TEST_F(Hearing, WithTheMenuSoundSwitchOffARunIsSilent) {
    play("wait 2.5\ntap ui:Menu/SettingsButton\nwait 1\ntap ui:Menu/Settings/SoundButton\nexpect pref Audio 0");
    double off = world->time();
    EXPECT_GT(loudness(0.2, off - 0.1), 0.01);
    play("tap ui:Menu/Settings/CloseSettings\nwait 2");
    play("tap ui:StartButton\nwait 4\nexpect scene baseScene\ntap px:640,200\nwait 3\nexpect playing Loader");
    play("tap ui:PauseBut\nwait 0.6\ntap ui:ResumeBut\nwait 1");
    // Silence once the switch's frame has ramped the sound down.
    float peak = 0;
    for (std::size_t i = 2 * std::size_t((off + kLate) * kRate); i < recording.samples.size(); ++i)
        peak = std::max(peak, std::abs(recording.samples[i]));
    EXPECT_EQ(peak, 0);
}

TEST_F(Hearing, APickMakesThePickUpSound) {
    intoTheFirstBox();
    // A loose item in front of box 0.
    ImageFade& fade = *world->find("GUI")->get<ImageFade>();
    Object* item = world->create("Coin_Item", fade.Boxes[fade.currentBox].get());
    item->transform().setPosition({0, 1, -1.5f});
    item->add("BoxCollider");
    item->add<PickItem>()->Inventory = world->find("GUI/Inventory");
    world->step();

    AudioSource& pickUp = *world->find("GUI")->get<AudioSource>();
    EXPECT_FALSE(pickUp.isPlaying());
    play("tap Coin_Item\nexpect slot 3 Coin_Item");
    ASSERT_TRUE(pickUp.isPlaying());
    double at = pickUp.startTime();
    // What is mixed over the pick is the music and the pick-up clip, sample for sample, in
    // the middle: the overlay's sound has no place.
    const AudioClip& clip = *pickUp.clip;
    long first = std::lround(at * kRate);
    std::vector<float> withIt(2 * std::size_t(0.3 * kRate)), withoutIt(withIt.size());
    Mixer(world->audio()).mix(first, withIt);
    pickUp.stop();
    Mixer(world->audio()).mix(first, withoutIt);
    pickUp.play();
    double mixed = 0;
    for (std::size_t i = 0; i < withIt.size() / 2; i += 7) {
        float pick = withIt[2 * i] - withoutIt[2 * i];
        EXPECT_NEAR(pick, clip.sampleAt(first + double(i) - at * kRate), 1e-4);
        EXPECT_EQ(withIt[2 * i + 1], withIt[2 * i]);
        mixed = std::max(mixed, double(std::abs(pick)));
    }
    EXPECT_GT(mixed, 0.3);
    // And it is heard, well over the music.
    double before = loudness(at - 0.3, at);
    world->advance(0.4);
    EXPECT_GT(loudness(at, at + 0.1), 2 * before);
}

TEST_F(Hearing, TheStageMusicPlaysInTheBoxSceneAndFadesOutInARampOverToMenu) {
    intoTheFirstBox();
    EXPECT_EQ(music().clip->name, "stage1Music");
    double playing = lastSeconds(1);
    EXPECT_GT(playing, 0.01);
    const AudioClip& stage = *music().clip;
    double started = music().startTime();

    ASSERT_TRUE(world->find("Loader")->get("Loading")->call("ToMenu"));
    double t0 = world->time();
    world->advance(2);
    // The fade takes the music down over 1.2 s; then the menu's black is all there is.
    double early = loudness(t0, t0 + 0.3), middle = loudness(t0 + 0.45, t0 + 0.75),
           late = loudness(t0 + 0.9, t0 + 1.15);
    EXPECT_LT(early, playing * 1.2);
    EXPECT_LT(middle, early * 0.8);
    EXPECT_LT(late, middle * 0.6);
    EXPECT_EQ(loudness(t0 + 1.25, t0 + 2), 0);
    // Every 2 ms the music's gain, fitted (with its slope) against the piece as it plays,
    // falls by the fade's share of 2 ms: a ramp, not a step each frame.
    double step = double(stage.rate()) / kRate, per2Ms = 0.1 * 0.002 * MasterBus::gain;
    double last = -1;
    for (double t = t0 + 0.05; t < t0 + 1.1; t += 0.002) {
        long a = std::lround(t * kRate), b = a + kRate / 500;
        double mm = 0, umm = 0, uumm = 0, rm = 0, urm = 0;
        for (long n = a; n < b; ++n) {
            double m = stage.sampleAt((double(n - MasterBus::latency) - started * kRate) * step);
            double u = double(n) - 0.5 * double(a + b - 1), r = recording.samples[2 * n];
            mm += m * m, umm += u * m * m, uumm += u * u * m * m, rm += r * m, urm += u * r * m;
        }
        double gain = (rm * uumm - urm * umm) / (mm * uumm - umm * umm);
        if (last >= 0) {
            EXPECT_NEAR(last - gain, per2Ms, 0.2 * per2Ms) << "at " << t - t0 << " s";
        }
        last = gain;
    }
    EXPECT_EQ(world->sceneName(), "MainMenu");
    // Back in the menu its own music comes in again.
    world->advance(3);
    EXPECT_EQ(music().clip->name, "menuMusic");
    EXPECT_GT(lastSeconds(0.5), 0.005);
}

TEST_F(Hearing, TheOverlaySoundButtonMutesAndUnmutesTheMusicWithinAFrame) {
    intoTheFirstBox();
    play("press ui:SoundBut");
    EXPECT_GT(lastFrame(), 0.005);
    play("release\nexpect pref Audio 0");
    // The release's frame takes the sound down to nothing by its end, and it stays there.
    double silent = world->time() + kLate;
    EXPECT_GT(lastFrame(), 0);
    play("wait 1");
    EXPECT_EQ(loudness(silent, world->time()), 0);
    play("press ui:SoundBut");
    EXPECT_EQ(lastFrame(), 0);
    play("release\nexpect pref Audio 1");
    EXPECT_GT(lastFrame(), 0.005);
}

TEST_F(Hearing, ABoxPartLeftOfTheCameraIsLouderInTheLeftEar) {
    intoTheFirstBox();
    const Transform& eye = Camera::main(*world)->object().transform();
    AudioSource& button = *world->find("b1/Button")->get<AudioSource>();
    ASSERT_TRUE(button.spatial);
    for (float side : {-1.f, 1.f}) {
        SCOPED_TRACE(side < 0 ? "left" : "right");
        button.object().transform().setPosition(eye.position() + eye.forward() * 4 + eye.right() * (3 * side));
        button.play();
        double at = world->time() + kLate;
        world->advance(0.3);
        double left = loudness(at, at + 0.1, 0), right = loudness(at, at + 0.1, 1);
        EXPECT_GT(side < 0 ? left / right : right / left, 1.5);
    }
}

TEST_F(Hearing, ThePausePanelDoesNotStopTheSound) {
    intoTheFirstBox();
    double before = lastSeconds(1);
    play("tap ui:PauseBut\nwait 0.6\nexpect panel PausePanel shown\nwait 2");
    double paused = lastSeconds(2);
    EXPECT_GT(paused, before * 0.5);
    EXPECT_TRUE(music().isPlaying());
    play("expect panel PausePanel shown");
}

// What the whole road sounds like, tallied by the music the loader plays at each moment: the
// road is long, so its samples are not kept.
struct MusicTally : AudioSink {
    explicit MusicTally(World& world) : world(world) {}
    void write(std::span<const float> s) override {
        const AudioSource* music = world.find("Loader")->get<AudioSource>();
        Heard& heard = byClip[music->isPlaying() && music->clip ? music->clip->name : ""];
        for (float v : s) {
            heard.squares += double(v) * v;
            heard.peak = std::max(heard.peak, std::abs(v));
        }
        heard.samples += s.size() / 2;
        peak = std::max(peak, heard.peak);
    }
    struct Heard {
        double squares = 0;
        std::size_t samples = 0;
        float peak = 0;
        double seconds() const { return double(samples) / kRate; }
        double loudness() const { return samples ? std::sqrt(squares / double(samples)) : 0; }
    };
    World& world;
    std::map<std::string, Heard> byClip;
    float peak = 0;
};

// The whole road played on from here, heard by these sinks alone.
void playTheRoad(World& world, PlayScript& player, AudioSink& recording, std::initializer_list<AudioSink*> sinks) {
    world.audio().removeSink(recording);
    for (AudioSink* sink : sinks) world.audio().addSink(*sink);
    ASSERT_TRUE(player.runFile(std::string(BOXWORK_SOURCE_DIR) + "/tests/road/whole.play"));
}

// The music of every stage, and the whole road as loud as phone games are, its true peak
// under the ceiling phones ask for, and not one click.
TEST_F(Hearing, TheWholeRoadHoldsTheMusicOfEveryStageAtPhoneLoudnessWithoutClicks) {
    MusicTally tally(*world);
    Listening listening;
    playTheRoad(*world, *player, recording, {&tally, &listening});
    EXPECT_NEAR(listening.integratedLufs(), -16, 2);
    EXPECT_LE(listening.truePeakDb(), -1);
    EXPECT_EQ(listening.clicks(), 0);
    for (const char* music : {"stage1Music", "stage2Music", "stage3Music", "stage4Music"}) {
        SCOPED_TRACE(music);
        const MusicTally::Heard& heard = tally.byClip[music];
        EXPECT_GT(heard.seconds(), 20);
        EXPECT_GT(heard.loudness(), 0.01);
    }
}

TEST_F(Hearing, TheWholeRoadWithTheMenuSoundSwitchOffIsSilent) {
    play("wait 2.5\ntap ui:Menu/SettingsButton\nwait 1\ntap ui:Menu/Settings/SoundButton\nexpect pref Audio 0");
    play("tap ui:Menu/Settings/CloseSettings\nwait 2");
    MusicTally tally(*world);
    playTheRoad(*world, *player, recording, {&tally});
    EXPECT_GT(tally.byClip["stage4Music"].seconds(), 20);
    EXPECT_EQ(tally.peak, 0);
}

}  // namespace
