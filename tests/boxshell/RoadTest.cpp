/*
 * Follows the player along the road of boxes: which box a stored number brings up, with which
 * items, sky and volume, and what happens from completing a box until the next one is playable.
 * Most tests open a box by number, complete it, wait for the panel and click its next button, then
 * check the state at chosen moments of the timed change. The table of root names ties a box number
 * to the scene object that must be the active one. One test comes in through the main menu
 * instead, so that the loading screen takes part.
 */
#include <gtest/gtest.h>

#include "engine/Ads.h"
#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/RenderSettings.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"
#include "localization/MultiLangTextUI.h"
#include "shell/Loading.h"
#include "tests/boxshell/BoxScene.h"

namespace {

// The index is the box number, and the order does not follow the names: b6 stands at index 10,
// after b8_1 at 9. Moving an entry would shift the expected root of the boxes behind it.
const char* const roots[] = {"b1", "b2", "b3", "b4", "b5", "b5_1", "b5_2", "b7", "b8", "b8_1", "b6", "b9", "b10", "b11"};

Material* skyMaterial(World& world) { return RenderSettings::of(world).skybox; }

class Road : public BoxScene {
protected:
    // Returns the active roots in table order. Comparing the result with a single name proves both
    // that this root is up and that the others are down.
    std::vector<std::string> activeRoots() {
        std::vector<std::string> on;
        for (const char* r : roots)
            if (obj(r).activeSelf()) on.push_back(r);
        return on;
    }
    int label(const std::string& path) { return obj(path).get<Varnel::MultiLangTextUI>()->labelID(); }

    // Completes the box on screen and waits for the panel to come in.
    void completeAndWaitForPanel() {
        fade().CallLevelComplete();
        world.advance(2.6);
    }
};

// The stored number and the box that opens are kept apart because out-of-range values are pulled
// to the nearer end: 27 opens box 13 and -3 opens box 0.
struct StartCase {
    int stored;
    int box;
    std::vector<std::string> slots;
};

TEST_F(Road, StartBringsUpTheStoredBoxWithItsItems) {
    // Slots are listed from 0 to 3, and start items sit at the far end: a single item is in slot
    // 3, two are in slots 2 and 3.
    const StartCase cases[] = {
        {0, 0, {"", "", "", ""}},
        {1, 1, {"", "", "Key1_Item", "shtft_Item"}},
        {3, 3, {"", "", "", "paper_Item"}},
        {9, 9, {"", "", "Stone_Item", "Lamp_Item"}},
        {13, 13, {"", "", "Melt_cube_Item", "ButPad_Item"}},
        // Stored values no flow writes stay on the road.
        {27, 13, {"", "", "Melt_cube_Item", "ButPad_Item"}},
        {-3, 0, {"", "", "", ""}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.stored);
        open(c.stored);
        EXPECT_EQ(fade().currentBox, c.box);
        EXPECT_EQ(fade().nextBox, c.box);
        EXPECT_EQ(activeRoots(), std::vector<std::string>{roots[c.box]});
        EXPECT_EQ(slots(), c.slots);
        // The slot objects must agree with the list: the first child bears the item's name, or
        // "item" plus the index when empty. For box 1 that gives item0, item1, Key1_Item and
        // shtft_Item.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(obj("GUI/Inventory/InvPanel/Slot" + std::to_string(i)).childAt(0)->name(),
                      c.slots[i].empty() ? "item" + std::to_string(i) : c.slots[i]);
    }
}

TEST_F(Road, SkyFollowsTheRootName) {
    // The cases take the first and last box of each sky, so a border moved by one box shows up: 0
    // to 2, 3 to 6, 7 to 9 and 10 to 13.
    const std::pair<int, const char*> cases[] = {
        {0, "sky_stage1"}, {2, "sky_stage1"}, {3, "sky_stage2"}, {6, "sky_stage2"},  {7, "sky_stage3"},
        {9, "sky_stage3"}, {10, "sky_stage4"}, {13, "sky_stage4"},
    };
    for (auto [box, sky] : cases) {
        SCOPED_TRACE(box);
        open(box);
        ASSERT_NE(skyMaterial(world), nullptr);
        EXPECT_EQ(skyMaterial(world)->name, sky);
    }
}

TEST_F(Road, StoredVolumeSetsListenerAndLabel) {
    // A half volume reaches the listener unchanged, yet the switch counts as off and carries the
    // off label.
    const struct {
        float stored;
        bool on;
        int label;
    } cases[] = {{1, true, 89}, {0, false, 90}, {0.5f, false, 90}};
    for (auto c : cases) {
        SCOPED_TRACE(c.stored);
        open(0, c.stored);
        EXPECT_EQ(world.audio().volume(), c.stored);
        EXPECT_EQ(fade().Audio, c.on);
        EXPECT_EQ(label("GUI/UIButs/SoundBut/SoundLabel"), c.label);
    }
}

TEST_F(Road, CompletionBlocksStoresAndShowsThePanelLater) {
    open(1);
    fade().CallLevelComplete();
    fade().CallLevelComplete();  // a second call while the first is on its way
    EXPECT_TRUE(blocked());
    EXPECT_FALSE(obj("UIButs").activeSelf());
    // Progress is stored within the call, before the panel appears, and the repeated call must not
    // push it on to 3.
    EXPECT_EQ(world.store().getInt("CurrentBox"), 2);
    // The two waits enclose the moment the flag is set: still false at 1.9 seconds, true at 2.1.
    world.advance(1.9);
    EXPECT_FALSE(fade().lComplete);
    world.advance(0.2);
    EXPECT_TRUE(fade().lComplete);
    world.advance(0.6);
    EXPECT_EQ(panelX("GUI/CompletePanel"), W);
    EXPECT_EQ(world.store().getInt("CurrentBox"), 2);
    EXPECT_EQ(fade().nextBox, 2);
}

TEST_F(Road, NextBringsTheNextBoxBehindTheFade) {
    // Stops at 12 because box 13 has no following root to look up.
    for (int box = 0; box < 13; ++box) {
        SCOPED_TRACE(box);
        open(box);
        // Gives the player items that must not travel on, so that their absence after the change
        // proves removal. Box 3 needs no such help, since paper_Item is one of its start items.
        if (box == 9) inventory().PutItemToInventory("scroll_Item", false);
        if (box == 1) inventory().PutItemToInventory("box_3", false);
        // Only the difference is checked, so interstitials counted earlier do not matter.
        int interstitials = world.ads().counts().interstitialsShown;
        completeAndWaitForPanel();
        click("GUI/CompletePanel/NextBut");
        fade().OnButtonClick("NEXT");  // a second tap during the slide
        // Leaving boxes 1, 3, 5, 7, 9 and 11 shows one interstitial, leaving an even box none. The
        // second tap above must not add another.
        bool every2nd = box % 2 == 1 && box <= 11;
        EXPECT_EQ(world.ads().counts().interstitialsShown - interstitials, every2nd ? 1 : 0);
        // By now the new box is in place but play is still blocked; the block, the hidden buttons
        // and the backdrop go only with the next wait.
        world.advance(2.5);
        EXPECT_EQ(fade().currentBox, box + 1);
        EXPECT_EQ(activeRoots(), std::vector<std::string>{roots[box + 1]});
        EXPECT_TRUE(blocked());
        world.advance(1.1);
        EXPECT_FALSE(blocked());
        EXPECT_TRUE(obj("UIButs").activeSelf());
        EXPECT_FALSE(obj("GUI/Backdrop").activeSelf());
        EXPECT_EQ(world.store().getInt("CurrentBox"), box + 1);
        auto held = slots();
        bool paper = std::find(held.begin(), held.end(), "paper_Item") != held.end();
        bool scroll = std::find(held.begin(), held.end(), "scroll_Item") != held.end();
        if (box == 1) {
            EXPECT_EQ(std::find(held.begin(), held.end(), "box_3"), held.end());
        }
        if (box == 3) {
            EXPECT_FALSE(paper);
        }
        if (box == 9) {
            EXPECT_FALSE(scroll);
        }
    }
}

TEST_F(Road, TheLoadingScreenStaysOnScreenAfterABoxChange) {
    world.store().setInt("CurrentBox", 0);
    ASSERT_TRUE(world.openScene("MainMenu"));
    world.advance(2.5);
    click("Menu/StartButton");
    world.advance(3);
    ASSERT_EQ(world.sceneName(), "baseScene");
    world.advance(1);
    clickAt({640, 200});  // the tap that hides the loading screen
    world.advance(2.5);
    completeAndWaitForPanel();
    click("GUI/CompletePanel/NextBut");
    world.advance(3.6);  // the box change has slid the loader's gear panel away
    ASSERT_EQ(fade().currentBox, 1);

    // After that slide the loader must bring its parts back itself, or they would stay outside the
    // screen.
    world.find("Loader")->get<Loading>()->ShowLoaderRestart();
    world.advance(1.1);
    const Vec2 centre{W / 2.0f, H / 2.0f};
    for (const char* name : {"Loading", "loadText"}) {
        SCOPED_TRACE(name);
        Object* part = world.find(name);
        ASSERT_TRUE(part);
        ScreenRect rect = part->get<UiRect>()->screenRect();
        EXPECT_GE(rect.center().y, 0);
        EXPECT_LE(rect.center().y, H);
    }
    EXPECT_TRUE(world.find("Loading")->get<UiRect>()->contains(centre));  // the black overlay covers the screen
    EXPECT_GT(world.find("Loading")->get<UiImage>()->colour.a, 0.98f);
}

TEST_F(Road, LeavingTheSixthBoxStartsItsCameraAnimationOnce) {
    open(6);
    Animation& cut = *obj("b5_2/CutCamera").get<Animation>();
    // Read from the clip so that the waits below follow its real length.
    const float clipLength = cut.clipNamed("camera_fin_anim")->length;
    completeAndWaitForPanel();
    // Completing the box must not start the clip; only the next button does.
    EXPECT_FALSE(cut.isPlaying("camera_fin_anim"));
    click("GUI/CompletePanel/NextBut");
    EXPECT_TRUE(cut.isPlaying("camera_fin_anim"));
    world.advance(clipLength / 2);
    fade().OnButtonClick("NEXT");  // a second tap during the slide
    // Played once, the clip is over by now; a second start would still be running.
    world.advance(clipLength / 2 + 0.1);
    EXPECT_FALSE(cut.isPlaying("camera_fin_anim"));
}

TEST_F(Road, StageTitleAndMusicAtStageStarts) {
    // Leaving 2, 6 and 9 enters the stage starts 3, 7 and 10. Leaving 3 enters box 4, inside a
    // stage, and must show no title.
    for (int box : {2, 3, 6, 9}) {
        SCOPED_TRACE(box);
        open(box);
        Object& loader = makeLoader();
        completeAndWaitForPanel();
        click("GUI/CompletePanel/NextBut");
        world.advance(2.6);
        bool stage = box + 1 == 3 || box + 1 == 7 || box + 1 == 10;
        EXPECT_EQ(obj("GUI/StageTitle").get<UiText>()->enabled(), stage);
        if (stage) {
            EXPECT_EQ(obj("GUI/StageTitle").get<UiText>()->text, loaderTitle(loader));
        }
        world.advance(1.5 + 5 + 1.1);
        EXPECT_FALSE(obj("GUI/StageTitle").get<UiText>()->enabled());
    }
}

TEST_F(Road, LeavingBoxNineDrawsNoFadeIn) {
    open(9);
    Object* loading = world.create("Loading");
    auto* image = loading->add<UiImage>();
    // The odd alpha works as a marker. Still exactly 0.25 after 2.4 seconds means that nothing
    // drew on the image while the fade-in would run; a value between 0.25 and 1 half a second
    // later means that the fade-out is under way.
    image->colour = {1, 1, 1, 0.25f};
    completeAndWaitForPanel();
    click("GUI/CompletePanel/NextBut");
    world.advance(2.4);
    EXPECT_EQ(image->colour.a, 0.25f);
    world.advance(0.5);
    EXPECT_LT(image->colour.a, 1.0f);
    EXPECT_GT(image->colour.a, 0.25f);
}

TEST_F(Road, PastTheLastBoxEndsTheGame) {
    open(13);
    // One past the last index of the root table, set by hand because no click leads there.
    fade().nextBox = 14;
    fade().LoadNextBox();
    EXPECT_TRUE(world.log().contains("End Game"));
    EXPECT_TRUE(activeRoots().empty());
    // With every root off there is no name to choose a sky by; the call only has to return.
    fade().ChangeSkyBox();  // nothing on screen to read a sky from
}

}  // namespace
