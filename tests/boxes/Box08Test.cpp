/*
 * Tests the eighth box, first its level controller and then the side buttons, the lever, the
 * sliding tiles and the rear gate, each with a fixture that focuses the right point. The
 * mechanisms form a chain: the solved tiles open one door pair, and holding the gate's wings apart
 * with the disc in place opens the other. With both pairs open the side buttons count as out,
 * their code pre-opens the box, and the lever can then open the lid. Tests enter this chain at any
 * link by calling the level or setting its flags. Screen points depend on the camera, so they are
 * worked out after the focus has settled.
 */
#include <gtest/gtest.h>

#include "boxes/stage34/box08/Level_eb2.h"
#include "boxes/stage34/box08/RichagDrag.h"
#include "boxes/stage34/box08/Side_Buts_code.h"
#include "boxes/stage34/box08/SlidingPuzzle.h"
#include "boxes/stage34/box08/rearGate.h"
#include "camera/ZellOrbitCam.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "tests/boxshell/BoxScene.h"

namespace {

class Box08 : public BoxScene {
protected:
    Box08() {
        open(8);
        world.step();  // the box, switched on in the opening frame, starts in the next
    }
    // These accessors look the component up on each call and keep nothing, so they stay valid in
    // the tests that open the scene again.
    Level_eb2& level() { return *obj("b8").get<Level_eb2>(); }
    Side_Buts_code& buttons() { return *obj("b8/SideButs").get<Side_Buts_code>(); }
    SlidingPuzzle& tiles() { return *obj("b8/SlidingTiles").get<SlidingPuzzle>(); }
    rearGate& gate() { return *obj("b8/RearGate").get<rearGate>(); }
    RichagDrag& lever() { return *obj("b8/Richag").get<RichagDrag>(); }
    // findFrom gives a position, and a negative one when the text is absent, so a hit on the very
    // first line, position 0, still counts.
    bool logged(const std::string& text) { return world.log().findFrom(0, text) >= 0; }
    float x(const std::string& path) { return obj(path).transform().position().x; }
    float z(const std::string& path) { return obj(path).transform().position().z; }
    // The wait covers both the camera's move and a cut's end; a point projected to the screen
    // earlier would be off once the camera came to rest.
    void focus(const std::string& path) {
        level().FocusOnElement(&obj(path));
        world.advance(3);
    }
    // Aims at the centre of the collider's shape rather than the object's origin, since the two
    // may differ. The depth is dropped, and the result holds just for the current view.
    Vec2 colliderPoint(const std::string& path) {
        Vec3 p = Camera::main(world)->worldToScreenPoint(obj(path).get<BoxCollider>()->shape().center);
        return {p.x, p.y};
    }
    // Each touch event gets a frame of its own, so a two-finger gesture reaches the gate as a
    // sequence of frames and not as one.
    void touch(int finger, TouchPhase phase, Vec2 p) {
        world.input().injectTouch(finger, phase, p);
        world.step();
    }
    // Shows the disc without the inventory: the item stays in its slot and the hint does not
    // change, unlike a real placing through CheckItemAndSlot.
    void placeRA() { obj("b8/Scarab/RA_disc").setActive(true); }
};

// ---- controller

TEST_F(Box08, StartsOnHint71WithTheDiscAndTheLamp) {
    EXPECT_EQ(hint(), 71);
    EXPECT_EQ(slots()[2], "RA_Item");
    EXPECT_EQ(slots()[3], "Lamp_Item");
    EXPECT_FALSE(obj("b8/Scarab/RA_disc").activeSelf());
    for (const char* b : {"b8/side_but_UR", "b8/side_but_DL", "b8/side_but_DR", "b8/side_but_UL"})
        EXPECT_FALSE(colliderOn(b)) << b;
}

TEST_F(Box08, FocusTable) {
    // The two cuts share the views of focus_buts and focus_inbox and differ from them in blocking
    // the player.
    const struct {
        const char* point;
        float zoom, yaw, pitch;
        bool cut;
    } cases[] = {
        {"b8/focus_scarab", 1.5f, 0, 5, false},   {"b8/focus_puz", 2, 180, 5, false},
        {"b8/focus_hint", 2, 245, 75, false},     {"b8/focus_buts", 2, 90, 5, false},
        {"b8/focus_rich", 2, -60, 5, false},      {"b8/focus_inbox", 2, 285, 65, false},
        {"b8/focus_doors_cut", 2, 90, 5, true},   {"b8/focus_cup_cut", 2, 285, 65, true},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.point);
        camera().unFocusCamera();
        level().FocusOnElement(&obj(c.point));
        EXPECT_EQ(camera().CurrentFocus, obj(c.point).name());
        // These are the camera's targets, set as soon as the focus is taken, so no time has to
        // pass before they are compared exactly.
        EXPECT_EQ(camera().GetTargetZoom(), c.zoom);
        EXPECT_EQ(camera().GetTargetRotationLeftRight(), c.yaw);
        EXPECT_EQ(camera().GetTargetRotationUpDown(), c.pitch);
        EXPECT_EQ(camera().GetMinZoom(), 1);
        EXPECT_EQ(blocked(), c.cut);
        world.advance(3);  // lets a cut end
    }
    // Names are compared whole.
    camera().unFocusCamera();
    // The same object is refused once its name has one more character. The level still records the
    // name in its own CurrentFocus, while the camera's stays empty; the two fields are separate.
    obj("b8/focus_hint").setName("focus_hint2");
    level().FocusOnElement(&obj("b8/focus_hint2"));
    EXPECT_EQ(camera().CurrentFocus, "");
    EXPECT_EQ(level().CurrentFocus, "focus_hint2");
}

TEST_F(Box08, UnfocusedThePointsComeBackAndTheInsideOnlyOnceOpen) {
    focus("b8/focus_scarab");
    EXPECT_FALSE(colliderOn("b8/focus_scarab"));
    camera().unFocusCamera();
    world.step();
    for (const char* p : {"b8/focus_scarab", "b8/focus_buts", "b8/focus_puz", "b8/focus_hint", "b8/focus_rich"})
        EXPECT_TRUE(colliderOn(p)) << p;
    EXPECT_FALSE(colliderOn("b8/focus_inbox"));
    // Setting the flag by hand stands for the whole chain up to the lid. The inner point then
    // comes on, but the stone waits until that point is focused.
    level().opened = true;
    world.step();
    EXPECT_TRUE(colliderOn("b8/focus_inbox"));
    EXPECT_FALSE(colliderOn("b8/Stone_Item"));
    focus("b8/focus_inbox");
    EXPECT_TRUE(colliderOn("b8/Stone_Item"));
}

TEST_F(Box08, OnlyTheDiscOnItsSlotIsTaken) {
    const struct {
        const char* item;
        const char* under;  // null: nothing was ever under the pointer
        bool taken;
    } cases[] = {
        {"RA_Item", "b8/Scarab/ra_slot", true},
        {"RA_Item", "b8/Body/Base", false},
        {"Lamp_Item", "b8/Scarab/ra_slot", false},
        {"RA_Item", nullptr, false},
    };
    for (auto c : cases) {
        SCOPED_TRACE(std::string(c.item) + " on " + (c.under ? c.under : "nothing"));
        // A taken disc changes the slot, the inventory and the hint, so each row opens the scene
        // anew. Two steps follow because the box is switched on in the first and starts in the
        // second.
        world.openScene("baseScene");
        world.step();
        world.step();
        focus("b8/focus_scarab");
        if (c.under) {
            // Moving the pointer over the collider is what gives the level its slot under the
            // drag; the check below is then called directly, without a real drag.
            pointerAt(colliderPoint(c.under));
        } else {
            level().DraggedToSlot = nullptr;
        }
        level().CheckItemAndSlot(c.item);
        // Taking the disc does several things together: it shows the disc, turns the slot's
        // collider off, empties the inventory slot and moves the hint to 72. A refusal must leave
        // all of them alone.
        EXPECT_EQ(obj("b8/Scarab/RA_disc").activeSelf(), c.taken);
        EXPECT_EQ(colliderOn("b8/Scarab/ra_slot"), !c.taken);
        EXPECT_EQ(slots()[2], c.taken ? "" : "RA_Item");
        EXPECT_EQ(hint(), c.taken ? 72 : 71);
        EXPECT_EQ(level().DraggedItem, c.taken ? "RA_Item" : "");
    }
}

// Pair 0 is UR with DL and sets d2Opened; pair 1 holds UL and sets d1Opened. The flag numbers
// therefore run opposite to the argument.
TEST_F(Box08, DoorPairsOpenBehindACutAndTheirButtonsComeOut) {
    level().DoorsOpen(0);
    EXPECT_EQ(camera().CurrentFocus, "focus_doors_cut");
    EXPECT_TRUE(obj("b8").get<AudioSource>()->isPlaying());
    // 1.4 s and 1.6 s bracket the moment, about 1.5 s into the cut, when the pair is marked open.
    // The doors have arrived by 3.1 s and their buttons are fully out by 4.7 s.
    world.advance(1.4);
    EXPECT_FALSE(level().d2Opened);
    world.advance(0.2);
    EXPECT_TRUE(level().d2Opened);
    EXPECT_EQ(hint(), 71);  // the disc is not on the scarab yet
    world.advance(1.5);
    EXPECT_FLOAT_EQ(z("b8/DoorUR"), -0.7259719f);
    EXPECT_FLOAT_EQ(z("b8/DoorDL"), 0.8709f);
    EXPECT_FLOAT_EQ(z("b8/DoorDR"), -0.2523752f);
    EXPECT_TRUE(colliderOn("b8/side_but_UR"));
    EXPECT_TRUE(colliderOn("b8/side_but_DL"));
    EXPECT_FALSE(colliderOn("b8/side_but_DR"));
    world.advance(1.6);
    EXPECT_FLOAT_EQ(x("b8/side_but_UR"), -1.1581f);
    EXPECT_FLOAT_EQ(x("b8/side_but_DL"), -1.1581f);
    // A button of the other pair keeps its resting place. Coming out means x falling from about
    // -1.057 to -1.158.
    EXPECT_FLOAT_EQ(x("b8/side_but_DR"), -1.057464f);
    EXPECT_FALSE(level().ButsOpened);

    level().DoorsOpen(1);
    world.advance(1.6);
    EXPECT_TRUE(level().d1Opened);
    // ButsOpened needs both pairs, so it turns true with the second one and hint 74 comes with it.
    EXPECT_TRUE(level().ButsOpened);
    EXPECT_EQ(hint(), 74);
    world.advance(3.1);
    EXPECT_FLOAT_EQ(z("b8/DoorUL"), 0.8709f);
    EXPECT_FLOAT_EQ(x("b8/side_but_UL"), -1.1581f);
}

// With pair 0 the hint depends on the disc, 71 without it and 72 with it; pair 1 gives 73 either
// way.
TEST_F(Box08, TheFirstPairAloneSendsItsHint) {
    const struct {
        int pair;
        bool disc;
        int hint;
    } cases[] = {{0, false, 71}, {0, true, 72}, {1, false, 73}, {1, true, 73}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "pair " << c.pair << " disc " << c.disc);
        world.openScene("baseScene");
        world.step();
        world.step();
        if (c.disc) placeRA();
        // 71 is also the hint the box starts on, so without this reset the first row would pass
        // even if the doors sent nothing.
        obj("HINTS").get<HintController>()->ShowHint = 0;
        level().DoorsOpen(c.pair);
        world.advance(1.6);
        EXPECT_EQ(hint(), c.hint);
    }
}

// ---- side buttons

class Box08Buttons : public Box08 {
protected:
    // Both door pairs open, the buttons out.
    Box08Buttons() {
        // The pairs need not wait for each other. Six seconds cover the doors and the buttons,
        // which take about 4.7 s, before the camera moves to the keypad.
        level().DoorsOpen(0);
        level().DoorsOpen(1);
        world.advance(6);
        focus("b8/focus_buts");
    }
    // The point is projected again for every press because buttons move. The 0.3 s lets the button
    // travel in and back before the next press.
    void press(const std::string& b) {
        clickAt(colliderPoint("b8/side_but_" + b));
        world.advance(0.3);
    }
    void enter(const std::vector<std::string>& presses) {
        for (const std::string& b : presses) press(b);
    }
    // Ten presses over four buttons, so names repeat and position matters. The entries are short;
    // press adds the "side_but_" prefix that the recorded names carry.
    const std::vector<std::string> code{"UR", "UL", "DL", "DR", "UR", "DR", "UL", "DL", "UR", "UL"};
};

TEST_F(Box08Buttons, APressMovesTheButtonInAndBack) {
    clickAt(colliderPoint("b8/side_but_DR"));
    world.advance(0.05);
    // Inwards is towards larger x, so shortly after the click the button stands above its outer
    // position, and 0.3 s later it is back there exactly.
    EXPECT_GT(x("b8/side_but_DR"), -1.1581f);
    world.advance(0.3);
    EXPECT_FLOAT_EQ(x("b8/side_but_DR"), -1.1581f);
    EXPECT_TRUE(obj("b8/SideButs").get<AudioSource>()->isPlaying());
}

TEST_F(Box08Buttons, AWrongPressClearsThePressesAndDoesNotStartAgain) {
    enter({"UR", "UL", "DL"});
    EXPECT_EQ(buttons().bcnt, 3);
    // The fourth press should be DR. UL instead drops the three good presses as well, leaving the
    // counter at 0 and all ten entries blank.
    press("UL");
    EXPECT_EQ(buttons().bcnt, 0);
    EXPECT_EQ(buttons().inputCode, std::vector<std::string>(10, ""));
    // The wrong press was not a first press: the code starts over with its first name.
    press("UR");
    EXPECT_EQ(buttons().bcnt, 1);
    EXPECT_EQ(buttons().inputCode[0], "side_but_UR");
}

TEST_F(Box08Buttons, TheCodePreOpensTheBoxAndPutsEverythingBack) {
    // The tenth right press acts at once: the flags, the hint and the released focus are checked
    // without further waiting. Only the movement back takes time.
    enter(code);
    EXPECT_TRUE(logged("Done"));
    EXPECT_TRUE(buttons().codeEntered);
    EXPECT_TRUE(level().boxPreOpened);
    EXPECT_EQ(hint(), 75);
    EXPECT_EQ(camera().CurrentFocus, "");
    world.advance(3.2);
    for (const char* b : {"UR", "DL", "DR", "UL"}) {
        SCOPED_TRACE(b);
        // The buttons are in again and the doors are shut, yet the buttons' colliders stay on, so
        // a button can still be reached after the code.
        EXPECT_FLOAT_EQ(x(std::string("b8/side_but_") + b), -1.057464f);
        EXPECT_TRUE(colliderOn(std::string("b8/side_but_") + b));
    }
    EXPECT_FLOAT_EQ(z("b8/DoorUR"), -0.2523752f);
    EXPECT_FLOAT_EQ(z("b8/DoorUL"), 0.3889703f);
}

TEST_F(Box08Buttons, PressesAreRecordedOnlyWhileTheKeypadIsOnAndTheCodeIsOpen) {
    buttons().keyPadActive = false;
    press("UR");
    EXPECT_EQ(buttons().bcnt, 0);
    // Turns the keypad on again; the full code that follows is accepted, which shows that the
    // press made while it was off left nothing behind.
    buttons().callKeyPad();
    enter(code);
    ASSERT_TRUE(buttons().codeEntered);
    world.advance(3);
    // The entries are blanked by hand so that any later recording would show. The counter stays at
    // 10, so a further press neither writes an entry nor counts beyond the list.
    buttons().inputCode.assign(10, "");
    buttons().AnimBut(&obj("b8/side_but_UL"), "side_but_UL");
    world.advance(0.05);
    // -1.1 lies between the inner position, about -1.057, and the outer one, about -1.158, so this
    // tells that the button has not gone back out.
    EXPECT_GT(x("b8/side_but_UL"), -1.1f);
    EXPECT_EQ(buttons().bcnt, 10);
    EXPECT_EQ(buttons().inputCode, std::vector<std::string>(10, ""));
    EXPECT_TRUE(obj("b8/SideButs").get<AudioSource>()->isPlaying());
}

TEST_F(Box08Buttons, ACodeShorterThanTenInTheDataNeverOpens) {
    // The first three presses match what is left of the code, but the fourth has nothing to match.
    // A short list must not count as complete.
    buttons().code.resize(3);
    enter(code);
    EXPECT_FALSE(buttons().codeEntered);
    EXPECT_FALSE(logged("Done"));
}

TEST_F(Box08Buttons, ANonZeroStateRefusesPresses) {
    buttons().ButState = 1;
    clickAt(colliderPoint("b8/side_but_UR"));
    // The wait is the same 0.05 s after which an accepted press is already visible, so an unmoved
    // button here means the press was refused and not merely late.
    world.advance(0.05);
    EXPECT_FLOAT_EQ(x("b8/side_but_UR"), -1.1581f);
    EXPECT_EQ(buttons().bcnt, 0);
}

// ---- lever

class Box08Lever : public Box08 {
protected:
    Box08Lever() { focus("b8/focus_rich"); }
    // Moves the pointer in twenty equal frames, 12.5 pixels at a time for a pull of 250, so the
    // lever sees a drag and not one jump. Positive values pull towards the end of its range,
    // negative ones away from it.
    void pull(float pixels) {
        Vec2 from = colliderPoint("b8/Richag");
        pointerAt(from);
        world.input().injectMouseButton(0, true);
        world.step();
        for (int i = 1; i <= 20; ++i) pointerAt(from + Vec2{0, pixels * float(i) / 20});
        world.input().injectMouseButton(0, false);
        world.step();
    }
    // This is the z part of the rotation quaternion, not an angle in degrees; it is 0 when the
    // lever is at rest.
    float leverZ() { return obj("b8/Richag").transform().localRotation().z; }
};

TEST_F(Box08Lever, ADragTurnsTheLeverWithinItsRange) {
    pull(100);
    EXPECT_NEAR(lever().originalRotation.z, 0, 1e-6);
    EXPECT_FALSE(lever().fullRot);
    // The resting position is the lower limit, so even a long pull the other way ends at exactly
    // 0.
    pull(-300);
    EXPECT_FLOAT_EQ(leverZ(), 0);
}

TEST_F(Box08Lever, AtItsEndBeforeTheCodeItOnlySoundsAndSpringsBack) {
    // 250 pixels reach the end of the range, where 100 did not. fullRot records that the end was
    // reached, while boxOpened also needs the box to be pre-opened.
    pull(250);
    EXPECT_TRUE(logged("sound"));
    EXPECT_TRUE(lever().fullRot);
    EXPECT_FALSE(lever().boxOpened);
    world.advance(2);
    EXPECT_FALSE(level().opened);
    EXPECT_NEAR(leverZ(), 0, 2e-3);  // at rest within the quaternion equality
    EXPECT_FLOAT_EQ(x("b8/Krisha"), 0);
    // Back at rest: a small nudge afterwards is not a pull to the end.
    EXPECT_FALSE(lever().restoreRotation);
    EXPECT_FALSE(lever().fullRot);
    // The log still holds the "sound" line of the first pull, so the search starts from its
    // present length and sees new lines alone.
    std::size_t before = world.log().lines().size();
    pull(10);
    EXPECT_LT(world.log().findFrom(before, "sound"), 0);
}

TEST_F(Box08Lever, EveryReleaseInThePreOpenedBoxOpensTheLidAgain) {
    level().boxPreOpened = true;
    pull(250);
    EXPECT_TRUE(lever().boxOpened);
    // 0.45 s and 0.55 s after the release bracket a delay of half a second before the lid opens
    // and the cut begins.
    world.advance(0.45);
    EXPECT_FALSE(level().opened);
    world.advance(0.1);
    EXPECT_TRUE(level().opened);
    EXPECT_EQ(camera().CurrentFocus, "focus_cup_cut");
    EXPECT_TRUE(obj("b8/Krisha").get<AudioSource>()->isPlaying());
    world.advance(3);
    EXPECT_FLOAT_EQ(x("b8/Krisha"), -1.56f);

    // A second pull opens again under the cut; the lid stays silent.
    world.advance(1);
    EXPECT_FALSE(obj("b8/Krisha").get<AudioSource>()->isPlaying());
    focus("b8/focus_rich");
    // The button goes down and up with no movement between, so the release by itself has to open
    // the lid again.
    pointerAt(colliderPoint("b8/Richag"));
    world.input().injectMouseButton(0, true);
    world.step();
    world.input().injectMouseButton(0, false);
    world.step();
    world.advance(0.6);
    EXPECT_EQ(camera().CurrentFocus, "focus_cup_cut");
    EXPECT_FALSE(obj("b8/Krisha").get<AudioSource>()->isPlaying());
}

// ---- sliding tiles

class Box08Tiles : public Box08 {
protected:
    Box08Tiles() { focus("b8/focus_puz"); }
    // Tile numbers are one more than their index in currentSet: tile 4 has entry 3, and the empty
    // cell has the last entry, 8.
    void tapTile(int n) { tap(obj("b8/SlidingTiles/stile_" + std::to_string(n))); }
    // Positions are relative to the tiles' parent, where cells are one unit apart: x runs from -1
    // on the left to 1, and z from 0 at the top to -2 at the bottom.
    Vec3 local(const std::string& name) { return obj("b8/SlidingTiles/" + name).transform().localPosition(); }
};

TEST_F(Box08Tiles, OnlyANeighbourOfTheEmptyCellSlides) {
    // The empty cell starts in the middle: 4 above it slides, 2 on the diagonal does not.
    const struct {
        // The tile that slides comes last, because its move shifts the empty cell and would change
        // which tiles are neighbours for a later row.
        int tile;
        bool slides;
    } cases[] = {{2, false}, {8, false}, {4, true}};
    for (auto c : cases) {
        SCOPED_TRACE(c.tile);
        Vec3 before = local("stile_" + std::to_string(c.tile));
        tapTile(c.tile);
        world.advance(0.6);
        // The tapped tile becomes CurrentTile even when it cannot slide, so this field tells
        // whether a tap was accepted, not whether anything moved.
        EXPECT_EQ(tiles().CurrentTile.get(), &obj("b8/SlidingTiles/stile_" + std::to_string(c.tile)));
        EXPECT_EQ(local("stile_" + std::to_string(c.tile)) == before, !c.slides);
    }
    // The tile and the empty cell have swapped places, and their labels have swapped with them: 4
    // is now "MM" and the empty cell "UM".
    EXPECT_EQ(local("stile_4"), (Vec3{0, 0, -1}));
    EXPECT_EQ(local("stile_empty"), (Vec3{0, 0, 0}));
    EXPECT_EQ(tiles().currentSet[3], "MM");
    EXPECT_EQ(tiles().currentSet[8], "UM");
}

TEST_F(Box08Tiles, NoTileIsTakenWhileAnotherSlides) {
    tapTile(4);
    world.advance(0.1);
    ASSERT_TRUE(tiles().isMoving);
    tapTile(6);
    // An accepted tap would have made 6 the current tile whether or not it could move, so the name
    // still being stile_4 proves that the tap was ignored.
    EXPECT_EQ(tiles().CurrentTile->name(), "stile_4");
    world.advance(0.6);
    EXPECT_EQ(local("stile_6"), (Vec3{1, 0, -1}));
}

TEST_F(Box08Tiles, ATileOffTheGridKeepsItsLastLabel) {
    // 0.5 lies between two columns and matches no cell, so the old label "UR" stays. The exact
    // corner (-1, 0, -2) then gives "BL".
    obj("b8/SlidingTiles/stile_3").transform().setLocalPosition({0.5f, 0, 0});
    world.step();
    EXPECT_EQ(tiles().currentSet[2], "UR");
    obj("b8/SlidingTiles/stile_3").transform().setLocalPosition({-1, 0, -2});
    world.step();
    EXPECT_EQ(tiles().currentSet[2], "BL");
}

TEST_F(Box08Tiles, SolvedOnTheFrameAfterTheLastTileArrivesThenStill) {
    // Each tap moves a tile into the empty cell: 4 to the middle, 2 to the top middle, 1 to the
    // top left, 4 to the middle left, 5 to the centre. That leaves the bottom middle free for 8,
    // whose move puts 1 to 8 in reading order with the bottom right corner empty.
    for (int n : {4, 2, 1, 4, 5}) {
        tapTile(n);
        world.advance(0.6);
    }
    EXPECT_FALSE(tiles().questCompleted);
    tapTile(8);
    // Steps frame by frame to stop on the very frame of arrival; the limit of 40 keeps a tile that
    // never arrives from looping forever, and the assertion below then fails. The win is noticed
    // one frame later.
    for (int i = 0; i < 40 && local("stile_8") != Vec3{0, 0, -2}; ++i) world.step();
    ASSERT_EQ(local("stile_8"), (Vec3{0, 0, -2}));
    EXPECT_FALSE(tiles().questCompleted);
    world.step();
    EXPECT_TRUE(tiles().questCompleted);
    EXPECT_EQ(tiles().currentSet, tiles().rightComb);
    EXPECT_EQ(camera().CurrentFocus, "focus_doors_cut");
    world.advance(1.6);
    EXPECT_TRUE(level().d2Opened);

    // Solved, the tiles ignore taps: 6 beside the empty corner stays put.
    world.advance(1.5);
    // The doors' cut took the focus, so the puzzle must be focused again before the tap; otherwise
    // an unmoved tile would say nothing about the solved state.
    focus("b8/focus_puz");
    tapTile(6);
    world.advance(0.6);
    EXPECT_EQ(local("stile_6"), (Vec3{1, 0, -1}));
    EXPECT_EQ(tiles().CurrentTile->name(), "stile_8");
}

// ---- rear gate

class Box08Gate : public Box08 {
protected:
    // Seen from behind, the left wing shows on the right: its fingers pull rightwards.
    Box08Gate() {
        // Both points are projected after the focus has settled, and the outward direction is read
        // from them, so the gestures do not depend on which side the left wing appears.
        focus("b8/focus_puz");
        left = screenPointOf(obj("b8/Wing_left"));
        right = screenPointOf(obj("b8/Wing_right"));
        leftOut = left.x > right.x ? Vec2{1, 0} : Vec2{-1, 0};
    }
    // A finger down near the middle of the gate, then pulled 130 px outwards in one frame.
    void pullLeft() {
        // The finger starts 60 pixels inside the wing's point and ends 70 pixels outside it, which
        // makes the 130. The right wing uses the same numbers with the signs turned round.
        touch(0, TouchPhase::Began, left - leftOut * 60);
        touch(0, TouchPhase::Moved, left + leftOut * 70);
    }
    void pullApart() {
        // Both fingers are down before either moves, so each wing has its own finger from the
        // start.
        touch(0, TouchPhase::Began, left - leftOut * 60);
        touch(1, TouchPhase::Began, right + leftOut * 60);
        touch(0, TouchPhase::Moved, left + leftOut * 70);
        touch(1, TouchPhase::Moved, right - leftOut * 70);
    }
    void liftLeft() { touch(0, TouchPhase::Ended, left + leftOut * 70); }
    void liftBoth() {
        liftLeft();
        touch(1, TouchPhase::Ended, right - leftOut * 70);
    }
    Vec2 left, right, leftOut;
};

TEST_F(Box08Gate, StartingItSwitchesTouchesAsMouseOn) {
    // The setting is turned off and start is called a second time by hand, so the check cannot
    // pass on a value left from the scene's opening. The wings are still at rest, so the stored
    // start positions are -0.3 and 0.3.
    world.input().setSimulateMouseWithTouches(false);
    obj("b8/RearGate").get<rearGate>()->start();
    EXPECT_TRUE(world.input().simulateMouseWithTouches());
    EXPECT_FLOAT_EQ(gate().stposLB.x, -0.3f);
    EXPECT_FLOAT_EQ(gate().stposRB.x, 0.3f);
}

TEST_F(Box08Gate, WithoutTheDiscTheWingsMoveAndSpringBackButNothingCounts) {
    pullApart();
    // Each wing gives way by 0.2, from 0.3 to 0.5 away from the middle. Both count as held even
    // without the disc, but the timer does not start, and 5 s is longer than the hold would need.
    EXPECT_FLOAT_EQ(x("b8/Wing_left"), -0.5f);
    EXPECT_FLOAT_EQ(x("b8/Wing_right"), 0.5f);
    EXPECT_TRUE(gate().lbsel);
    EXPECT_TRUE(gate().rbsel);
    world.advance(5);
    EXPECT_FALSE(gate().timerOn);
    EXPECT_FALSE(gate().actionDone);
    liftBoth();
    world.advance(0.5);
    EXPECT_FLOAT_EQ(x("b8/Wing_left"), -0.3f);
    EXPECT_FLOAT_EQ(x("b8/Wing_right"), 0.3f);
}

TEST_F(Box08Gate, OneWingAloneStartsNothing) {
    placeRA();
    pullLeft();
    world.advance(1);
    EXPECT_FLOAT_EQ(x("b8/Wing_left"), -0.5f);
    EXPECT_FLOAT_EQ(x("b8/Wing_right"), 0.3f);
    // The disc is in place here, so the missing second wing is the one reason for the timer to
    // stay off.
    EXPECT_FALSE(gate().timerOn);
}

TEST_F(Box08Gate, AHoldOfFourSecondsOpensTheSecondPair) {
    placeRA();
    pullApart();
    EXPECT_TRUE(gate().timerOn);
    // 3.9 s and 4.1 s bracket the four-second hold. While it runs the disc's light stays at half
    // intensity or below; after completion it rests at 1 and the disc's third material has its end
    // colour.
    world.advance(3.9);
    EXPECT_FALSE(gate().actionDone);
    EXPECT_TRUE(logged("2 second"));
    EXPECT_LE(obj("b8/Scarab/RA_light").get<Light>()->intensity, 0.5f);  // pulsing
    world.advance(0.2);
    EXPECT_TRUE(logged("3 second"));
    EXPECT_TRUE(gate().actionDone);
    EXPECT_TRUE(logged("Complete"));
    EXPECT_TRUE(logged("complete"));
    EXPECT_EQ(camera().CurrentFocus, "focus_doors_cut");
    world.advance(1.6);
    EXPECT_TRUE(level().d1Opened);
    EXPECT_EQ(obj("b8/Scarab/RA_light").get<Light>()->intensity, 1);
    EXPECT_EQ(obj("b8/Scarab/RA_disc").get<MeshRenderer>()->materials()[2]->color(), gate().endRAcolor);
}

TEST_F(Box08Gate, AHoldMadeAgainAfterABreakCompletesInThreeSeconds) {
    placeRA();
    pullApart();
    world.advance(2.5);
    EXPECT_TRUE(logged("1 second"));
    // Lifting one finger lets go of both wings; the other finger holds its wing again.
    liftLeft();
    EXPECT_FALSE(gate().lbsel);
    EXPECT_TRUE(gate().rbsel);
    // With one wing free the timer stops and its count returns to 0 within half a second; the
    // right wing, still under the other finger, does not keep it going.
    world.advance(0.5);
    EXPECT_FALSE(gate().timerOn);
    EXPECT_EQ(gate().timerA, 0);

    // Only finger 0 is put down again, as finger 1 never left the right wing; both wings are held
    // once more and the timer starts.
    pullLeft();
    EXPECT_TRUE(gate().timerOn);
    EXPECT_EQ(gate().timerA, 1);  // the resumed count comes at once
    // The count is already at 1, so three seconds remain instead of four: not done after 2.9 s,
    // done after 3.1 s.
    world.advance(2.9);
    EXPECT_FALSE(gate().actionDone);
    world.advance(0.2);
    EXPECT_TRUE(gate().actionDone);
}

}  // namespace
