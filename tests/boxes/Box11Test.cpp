/*
 * Plays through box 11 on a simulated world and checks each stage of the puzzle: the lamp goes on
 * its holder, the scanner is held, four keys are entered and the door comes loose. The fixture
 * opens the box, and its helpers either call the components' handlers directly or inject pointer
 * input, then run frames so that the change takes effect. Most of the tests reuse the same order,
 * placeLamp, holdScanner, type, because keys are not counted before the first two. The level,
 * keypad and scanner are looked up afresh from the scene, so tests can also set their fields to
 * start from a later stage.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "boxes/shared/SafeBoxDoor.h"
#include "boxes/stage34/box11/Level_sb1.h"
#include "boxes/stage34/box11/Safe_keypad.h"
#include "boxes/stage34/box11/Scan_Hold.h"
#include "camera/ZellOrbitCam.h"
#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "tests/boxshell/BoxScene.h"

namespace {

const Color red{1, 0, 0, 1};
const Color yellow{1, 0.92f, 0.016f, 1};
const Color green{0, 1, 0, 1};

class Box11 : public BoxScene {
protected:
    Box11() {
        open(11);
        world.step();  // the overlay switches the box on in the first frame; it starts in the next
    }
    Level_sb1& level() { return *obj("b9").get<Level_sb1>(); }
    Safe_keypad& keypad() { return *obj("b9/Keypad").get<Safe_keypad>(); }
    Scan_Hold& scanner() { return *obj("b9/Keypad/scan").get<Scan_Hold>(); }
    void focus(const std::string& name) {
        level().FocusOnElement(&obj("b9/" + name));
        // Three seconds let the camera move finish. Helpers such as dragOn work out screen
        // positions through the camera, so aiming earlier would miss.
        world.advance(3);
    }
    void unfocus() {
        camera().unFocusCamera();
        world.advance(3);
    }
    // The shell's drop: the pointer over `path` while the item is let go there.
    void drop(const std::string& item, const std::string& path) {
        // The pointer has to move first: CheckItemAndSlot receives just the item name, so the
        // target must already be known from the pointer.
        pointerAt(screenPointOf(obj(path)));
        level().CheckItemAndSlot(item);
    }
    // Leaves the camera focused on focus_h2; a test that needs another focus calls unfocus first.
    void placeLamp() {
        focus("focus_h2");
        drop("Lamp_Item", "b9/hint2_col");
    }
    // Calls the handler instead of clicking, so the scanner can be held even while its collider is
    // off. The key-counting test relies on this to try keys without the lamp.
    void holdScanner() {
        scanner().OnPDown();
        world.step();
    }
    void releaseScanner() {
        scanner().OnPUp();
        world.step();
    }
    // Presses on the centre of the collider of `o`, moves by `by` in `steps` frames and lets go.
    void dragOn(Object& o, Vec2 by, int steps = 30) {
        // Aims at the collider's centre rather than the object's origin, which need not lie on the
        // part that can be hit.
        Vec3 centre = Camera::main(world)->worldToScreenPoint(o.get<Collider>()->shape().center);
        Vec2 from{centre.x, centre.y};
        pointerAt(from);
        world.input().injectMouseButton(0, true);
        world.step();
        // Each position is measured from the start, so no rounding adds up and the last one is
        // exactly from + by. With {600, -250} in 30 steps the pointer moves 20 px right and about
        // 8.3 px down per frame.
        for (int i = 1; i <= steps; ++i) pointerAt(from + by * (float(i) / float(steps)));
        world.input().injectMouseButton(0, false);
        world.step();
    }
    void press(const std::string& key) {
        keypad().AnimBut(key);
        world.step();
    }
    void type(std::initializer_list<const char*> keys) {
        for (const char* k : keys) press(k);
    }
    // Lamps count from 0 here but from 1 in the scene: lamp(0) is ind1.
    Object& lamp(int i) { return obj("b9/Keypad/ind" + std::to_string(i + 1)); }
    Material* lampMaterial(int i) { return lamp(i).get<MeshRenderer>()->material(); }
    Color lampColour(int i) { return lamp(i).childAt(0)->get<Light>()->colour; }
    Material* glow(int i) { return keypad().glow_mats[i]; }
    // Checks the half-open range from..to-1, so (1, 4) covers ind2 to ind4. Materials are compared
    // as pointers, so the lamp must share the keypad's own glow material: 0 goes with red, 1 with
    // yellow, 2 with green.
    void expectLamps(int from, int to, int glowIndex, Color colour) {
        for (int i = from; i < to; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lampMaterial(i), glow(glowIndex));
            EXPECT_EQ(lampColour(i), colour);
        }
    }
    // A cleared attempt means all three together: the count is 0, the names are blank and the four
    // lamps are back to red.
    void expectAttemptCleared() {
        EXPECT_EQ(keypad().bcnt, 0);
        for (const std::string& name : keypad().inputCode) EXPECT_EQ(name, "");
        expectLamps(0, 4, 0, red);
    }
    float keyZ(const std::string& key) { return obj("b9/Keypad/" + key).transform().position().z; }
};

TEST_F(Box11, StartsWithItsHintAndTheScannerOff) {
    // The hint number tracks progress in these tests: 78 at the start, 79 once the lamp is placed,
    // 80 after the first counted key.
    EXPECT_EQ(hint(), 78);
    EXPECT_FALSE(colliderOn("b9/Keypad/scan"));
    EXPECT_FALSE(obj("b9/UVLamp").activeSelf());
    EXPECT_EQ(keypad().code, (std::vector<std::string>{"k4", "k7", "k1", "k9"}));
}

// The scene spells the name "focus_scaner"; the usual spelling, a shortened name and a different
// capital must all be refused.
TEST_F(Box11, FocusNamesAreComparedWhole) {
    const struct {
        const char* name;
        bool moves;
    } cases[] = {
        {"focus_scaner", true}, {"focus_door", true},   {"focus_h2", true},    {"focus_inbox", true},
        {"focus_h3", true},     {"focus_scanner", false}, {"focus_h", false}, {"Focus_door", false},
    };
    Object& point = obj("b9/focus_h3");
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the focus left by the previous case so that each name is tried from the same
        // start.
        camera().unFocusCamera();
        camera().SetMinZoom(3);
        expectFocusSteps(point, c.name, c.moves, [&](Object* p) { level().FocusOnElement(p); },
                         [&] { return level().CurrentFocus; });
    }
}

// The matching pair comes last because nothing here takes the lamp off again; the three misses
// before it must leave the scene as it was.
TEST_F(Box11, OnlyTheLampOnItsHolderCounts) {
    const struct {
        const char* item;
        const char* slot;
        bool placed;
    } cases[] = {
        {"Battery_Item", "b9/hint2_col", false},
        {"Lamp_Item", "b9/uvCatcher", false},
        {"Lamp_Item", "b9/Body/BodyBack", false},
        {"Lamp_Item", "b9/hint2_col", true},
    };
    focus("focus_h2");
    for (auto c : cases) {
        SCOPED_TRACE(std::string(c.item) + " on " + c.slot);
        drop(c.item, c.slot);
        EXPECT_EQ(obj("b9/UVLamp").activeSelf(), c.placed);
        EXPECT_EQ(obj("b9/Keypad/scan/scanOn").activeSelf(), c.placed);
        EXPECT_EQ(obj("b9/Keypad/scan/scanOff").activeSelf(), !c.placed);
        EXPECT_EQ(colliderOn("b9/Keypad/scan"), c.placed);
        EXPECT_EQ(level().DraggedItem, c.placed ? "Lamp_Item" : "");
        EXPECT_EQ(hint(), c.placed ? 79 : 78);
    }
    EXPECT_EQ(obj("b9/uvCatcher").get<MeshRenderer>()->material(), level().uv);
    // Placing the lamp uses it up, so its inventory slot, index 3, is empty afterwards.
    EXPECT_EQ(slots()[3], "");
}

TEST_F(Box11, ADropBeforeAnythingWasUnderThePointerIsNoMatch) {
    // Clears the target explicitly, since the level must cope with a null slot and not read a name
    // from it.
    level().DraggedToSlot = nullptr;
    level().CheckItemAndSlot("Lamp_Item");
    EXPECT_FALSE(obj("b9/UVLamp").activeSelf());
}

TEST_F(Box11, KeysCountOnlyWithTheLampOnAndTheScannerHeld) {
    // Without the lamp the held scanner takes nothing; without the scanner neither.
    holdScanner();
    type({"k4", "k7"});
    EXPECT_EQ(keypad().bcnt, 0);
    EXPECT_EQ(hint(), 78);
    releaseScanner();
    placeLamp();
    type({"k4", "k7"});
    EXPECT_EQ(keypad().bcnt, 0);
    EXPECT_EQ(hint(), 79);
    // The key still moves in and back out.
    press("k1");
    // -1.340782 is the key's resting z. One frame after the press it is already above that, and
    // half a second later it is back.
    EXPECT_GT(keyZ("k1"), -1.340782f);
    world.advance(0.5);
    EXPECT_FLOAT_EQ(keyZ("k1"), -1.340782f);
    holdScanner();
    press("k4");
    EXPECT_EQ(keypad().bcnt, 1);
    EXPECT_EQ(keypad().inputCode[0], "k4");
    EXPECT_EQ(hint(), 80);
    // One counted key turns exactly one lamp yellow.
    expectLamps(0, 1, 1, yellow);
    expectLamps(1, 4, 0, red);
}

TEST_F(Box11, LettingGoOfTheScannerThrowsTheAttemptAway) {
    placeLamp();
    holdScanner();
    type({"k4", "k7", "k1"});
    EXPECT_EQ(keypad().bcnt, 3);
    expectLamps(0, 3, 1, yellow);
    scanner().OnPUp();
    world.step();  // the keypad turns inactive
    world.step();  // and clears the attempt
    expectAttemptCleared();
    holdScanner();
    // k9 is the key that would have completed k4, k7, k1. Finding it at index 0 shows that the
    // count began again instead of going on from three.
    type({"k9"});
    EXPECT_EQ(keypad().inputCode[0], "k9");
}

TEST_F(Box11, AWrongCodeIsClearedAtTheFourthPosition) {
    const struct {
        const char* what;
        std::vector<const char*> keys;
        // Whether the third press stores a name. kOK raises the count but leaves its entry blank,
        // so bcnt can be 3 while inputCode[2] is still "".
        bool namedThird;
    } cases[] = {
        {"wrong key", {"k4", "k7", "k2", "k9"}, true},
        {"OK takes a position", {"k4", "k7", "kOK", "k9"}, false},
        {"Cancel takes a position", {"k4", "kCancel", "k7", "k1"}, true},
        {"OK as the fourth key", {"k4", "k7", "k2", "kOK"}, true},
        {"Cancel as the fourth key", {"k4", "k7", "k2", "kCancel"}, true},
    };
    placeLamp();
    holdScanner();
    // The lamp stays placed and the scanner held throughout, so each case also depends on the one
    // before having been cleared properly.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 3; ++i) press(c.keys[i]);
        EXPECT_EQ(keypad().bcnt, 3);
        if (!c.namedThird) {
            EXPECT_EQ(keypad().inputCode[2], "");
            EXPECT_TRUE(world.log().contains("keypad_Unavailiable"));
        }
        press(c.keys[3]);
        expectAttemptCleared();
        EXPECT_FALSE(world.log().contains("Done"));
    }
}

TEST_F(Box11, TheRightCodeOpensTheSafeStepByStep) {
    placeLamp();
    // Moves the focus to the keypad so that the later check for an empty CurrentFocus shows the
    // code itself ending a focus.
    unfocus();
    focus("focus_scaner");
    holdScanner();
    type({"k4", "k7", "k1", "k9"});
    EXPECT_TRUE(world.log().contains("Done"));
    expectLamps(0, 4, 2, green);
    EXPECT_EQ(camera().CurrentFocus, "");
    // Keys in the second after it use up positions and change nothing.
    std::size_t before = world.log().lines().size();
    type({"k2", "k3"});
    // Four code keys and two extra ones make 6, past the four entries of inputCode, which must
    // stay as they are.
    EXPECT_EQ(keypad().bcnt, 6);
    EXPECT_EQ(keypad().inputCode, keypad().code);
    EXPECT_GE(world.log().findFrom(before, "keypad_Unavailiable"), 0);
    expectLamps(0, 4, 2, green);
    EXPECT_FALSE(level().boxPreOpened);

    // The opening follows the code by about a second. From then on the scanner and keys are dead,
    // so the code cannot be entered twice.
    world.advance(1);
    EXPECT_TRUE(level().boxPreOpened);
    EXPECT_FALSE(scanner().scanPressed);
    EXPECT_FALSE(keypad().scanPressed);
    EXPECT_FALSE(colliderOn("b9/Keypad/scan"));
    for (const ObjectRef& key : keypad().buts) EXPECT_FALSE(key->get<BoxCollider>()->enabled());
    EXPECT_FALSE(obj("b9/UVLamp").get<Light>()->enabled());
    EXPECT_FALSE(obj("b9/UVLamp/UVHint").activeSelf());
    expectAttemptCleared();
    world.advance(0.5);
    EXPECT_FLOAT_EQ(obj("b9/Button").transform().position().x, -0.6595f);
    EXPECT_NEAR(obj("b9/Door").transform().localEulerAngles().z, 26.4f, 0.01f);
    EXPECT_FLOAT_EQ(obj("b9/Door").get<SafeBoxDoor>()->max, 30);
    // The hinge limit rises from 30 to 33 only after the door has swung, here 1.1 seconds after
    // the opening was first seen.
    world.advance(0.6);
    EXPECT_FLOAT_EQ(obj("b9/Door").get<SafeBoxDoor>()->max, 33);
    EXPECT_TRUE(colliderOn("b9/focus_door"));
    EXPECT_FALSE(colliderOn("b9/focus_scaner"));
}

TEST_F(Box11, LettingGoRightAfterTheCodeDoesNotStopTheOpening) {
    placeLamp();
    holdScanner();
    type({"k4", "k7", "k1", "k9"});
    releaseScanner();
    world.step();
    // Releasing wipes the attempt, yet the opening already under way must not depend on the stored
    // keys or the held scanner.
    expectAttemptCleared();
    world.advance(1.1);
    EXPECT_TRUE(level().boxPreOpened);
}

TEST_F(Box11, TheDoorAndThePrizeAreTappableOnlyWhereTheyShouldBe) {
    const struct {
        const char* state;
        const char* focus;
        bool door, prize;
    } cases[] = {
        {"shut", "", false, false},        {"shut", "focus_door", false, false},
        {"shut", "focus_scaner", false, false},
        {"loose", "", false, false},       {"loose", "focus_door", true, false},
        {"loose", "focus_h2", false, false}, {"loose", "", false, false},
        {"open", "focus_door", true, true}, {"open", "focus_inbox", false, true},
        {"open", "focus_h3", false, false}, {"open", "", false, false},
    };
    for (auto c : cases) {
        SCOPED_TRACE(std::string(c.state) + " in '" + c.focus + "'");
        // "shut" sets neither flag, "loose" sets boxPreOpened alone and "open" sets both.
        level().boxPreOpened = std::string(c.state) != "shut";
        level().boxOpened = std::string(c.state) == "open";
        camera().unFocusCamera();
        world.step();
        // An empty name means no focus, so the first character decides whether to focus at all.
        if (*c.focus) level().FocusOnElement(&obj(std::string("b9/") + c.focus));
        world.step();
        EXPECT_EQ(colliderOn("b9/Door"), c.door);
        EXPECT_EQ(colliderOn("b9/Melt_cube_Item"), c.prize);
    }
}

TEST_F(Box11, UnfocusedTheDoorPointFollowsTheKeypadAndTheInsideFollowsTheDoor) {
    const struct {
        bool preOpened, opened;
        bool keypadPoint, doorPoint, insidePoint;
    } cases[] = {
        {false, false, true, false, false},
        {true, false, false, true, false},
        {true, true, false, false, true},
    };
    for (auto c : cases) {
        // Numbers the rows 0, 1 and 3 in a failure message.
        SCOPED_TRACE(c.preOpened + 2 * c.opened);
        level().boxPreOpened = c.preOpened;
        level().boxOpened = c.opened;
        world.step();
        EXPECT_EQ(colliderOn("b9/focus_scaner"), c.keypadPoint);
        EXPECT_EQ(colliderOn("b9/focus_door"), c.doorPoint);
        EXPECT_EQ(colliderOn("b9/focus_inbox"), c.insidePoint);
        EXPECT_TRUE(colliderOn("b9/focus_h2"));
        EXPECT_TRUE(colliderOn("b9/focus_h3"));
    }
}

TEST_F(Box11, TheLooseDoorIsDraggedOpenTowardsItsLowerLimit) {
    // Skips the lamp and code by calling the two opening steps directly; the half second lets the
    // door finish its first swing before it is dragged.
    level().BoxPreOpen();
    keypad().enableDoor();
    world.advance(0.5);
    focus("focus_door");
    Object& door = obj("b9/Door");
    SafeBoxDoor& hinge = *door.get<SafeBoxDoor>();
    // Turned the closing way it stops at the new upper limit.
    dragOn(door, {-300, 250});
    EXPECT_FLOAT_EQ(door.transform().localEulerAngles().z, 33);
    EXPECT_FALSE(level().boxOpened);
    dragOn(door, {600, -250});
    dragOn(door, {600, -250});
    EXPECT_TRUE(hinge.dOpened);
    EXPECT_TRUE(level().boxOpened);
    world.advance(1.5);
    // The door rests at -26 degrees, which Euler angles report as 334.
    EXPECT_NEAR(door.transform().localEulerAngles().z, 360 - 26, 0.05f);
    EXPECT_TRUE(colliderOn("b9/Melt_cube_Item"));
}

// The door turns on its upright hinge at the opening's edge: it stays upright, its hinge edge
// stays put, and its free edge swings out towards the player.
TEST_F(Box11, TheDoorSwingsOnItsHinge) {
    Transform& panel = obj("b9/Door/Panel").transform();
    // In the panel's own space its side edges lie at x = -0.5 and 0.5, so the same local point can
    // be followed through the turn.
    auto edge = [&](float side) { return panel.transformPoint({side, 0, 0}); };
    Vec3 hingeShut = edge(-0.5f), freeShut = edge(0.5f);
    level().BoxPreOpen();
    world.advance(0.5);
    level().BoxOpen();
    // Samples the swing at 0.3, 0.6, 0.9 and 1.2 seconds, because a wrong axis could show midway
    // and not at the end.
    for (int i = 0; i < 4; ++i) {
        world.advance(0.3);
        Vec3 up = panel.rotation() * Vec3::up();
        EXPECT_NEAR(std::abs(up.y), 1, 1e-3f) << "the door tilts as it turns";
        EXPECT_LT((edge(-0.5f) - hingeShut).length(), 0.01f) << "the hinge edge moves";
    }
    Vec3 freeOpen = edge(0.5f);
    EXPECT_LT(freeOpen.z, freeShut.z - 0.2f) << "the free edge does not swing out";
    EXPECT_NEAR(freeOpen.y, freeShut.y, 0.01f);
}

TEST_F(Box11, TheHeldScannerPulsesAndRestsAtItsStartColour) {
    placeLamp();
    Material* look = obj("b9/Keypad/scan/scanOn").get<MeshRenderer>()->material();
    holdScanner();
    EXPECT_TRUE(world.log().contains("holded"));
    std::vector<float> seen;
    for (int i = 0; i < 40; ++i) {
        world.step();
        EXPECT_GE(scanner().lerp, 0);
        EXPECT_LE(scanner().lerp, 1);
        seen.push_back(scanner().lerp);
        // The blue channel must be the linear blend for the current lerp: at 0 the start colour,
        // at 0.5 halfway, at 1 the end colour.
        EXPECT_NEAR(look->color().b, scanner().colorStart.b + (scanner().colorEnd.b - scanner().colorStart.b) * scanner().lerp, 1e-4);
    }
    // Forty frames must cover most of the range, otherwise a value stuck inside 0..1 would pass
    // the checks above.
    EXPECT_LT(*std::min_element(seen.begin(), seen.end()), 0.2f);
    EXPECT_GT(*std::max_element(seen.begin(), seen.end()), 0.8f);
    releaseScanner();
    EXPECT_EQ(look->color(), scanner().colorStart);
}

TEST_F(Box11, CallKeyPadSetsIdleLampsUntilTheNextFrame) {
    keypad().callKeyPad();
    EXPECT_TRUE(keypad().keyPadActive);
    expectLamps(0, 4, 0, red);
    // With the scanner not held, the next frame takes the active state away again.
    world.step();
    EXPECT_FALSE(keypad().keyPadActive);
}

TEST_F(Box11, MissingLampsInTheSceneAreSkipped) {
    // Leaves lamps for the first two keys only; the third and fourth must still count and complete
    // the code.
    keypad().indicators.resize(2);
    placeLamp();
    holdScanner();
    type({"k4", "k7", "k1", "k9"});
    EXPECT_TRUE(world.log().contains("Done"));
}

TEST_F(Box11, AShortInputCodeInTheSceneNeverMatches) {
    // Keys three and four have no entry to go into. The attempt still ends at the fourth press,
    // but two names cannot equal the four of the code.
    keypad().inputCode.resize(2);
    placeLamp();
    holdScanner();
    type({"k4", "k7", "k1", "k9"});
    EXPECT_FALSE(world.log().contains("Done"));
    EXPECT_EQ(keypad().bcnt, 0);
}

}  // namespace
