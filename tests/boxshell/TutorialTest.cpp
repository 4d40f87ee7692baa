#include <gtest/gtest.h>

#include "boxes/stage12/box00/Level_1.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/UiImage.h"
#include "shell/TutorialController.h"
#include "tests/boxshell/BoxScene.h"

namespace {

class Tutorial : public BoxScene {
protected:
    TutorialController& tips() { return *obj("Tutorials").get<TutorialController>(); }
    bool on(const char* tip) { return obj(std::string("Tutorials/") + tip).activeSelf(); }
    float alpha(const char* image) { return obj(std::string("Tutorials/") + image).get<UiImage>()->colour.a; }
};

TEST_F(Tutorial, StartsInTheCameraPhase) {
    open(0);
    EXPECT_EQ(tips().ShowTip, "Camera");
    EXPECT_TRUE(world.log().contains("Null Loader"));
}

TEST_F(Tutorial, CameraTipHandsOverToTheFocusTip) {
    open(0);
    tips().CallTipCameraMove();
    EXPECT_TRUE(on("CameraTip"));
    world.advance(0.6);
    EXPECT_EQ(alpha("CameraTip/CameraTip1"), 0.5f);
    world.advance(7.5 + 0.6);
    EXPECT_FALSE(on("CameraTip"));
    EXPECT_TRUE(on("FocusTip"));
    EXPECT_FALSE(tips().f_tip_show);
    // The first focus: phase "Hint", and the focus tip fades away and goes.
    tips().beenFocused = true;
    world.advance(0.6);
    EXPECT_EQ(tips().ShowTip, "Hint");
    EXPECT_FALSE(on("FocusTip"));
}

TEST_F(Tutorial, FocusingDuringTheCameraTipEndsItAtOnce) {
    open(0);
    tips().CallTipCameraMove();
    world.advance(1);
    tips().beenFocused = true;
    world.step();
    EXPECT_FALSE(on("CameraTip"));
    world.advance(9);
    EXPECT_FALSE(on("FocusTip"));
}

TEST_F(Tutorial, UnlockTipFiveSecondsAfterTheLockFocus) {
    open(0);
    tips().CurrentFocus = "focus_lock";
    world.advance(4.9);
    EXPECT_FALSE(on("UnlockTip"));
    world.advance(0.2);
    EXPECT_TRUE(on("UnlockTip"));
    // The latch opens while the lock is focused: the unlock tip makes way for the unfocus tip.
    // Box 0 copies its own flag to the tutorial every frame.
    obj("b1").get<Level_1>()->boxPreOpened = true;
    world.step();
    EXPECT_FALSE(on("UnlockTip"));
    EXPECT_TRUE(on("UnfocusTip"));
    tips().CurrentFocus = "";  // the camera clears it when it leaves the focus
    tips().HideUnfocusTip();
    world.advance(0.6);
    EXPECT_FALSE(on("UnfocusTip"));
}

TEST_F(Tutorial, ButtonFocusShowsTheUnfocusTip) {
    open(0);
    tips().CurrentFocus = "focus_button";
    world.step();
    EXPECT_TRUE(on("UnfocusTip"));
    EXPECT_FALSE(on("UnlockTip"));
}

TEST_F(Tutorial, InventoryTipNeverAgainAfterThePin) {
    open(1);
    tips().CallInvTip();
    EXPECT_TRUE(on("InvTip"));
    tips().HideInvTip();
    world.advance(0.6);
    EXPECT_FALSE(on("InvTip"));
    tips().invTipActive = false;
    tips().CallInvTip();
    EXPECT_FALSE(on("InvTip"));
}

TEST_F(Tutorial, UpAndDownKeysFadeTheFocusTip) {
    open(0);
    tips().CallFocusTip();
    tips().beenFocused = true;  // keeps the automatic rule from fading it
    world.advance(0.6);
    world.input().injectKey("down", true);
    world.advance(0.6);
    world.input().injectKey("down", false);
    world.advance(0.6);
    EXPECT_LT(alpha("FocusTip/FocusTip1"), 0.01f);
    obj("Tutorials/FocusTip").setActive(true);
    world.input().injectKey("up", true);
    world.advance(0.3);
    world.input().injectKey("up", false);
    world.advance(0.6);
    EXPECT_EQ(alpha("FocusTip/FocusTip1"), 0.5f);
}

}  // namespace
