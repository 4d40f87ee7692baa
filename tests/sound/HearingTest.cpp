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
#include "engine/Object.h"
#include "engine/PlayScript.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "shell/ImageFade.h"
#include "shell/PickItem.h"

namespace {

constexpr int kRate = AudioClip::sampleRate;

struct Recording : AudioSink {
    std::vector<float> samples;
    std::size_t lastFrame = 0;  // where the last frame's samples begin
    void write(std::span<const float> s) override {
        lastFrame = samples.size();
        samples.insert(samples.end(), s.begin(), s.end());
    }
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

    // The root mean square of what was heard over a span of game time.
    double loudness(double from, double to) const {
        std::size_t a = std::size_t(from * kRate), b = std::min(recording.samples.size(), std::size_t(to * kRate));
        double sum = 0;
        for (std::size_t i = a; i < b; ++i) sum += double(recording.samples[i]) * recording.samples[i];
        return b > a ? std::sqrt(sum / double(b - a)) : 0;
    }
    double lastSeconds(double seconds) const { return loudness(world->time() - seconds, world->time()); }
    double lastFrame() const { return loudness(double(recording.lastFrame) / kRate, world->time()); }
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
    float peak = 0;
    for (std::size_t i = std::size_t(off * kRate); i < recording.samples.size(); ++i)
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
    world->advance(0.4);
    // What was heard over the pick is the music and the pick-up clip, sample for sample.
    const AudioClip& clip = *pickUp.clip;
    std::vector<float> withoutIt(std::size_t(0.3 * kRate));
    pickUp.stop();
    long first = std::lround(at * kRate) + 1;
    world->audio().mixer().mix(first, withoutIt);
    double heard = 0;
    for (std::size_t i = 0; i < withoutIt.size(); i += 7) {
        float pick = recording.samples[first + i] - withoutIt[i];
        EXPECT_NEAR(pick, clip.sampleAt(first + double(i) - at * kRate), 1e-4);
        heard = std::max(heard, double(std::abs(pick)));
    }
    EXPECT_GT(heard, 0.3);
}

TEST_F(Hearing, TheStageMusicPlaysInTheBoxSceneAndFadesOutOverToMenu) {
    intoTheFirstBox();
    EXPECT_EQ(music().clip->name, "stage1Music");
    double playing = lastSeconds(1);
    EXPECT_GT(playing, 0.01);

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
    EXPECT_EQ(lastFrame(), 0);
    play("wait 1");
    EXPECT_EQ(lastSeconds(1), 0);
    play("press ui:SoundBut");
    EXPECT_EQ(lastFrame(), 0);
    play("release\nexpect pref Audio 1");
    EXPECT_GT(lastFrame(), 0.005);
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
        heard.samples += s.size();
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

// The whole road played on from here, heard by the tally alone.
void playTheRoad(World& world, PlayScript& player, AudioSink& recording, MusicTally& tally) {
    world.audio().removeSink(recording);
    world.audio().addSink(tally);
    ASSERT_TRUE(player.runFile(std::string(BOXWORK_SOURCE_DIR) + "/tests/road/whole.play"));
}

TEST_F(Hearing, TheWholeRoadHoldsTheMusicOfEveryStage) {
    MusicTally tally(*world);
    playTheRoad(*world, *player, recording, tally);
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
    playTheRoad(*world, *player, recording, tally);
    EXPECT_GT(tally.byClip["stage4Music"].seconds(), 20);
    EXPECT_EQ(tally.peak, 0);
}

}  // namespace
