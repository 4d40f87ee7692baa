/*
 * Plays the third box: the two buttons open the keeper with the hex key, the key goes on the bolt,
 * five turns of the bolt free the drawer, and a long hold pulls it out to the magnet. Each stage
 * leaves its result in a component, such as keeperOpened in the puzzle, fboxUnlocked in the drawer
 * and BoxOpened in the level. The tests either play a stage or write that result and start from
 * there. What can be touched depends on the camera's focus as well as on the progress, so most
 * tests focus before they act. The last test does without the box's scene and builds a small world
 * of its own.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boxes/BoxComponents.h"
#include "boxes/shared/HexBoltScript.h"
#include "boxes/stage12/box03/FinalBox.h"
#include "boxes/stage12/box03/Level_3_1.h"
#include "boxes/stage12/box03/TwoButsPuzzle.h"
#include "camera/ZellOrbitCam.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "tests/boxshell/BoxScene.h"

namespace {

class Box03 : public BoxScene {
protected:
    Box03() {
        open(3);
        world.step();  // the overlay switches the box on during the first frame
    }
    Level_3_1& level() { return *obj("b4").get<Level_3_1>(); }
    TwoButsPuzzle& puzzle() { return *obj("b4/Buttons").get<TwoButsPuzzle>(); }
    FinalBox& drawer() { return *obj("b4/Drawer").get<FinalBox>(); }
    HexBoltScript& bolt() { return *obj("b4/Bolt").get<HexBoltScript>(); }
    Vec3 drawerAt() { return obj("b4/Drawer").transform().position(); }
    void focus(const std::string& path) {
        level().FocusOnElement(&obj(path));
        // Long enough for the camera to arrive, since later taps are aimed through its view.
        world.advance(3);
    }
    void unfocus() {
        camera().unFocusCamera();
        world.advance(3);
    }
    void press(const std::string& button) {
        tap(obj("b4/" + button));
        // Lets the button travel and return before the next press. The count does not depend on
        // this: a press made while the other button moves is taken too.
        world.advance(0.3);
    }
    void pressAll(const std::vector<std::string>& buttons) {
        for (const std::string& b : buttons) press(b);
    }
    void placeKey() {
        // Leaves the bolt as an accepted key does, with the key shown and the bolt's own collider
        // off, but without going through the inventory.
        obj("b4/Bolt/BoltHead/HexKey").setActive(true);
        obj("b4/Bolt").get<BoxCollider>()->setEnabled(false);
    }
    // Circles the pointer round the bolt, clockwise on screen when `degrees` is positive.
    void turnBolt(float degrees) {
        Vec2 centre = screenPointOf(obj("b4/BoltPointer"));
        auto at = [&](float deg) {
            // Screen y points up, so a growing angle would run anticlockwise; the minus turns it
            // round. At 0 the pointer is 35 pixels right of the centre, at 90 it is 35 pixels
            // below.
            float a = -deg * mathf::deg2rad;
            return centre + Vec2{std::cos(a), std::sin(a)} * 35;
        };
        world.input().injectMouseMove(at(0));
        world.step();
        world.input().injectMouseButton(0, true);
        world.step();
        // 900 degrees make 60 steps of 15. Other angles get slightly larger steps but still end
        // exactly: 100 makes 6 steps of about 16.7. Below 15 there is no step and the pointer
        // stays where it was.
        int steps = int(std::abs(degrees) / 15);
        for (int i = 1; i <= steps; ++i) {
            // The sign stays in degrees while steps is positive, so a negative angle runs the same
            // circle backwards.
            world.input().injectMouseMove(at(degrees * float(i) / float(steps)));
            world.step();
        }
        world.input().injectMouseButton(0, false);
        world.step();
    }
    // The pointer does not move during the hold; how far the drawer gets depends on the time
    // alone.
    void holdFor(Vec2 where, double seconds) {
        world.input().injectMouseMove(where);
        world.step();
        world.input().injectMouseButton(0, true);
        world.advance(seconds);
        world.input().injectMouseButton(0, false);
        world.step();
    }
    // Frees the drawer by the name of its handler, so tests of the drawer need not turn the bolt
    // first.
    void unlockDrawer() { obj("b4/Drawer").sendMessage("UnlockBox"); }

    // A copy of what the puzzle in the scene expects; the two have to change together.
    const std::vector<std::string> code = {"but_red", "but_blue", "but_blue", "but_red", "but_blue"};
    const Vec2 sky{640, 700};
};

TEST_F(Box03, StartsOnTheButtonsHint) { EXPECT_EQ(hint(), 58); }

TEST_F(Box03, FocusTable) {
    // The two rows marked false carry names that differ from known ones by an added or a missing
    // tail, so a comparison by prefix would show up here.
    const FocusCase cases[] = {
        {"focus_2buts", true, 1.5f, -75, 50},     {"focus_hint", true, 2, -180, 25},
        {"focus_final_box", true, 2, 70, 25},     {"focus_hex", true, 3, -75, 50},
        {"focus_hex_keeper", true, 3, -75, 50},   {"focus_final", true, 1.5f, 0, 50},
        {"focus_hex_keeper2", false, 0, 0, 0},    {"focus_", false, 0, 0, 0},
    };
    // The level's focus call and its record of the focus are handed over as functions, so the
    // shared check need not know the level's type.
    expectFocusTable(obj("b4/focus_hint"), cases, [&](Object* p) { level().FocusOnElement(p); },
                     [&] { return level().CurrentFocus; });
}

TEST_F(Box03, GatingFollowsTheFocus) {
    world.step();
    for (const char* p : {"b4/focus_2buts", "b4/focus_hex", "b4/focus_final_box", "b4/focus_hex_keeper"})
        EXPECT_TRUE(colliderOn(p)) << p;
    EXPECT_FALSE(colliderOn("b4/focus_final"));
    EXPECT_FALSE(colliderOn("b4/but_red"));
    // The key cannot be picked up before the code has opened its keeper.
    EXPECT_FALSE(colliderOn("b4/HexKey_Item"));
    focus("b4/focus_2buts");
    EXPECT_TRUE(colliderOn("b4/but_red"));
    EXPECT_TRUE(colliderOn("b4/but_blue"));
    focus("b4/focus_hex");
    EXPECT_FALSE(colliderOn("b4/but_red"));
    EXPECT_FALSE(obj("b4/HexHitArea").activeSelf()) << "no key in the bolt yet";
    placeKey();
    // The hit area follows the key during a frame, not at the moment the key appears.
    world.step();
    EXPECT_TRUE(obj("b4/HexHitArea").activeSelf());
    // Leaving the focus hides the hit area; another focus does not bring it back.
    unfocus();
    EXPECT_FALSE(obj("b4/HexHitArea").activeSelf());
    focus("b4/focus_hex_keeper");
    EXPECT_FALSE(obj("b4/HexHitArea").activeSelf());
    focus("b4/focus_hex");
    EXPECT_TRUE(obj("b4/HexHitArea").activeSelf());
}

TEST_F(Box03, TheFinalPointIsSelectableOnceOpenAndUnfocused) {
    // Set by hand in place of pulling the drawer out. An open box is not enough by itself: as long
    // as another focus holds, the final point stays off.
    level().BoxOpened = true;
    focus("b4/focus_hex");
    EXPECT_FALSE(colliderOn("b4/focus_final"));
    unfocus();
    EXPECT_TRUE(colliderOn("b4/focus_final"));
}

TEST_F(Box03, ButtonSequences) {
    const struct {
        const char* what;
        std::vector<std::string> presses;
        bool opens;
    } cases[] = {
        {"the code", code, true},
        {"a wrong first press, then the code", {"but_blue", "but_red", "but_blue", "but_blue", "but_red", "but_blue"}, true},
        {"the wrong press starts no attempt",
         {"but_red", "but_blue", "but_red", "but_blue", "but_red", "but_blue"}, false},
        {"one short", {"but_red", "but_blue", "but_blue", "but_red"}, false},
        {"wrong last", {"but_red", "but_blue", "but_blue", "but_red", "but_red"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        puzzle().bcnt = 0;
        for (std::string& entry : puzzle().inputCode) entry.clear();
        focus("b4/focus_2buts");
        pressAll(c.presses);
        EXPECT_EQ(puzzle().keeperOpened, c.opens);
        EXPECT_EQ(puzzle().ButState, c.opens ? 1 : 0);
        if (c.opens) break;  // solved for good
    }
}

TEST_F(Box03, TheCodeOpensTheKeeperAndFliesToIt) {
    focus("b4/focus_2buts");
    pressAll(code);
    EXPECT_TRUE(puzzle().keeperOpened);
    EXPECT_EQ(puzzle().bcnt, 0);
    // The entries are blanked but the list keeps the length of the code.
    EXPECT_EQ(puzzle().inputCode, std::vector<std::string>(code.size()));
    EXPECT_EQ(hint(), 59);
    // The search gives a position, so 0 or more means that the text was logged.
    EXPECT_GE(world.log().findFrom(0, "Done"), 0);
    EXPECT_GE(world.log().findFrom(0, "open"), 0);
    world.advance(3);
    // The level went to the keeper without a call from the test; the three seconds cover both this
    // flight and the keeper's turn.
    EXPECT_EQ(camera().CurrentFocus, "focus_hex_keeper");
    EXPECT_NEAR(obj("b4/HexKeeper").transform().eulerAngles().y, 180, 0.5);
    EXPECT_TRUE(colliderOn("b4/HexKey_Item"));
    tap(obj("b4/HexKey_Item"));
    EXPECT_EQ(slots()[2], "HexKey_Item");
    // Taking the key does not finish the box, so the stored progress stays at 3.
    EXPECT_EQ(world.store().getInt("CurrentBox", 0), 3);
}

TEST_F(Box03, PressesAfterTheSolutionAreIgnored) {
    focus("b4/focus_2buts");
    pressAll(code);
    // Solving the code took the camera to the keeper, and from there the buttons would not answer
    // anyway.
    focus("b4/focus_2buts");
    tap(obj("b4/but_red"));
    // Short enough to catch a button on its way: had the press been taken, it would be off its
    // resting height now.
    world.advance(0.05);
    EXPECT_FLOAT_EQ(obj("b4/but_red").transform().position().y, 2.1417f);
    EXPECT_EQ(puzzle().bcnt, 0);
}

TEST_F(Box03, AButtonPressedWhileTheOtherMovesCounts) {
    focus("b4/focus_2buts");
    tap(obj("b4/but_red"));
    tap(obj("b4/but_blue"));  // two frames later: the red one is still on its way
    // Both presses count at once, without waiting for either button to come back.
    EXPECT_EQ(puzzle().bcnt, 2);
    EXPECT_EQ(puzzle().inputCode[1], "but_blue");
    world.advance(0.5);
    EXPECT_FLOAT_EQ(obj("b4/but_red").transform().position().y, 2.1417f);
}

TEST_F(Box03, ButtonsDoNothingFromAnotherFocus) {
    focus("b4/focus_2buts");
    // Taken while the buttons are in view, to click the same spot on the screen from another
    // focus. The tap after unfocus aims at the button itself.
    Vec2 red = screenPointOf(obj("b4/but_red"));
    focus("b4/focus_hex");
    clickAt(red);
    EXPECT_EQ(puzzle().bcnt, 0);
    unfocus();
    tap(obj("b4/but_red"));
    EXPECT_EQ(puzzle().bcnt, 0);
}

TEST_F(Box03, OnlyTheHexKeyOnTheBoltIsTaken) {
    const struct {
        const char* item;
        const char* slot;  // under the pointer; null: nothing ever was
        bool taken;
    } cases[] = {
        {"HexKey_Item", nullptr, false},
        {"HexKey_Item", "b4/Body", false},
        {"paper_Item", "b4/Bolt", false},
        {"HexKey_Item", "b4/Bolt", true},
    };
    // The key is put in directly instead of being won with the code. The scene is not reopened
    // between the rows, so the one that takes the key has to come last.
    inventory().PutItemToInventory("HexKey_Item", false);
    for (auto c : cases) {
        SCOPED_TRACE(std::string(c.item) + " on " + (c.slot ? c.slot : "nothing"));
        level().DraggedToSlot = c.slot ? obj(c.slot).get<BoxCollider>() : nullptr;
        level().CheckItemAndSlot(c.item);
        EXPECT_EQ(obj("b4/Bolt/BoltHead/HexKey").activeSelf(), c.taken);
        EXPECT_EQ(colliderOn("b4/Bolt"), !c.taken);
        EXPECT_EQ(slots()[2], c.taken ? "" : "HexKey_Item");
        EXPECT_EQ(level().DraggedItem, c.taken ? c.item : "");
        EXPECT_EQ(hint(), 58);
    }
}

TEST_F(Box03, FiveTurnsOfTheBoltFreeTheDrawer) {
    placeKey();
    focus("b4/focus_hex");
    turnBolt(-360);  // backwards: the count stays at 0
    EXPECT_EQ(bolt().rotationDegreeCount, 0);
    // Two and a half turns. The tolerance of 20 covers a little more than one step of 15 degrees.
    turnBolt(900);
    EXPECT_NEAR(bolt().rotationDegreeCount, 900, 20);
    // Half-way the bolt has already risen, yet the drawer must still be held.
    EXPECT_GT(obj("b4/Bolt").transform().localPosition().y, 2.15f);
    EXPECT_FALSE(drawer().fboxUnlocked);
    // Together with the 900 before, this makes 1860 degrees, just past the 1800 of five turns.
    turnBolt(960);
    EXPECT_TRUE(bolt().LockOpened);
    EXPECT_TRUE(drawer().fboxUnlocked);
    EXPECT_EQ(hint(), 60);
    EXPECT_TRUE(colliderOn("b4/Drawer"));
    EXPECT_FALSE(colliderOn("b4/HexHitArea"));
}

TEST_F(Box03, TheDrawerMovesOnlyWhenFreeAndFocused) {
    // Each row lacks exactly one of the three conditions, so a drawer that moves points to the
    // check that failed.
    const struct {
        const char* what;
        bool unlocked;
        const char* focus;
        bool blocked;
    } cases[] = {
        {"locked", false, "b4/focus_final_box", false},
        {"another focus", true, "b4/focus_hex", false},
        {"play blocked", true, "b4/focus_final_box", true},
    };
    Vec3 start = drawerAt();
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        drawer().fboxUnlocked = c.unlocked;
        focus(c.focus);
        // The blocker is on for the hold alone, so the changes of focus before and after it are
        // not affected.
        obj("BLOCKER").get<BoxCollider>()->setEnabled(c.blocked);
        holdFor(sky, 0.5);
        // Compared exactly: the drawer must not move even a little.
        EXPECT_EQ(drawerAt(), start);
        obj("BLOCKER").get<BoxCollider>()->setEnabled(false);
        unfocus();
    }
}

TEST_F(Box03, AShortHoldSpringsBackAndALongOneOpens) {
    unlockDrawer();
    Vec3 start = drawerAt();
    focus("b4/focus_final_box");
    holdFor(sky, 0.6);
    float reached = drawerAt().x;
    // The drawer opens towards smaller x, so further out means less.
    EXPECT_LT(reached, start.x - 0.2f);
    world.step();
    EXPECT_GT(drawerAt().x, reached) << "let go early, it goes back";
    // Caught half-way back, the next hold goes on from there.
    world.advance(0.05);
    float caught = drawerAt().x;
    EXPECT_LT(caught, start.x);
    world.input().injectMouseButton(0, true);
    world.step();
    // Taken after the first frame of the new hold and compared with the frame after it, so the
    // test sees the direction of travel and not what was left of the way back.
    float held = drawerAt().x;
    world.step();
    EXPECT_LT(drawerAt().x, held);
    // Enough for the rest of the way from where the drawer was caught; together with the first
    // hold's 0.6 seconds this also shows which length counts as short.
    world.advance(1.5);
    world.input().injectMouseButton(0, false);
    world.step();
    EXPECT_TRUE(drawer().actDone);
    EXPECT_TRUE(level().BoxOpened);
    // Opening lets go of the focus by itself, which the final point needs before it can be tapped.
    EXPECT_EQ(camera().CurrentFocus, "");
    EXPECT_FALSE(colliderOn("b4/Drawer"));
    EXPECT_TRUE(colliderOn("b4/Drawer/Magnet_Item"));
    world.advance(1);
    // The drawer ends exactly on the marker object, so moving the marker in the scene moves the
    // end position.
    EXPECT_EQ(drawerAt(), obj("b4/DrawerOpen").transform().position());
    EXPECT_TRUE(colliderOn("b4/focus_final"));
    focus("b4/focus_final");
    tap(obj("b4/Drawer/Magnet_Item"));
    EXPECT_EQ(world.store().getInt("CurrentBox", 0), 4);
}

// A scene whose list of presses is shorter than its code must not write past it.
TEST(TwoButsPuzzle, TheInputListTakesTheCodeLength) {
    // There is no fixture here to prepare the scene, so the component types are registered by hand
    // before one is added.
    registerBoxComponents();
    World world;
    Object* keeper = world.create("Keeper");
    auto* puzzle = keeper->add<TwoButsPuzzle>();
    // Filled in before the first frame, so the code is in place when the puzzle starts. The input
    // list itself is left alone.
    puzzle->code = {"a", "b", "a"};
    Object* a = world.create("a");
    Object* b = world.create("b");
    world.step();
    // The handler is called directly with no frames in between, so the three presses must count
    // although no button has had time to move.
    for (Object* button : {a, b, a}) puzzle->AnimBut(button, button->name());
    EXPECT_TRUE(puzzle->keeperOpened);
    EXPECT_EQ(puzzle->ButState, 1);
}

}  // namespace
