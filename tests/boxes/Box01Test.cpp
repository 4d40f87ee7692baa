/*
 * Plays the puzzle of the first box in its real scene, from the switch and the pin through the
 * turning of the handle to the dragging of the door. The fixture opens the box and offers
 * shortcuts for looking at a part, dropping an item, pressing the switch and dragging. A test
 * reaches a later step either by playing up to it or by writing the level's fields, such as sw_pos
 * and boxPreOpened, and running a frame so that the colliders follow. Screen points depend on
 * where the camera stands, so a focus comes before the aiming. The loops that change lasting state
 * open the box anew for each row.
 */
#include <gtest/gtest.h>

#include "boxes/shared/SafeBoxDoor.h"
#include "boxes/stage12/box01/HandleScript.h"
#include "boxes/stage12/box01/Level_2.h"
#include "camera/ZellOrbitCam.h"
#include "engine/Animation.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "shell/TutorialController.h"
#include "tests/boxshell/BoxScene.h"

namespace {

class Box01 : public BoxScene {
protected:
    Box01() {
        open(1);
        world.step();  // the overlay switches the box on in the first frame; it starts in the next
    }
    // Looked up on each call and not kept, so the shortcuts still find the right object after a
    // test has called open(1) again.
    Level_2& level() { return *obj("b2").get<Level_2>(); }
    Object& handleObject() { return *level().Handle; }  // moves under the door at the end of its turn
    HandleScript& handle() { return *handleObject().get<HandleScript>(); }
    SafeBoxDoor& hinge() { return *obj("b2/Door").get<SafeBoxDoor>(); }
    bool colliderOn(Object& o) { return o.get<BoxCollider>()->enabled(); }
    bool colliderOn(const std::string& path) { return colliderOn(obj(path)); }
    void focus(const std::string& name) {
        level().FocusOnElement(&obj("b2/" + name));
        // Three seconds let the camera finish its move; screen points worked out earlier would
        // belong to a view that is still changing.
        world.advance(3);
    }
    // The shell's drop: the pointer over `path` while the item is let go there.
    void drop(const std::string& item, const std::string& path = "b2/handle_keeper") {
        // The pointer goes first: its frame makes the level note the collider under it in
        // DraggedToSlot, and the item is then judged against that slot.
        pointerAt(screenPointOf(obj(path)));
        level().CheckItemAndSlot(item);
    }
    void pressSwitch(int times) {
        for (int i = 0; i < times; ++i) {
            level().PressOnBut();
            // A press made while the button is still moving is ignored, so without this wait the
            // second of two presses would be lost.
            world.advance(0.5);
        }
    }
    // Presses on the centre of the collider of `o`, moves by `by` in `steps` frames and lets go.
    void dragOn(Object& o, Vec2 by, int steps = 30) {
        // Worked out once, before the press. The object moves during the drag, and the path must
        // not move along with it.
        Vec3 centre = Camera::main(world)->worldToScreenPoint(o.get<Collider>()->shape().center);
        Vec2 from{centre.x, centre.y};
        pointerAt(from);
        // The press gets a frame of its own at the starting point, so the drag begins on the
        // object before the pointer leaves it.
        world.input().injectMouseButton(0, true);
        world.step();
        // The last step has i equal to steps and so ends exactly at from + by. With 400 pixels in
        // 30 steps the pointer moves about 13 pixels a frame.
        for (int i = 1; i <= steps; ++i) pointerAt(from + by * (float(i) / float(steps)));
        world.input().injectMouseButton(0, false);
        world.step();
    }
    // The pin in at position 1 and the switch on to 2, looking at the handle.
    void readyToTurn() {
        // The order matters. The switch starts at 0, the first press brings it to 1, where the pin
        // is accepted, and the second to 2, where the handle can be gripped. The closing frame
        // lets the handle's collider follow.
        focus("focus_handle");
        pressSwitch(1);
        drop("shtft_Item");
        pressSwitch(1);
        world.step();
    }
    // A quaternion component and not an angle: for a turn about z it is the sine of half the turn,
    // so -0.3 stands for about -35 degrees.
    float handleZ() { return handleObject().transform().localRotation().z; }
    float doorAngle() { return obj("b2/Door").transform().localEulerAngles().z; }
};

// The last two names differ from known ones by an added or a missing tail. They must leave zoom
// and angles as they were, yet they are still recorded as the focus and their point is still
// switched off.
TEST_F(Box01, FocusNamesAreComparedWhole) {
    const struct {
        const char* name;
        float zoom, yaw, pitch;
    } cases[] = {
        {"focus_handle", 1.5f, 30, 20}, {"focus_switcher", 1, 1, 20}, {"focus_upper", 1, 90, 45},
        {"focus_door", 1.5f, 30, 20},   {"focus_handle2", 5, 0, 25},  {"focus_", 5, 0, 25},
    };
    Object& point = obj("b2/focus_door");
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the camera back to 5, 0 and 25 before each row, so that values left by the row
        // before cannot pass for this one's. These are also what the unknown names expect to find.
        camera().unFocusCamera();
        camera().SetTargetZoom(5);
        camera().SetTargetRotationLeftRight(0);
        camera().SetTargetRotationUpDown(25);
        // One object plays all the points, because the level goes by the name of what it is given.
        point.setName(c.name);
        level().FocusOnElement(&point);
        EXPECT_EQ(level().CurrentFocus, c.name);
        EXPECT_FALSE(colliderOn(point));
        EXPECT_EQ(camera().GetMinZoom(), 1);
        EXPECT_EQ(camera().GetTargetZoom(), c.zoom);
        EXPECT_EQ(camera().GetTargetRotationLeftRight(), c.yaw);
        EXPECT_EQ(camera().GetTargetRotationUpDown(), c.pitch);
    }
}

TEST_F(Box01, TheHandleFocusShowsTheInventoryTip) {
    EXPECT_EQ(hint(), 53);
    EXPECT_FALSE(obj("Tutorials").get<TutorialController>()->InvTip->activeSelf());
    // Another point is focused first, to show that the tip belongs to the handle's focus and not
    // to focusing in general.
    focus("focus_switcher");
    EXPECT_FALSE(obj("Tutorials").get<TutorialController>()->InvTip->activeSelf());
    focus("focus_handle");
    EXPECT_TRUE(obj("Tutorials").get<TutorialController>()->InvTip->activeSelf());
}

TEST_F(Box01, CollidersFollowTheFocusAndTheSteps) {
    // The order carries meaning: boxPreOpened is set from PreOpened onwards, so a step added here
    // must stand on the right side of it.
    enum Step { Start, PinInAtTwo, PinInAtOne, PreOpened, Opened };
    const struct {
        Step step;
        const char* focus;
        bool handlePoint, switchPoint, doorPoint, ruchka, door;
    } cases[] = {
        {Start, "", true, true, false, false, false},
        {Start, "focus_handle", false, true, false, false, false},
        {Start, "focus_switcher", true, false, false, false, false},
        {PinInAtOne, "focus_handle", false, true, false, false, false},
        {PinInAtTwo, "focus_handle", false, true, false, true, false},
        {PinInAtTwo, "focus_switcher", true, false, false, false, false},
        {PinInAtTwo, "", true, true, false, false, false},
        {PreOpened, "focus_handle", false, true, false, false, true},
        {PreOpened, "", true, true, false, false, false},
        {Opened, "", false, true, true, false, false},
    };
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " " + c.focus);
        open(1);
        level().shtftInserted = c.step != Start;
        // Start also gets position 2. Its rows thus show that the switch position alone, without
        // the pin, does not make the handle grippable.
        level().sw_pos = c.step == PinInAtOne ? 1 : 2;
        level().boxPreOpened = c.step >= PreOpened;
        level().boxOpened = c.step == Opened;
        if (*c.focus) focus(c.focus);
        // The colliders are set from the fields during a frame; in the unfocused rows this is the
        // only one that runs after the fields were written.
        world.step();
        EXPECT_EQ(colliderOn("b2/focus_handle"), c.handlePoint);
        EXPECT_EQ(colliderOn("b2/focus_switcher"), c.switchPoint);
        EXPECT_EQ(colliderOn("b2/focus_door"), c.doorPoint);
        EXPECT_EQ(colliderOn("b2/Handle"), c.ruchka);
        EXPECT_EQ(colliderOn("b2/Door"), c.door);
    }
}

// What the player must touch is the first thing under the pointer from where the camera looks.
TEST_F(Box01, EachPartIsInReachFromItsView) {
    const struct {
        const char* focus;
        const char* part;
    } cases[] = {
        {"", "focus_handle"},
        {"", "focus_switcher"},
        {"", "focus_upper"},
        {"focus_handle", "handle_keeper"},
        {"focus_handle", "Handle"},
        {"focus_handle", "focus_switcher"},
        {"focus_switcher", "switch_button"},
        {"focus_switcher", "focus_handle"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(std::string(c.focus) + " " + c.part);
        open(1);
        world.step();
        // Pin in and switch at 2 are what turns the handle's collider on; otherwise its row would
        // find nothing to hit.
        level().shtftInserted = true;
        level().sw_pos = 2;
        if (*c.focus) focus(c.focus);
        Collider* part = obj(std::string("b2/") + c.part).get<Collider>();
        Vec3 at = Camera::main(world)->worldToScreenPoint(part->shape().center);
        pointerAt({at.x, at.y});
        // DraggedToSlot holds what the pointer hit. A part covered by another collider, or whose
        // own collider is off, therefore shows up here as a different pointer.
        EXPECT_EQ(level().DraggedToSlot.get(), part);
    }
}

TEST_F(Box01, TheTopPointIsTappableWhileTheIronPinIsThere) {
    // Switched off by hand, so that its coming on again further down can only be due to the pin
    // being active.
    obj("b2/focus_upper").get<BoxCollider>()->setEnabled(false);
    obj("b2/IronPin").setActive(false);
    world.step();
    EXPECT_FALSE(colliderOn("b2/focus_upper"));
    obj("b2/IronPin").setActive(true);
    world.step();
    EXPECT_TRUE(colliderOn("b2/focus_upper"));
}

TEST_F(Box01, TheSwitchStepsOnEachCompletedPress) {
    Object& button = obj("b2/switch_button");
    // The position runs 0, 1, 2 and back to 0; the fourth press shows that the cycle goes on after
    // the wrap.
    const int expected[] = {1, 2, 0, 1};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        level().PressOnBut();
        world.advance(0.1);
        EXPECT_TRUE(level().butPressed);
        EXPECT_GT(button.transform().position().z, -1.480407f);
        level().PressOnBut();  // within the press: ignored
        world.advance(0.6);
        EXPECT_FALSE(level().butPressed);
        EXPECT_FLOAT_EQ(button.transform().position().z, -1.480407f);
        EXPECT_EQ(level().sw_pos, expected[i]);
        // The tab turns 120 degrees a press and is back at 360 after the third, which may read as
        // 0 or as 359.99. Adding 1 before folding moves both to about 1, away from the wrap, so
        // the tolerance works there too.
        EXPECT_NEAR(mathf::repeat(obj("b2/switch_tab").transform().localEulerAngles().z + 1, 360),
                    mathf::repeat(120.0f * (i + 1) + 1, 360), 0.01);
    }
}

TEST_F(Box01, ThePinGoesInOnlyAtPositionOne) {
    const struct {
        int sw_pos;
        bool accepted;
    } cases[] = {{0, false}, {1, true}, {2, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.sw_pos);
        open(1);
        focus("focus_handle");
        level().sw_pos = c.sw_pos;
        drop("shtft_Item");
        Object& pin = obj("b2/pin");
        // The pin shows in both outcomes, since the refusal is played by the same object with
        // another animation.
        EXPECT_TRUE(pin.activeSelf());
        EXPECT_EQ(level().shtftInserted, c.accepted);
        EXPECT_EQ(slots()[3], c.accepted ? "" : "shtft_Item");
        // An accepted pin moves the hint on from 53 to 54 and ends the inventory tip. A refusal
        // leaves both as they were, for the next try.
        EXPECT_EQ(hint(), c.accepted ? 54 : 53);
        EXPECT_EQ(obj("Tutorials").get<TutorialController>()->invTipActive, !c.accepted);
        EXPECT_TRUE(pin.get<Animation>()->isPlaying(c.accepted ? "pin_anim" : "pin_anim_denied"));
        // Refused, the switch is blocked for a second while the pin pops out again.
        EXPECT_EQ(level().butPressed, !c.accepted);
        // 0.9 and then 0.2 seconds lie on either side of the one-second block: it still holds at
        // 0.9 and is over by 1.1, when a refused pin is hidden again.
        world.advance(0.9);
        EXPECT_EQ(level().butPressed, !c.accepted);
        world.advance(0.2);
        EXPECT_EQ(pin.activeSelf(), c.accepted);
        EXPECT_FALSE(level().butPressed);
    }
}

TEST_F(Box01, OtherDropsDoNothing) {
    focus("focus_handle");
    // At position 1 the pin would be accepted, so only the wrong item or the wrong slot can be the
    // reason that nothing happens. Unlike a refusal, such a drop does not even show the pin.
    level().sw_pos = 1;
    drop("Key1_Item");
    drop("shtft_Item", "b2/switch_button");
    EXPECT_FALSE(obj("b2/pin").activeSelf());
    EXPECT_FALSE(level().shtftInserted);
    EXPECT_EQ(slots()[3], "shtft_Item");
}

TEST_F(Box01, DuringTheRefusalTheKeeperAndTheSwitchWait) {
    focus("focus_handle");
    // The switch is still at 0, so this drop is refused and starts the block.
    drop("shtft_Item");
    ASSERT_TRUE(level().butPressed);
    // Position 1 would now accept the pin; what holds off the second drop is the block alone.
    level().sw_pos = 1;
    drop("shtft_Item");
    EXPECT_FALSE(level().shtftInserted);
    level().PressOnBut();
    world.advance(0.5);
    EXPECT_EQ(level().sw_pos, 1);
    world.advance(0.6);
    drop("shtft_Item");
    EXPECT_TRUE(level().shtftInserted);
}

TEST_F(Box01, AtTwoTheLockRidesWithTheHandle) {
    Object& bolt = obj("b2/Bolt");
    Vec3 where = bolt.transform().position();
    pressSwitch(2);
    EXPECT_EQ(bolt.parent(), &obj("b2"));  // at 2 without the pin: not coupled
    // From 2 through 0 to 1, the position where the pin goes in.
    pressSwitch(2);
    focus("focus_handle");
    drop("shtft_Item");
    pressSwitch(1);
    EXPECT_EQ(bolt.parent(), &obj("b2/Handle"));
    pressSwitch(3);  // through 2 again
    EXPECT_EQ(bolt.parent(), &obj("b2/Handle"));
    // The change of parent must keep the world position, or the bolt would jump at the moment of
    // coupling.
    EXPECT_NEAR(Vec3::distance(bolt.transform().position(), where), 0, 1e-5);
}

TEST_F(Box01, AHandleLetGoEarlySpringsBack) {
    readyToTurn();
    ASSERT_TRUE(colliderOn("b2/Handle"));
    // 200 pixels turn the handle by more than 35 degrees but not to its end, which a drag of 400
    // reaches.
    dragOn(obj("b2/Handle"), {0, -200});
    EXPECT_LT(handleZ(), -0.3f);
    EXPECT_TRUE(handle().restoreRotation);
    world.advance(2);
    EXPECT_FALSE(handle().restoreRotation);
    EXPECT_TRUE(Quat::approxEqual(obj("b2/Handle").transform().localRotation(), Quat::identity()));
    EXPECT_FALSE(level().boxPreOpened);
}

TEST_F(Box01, TheHandleAtItsEndFreesTheDoor) {
    readyToTurn();
    Object& handleObj = handleObject();
    dragOn(handleObj, {0, -400});
    EXPECT_TRUE(handle().boxPreOpened);
    EXPECT_TRUE(level().boxPreOpened);
    // From here on the handle hangs on the door and moves with it. Its collider goes off and no
    // return is started, though the button was let go.
    EXPECT_EQ(handleObj.parent(), &obj("b2/Door"));
    EXPECT_FALSE(colliderOn(handleObj));
    EXPECT_FALSE(handle().restoreRotation);
    world.advance(0.5);
    // The door has moved by itself to just inside its limit of 87, and only now can it be dragged.
    EXPECT_FLOAT_EQ(doorAngle(), 86.4f);
    EXPECT_EQ(hinge().max, 87);
    EXPECT_TRUE(colliderOn("b2/Door"));
    // Switch and handle are done with.
    level().PressOnBut();
    EXPECT_FALSE(level().butPressed);
    // Called directly on the script, because with the collider off no pointer could reach it.
    // Before the end was reached, such a release started the return.
    handle().onPointerDown();
    handle().onPointerUp();
    EXPECT_FALSE(handle().restoreRotation);
}

TEST_F(Box01, TheDoorDraggedToItsLimitOpensTheBox) {
    readyToTurn();
    dragOn(obj("b2/Handle"), {0, -400});
    world.advance(1);
    // The drag angle is taken about the screen's lower left corner: right and down opens.
    dragOn(obj("b2/Door"), {600, -250});
    world.step();
    EXPECT_TRUE(hinge().dOpened);
    EXPECT_TRUE(level().boxOpened);
    EXPECT_TRUE(colliderOn("b2/box_3"));
    world.advance(1.5);
    // The sum is 348, the positive form of -12 degrees; folding the measured angle into 0 to 360
    // makes the two comparable.
    EXPECT_NEAR(mathf::repeat(doorAngle(), 360), 360 + 60 - 72, 1e-3);
}

TEST_F(Box01, MessagesByNameReachTheController) {
    // The handlers are found by their names as strings, so renaming one breaks its callers without
    // a compile error. BoxOpen is sent with an argument, LockOpened without.
    obj("b2").sendMessage("BoxOpen", Value(0));
    EXPECT_TRUE(level().boxOpened);
    EXPECT_TRUE(colliderOn("b2/box_3"));
    obj("b2").sendMessage("LockOpened");
    EXPECT_TRUE(level().lockOpened);
}

}  // namespace
