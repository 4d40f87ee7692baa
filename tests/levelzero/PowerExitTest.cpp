/*
 * Presses the buttons of the device in the Level0 scene and reads back its screen sprite, button
 * positions, stored level and the audio state. The screen shows a level, the sound state or the
 * info page, and what a press does depends on which is up and on flags left by earlier presses.
 * The chosen level lives in the world's store, so it outlasts a scene reload. The last test covers
 * Menu_Sound, a plain toggle, in a world built by hand.
 */
#include <gtest/gtest.h>

#include "app/game/GameComponents.h"
#include "engine/Audio.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Store.h"
#include "levelzero/Menu_Sound.h"
#include "levelzero/PowerExit.h"
#include "tests/levelzero/LevelZeroScene.h"

namespace {

class LevelDevice : public LevelZeroScene {
protected:
    // The value must be stored before the scene opens, since the device takes its level from
    // there. One world serves several calls, each loading the scene anew.
    void openDevice(int storedLevel) {
        world.store().setInt("Level", storedLevel);
        open("Level0");
    }
    PowerExit& device() { return *obj("PowerExit").get<PowerExit>(); }
    std::string picture(const std::string& path) {
        Sprite* s = obj(path).get<SpriteRenderer>()->sprite;
        return s ? s->name : "none";
    }
    std::string screen() { return picture("PowerExit/Screen"); }
    float x(const std::string& path) { return obj(path).transform().position().x; }
};

TEST_F(LevelDevice, OpensOnTheStoredLevelAndAnyOtherValueGivesTheFirst) {
    const struct {
        int stored, level;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {99, 0}};
    // Values outside 0 to 2 fall back to level 0, not to the nearest level: 3 and 99 don't become
    // 2.
    for (auto c : cases) {
        SCOPED_TRACE(c.stored);
        openDevice(c.stored);
        EXPECT_EQ(device().Level, c.level);
        EXPECT_EQ(screen(), "lvl_screen" + std::to_string(c.level));
        EXPECT_EQ(device().MenuState, 0);
    }
}

TEST_F(LevelDevice, LeftAndRightWrapAndEveryChoiceIsStored) {
    openDevice(0);
    tap("PowerExit/LeftBut");
    // The levels form a ring: left from 0 gives 2, then right gives 0 and right again 1. The store
    // is written on the press, without waiting for the start button.
    EXPECT_EQ(device().Level, 2);
    EXPECT_EQ(world.store().getInt("Level"), 2);
    EXPECT_EQ(screen(), "lvl_screen2");
    tap("PowerExit/RightBut");
    EXPECT_EQ(device().Level, 0);
    tap("PowerExit/RightBut");
    EXPECT_EQ(world.store().getInt("Level"), 1);
    EXPECT_EQ(x("PowerExit/InfoBut"), 3.63f);  // a level change moves no button

    open("Level0");  // a reload opens on the same level
    EXPECT_EQ(screen(), "lvl_screen1");
}

TEST_F(LevelDevice, TheSoundScreenHoldsTwoSecondsAfterTheLastPressAndBlocksTheSelection) {
    openDevice(1);
    tap("PowerExit/SoundSwitch/Lever");
    EXPECT_EQ(screen(), "sound_off_screen");  // the scene starts with the sound on
    EXPECT_TRUE(world.audio().paused());
    world.advance(0.2);
    EXPECT_NEAR(obj("PowerExit/SoundSwitch/Lever").transform().eulerAngles().x, 30, 1e-3);
    tap("PowerExit/LeftBut");
    tap("PowerExit/RightBut");
    EXPECT_EQ(device().Level, 1);
    EXPECT_EQ(device().MenuState, 1);

    // The second lever press comes about 1.7 s after the first. The check at 1.8 s after it is
    // some 3.5 s after the first, so the first timer must no longer count; 0.3 s more passes the
    // two-second mark.
    world.advance(1.5);
    tap("PowerExit/SoundSwitch/Lever");  // the two seconds start again
    EXPECT_EQ(screen(), "sound_on_screen");
    EXPECT_FALSE(world.audio().paused());
    world.advance(1.8);
    EXPECT_EQ(screen(), "sound_on_screen");
    world.advance(0.3);
    EXPECT_EQ(screen(), "lvl_screen1");
    EXPECT_EQ(device().MenuState, 0);
}

TEST_F(LevelDevice, InfoOpenedOverTheSoundScreenStaysUntilClosed) {
    openDevice(0);
    tap("PowerExit/SoundSwitch/Lever");
    tap("PowerExit/InfoBut");
    EXPECT_EQ(screen(), "info_screen");
    EXPECT_EQ(picture("PowerExit/LeftBut"), "left_thumb_info");
    EXPECT_EQ(picture("PowerExit/RightBut"), "right_thumb_info");
    // Three seconds outlast the sound screen's two, so its pending return to the level screen must
    // not replace the info page.
    world.advance(3);
    EXPECT_EQ(screen(), "info_screen");
    EXPECT_NEAR(x("PowerExit/InfoBut"), 3.59f, 1e-6);
    tap("PowerExit/LeftBut");  // no selection on the info screen
    EXPECT_EQ(device().Level, 0);

    tap("PowerExit/RightBut");  // right closes it and lets the info button out
    world.advance(0.2);
    EXPECT_EQ(screen(), "lvl_screen0");
    EXPECT_EQ(picture("PowerExit/LeftBut"), "left_thumb");
    EXPECT_NEAR(x("PowerExit/InfoBut"), 3.63f, 1e-6);
    EXPECT_FALSE(device().qpressed);
    EXPECT_EQ(device().Level, 0);  // closing does not step the level
}

TEST_F(LevelDevice, TheSoundSwitchOverTheInfoScreenLeavesTheThumbnailsAndTheNextInfoPressCloses) {
    openDevice(2);
    tap("PowerExit/InfoBut");
    tap("PowerExit/SoundSwitch/Lever");
    // The timeout brings back the level picture but leaves qpressed set and the info thumbnails in
    // place. The next info press therefore closes instead of opening, and restores them.
    world.advance(2.1);
    EXPECT_EQ(screen(), "lvl_screen2");
    EXPECT_EQ(picture("PowerExit/LeftBut"), "left_thumb_info");
    EXPECT_TRUE(device().qpressed);
    tap("PowerExit/InfoBut");
    EXPECT_EQ(picture("PowerExit/LeftBut"), "left_thumb");
    EXPECT_EQ(device().MenuState, 0);
    EXPECT_FALSE(device().qpressed);
}

TEST_F(LevelDevice, StartLoadsTheLevelShownWhenTheDelayEnds) {
    openDevice(1);
    tap("PowerExit/StartBut");
    EXPECT_TRUE(world.log().contains("start"));
    world.advance(0.5);
    EXPECT_NEAR(x("PowerExit/StartBut"), 3.423f, 1e-6);
    tap("PowerExit/LeftBut");  // still live during the delay
    // 0.5 and 1.2 make about 1.7 s, still within the delay; another 0.4 makes 2.1 s, past it.
    // Meanwhile the left press has moved the choice from 1 to 0, and 0 is what gets loaded.
    world.advance(1.2);
    EXPECT_EQ(world.sceneName(), "Level0");
    EXPECT_EQ(world.findAny("PowerExit"), &obj("PowerExit"));
    world.advance(0.4);
    EXPECT_EQ(world.sceneName(), "Level0");
    EXPECT_EQ(world.store().getInt("Level"), 0);
    // Level 0's scene has the same name as the one already open, so the name can't show that a
    // load took place; the button's position does.
    EXPECT_NEAR(x("PowerExit/StartBut"), 3.463f, 1e-6);  // a fresh scene: the button is out again
}

TEST_F(LevelDevice, StartOpensEachLevelsScene) {
    const char* const scenes[] = {"Level0", "Level1", "Level2"};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        openDevice(level);
        tap("PowerExit/StartBut");
        world.advance(2.1);
        EXPECT_EQ(world.sceneName(), scenes[level]);
        EXPECT_FALSE(world.sceneError());
    }
}

TEST_F(LevelDevice, TheLinkButtonStaysInAndMakesTheNextInfoPressClose) {
    openDevice(0);
    tap("PowerExit/LinkBut");
    EXPECT_TRUE(world.log().contains("fb"));
    world.advance(1.5);
    EXPECT_NEAR(x("PowerExit/LinkBut"), 3.491f, 1e-6);
    EXPECT_EQ(world.sceneName(), "Level0");
    tap("PowerExit/InfoBut");
    EXPECT_EQ(screen(), "lvl_screen0");
    EXPECT_EQ(device().MenuState, 0);
    EXPECT_NEAR(x("PowerExit/LinkBut"), 3.491f, 1e-6);
}

TEST_F(LevelDevice, WithTheSoundFlagOffTheFirstPressShowsSoundOnAndLeavesItRunning) {
    openDevice(0);
    // The press flips the flag and then acts on it: false becomes true, so the picture is "on" and
    // the audio keeps running. Starting from true, the same press pauses.
    device().sound = false;
    tap("PowerExit/SoundSwitch/Lever");
    EXPECT_EQ(screen(), "sound_on_screen");
    EXPECT_FALSE(world.audio().paused());
    EXPECT_TRUE(device().sound);
}

TEST(MenuSound, TogglesThePauseAndKeepsTheSoundPicture) {
    World world;
    registerGameComponents();
    Object* screen = world.create("screen");
    screen->add<SpriteRenderer>();
    auto* toggle = world.create("switch")->add<Menu_Sound>();
    toggle->screen = screen;
    toggle->sound = true;
    // sprs[0] is the picture for sound on, sprs[1] for sound off. The fields are filled before the
    // first step, which runs the start pass.
    toggle->sprs = {world.assets().get<Sprite>("on"), world.assets().get<Sprite>("off")};
    toggle->trigger = world.create("lever");
    world.step();
    toggle->soundCheck();
    EXPECT_TRUE(world.audio().paused());
    EXPECT_EQ(screen->get<SpriteRenderer>()->sprite->name, "off");
    // Longer than the two seconds after which the device drops its sound screen; here the picture
    // stays.
    world.advance(2.5);
    EXPECT_EQ(screen->get<SpriteRenderer>()->sprite->name, "off");
    EXPECT_NEAR(toggle->trigger->transform().eulerAngles().x, 30, 1e-3);
    toggle->soundCheck();
    EXPECT_FALSE(world.audio().paused());
    EXPECT_EQ(screen->get<SpriteRenderer>()->sprite->name, "on");
}

}  // namespace
