/*
 * Plays box 4 in a simulated scene: a magnet laid on its area turns a compass needle, the needle
 * on its mark frees a lever, and the full pull of the lever sets the lid ajar. The tests either
 * set flags on the level directly or move an injected pointer, then step the world and read
 * transforms, colliders, hints and inventory slots. The box acts on its flags in its frame step,
 * so a check on their effect has to follow a step or an advance.
 */
#include <gtest/gtest.h>

#include "boxes/stage12/box00/Level_1.h"
#include "boxes/stage12/box04/Level_4.h"
#include "boxes/stage12/box04/LockerDrag.h"
#include "boxes/stage12/box04/MagneDragOnPlane.h"
#include "camera/ZellOrbitCam.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "tests/boxshell/BoxScene.h"

namespace {

class Box04 : public BoxScene {
protected:
    Box04() {
        open(4);
        world.step();  // the box root wakes in the first frame
    }
    // These accessors dereference what they find without a check, so a path must name an object
    // that carries the component.
    Level_4& level() { return *obj("b5").get<Level_4>(); }
    LockerDrag& lever() { return *obj("b5/Lock").get<LockerDrag>(); }
    BoxCollider& collider(const std::string& path) { return *obj(path).get<BoxCollider>(); }
    Transform& magnet() { return obj("b5/Magnet").transform(); }
    // This is the x part of a quaternion, not an angle: for a turn about x alone it is the sine of
    // half the angle, so -0.5 stands for -60 degrees.
    float leverX() { return obj("b5/Lock").transform().localRotation().x; }

    // Screen points depend on where the camera stands, so the three seconds let it arrive before a
    // test projects an object to press it.
    void focus(const std::string& path) {
        level().FocusOnElement(&obj(path));
        world.advance(3);
    }
    // The pointer reaches the object before the button goes down, so the press lands on that
    // object. The button then stays held until release(), which lets moveBy() drag in between.
    void press(Object& o) {
        pointerAt(screenPointOf(o));
        world.input().injectMouseButton(0, true);
        world.step();
    }
    // Moves the held pointer by `by` in `steps` frames.
    void moveBy(Vec2 by, int steps = 20) {
        Vec2 from = world.input().mousePosition();
        // Every position is measured from the starting point, so no rounding adds up and the last
        // frame, with a factor of exactly 1, ends at from + by. For {0, -100} in 20 steps the
        // pointer goes down 5 pixels a frame.
        for (int i = 1; i <= steps; ++i) pointerAt(from + by * (float(i) / float(steps)));
    }
    void release() {
        world.input().injectMouseButton(0, false);
        world.step();
    }
    // Skips the pointer drag. The target has to be set first, because CheckItemAndSlot is given
    // only the item and finds the slot in DraggedToSlot.
    void placeMagnet() {
        level().DraggedToSlot = obj("b5/magnet_area").get<BoxCollider>();
        level().CheckItemAndSlot("Magnet_Item");
    }
    // Sets the magnet down and waits for the needle to settle on it.
    void magnetAt(Vec3 p) {
        // Writes the transform directly, so it also works while the magnet is still inactive and
        // cannot be dragged.
        magnet().setPosition(p);
        world.advance(1);
    }
    // A heading in degrees about y of the needle's forward, level with the ground.
    float needleHeading() {
        // With x before z, 0 degrees points along +z and 90 along +x. headingTowards() uses the
        // same convention, so the two results can be compared.
        Vec3 f = obj("b5/Compass/Arrow").transform().forward();
        return mathf::atan2Deg(f.x, f.z);
    }
    // Height is left out. From {0, 2, 0} to {0.9, 2, -1.1} this gives about 141 degrees.
    static float headingTowards(Vec3 from, Vec3 to) { return mathf::atan2Deg(to.x - from.x, to.z - from.z); }

    // Both spots lie inside the rectangle the magnet may slide in (x from -0.9 to 0.9, z from -1.1
    // to 0.6), so a player could reach either of them.
    const Vec3 onTheMark{-0.8f, 2, 0.42f};
    const Vec3 offTheMark{0.4f, 2, -0.7f};
};

TEST_F(Box04, FocusNamesAreComparedWhole) {
    const struct {
        const char* name;
        bool moves;
        // Compared only when `moves` is true; the zeros in the other rows are fillers.
        float zoom, yaw, pitch;
    } cases[] = {
        {"focus_lock", true, 1.5f, 15, 20}, {"focus_upper", true, 4, 15, 25}, {"focus_up", true, 3, 0, 70},
        {"focus_up2", false, 0, 0, 0},      {"focus_", false, 0, 0, 0},       {"xfocus_lock", false, 0, 0, 0},
    };
    // One object serves every case, so nothing but the name can decide the outcome. The last three
    // names are near misses: focus_up2 starts with a valid name and xfocus_lock contains one,
    // which a prefix or substring comparison would accept.
    Object& point = obj("b5/focus_up");
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        camera().unFocusCamera();
        // Each case starts from a minimum zoom of 3, above the 1.5 expected of focus_lock, so no
        // case can lean on a limit left by the one before.
        camera().SetMinZoom(3);
        expectFocusSteps(point, c.name, c.moves, [&](Object* p) { level().FocusOnElement(p); },
                         [&] { return level().CurrentFocus; });
        if (!c.moves) continue;
        EXPECT_EQ(camera().itsTargetZoom, c.zoom);
        EXPECT_EQ(camera().GetTargetRotationLeftRight(), c.yaw);
        EXPECT_EQ(camera().GetTargetRotationUpDown(), c.pitch);
    }
}

// Each case: the focus, the two flags, and what becomes of the colliders of FocusLock,
// FocusUp, Lock, Krishka, FocusKrishka and bElect: '1' on, '0' off, '-' left as it was.
TEST_F(Box04, CollidersFollowFocusAndProgress) {
    const char* const parts[] = {"b5/focus_lock", "b5/focus_up", "b5/Lock", "b5/LidHinge/Krishka", "b5/focus_upper",
                                 "b5/e_blue_Item"};
    const struct {
        const char* focus;
        bool preOpened, opened;
        // Read by position: "-001--" means focus_up off, Lock off, Krishka on and the other three
        // untouched.
        const char* expected;
    } cases[] = {
        {"", false, false, "110---"},           {"", true, false, "00-01-"},
        {"", true, true, "00-010"},             {"focus_lock", false, false, "--1---"},
        {"focus_lock", true, true, "--0---"},   {"focus_upper", false, false, "--1---"},
        {"focus_upper", true, false, "-001--"}, {"focus_upper", true, true, "-001-1"},
        {"focus_up", true, true, "------"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(std::string(c.focus) + (c.preOpened ? " ajar" : "") + (c.opened ? " open" : ""));
        // Flags and focus are written directly, so each row tests one combination without playing
        // up to it or waiting for the camera.
        level().boxPreOpened = c.preOpened;
        level().boxOpened = c.opened;
        camera().CurrentFocus = c.focus;
        // Each row runs twice, with all six colliders first on and then off. Only that tells a
        // collider that is left alone from one that is forced to the value it already had.
        for (bool before : {true, false}) {
            for (const char* part : parts) collider(part).setEnabled(before);
            world.step();
            for (int i = 0; i < 6; ++i) {
                char e = c.expected[i];
                bool wanted = e == '-' ? before : e == '1';
                EXPECT_EQ(collider(parts[i]).enabled(), wanted) << parts[i];
            }
        }
    }
}

TEST_F(Box04, TheNeedleFollowsTheMagnetUntilTheLidIsAjar) {
    Vec3 pivot = obj("b5/Compass/Arrow").transform().position();
    ASSERT_FALSE(obj("b5/Magnet").activeSelf());
    for (Vec3 p : {Vec3{0.9f, 2, -1.1f}, Vec3{-0.9f, 2, 0.6f}}) {
        magnetAt(p);  // placed or not, it draws the needle
        // deltaAngle takes the short way round: headings of 179 and -179 degrees differ by 2, not
        // 358.
        EXPECT_NEAR(mathf::deltaAngle(needleHeading(), headingTowards(pivot, p)), 0, 0.5f);
    }
    float frozen = needleHeading();
    level().boxPreOpened = true;
    magnetAt({0.9f, 2, -1.1f});
    // Exact equality is meant here. The magnet has gone back to the first spot, so a needle that
    // still followed it would have turned far from the frozen heading.
    EXPECT_EQ(needleHeading(), frozen);
}

TEST_F(Box04, TheMagnetStartsWithTheNeedleOffTheMark) {
    // Two seconds without any input must not bring the needle onto the mark by itself.
    world.advance(2);
    EXPECT_FALSE(level().lockActive);
    EXPECT_EQ(hint(), 61);
}

TEST_F(Box04, OnlyTheMagnetOnItsAreaIsTaken) {
    const struct {
        const char* item;
        const char* under;  // nothing: no collider was ever under the pointer
        bool taken;
    } cases[] = {
        {"Key1_Item", "b5/magnet_area", false},
        {"Magnet_Item", "b5/Body/Back", false},
        {"Magnet_Item", nullptr, false},
        {"Magnet_Item", "b5/magnet_area", true},
    };
    // The box is not reset between cases. The three refused drops must leave it as it was, and the
    // accepted one comes last because it empties the slot and switches the area off.
    for (auto c : cases) {
        SCOPED_TRACE(std::string(c.item) + " on " + (c.under ? c.under : "nothing"));
        level().DraggedToSlot = c.under ? obj(c.under).get<BoxCollider>() : nullptr;
        level().CheckItemAndSlot(c.item);
        EXPECT_EQ(obj("b5/Magnet").activeSelf(), c.taken);
        EXPECT_EQ(collider("b5/magnet_area").enabled(), !c.taken);
        EXPECT_EQ(slots()[3], c.taken ? "" : "Magnet_Item");
        EXPECT_EQ(level().DraggedItem, c.taken ? "Magnet_Item" : "");
        EXPECT_EQ(hint(), c.taken ? 62 : 61);
    }
}

TEST_F(Box04, TheMagnetSlidesOnlyInsideItsRectangle) {
    placeMagnet();
    focus("b5/focus_up");
    const struct {
        // Both drags overshoot on purpose, so the magnet has to stop at a corner. Left on the
        // screen is -x and up is +z; the second drag is longer because it crosses the whole
        // rectangle from the corner where the first one ended.
        Vec2 by;
        float x, z;
    } cases[] = {{{-900, 900}, -0.9f, 0.6f}, {{1500, -1200}, 0.9f, -1.1f}};
    for (auto c : cases) {
        press(obj("b5/Magnet/MagnetBody"));  // where the magnet is drawn
        moveBy(c.by);
        EXPECT_FLOAT_EQ(magnet().position().x, c.x);
        EXPECT_FLOAT_EQ(magnet().position().y, 2);
        EXPECT_FLOAT_EQ(magnet().position().z, c.z);
        release();
    }
    // A small slide follows the pointer and keeps the grip where it was taken.
    Vec3 start = magnet().position();
    press(obj("b5/Magnet/MagnetBody"));
    // The magnet stands in the corner at x 0.9, z -1.1 by now, so only a drag to the left and up
    // has room on both axes.
    moveBy({-100, 80});
    release();
    EXPECT_LT(magnet().position().x, start.x - 0.2f);
    EXPECT_GT(magnet().position().z, start.z + 0.2f);
    EXPECT_FLOAT_EQ(magnet().position().y, 2);
}

TEST_F(Box04, HintsFollowTheNeedleInAndOutOfTheMark) {
    placeMagnet();
    // Three rounds show that the hint changes on each crossing in both directions, not just the
    // first time.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        magnetAt(onTheMark);
        EXPECT_TRUE(level().lockActive);
        EXPECT_EQ(hint(), 63);
        magnetAt(offTheMark);
        EXPECT_FALSE(level().lockActive);
        EXPECT_EQ(hint(), 62);
    }
}

TEST_F(Box04, TheLeverMovesOnlyWhileTheNeedleIsOnTheMark) {
    focus("b5/focus_lock");
    Quat rest = obj("b5/Lock").transform().localRotation();
    // The lever is in focus but lockActive is still false, so even a pull of full length must
    // leave the rotation exactly as it was.
    press(obj("b5/Lock"));
    moveBy({0, -300});
    release();
    EXPECT_EQ(obj("b5/Lock").transform().localRotation(), rest);

    // Half pulled, then the needle leaves the mark: no further pull, and it springs back.
    level().lockActive = true;
    press(obj("b5/Lock"));
    moveBy({0, -100});
    float half = leverX();
    // 100 pixels turn the lever by about 0.2, well short of the end at -0.5, where the lid would
    // come ajar.
    EXPECT_NEAR(half, -0.2f, 0.01f);
    level().lockActive = false;
    world.step();  // the lever reads it in its frame step
    // Read again because the lever may still have moved during that step; from here on the pull
    // must add nothing.
    half = leverX();
    moveBy({0, -200});
    EXPECT_EQ(leverX(), half);
    release();
    world.advance(3);
    EXPECT_TRUE(Quat::approxEqual(obj("b5/Lock").transform().localRotation(), rest));
    // The flag has to drop once the lever is back at rest, which shows that the return has ended
    // and is not still running.
    EXPECT_FALSE(lever().restoreRotation);
    EXPECT_FALSE(level().boxPreOpened);
}

TEST_F(Box04, TheFullPullSetsTheLidAjarAndStaysDown) {
    // This is the whole solution as a player would do it, with no flag set by hand: magnet, needle
    // on the mark, focus, pull.
    placeMagnet();
    magnetAt(onTheMark);
    focus("b5/focus_lock");
    press(obj("b5/Lock"));
    moveBy({0, -300});
    EXPECT_TRUE(level().boxPreOpened);
    // The level and the lever each hold a flag of this name, and the pull has to set both.
    EXPECT_TRUE(lever().boxPreOpened);
    release();
    float down = leverX();
    EXPECT_NEAR(down, -0.5f, 1e-5f);
    world.advance(2);
    // A lever let go halfway springs back; one that reached its end must not move at all.
    EXPECT_EQ(leverX(), down);
    EXPECT_EQ(camera().CurrentFocus, "focus_upper");
    EXPECT_EQ(hint(), 63);
    // The needle no longer follows, so moving the magnet changes nothing.
    magnetAt(offTheMark);
    EXPECT_TRUE(level().lockActive);
    EXPECT_EQ(hint(), 63);
}

TEST_F(Box04, ThePreOpenSwapsAndFadesTheMagnetOnce) {
    placeMagnet();
    auto* renderer = obj("b5/Magnet/MagnetBody").get<MeshRenderer>();
    Material* semi1 = level().Semi1;
    Material* semi2 = level().Semi2;
    // The colours are copied before the fade, because it changes the alpha of these same material
    // objects.
    Color red = semi1->color(), blue = semi2->color();
    level().BoxPreOpen();
    // The swap has to happen within the call itself, before any frame runs. The rest of the test
    // follows these two materials, hence the ASSERT.
    ASSERT_EQ(renderer->sharedMaterials, (std::vector<Material*>{semi1, semi2}));
    world.step();
    EXPECT_FALSE(collider("b5/Magnet").enabled());
    collider("b5/Magnet").setEnabled(true);  // held off for as long as it fades
    world.step();
    EXPECT_FALSE(collider("b5/Magnet").enabled());
    world.advance(1.2);
    // Only the alpha goes to 0; red, green and blue must keep their values.
    EXPECT_EQ(semi1->color(), (Color{red.r, red.g, red.b, 0}));
    EXPECT_EQ(semi2->color(), (Color{blue.r, blue.g, blue.b, 0}));

    // New materials reveal whether a second call does anything: another swap would replace both
    // pointers, and another fade would lower the alpha from 1.
    Material opaque("opaque");
    renderer->setMaterials({&opaque, &opaque});
    level().BoxPreOpen();
    world.advance(1.2);
    EXPECT_EQ(renderer->sharedMaterials, (std::vector<Material*>{&opaque, &opaque}));
    EXPECT_EQ(opaque.color().a, 1);
}

TEST_F(Box04, ThePrizeIsReachableOnlyFromTheLidFocus) {
    level().boxPreOpened = true;
    level().BoxOpen();
    world.advance(1.5);
    camera().unFocusCamera();
    world.advance(3);
    EXPECT_FALSE(collider("b5/e_blue_Item").enabled());
    // With its collider off the item cannot be hit, so this tap has to leave it in the scene. The
    // same tap works below, once the lid is in focus.
    tap(obj("b5/e_blue_Item"));
    EXPECT_TRUE(obj("b5/e_blue_Item").activeSelf());
    focus("b5/focus_upper");
    EXPECT_TRUE(collider("b5/e_blue_Item").enabled());
    tap(obj("b5/e_blue_Item"));
    EXPECT_FALSE(obj("b5/e_blue_Item").activeSelf());
    // Taking the item is what moves the saved box number on to 5. A number that was never saved
    // would read as the default 0 and fail as well.
    EXPECT_EQ(world.store().getInt("CurrentBox", 0), 5);
}

// Elsewhere nothing marks the needle on the mark: the lever copies that root's flags, and its
// end calls nobody.
TEST_F(Box04, ALeverOnAnotherRootCopiesItsFlagsAndCallsNobody) {
    Object* other = world.create("Lever");
    auto* drag = other->add<LockerDrag>();
    drag->Box = &obj("b1");
    drag->minY = -0.5f;
    drag->maxY = 0;
    // A unit quaternion (0.36 + 0.64 = 1) whose x of -0.6 lies beyond minY at -0.5, so the lever
    // counts as fully pulled from the first frame.
    other->transform().setLocalRotation({-0.6f, 0, 0, 0.8f});  // past its end
    for (bool ajar : {false, true}) {
        obj("b1").get<Level_1>()->boxPreOpened = ajar;
        world.step();
        EXPECT_EQ(drag->boxPreOpened, ajar);
        EXPECT_FALSE(drag->lockActive);
        // The lever has passed its end, yet box 4 must not hear of it, since Box points to another
        // root.
        EXPECT_FALSE(level().boxPreOpened);
    }
}

}  // namespace
