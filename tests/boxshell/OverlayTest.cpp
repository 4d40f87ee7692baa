/*
 * Drives the in-game overlay of a box scene through clicks on UI paths, then reads back where the
 * panels stand, whether play is blocked and what the store holds. A test opens a box, which also
 * brings up the buttons, clicks, and advances the world clock so that the panel has finished
 * moving before its position is read. Panels that move vertically rest at H / 2 when shown and at
 * 2 * H when put away; the complete panel moves sideways instead, with W as its shown position and
 * 2 * W as its hidden one.
 */
#include <gtest/gtest.h>

#include "camera/ZellOrbitCam.h"
#include "engine/Ads.h"
#include "engine/Log.h"
#include "engine/PointerEvents.h"
#include "localization/MultiLangTextUI.h"
#include "tests/boxshell/BoxScene.h"

namespace {

class Overlay : public BoxScene {
protected:
    // What the loader does once its screen has gone: the in-game buttons come up.
    void showButtons() {
        // Child 2 is left out on purpose of the list, so it keeps whatever state the scene gave
        // it.
        for (int i : {0, 1, 3, 4}) obj("UIButs").childAt(i)->setActive(true);
    }
    void openScene(int box) {
        open(box);
        showButtons();
    }
    int label(const std::string& path) { return obj(path).get<Varnel::MultiLangTextUI>()->labelID(); }
    // Positions are compared exactly afterwards, so the wait has to outlast the whole movement; a
    // shorter one would read a panel halfway.
    void slide() { world.advance(0.6); }
};

TEST_F(Overlay, PauseBlocksPlayAndResumeGivesItBack) {
    openScene(2);
    click("GUI/UIButs/PauseBut");
    slide();
    EXPECT_EQ(panelY("GUI/PausePanel"), H / 2);
    EXPECT_TRUE(blocked());
    EXPECT_FALSE(obj("UIButs").activeSelf());
    click("GUI/PausePanel/ResumeBut");
    slide();
    EXPECT_EQ(panelY("GUI/PausePanel"), 2 * H);
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(obj("UIButs").activeSelf());
}

// An open panel lies over the open inventory and takes every tap in its area: the bar's close
// button and slots under it answer no more.
TEST_F(Overlay, APanelOverTheOpenInventoryTakesItsTaps) {
    for (const char* button : {"GUI/UIButs/PauseBut", "GUI/UIButs/HintBut"}) {
        SCOPED_TRACE(button);
        openScene(1);
        click("GUI/UIButs/InvBut");
        world.advance(0.7);
        // Nothing below means anything over a closed bar, so the test stops here if the inventory
        // did not open.
        ASSERT_TRUE(inventory().InvOpened);
        click(button);
        slide();
        // The button's path picks the panel: a path holding "Pause" goes with PausePanel, the
        // other one with HintPanel.
        Object& panel = obj(std::string(button).find("Pause") != std::string::npos ? "GUI/PausePanel" : "GUI/HintPanel");
        for (const char* under : {"GUI/Inventory/InvPanel/InvClose", "GUI/Inventory/InvPanel/Slot3",
                                  "GUI/Inventory/InvPanel/Slot0"}) {
            SCOPED_TRACE(under);
            Object* hit = world.pointerEvents().hitAt(centreOf(under));
            ASSERT_NE(hit, nullptr);
            bool onPanel = false;
            // The hit may be a child of the panel, such as a button or a picture, so the walk goes
            // up through the parents and accepts the panel anywhere on the way.
            for (Object* o = hit; o; o = o->parent()) onPanel = onPanel || o == &panel;
            EXPECT_TRUE(onPanel) << hit->path();
        }
        // The same cover is now tried with real input: the click must not close the bar, and the
        // drag must not lift the item that box 1 starts with in slot 3.
        click("GUI/Inventory/InvPanel/InvClose");
        world.advance(0.7);
        EXPECT_TRUE(inventory().InvOpened);
        drag(centreOf("GUI/Inventory/InvPanel/Slot3"), {W / 2.0f, H / 2.0f});
        EXPECT_EQ(slots()[3], "shtft_Item");
        EXPECT_FALSE(camera().ItemDrag);
    }
}

TEST_F(Overlay, ClosingAPanelDuringACompletionKeepsPlayBlocked) {
    for (const char* close : {"GUI/PausePanel/ResumeBut", "GUI/HintPanel/CloseHintBut"}) {
        SCOPED_TRACE(close);
        openScene(2);
        bool pause = std::string(close).find("Pause") != std::string::npos;
        click(pause ? "GUI/UIButs/PauseBut" : "GUI/UIButs/HintBut");
        slide();
        // The level completes while the panel is still open. Closing a panel normally gives play
        // back, as in the first test, but here the completion still holds the block and the
        // buttons must stay hidden.
        fade().CallLevelComplete();
        click(close);
        slide();
        EXPECT_TRUE(blocked());
        EXPECT_FALSE(obj("UIButs").activeSelf());
    }
}

TEST_F(Overlay, RestartReloadsTheSameBoxWithItsStartItems) {
    openScene(2);
    // An item beyond the start set makes the reload visible: if the old inventory survived,
    // Coin_Item would still be in the slots compared below.
    inventory().PutItemToInventory("Coin_Item", false);
    click("GUI/UIButs/PauseBut");
    slide();
    click("GUI/PausePanel/ReloadAskBut");
    slide();
    EXPECT_EQ(panelY("GUI/RestartPanel"), H / 2);
    click("GUI/RestartPanel/ReloadBut");
    world.advance(1.2);  // no loader here: the scene loads at once
    world.step();
    EXPECT_EQ(world.sceneName(), "baseScene");
    EXPECT_EQ(fade().currentBox, 2);
    EXPECT_EQ(slots(), (std::vector<std::string>{"", "", "", "Key1_Item"}));
    EXPECT_FALSE(blocked());
}

TEST_F(Overlay, ExitLeavesForTheMenu) {
    openScene(4);
    click("GUI/UIButs/PauseBut");
    slide();
    click("GUI/PausePanel/PauseExitBut");
    slide();
    EXPECT_EQ(panelY("GUI/ExitPanel"), H / 2);
    EXPECT_EQ(panelY("GUI/PausePanel"), 2 * H);
    click("GUI/ExitPanel/ExitFinalBut");
    world.advance(1.2);
    world.step();
    // Either outcome counts as leaving: the menu scene is loaded, or the log names its file.
    EXPECT_TRUE(world.sceneName() == "MainMenu" || world.log().contains("MainMenu.json"));
}

TEST_F(Overlay, ExitFromTheCompletePanelAndBack) {
    openScene(1);
    fade().CallLevelComplete();
    // Covers the two seconds or so before the panel starts and its slide after that.
    world.advance(2.6);
    click("GUI/CompletePanel/CompleteExitBut");
    slide();
    EXPECT_EQ(panelX("GUI/CompletePanel"), 2 * W);
    EXPECT_EQ(panelY("GUI/ExitPanel"), H / 2);
    // Going back from the exit panel returns to the panel it was opened from, here the complete
    // panel, so the pause panel has to stay away.
    click("GUI/ExitPanel/ResumePauseBut");
    slide();
    EXPECT_EQ(panelX("GUI/CompletePanel"), W);
    EXPECT_EQ(panelY("GUI/PausePanel"), 2 * H);
}

TEST_F(Overlay, SoundSwitchStoresTheVolume) {
    openScene(0);
    click("GUI/UIButs/SoundBut");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(world.store().getFloat("Audio", -1), 0);
    EXPECT_EQ(label("GUI/UIButs/SoundBut/SoundLabel"), 90);
    click("GUI/UIButs/SoundBut");
    EXPECT_EQ(world.store().getFloat("Audio", -1), 1);
    EXPECT_EQ(label("GUI/UIButs/SoundBut/SoundLabel"), 89);
}

TEST_F(Overlay, TwoHintPressesToggleTheTutorialBlockTwice) {
    openScene(0);
    // Only the change counts, not the starting state, so the test holds whether the block starts
    // shown or hidden. No time passes between the presses, so each must act at once.
    bool before = obj("GUI/TutBlock").activeSelf();
    fade().OnButtonClick("HINT");
    EXPECT_NE(obj("GUI/TutBlock").activeSelf(), before);
    fade().OnButtonClick("HINT");
    EXPECT_EQ(obj("GUI/TutBlock").activeSelf(), before);
}

TEST_F(Overlay, HintShowsOnlyAfterAWatchedVideo) {
    // The label expected shortly after the video: 57 is the hint set below, 92 the notice for a
    // video that was refused or failed.
    const struct {
        Ads::Outcome outcome;
        int label;
    } cases[] = {{Ads::Outcome::Succeed, 57}, {Ads::Outcome::Deny, 92}, {Ads::Outcome::Fail, 92}};
    for (auto c : cases) {
        SCOPED_TRACE(int(c.outcome));
        openScene(1);
        world.step();  // the box starts and writes its first hint
        // This has to follow the step above, or the box's own first hint would replace the 57.
        obj("HINTS").get<HintController>()->ShowHint = 57;
        click("GUI/UIButs/HintBut");
        slide();
        EXPECT_EQ(panelY("GUI/HintPanel"), H / 2);
        // The outcome must be set before the click that asks for the video.
        world.ads().setOutcome(c.outcome);
        click("GUI/HintPanel/GetHintBut");
        frames(2);
        EXPECT_EQ(label("GUI/HintPanel/MainHint"), c.label);
        world.advance(3.6);  // the refusal notice goes, the last shown hint stays
        EXPECT_EQ(label("GUI/HintPanel/MainHint"), c.label == 92 ? 0 : 57);
        world.ads().setOutcome(Ads::Outcome::Succeed);
    }
}

TEST_F(Overlay, AVideoWatchedAfterTheSceneIsGoneIsDropped) {
    openScene(1);
    obj("HINTS").get<HintController>()->ShowHint = 57;
    // The video takes 30 frames and the scene is reopened straight after the request, so within
    // the 40 frames below it ends in a scene that did not ask for it. The label staying 0 shows
    // that the reward did not reach the new panel.
    world.ads().setDelayFrames(30);
    fade().OnButtonClick("GET_HINT");
    ASSERT_TRUE(world.openScene("baseScene"));
    frames(40);
    EXPECT_EQ(label("GUI/HintPanel/MainHint"), 0);
}

TEST_F(Overlay, UnknownAndQuietStatesChangeNothing) {
    openScene(3);
    for (const char* s : {"SOUND_OPT", "RATE", "RESET_ALL", "next", "Nothing"}) fade().OnButtonClick(s);
    frames(2);
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(obj("UIButs").activeSelf());
    EXPECT_EQ(world.store().getInt("CurrentBox"), 3);
}

TEST_F(Overlay, ResetClearsTheStoreAtOnce) {
    openScene(5);
    // No time is advanced before the checks, so the store must be cleared within the call itself.
    // The box number in memory stays 5 even though its key is gone.
    fade().FinalButton("reset");
    EXPECT_FALSE(world.store().hasKey("CurrentBox"));
    EXPECT_TRUE(world.log().contains("ClearPrefs"));
    EXPECT_TRUE(obj("GUI/ResetNotice").activeSelf());
    EXPECT_EQ(fade().currentBox, 5);
}

TEST_F(Overlay, GameOverPanelComesInAndGoesWithExit) {
    openScene(7);  // no loader: its flag is skipped
    fade().GameOver();
    EXPECT_FALSE(obj("UIButs").activeSelf());
    // The panel is switched on about two seconds after the call and needs the longer wait below to
    // arrive at H / 2.
    world.advance(2.1);
    EXPECT_TRUE(obj("GUI/GameOverPanel").activeSelf());
    world.advance(2.6);
    EXPECT_EQ(panelY("GUI/GameOverPanel"), H / 2);
    click("GUI/GameOverPanel/GameOverExitBut");
    world.advance(0.6);
    EXPECT_EQ(panelY("GUI/GameOverPanel"), 2 * H);
}

}  // namespace
