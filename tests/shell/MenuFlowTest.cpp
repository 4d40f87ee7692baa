/*
 * Plays through the main menu scene as a user would: stored values go in first, the scene opens,
 * and taps go through the injected mouse while simulated time runs. The buttons slide in after
 * opening, so tests that tap them first let about 2.5 s pass. Results are read from the screen
 * objects, the store, the log and the loader, which lives on when the scene changes.
 */
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Sprite.h"
#include "engine/UiImage.h"
#include "shell/Loading.h"
#include "shell/MusicController.h"
#include "tests/shell/MenuSceneFixture.h"

namespace {

using MenuFlowTest = MenuSceneFixture;

TEST_F(MenuFlowTest, OpensWithTheMenuMusicAndTheDeviceLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"English", "Play"}, {"Ukrainian", "Играть"}, {"ChineseTraditional", "开始游戏"}, {"German", "Играть"}};
    for (auto& [device, play] : cases) {
        SCOPED_TRACE(device);
        // The language run state is static and belongs to no world, so it is reset before each new
        // world and not only once in SetUp.
        Varnel::LanguageManager::resetRun();
        open(device);
        world->advance(0.1);
        auto* music = get<AudioSource>("Loader");
        ASSERT_NE(music, nullptr);
        EXPECT_TRUE(music->isPlaying());
        EXPECT_EQ(music->clip->name, "menuMusic");
        EXPECT_EQ(text("Menu/StartButton/StartButtonText"), play);
    }
}

TEST_F(MenuFlowTest, PlayWaitsForTheButtonsThenShowsTheStoredStage) {
    struct Case {
        int box;
        const char* title;
        const char* picture;
        const char* music;
    };
    // The rows sit on the edges of the stages: boxes 3 and 6 are the ends of stage 2, 7 and 9
    // those of stage 3, and 10 opens stage 4. Values off either end, -1 and 20, get the nearest
    // stage.
    const Case cases[] = {{0, "Stage 1: The Workshop", "stage1", "stage1Music"},
                          {3, "Stage 2: The Laboratory", "stage2", "stage2Music"},
                          {7, "Stage 3: Sands of Egypt", "stage3", "stage3Music"},
                          {10, "Stage 4: Light and Signs", "stage4", "stage4Music"},
                          {13, "Stage 4: Light and Signs", "stage4", "stage4Music"},
                          {20, "Stage 4: Light and Signs", "stage4", "stage4Music"},
                          {-1, "Stage 1: The Workshop", "stage1", "stage1Music"},
                          {6, "Stage 2: The Laboratory", "stage2", "stage2Music"},
                          {9, "Stage 3: Sands of Egypt", "stage3", "stage3Music"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Varnel::LanguageManager::resetRun();
        // Set before open, which copies the map into the store ahead of the scene, so the loader
        // finds the box number there.
        ints = {{"CurrentBox", c.box}};
        open();
        world->advance(0.5);
        tap("Menu/StartButton");  // still sliding in: nothing
        EXPECT_FALSE(world->log().contains("NewGame"));
        world->advance(2.0);
        tap("Menu/StartButton");
        // Taken after the two steps of the tap, so the 2.5 s below count from the release of the
        // button.
        double tapped = world->time();
        EXPECT_TRUE(world->log().contains("NewGame"));
        EXPECT_FALSE(get<AudioSource>("Loader")->isPlaying());
        world->advance(1.1);
        EXPECT_GT(get<UiImage>("LoaderScreen/Loading")->colour.a, 0.98f);
        EXPECT_TRUE(get<UiImage>("LoaderScreen/StageImage")->enabled());
        EXPECT_EQ(get<UiImage>("LoaderScreen/StageImage")->sprite->name, c.picture);
        EXPECT_EQ(text("LoaderScreen/Stage_Info"), c.title);
        EXPECT_EQ(get<AudioSource>("Loader")->clip->name, c.music);
        EXPECT_NEAR(Camera::main(*world)->fieldOfView, 20.f, 0.5f);
        while (world->sceneName() == "MainMenu" && world->time() < tapped + 4) world->step();
        // The loop gives up four seconds after the tap, so a load that never comes fails here and
        // does not hang the test.
        EXPECT_EQ(world->sceneName(), "baseScene");
        EXPECT_NEAR(world->time() - tapped, 2.5, 0.1);
        EXPECT_EQ(get<Loading>("Loader")->state, 1);
    }
}

TEST_F(MenuFlowTest, BackFromTheBoxSceneClearsTheOverlayASecondLater) {
    open();
    world->advance(2.5);
    tap("Menu/StartButton");
    world->advance(3.0);
    // Stops here if the box scene did not load, since the way back would then prove nothing.
    ASSERT_EQ(world->sceneName(), "baseScene");
    get<Loading>("Loader")->ToMenu();
    world->advance(1.1);
    ASSERT_EQ(world->sceneName(), "MainMenu");
    double shown = world->time();
    auto* overlay = get<UiImage>("LoaderScreen/Loading");
    // The overlay stays opaque for about a second after the menu is back and then fades for about
    // another: still 1 after 0.9 s, below 0.8 after 1.4 s, and disabled at about 2.0 s.
    EXPECT_EQ(overlay->colour.a, 1.f);
    world->advance(0.9);
    EXPECT_EQ(overlay->colour.a, 1.f);
    world->advance(0.5);
    EXPECT_LT(overlay->colour.a, 0.8f);
    while (overlay->enabled() && world->time() < shown + 3) world->step();
    EXPECT_NEAR(world->time() - shown, 2.0, 0.1);
    auto* music = get<AudioSource>("Loader");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip->name, "menuMusic");
    world->advance(0.2);
    EXPECT_EQ(music->volume, MusicController::musicVolume);
    EXPECT_EQ(text("LoaderScreen/loadText"), "Loading...");
}

TEST_F(MenuFlowTest, ReloadingTheMenuKeepsOneLoaderAndOneOfEachScreenObject) {
    open();
    world->advance(0.5);
    Object* first = find("Loader");
    for (int i = 0; i < 2; ++i) {
        world->loadScene("MainMenu");
        world->advance(0.5);
    }
    EXPECT_EQ(world->findAllWithTag("loader").size(), 1u);
    // The same pointer after two reloads means the first loader was kept, not replaced by the one
    // a fresh scene brings.
    EXPECT_EQ(find("Loader"), first);
    for (const char* name : {"Loader", "Loading", "StageImage", "Stage_Info", "loadText", "MainGear", "LanguageManager"}) {
        // Only live objects that are active in the hierarchy count, so a duplicate that has been
        // destroyed or switched off does not fail the check.
        int count = 0;
        for (Object* o : world->objects())
            if (!o->destroyed() && o->activeInHierarchy() && o->name() == name) ++count;
        EXPECT_EQ(count, 1) << name;
    }
}

TEST_F(MenuFlowTest, AfterTheLastBoxTheMenuOpensOnTheAboutPanel) {
    ints = {{"GameOver", 1}};
    open();
    world->advance(1.0);
    EXPECT_EQ(find("Menu/About")->transform().position().y, 360.f);
    world->advance(1.5);
    // After 2.5 s the buttons would normally be in place. Being still right of 1280 shows that the
    // open panel holds them back until it is closed.
    EXPECT_GT(find("Menu/StartButton")->transform().position().x, 1280.f);
    tap("Menu/About/CloseAbout");
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(world->store().getInt("GameOver", -1), 0);
    world->advance(2.0);
    EXPECT_EQ(find("Menu/StartButton")->transform().position().x, 1280.f);
}

// Slid in, the main buttons stand a little in from the right edge, their labels centred on them.
TEST_F(MenuFlowTest, TheMainButtonsStandClearOfTheRightEdge) {
    open();
    world->advance(2.5);
    for (const char* name : {"StartButton", "SettingsButton", "MoreGamesButton", "ExitButton"}) {
        SCOPED_TRACE(name);
        // The joined string is a temporary that lives to the end of the full expression, so its
        // c_str stays valid throughout the call.
        ScreenRect button = get<UiRect>((std::string("Menu/") + name).c_str())->screenRect();
        ScreenRect label = get<UiRect>((std::string("Menu/") + name + "/" + name + "Text").c_str())->screenRect();
        // The right edge has to land between 1220 and 1256.
        EXPECT_LE(button.max().x, 1280 - 24);
        EXPECT_GE(button.max().x, 1280 - 60);
        EXPECT_NEAR(label.center().x, button.center().x, 0.5f);
        EXPECT_NEAR(label.center().y, button.center().y, 0.5f);
    }
}

TEST_F(MenuFlowTest, TheSoundSwitchStoresTheVolumeAndShowsItsLabel) {
    floats = {{"Audio", 0.5f}};
    open();
    world->advance(2.5);
    EXPECT_EQ(world->audio().volume(), 0.5f);
    // A volume of 0.5 is audible but labelled Off, and the next tap raises it to 1; from there a
    // tap goes to 0.
    EXPECT_EQ(text("Menu/Settings/SoundLabel"), "Off");
    tap("Menu/SettingsButton");
    world->advance(1.0);
    tap("Menu/Settings/SoundButton");
    EXPECT_EQ(world->audio().volume(), 1.f);
    EXPECT_EQ(world->store().getFloat("Audio", -1), 1.f);
    EXPECT_EQ(text("Menu/Settings/SoundLabel"), "On");
    tap("Menu/Settings/SoundButton");
    EXPECT_EQ(world->store().getFloat("Audio", -1), 0.f);
    EXPECT_EQ(text("Menu/Settings/SoundLabel"), "Off");
    tap("Menu/Settings/MusicButton");
    EXPECT_EQ(text("Menu/Settings/MusicLabel"), "Off");
}

TEST_F(MenuFlowTest, HoldingResetForThreeSecondsStartsTheGameOver) {
    ints = {{"CurrentBox", 5}, {"GameOver", 0}};
    open();
    world->advance(2.5);
    tap("Menu/SettingsButton");
    world->advance(1.0);
    press("Menu/Settings/ResetButton");
    world->advance(2.9);
    release();
    // Letting go after 2.9 s falls short of the three seconds, so the stored box is untouched.
    EXPECT_EQ(world->store().getInt("CurrentBox", -1), 5);
    EXPECT_TRUE(world->log().contains("1"));
    press("Menu/Settings/ResetButton");
    world->advance(3.05);
    // Read before release: the reset comes while the button is still held, not when it is let go.
    EXPECT_EQ(world->store().getInt("CurrentBox", -1), 0);
    release();
    world->advance(1.0);
    EXPECT_EQ(find("Menu/ResetData")->transform().position().y, 360.f);
    // The reset left 0 in the store, so a different value is needed to show whether the second
    // hold resets again.
    world->store().setInt("CurrentBox", 4);
    press("Menu/Settings/ResetButton");  // the panel is gone; a held button does nothing more
    world->advance(3.5);
    EXPECT_EQ(world->store().getInt("CurrentBox", -1), 4);
}

}  // namespace
