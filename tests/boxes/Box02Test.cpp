/*
 * Plays the second box from the key on the lock's disc, through the turning of the disc, the tap
 * on the bolt and its slide outwards, to the lifted lid and the paper. Some tests go through these
 * steps with the fixture's helpers, others set lockOpened, shtiftPressed and shtiftReleased on the
 * level to begin further on. Colliders follow the focus and the flags during a frame, so a check
 * after a change has to let one run. Gestures are aimed through the current camera view and
 * therefore come after the focus.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "boxes/shared/BoxPattern.h"
#include "boxes/shared/KeySpinScript.h"
#include "boxes/stage12/box02/Level_3.h"
#include "camera/ZellOrbitCam.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "tests/boxshell/BoxScene.h"

namespace {

class Box02 : public BoxScene {
protected:
    // No frame has run yet when a test begins; the tests that check the starting state run the
    // first one themselves.
    Box02() { open(2); }
    Level_3& level() { return *obj("b3").get<Level_3>(); }
    Object& bolt() { return obj("b3/Shtift"); }
    float boltX() { return bolt().transform().position().x; }
    // Aims at the middle of the collider, wherever the object's own origin lies.
    Vec2 colliderPoint(const std::string& path) {
        Vec3 p = Camera::main(world)->worldToScreenPoint(obj(path).get<BoxCollider>()->shape().center);
        return {p.x, p.y};
    }
    void focus(const std::string& path) {
        level().FocusOnElement(&obj(path));
        world.advance(3);
    }
    void placeKey() {
        // Names the slot directly instead of pointing at it. The key's hit area comes on in a
        // later frame, so callers run one before they turn the key.
        level().DraggedToSlot = obj("b3/LockHolder/Disc").get<BoxCollider>();
        level().CheckItemAndSlot("Key1_Item");
    }
    // A press on the key's hit area, a clockwise stroke round the disc and a release.
    void turnKey(float degrees) {
        Vec2 pivot = screenPointOf(obj("b3/LockHolder/Disc"));
        // The angle is measured from the top, clockwise: 0 lies 60 pixels above the pivot and 90
        // lies 60 pixels to its right.
        auto at = [&](float a) {
            float r = a * 3.14159265f / 180;
            return pivot + Vec2(60 * std::sin(r), 60 * std::cos(r));
        };
        pointerAt(at(0));
        button(true);
        // Steps of 15 degrees keep the turn seen in one frame small. An angle that is no multiple
        // of 15 ends at the last step below it, so 100 would stop at 90.
        for (float a = 15; a <= degrees; a += 15) pointerAt(at(a));
        button(false);
    }
    void openLock() {
        focus("b3/focus_lock");
        placeKey();
        frames(1);
        // The lock opens at three quarters of a turn, 270 degrees, so 300 leaves some room.
        turnKey(300);
        frames(1);
    }
};

TEST_F(Box02, StartsOnItsFirstHintWithOnlyTheFocusPointsTappable) {
    frames(1);
    EXPECT_EQ(hint(), 55);
    // The disc is on as well, being the slot that takes the key; it goes off once the key is in.
    for (const char* on : {"b3/focus_lock", "b3/focus_shtift", "b3/LockHolder/Disc"}) EXPECT_TRUE(colliderOn(on)) << on;
    for (const char* off : {"b3/Shtift", "b3/LockHolder/SpinPref", "b3/LockHolder/KeyHitArea", "b3/focus_upper",
                            "b3/LidHinge/Krishka"})
        EXPECT_FALSE(colliderOn(off)) << off;
}

TEST_F(Box02, EachSideIsTappableOnlyInItsFocus) {
    focus("b3/focus_lock");
    EXPECT_TRUE(colliderOn("b3/LockHolder/SpinPref"));
    EXPECT_FALSE(colliderOn("b3/LockHolder/KeyHitArea"));  // no key in the lock yet
    EXPECT_FALSE(colliderOn("b3/Shtift"));
    placeKey();
    frames(1);
    EXPECT_TRUE(colliderOn("b3/LockHolder/KeyHitArea"));
    // The key stays in the lock, so it is the change of focus that must switch the lock's parts
    // off.
    focus("b3/focus_shtift");
    EXPECT_TRUE(colliderOn("b3/Shtift"));
    EXPECT_FALSE(colliderOn("b3/focus_shtift"));
    camera().unFocusCamera();
    frames(1);
    for (const char* off : {"b3/Shtift", "b3/LockHolder/SpinPref", "b3/LockHolder/KeyHitArea"})
        EXPECT_FALSE(colliderOn(off)) << off;
    EXPECT_TRUE(colliderOn("b3/focus_shtift"));
    EXPECT_TRUE(colliderOn("b3/focus_lock"));
}

TEST_F(Box02, OnlyTheKeyOnTheDiscIsTaken) {
    const struct {
        const char* item;
        const char* slot;  // null: nothing was under the pointer yet
        bool taken;
    } cases[] = {
        {"Key1_Item", "b3/LockHolder/Disc", true},
        {"Key1_Item", "b3/LockHolder/SpinPref", false},
        {"Key1_Item", nullptr, false},
        {"shtft_Item", "b3/LockHolder/Disc", false},
        {"Key1", "b3/LockHolder/Disc", false},
    };
    for (auto c : cases) {
        SCOPED_TRACE(std::string(c.item) + " on " + (c.slot ? c.slot : "nothing"));
        // A key that was taken stays in the lock, so each row needs a fresh scene.
        open(2);
        frames(1);
        level().DraggedToSlot = c.slot ? obj(c.slot).get<BoxCollider>() : nullptr;
        level().CheckItemAndSlot(c.item);
        EXPECT_EQ(obj("b3/LockHolder/Disc/Key").activeSelf(), c.taken);
        EXPECT_EQ(colliderOn("b3/LockHolder/Disc"), !c.taken);
        EXPECT_EQ(level().DraggedItem, c.taken ? "Key1_Item" : "");
        std::vector<std::string> held = slots();
        // Counted over all slots: a refused key must still be there once, neither lost nor
        // doubled.
        EXPECT_EQ(std::count(held.begin(), held.end(), "Key1_Item"), c.taken ? 0 : 1);
        EXPECT_EQ(hint(), 55);  // the key writes no hint
    }
}

TEST_F(Box02, ThreeQuartersOfATurnOpenTheLockAndTheBoltTurnsWithIt) {
    focus("b3/focus_lock");
    placeKey();
    frames(1);
    Object& disc = obj("b3/LockHolder/Disc");
    auto boltFollowsDisc = [&] {
        frames(1);
        // The bolt's x angle is the disc's y angle less 90. Adding 360 keeps the value positive
        // for fmod: a disc at 30 gives 300, one at 150 gives 60.
        float expected = std::fmod(disc.transform().localEulerAngles().y - 90 + 360, 360);
        EXPECT_NEAR(bolt().transform().localEulerAngles().x, expected, 0.01);
    };
    turnKey(150);
    EXPECT_NEAR(disc.get<KeySpinScript>()->rotationDegreeCount, 150, 1);
    EXPECT_FALSE(level().lockOpened);
    boltFollowsDisc();
    // Neither stroke reaches 270 by itself. The lock opens only because the count carries over
    // from 150 to about 330.
    turnKey(180);
    frames(1);
    EXPECT_TRUE(level().lockOpened);
    EXPECT_EQ(hint(), 56);
    boltFollowsDisc();
}

TEST_F(Box02, TheBoltTapWorksOnceAndOnlyWithTheLockOpenAndPlayFree) {
    focus("b3/focus_shtift");
    tap(bolt());
    world.advance(0.5);
    EXPECT_FLOAT_EQ(boltX(), 1.73f);
    EXPECT_FALSE(level().shtiftPressed);

    openLock();
    ASSERT_TRUE(level().lockOpened);
    obj("BLOCKER").get<BoxCollider>()->setEnabled(true);
    // Called directly, so that the refusal comes from the method itself and not from the blocker
    // lying in front of the bolt.
    level().PressOnShtift();
    world.advance(0.5);
    EXPECT_FALSE(level().shtiftPressed);
    obj("BLOCKER").get<BoxCollider>()->setEnabled(false);

    // openLock left the camera at the lock, where the bolt's collider is off.
    focus("b3/focus_shtift");
    tap(bolt());
    world.advance(0.19);
    EXPECT_LT(boltX(), 1.6f);  // pushed in
    world.advance(0.3);
    EXPECT_TRUE(level().shtiftPressed);
    EXPECT_FLOAT_EQ(boltX(), 1.73f);  // and sprung out
    tap(bolt());
    // Checked early, when a second press would still show the bolt away from its resting place.
    world.advance(0.1);
    EXPECT_FLOAT_EQ(boltX(), 1.73f);
}

TEST_F(Box02, TheLidComesAjarOnTheFirstHitFrameWithTheBoltExactlyOut) {
    level().lockOpened = true;
    level().shtiftPressed = true;
    focus("b3/focus_shtift");
    Vec3 p = bolt().transform().position();
    // A hair short of 2 must not count, even with the pointer on the bolt.
    bolt().transform().setPosition({1.999f, p.y, p.z});
    pointerAt(screenPointOf(bolt()));
    frames(2);
    EXPECT_FALSE(level().boxPreOpened);
    // Out, but with the pointer over empty sky: still waiting.
    pointerAt({5, 5});
    // Makes sure that nothing is hit at this point; otherwise the waiting below would prove
    // nothing.
    ASSERT_EQ(colliderUnderPointer(world), nullptr);
    bolt().transform().setPosition({2, p.y, p.z});
    frames(5);
    EXPECT_FALSE(level().boxPreOpened);
    EXPECT_FALSE(level().shtiftReleased);
    // The single frame run by this move is enough: the bolt is at 2 and the pointer hits
    // something.
    pointerAt(screenPointOf(bolt()));
    EXPECT_TRUE(level().shtiftReleased);
    EXPECT_TRUE(level().boxPreOpened);
    EXPECT_EQ(hint(), 57);
    EXPECT_EQ(camera().CurrentFocus, "focus_upper");
    EXPECT_FALSE(colliderOn("b3/Shtift"));
    EXPECT_FALSE(colliderOn("b3/focus_shtift"));
    world.advance(3);
    EXPECT_TRUE(colliderOn("b3/LidHinge/Krishka"));
    // Unfocused, only the lid's focus point can be tapped.
    camera().unFocusCamera();
    frames(1);
    EXPECT_FALSE(colliderOn("b3/LidHinge/Krishka"));
    EXPECT_TRUE(colliderOn("b3/focus_upper"));
    EXPECT_FALSE(colliderOn("b3/Shtift"));
}

TEST_F(Box02, TheSlideStopsExactlyAtTheEnd) {
    level().lockOpened = true;
    level().shtiftPressed = true;
    focus("b3/focus_shtift");
    Vec2 from = screenPointOf(bolt());
    pointerAt(from);
    button(true);
    for (int i = 1; i <= 4; ++i) {
        // The four moves add up to 200 pixels, further than the bolt can go; the first must not
        // yet bring it to the end.
        pointerAt(from + Vec2(float(50 * i), 0));
        if (i == 1) {
            EXPECT_FALSE(level().boxPreOpened);
        }
    }
    // Compared exactly and not nearly, because the release waits for exactly 2 and would miss a
    // value such as 1.999.
    EXPECT_EQ(boltX(), 2.f);
    button(false);
    EXPECT_TRUE(level().boxPreOpened);
}

TEST_F(Box02, TheLiftedLidOpensAtItsTriggerAndTheBoxIsCompleteWithThePaper) {
    level().lockOpened = true;
    level().shtiftPressed = true;
    level().shtiftReleased = true;
    // Stands in for the slide: the flags above are what it would have left behind.
    level().BoxPreOpen();
    world.advance(3);
    // A small lift springs back shut.
    Vec2 from = colliderPoint("b3/LidHinge/Krishka");
    drag(from, from + Vec2(0, 40));
    // The sine of half the turn, so -0.05 is a lift of a little under 6 degrees.
    EXPECT_LT(obj("b3/LidHinge/Krishka").transform().localRotation().x, -0.05f);
    world.advance(3);
    EXPECT_NEAR(obj("b3/LidHinge/Krishka").transform().localRotation().x, 0, 0.01);
    EXPECT_FALSE(level().boxOpened);

    // Worked out again, since the first drag moved the lid and the collider's centre with it.
    from = colliderPoint("b3/LidHinge/Krishka");
    drag(from, from + Vec2(0, 250));
    EXPECT_TRUE(level().boxOpened);
    EXPECT_FALSE(colliderOn("b3/LidHinge/Krishka"));
    EXPECT_FALSE(obj("b3/NullCollider").activeSelf());
    world.advance(2);
    tap(obj("b3/paper_Item"));
    // The default of 0 is returned when nothing was stored, so a 3 shows that taking the paper
    // wrote the progress.
    EXPECT_EQ(world.store().getInt("CurrentBox", 0), 3);
}

}  // namespace
