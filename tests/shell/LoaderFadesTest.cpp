/*
 * Runs the loader's and the title's fades on objects built by hand, with no scene file. Each
 * fixture keeps plain pointers into its own World; a test starts a fade or a stage change, moves
 * simulated time on with step or advance, then reads the volume, alpha, clip or sprite that is
 * left.
 */
#include <gtest/gtest.h>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Store.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"
#include "engine/World.h"
#include "localization/LanguageManager.h"
#include "localization/LocalizationComponents.h"
#include "shell/Loading.h"
#include "shell/MusicController.h"
#include "shell/ShellComponents.h"
#include "shell/TitleShow.h"

namespace {

class LoaderFadesTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerLocalizationComponents();
        registerShellComponents();
        Varnel::LanguageManager::resetRun();
        Object* loader = world.create("Loader", nullptr, false);
        source = loader->add<AudioSource>();
        source->loop = true;
        music = loader->add<MusicController>();
        loading = loader->add<Loading>();
        // StageMusic has the menu clip at index 0, so stage n plays entry n, while stages begins
        // with the first stage, so stage n shows entry n - 1. Box 3 is stage 2: clip index 2,
        // "s2", and picture index 1, "p2".
        for (const char* clip : {"menu", "s1", "s2"}) music->StageMusic.push_back(world.assets().get<AudioClip>(clip));
        for (const char* sprite : {"p1", "p2"}) loading->stages.push_back(world.assets().get<Sprite>(sprite));
        source->clip = music->StageMusic[0];
        picture = world.create("StageImage", loader)->add<UiImage>();
        loader->setActive(true);
    }
    void TearDown() override { Varnel::LanguageManager::resetRun(); }

    World world;
    AudioSource* source = nullptr;
    MusicController* music = nullptr;
    Loading* loading = nullptr;
    UiImage* picture = nullptr;
};

// Fewer stage pictures and clips than stages: the stage still changes as far as the data goes.
TEST_F(LoaderFadesTest, StageInfoNeverReadsPastItsTables) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {-5, "p1", "s1"}, {2, "p1", "s1"}, {3, "p2", "s2"}, {6, "p2", "s2"}, {7, "p2", "s2"}, {20, "p2", "s2"}};
    for (auto& [box, sprite, clip] : cases) {
        SCOPED_TRACE(box);
        // Each row starts from p2 and s2, so the rows for -5 and 2 pass only if both values are
        // really written back to stage 1.
        picture->sprite = loading->stages[1];
        source->clip = music->StageMusic[2];
        world.store().setInt("CurrentBox", box);
        loading->changeStageInfo();
        EXPECT_EQ(picture->sprite->name, sprite);
        EXPECT_EQ(source->clip->name, clip);
    }
    music->ChangeMusic(-1);
    music->ChangeMusic(5);
    EXPECT_EQ(source->clip->name, "s2");
}

TEST_F(LoaderFadesTest, TheNewestMusicFadeWins) {
    source->play();
    // True fades out and ends by stopping the source, false fades in. An out fade is over within
    // 1.3 s, so a source still playing 2.5 s after this call shows that the newer fade ended it.
    music->MusicFadeControl(true);
    world.advance(0.5);
    music->MusicFadeControl(false);
    world.advance(2.0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume, MusicController::musicVolume);

    music->MusicFadeControl(false);
    world.step();
    music->MusicFadeControl(true);
    EXPECT_EQ(source->volume, MusicController::musicVolume);  // out always starts from the top
    world.advance(1.0);
    EXPECT_TRUE(source->isPlaying());
    world.advance(0.3);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->volume, 0.f);
}

TEST_F(LoaderFadesTest, TheLoadTextPulsesForTheWholeRun) {
    Object* text = world.create("loadText");
    auto* shown = text->add<UiText>();
    world.step();  // Loading starts
    // One pulse takes two seconds: alpha is 1 at the start, near 0 after one second, near 1 after
    // two and half way down at 2.5.
    EXPECT_EQ(shown->colour.a, 1.f);
    world.advance(1.0);
    EXPECT_LT(shown->colour.a, 0.05f);
    world.advance(1.0);
    EXPECT_GT(shown->colour.a, 0.95f);
    world.advance(0.5);
    EXPECT_NEAR(shown->colour.a, 0.5f, 0.05f);
}

class TitleFadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerShellComponents();
        Object* o = world.create("Title", nullptr, false);
        image = o->add<UiImage>();
        title = o->add<TitleShow>();
        o->setActive(true);
        world.advance(2.0);
    }
    World world;
    UiImage* image = nullptr;
    TitleShow* title = nullptr;
};

TEST_F(TitleFadeTest, FadeInStopsShortOfFullOpacity) {
    EXPECT_TRUE(image->enabled());
    // 0.84375 is 27/32, which a float holds exactly, so plain equality works.
    EXPECT_EQ(image->colour.a, 0.84375f);
}

TEST_F(TitleFadeTest, AFadeStartedEndsTheOneThatRuns) {
    title->startRoutine("FadeImage", true);
    world.advance(0.3);
    // A fade with true ends by disabling the image. Enabling it here lets the last check catch
    // such a fade if it were still running beside the new one.
    image->setEnabled(true);
    title->startRoutine("FadeImage", false);
    world.advance(2.0);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->colour.a, 0.84375f);

    title->startRoutine("FadeImage", false);
    world.advance(0.3);
    title->startRoutine("FadeImage", true);
    world.advance(2.0);
    EXPECT_FALSE(image->enabled());
}

}  // namespace
