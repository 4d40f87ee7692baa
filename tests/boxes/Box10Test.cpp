/*
 * Plays box 10 from its dark start to the taken battery, mostly by tapping objects in the scene
 * and letting simulated time pass. The stages depend on each other: five matched lamp pairs power
 * the keypad, the right code followed by kOK raises the battery holder, and taking the battery
 * completes the box and switches the lights off. The helpers solveLamps and openHolder replay the
 * earlier stages for tests of the later ones. Camera focus comes before the taps, and the waits
 * let movements, cuts and lamp pauses finish.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boxes/stage34/box10/GlowLampsPuz.h"
#include "boxes/stage34/box10/Level_5.h"
#include "boxes/stage34/box10/keypadPuzzleScr.h"
#include "camera/ZellOrbitCam.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/SphereCollider.h"
#include "tests/boxshell/BoxScene.h"

namespace {

const std::vector<std::string> allLamps = {"RedGlow1",   "RedGlow2",    "GreenGlow1",  "GreenGlow2",  "BlueGlow1",
                                           "BlueGlow2",  "YellowGlow1", "YellowGlow2", "VioletGlow1", "VioletGlow2"};
// Order matters, since the keypad stores keys as they are pressed. The confirming kOK is left out
// so that tests can look at the filled keypad before it is checked.
const std::vector<std::string> rightCode = {"k7", "k3", "k9", "k1"};

class Box10 : public BoxScene {
protected:
    Box10() {
        open(10);
        world.step();  // the box, switched on in the opening frame, starts in the next
    }
    Level_5& level() { return *obj("b6").get<Level_5>(); }
    GlowLampsPuz& lamps() { return *obj("b6/Lamps").get<GlowLampsPuz>(); }
    keypadPuzzleScr& keypad() { return *obj("b6/Keypad").get<keypadPuzzleScr>(); }
    bool logged(const std::string& line) { return world.log().contains(line); }

    // Takes a path below b6, so battery points need their BatHolder/ prefix, although the camera
    // reports just the last part of it. The three seconds let the camera arrive before anything is
    // tapped.
    void focus(const std::string& point) {
        level().FocusOnElement(&obj("b6/" + point));
        world.advance(3);
    }
    Object& lamp(const std::string& name) { return obj("b6/Lamps/" + name); }
    void tapLamp(const std::string& name) { tap(lamp(name)); }
    // A lit lamp has its collider switched off, so this also tells whether a tap has landed.
    bool lampTappable(const std::string& name) { return lamp(name).get<SphereCollider>()->enabled(); }
    std::string look(Object& o) { return o.get<MeshRenderer>()->sharedMaterials.at(0)->name; }
    // Relies on the light being the first child of the lamp or indicator; putting another child
    // before it in the scene breaks these checks.
    float glow(Object& o) { return o.childAt(0)->get<Light>()->intensity; }

    Object& indicator(int i) { return obj("b6/Keypad/indicator" + std::to_string(i)); }
    void press(const std::string& key) {
        tap(obj("b6/Keypad/" + key));
        world.advance(0.25);
    }
    void pressAll(const std::vector<std::string>& keys) {
        for (const std::string& k : keys) press(k);
    }
    // The 1.1 s after each pair is needed because a matched pair can set waiter, and taps during
    // that pause are refused. Without it the first lamp of the next colour would stay dark.
    void solveLamps() {
        focus("focus_front");
        for (const char* colour : {"Red", "Green", "Blue", "Yellow", "Violet"}) {
            tapLamp(std::string(colour) + "Glow1");
            tapLamp(std::string(colour) + "Glow2");
            world.advance(1.1);
        }
    }
    // Leaves the holder raised and the cut finished, so the battery can be focused and tapped
    // next.
    void openHolder() {
        solveLamps();
        focus("focus_up");
        pressAll(rightCode);
        press("kOK");
        world.advance(3);
    }
};

TEST_F(Box10, StartsDarkOnItsFirstHint) {
    EXPECT_EQ(hint(), 76);
    EXPECT_EQ(slots()[3], "Lamp_Item");
    for (const std::string& name : allLamps) {
        EXPECT_EQ(look(lamp(name)), "b6_lamp_off") << name;
        EXPECT_EQ(glow(lamp(name)), 0) << name;
    }
    // The names hold the text NULL, not a null pointer, while no lamp is chosen.
    EXPECT_EQ(lamps().firstBut, "NULL");
    EXPECT_EQ(lamps().secBut, "NULL");
    EXPECT_FALSE(keypad().keyPadActive);
    // The battery cannot be tapped before the holder has risen.
    EXPECT_FALSE(colliderOn("b6/BatHolder/Battery_Item"));
}

// The last two rows differ from real names by one extra character and by one capital, so names
// have to match whole and in the same case. Of the named points, only focus_up_cut blocks input.
TEST_F(Box10, FocusTable) {
    const struct {
        const char* name;
        bool moves;
        float zoom, yaw, pitch;
        bool cut;
    } cases[] = {
        {"focus_front", true, 2, 5, 20, false},     {"focus_back", true, 2, 180, 20, false},
        {"focus_left", true, 2, 90, 20, false},     {"focus_right", true, 2, 270, 20, false},
        {"focus_batteryL", true, 2, 100, 18, false}, {"focus_batteryR", true, 2, 280, 18, false},
        {"focus_up", true, 1, 0, 80, false},        {"focus_up_cut", true, 5, 45, 40, true},
        {"focus_up2", false, 0, 0, 0, false},       {"Focus_front", false, 0, 0, 0, false},
    };
    Object& point = obj("b6/focus_left");
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        world.advance(3);  // any cut ends first
        camera().unFocusCamera();
        // No row uses a zoom of 7, so finding the row's own value afterwards proves that this
        // focus set it and that it was not left over from the row before.
        camera().SetTargetZoom(7);
        expectFocusSteps(point, c.name, c.moves, [&](Object* p) { level().FocusOnElement(p); },
                         [&] { return level().CurrentFocus; });
        if (!c.moves) continue;
        EXPECT_FLOAT_EQ(camera().GetTargetZoom(), c.zoom);
        EXPECT_FLOAT_EQ(camera().GetTargetRotationLeftRight(), c.yaw);
        EXPECT_FLOAT_EQ(camera().GetTargetRotationUpDown(), c.pitch);
        EXPECT_EQ(blocked(), c.cut);
    }
}

// Focusing one battery side switches off the collider of both, its own and the opposite one, while
// focus_front stays as it was. Once the camera is unfocused, a single frame brings them all back.
TEST_F(Box10, EachBatterySideHidesTheOtherPoint) {
    const std::string left = "b6/BatHolder/focus_batteryL", right = "b6/BatHolder/focus_batteryR";
    world.step();
    EXPECT_TRUE(colliderOn(left));  // switched on with every focus point, though still inside the box
    EXPECT_TRUE(colliderOn(right));
    focus("BatHolder/focus_batteryL");
    EXPECT_FALSE(colliderOn(left));
    EXPECT_FALSE(colliderOn(right));
    EXPECT_TRUE(colliderOn("b6/focus_front"));  // focused, nothing switches the others on or off

    camera().unFocusCamera();
    world.step();
    for (const ObjectRef& point : level().Focuses) {
        if (auto* collider = point->get<BoxCollider>()) {
            EXPECT_TRUE(collider->enabled()) << point->name();
        }
    }

    focus("BatHolder/focus_batteryR");
    EXPECT_FALSE(colliderOn(left));
}

// With the list resized to six entries, focusing either battery side must still reach the camera,
// so switching the opposite point off may not depend on an entry beyond the list's end.
TEST_F(Box10, ABatteryFocusWithAShortFocusListMovesTheCamera) {
    level().Focuses.resize(6);
    focus("BatHolder/focus_batteryL");
    focus("BatHolder/focus_batteryR");
    EXPECT_EQ(camera().CurrentFocus, "focus_batteryR");
}

// The lamp answers over all of its drawn gold rim, not only over the glass in its middle.
TEST_F(Box10, ATapOnALampsRimLightsIt) {
    focus("focus_front");
    for (const char* name : {"RedGlow1", "VioletGlow2"}) {
        SCOPED_TRACE(name);
        Object& rim = *lamp(name).child("Socket");
        Vec3 centre = rim.transform().position();
        float radius = 0.5f * rim.get<MeshFilter>()->mesh->boundsSize.x;
        // Clicks are given in screen coordinates, so the point at nine tenths of the rim's radius
        // is projected through the main camera first. A hit is recognised by the lamp's collider
        // going off.
        Vec3 nearEdge = Camera::main(world)->worldToScreenPoint(centre + Vec3{0.9f * radius, 0, 0});
        clickAt({nearEdge.x, nearEdge.y});
        EXPECT_FALSE(lampTappable(name)) << "the tap missed the lamp";
        EXPECT_NE(look(lamp(name)), "b6_lamp_off");
    }
}

TEST_F(Box10, AWrongPairRefusesTapsUntilItGoesDark) {
    focus("focus_front");
    tapLamp("RedGlow1");
    EXPECT_EQ(look(lamp("RedGlow1")), "b6_lamp_red");
    EXPECT_EQ(glow(lamp("RedGlow1")), 1);
    EXPECT_FALSE(lampTappable("RedGlow1"));
    EXPECT_TRUE(obj("b6/Lamps/LampSound").get<AudioSource>()->isPlaying());

    tapLamp("RedGlow1");  // its collider is off: the tap reaches nothing
    EXPECT_EQ(lamps().secBut, "NULL");

    tapLamp("BlueGlow1");
    EXPECT_EQ(look(lamp("BlueGlow1")), "b6_lamp_blue");
    // While waiter is set, the third tap must do nothing: the green lamp stays dark and keeps its
    // collider. After a second the two wrong lamps go dark, can be tapped again, and no pair has
    // been counted.
    EXPECT_TRUE(lamps().waiter);
    tapLamp("GreenGlow1");
    EXPECT_EQ(look(lamp("GreenGlow1")), "b6_lamp_off");
    EXPECT_TRUE(lampTappable("GreenGlow1"));

    world.advance(1);
    EXPECT_FALSE(lamps().waiter);
    EXPECT_EQ(lamps().firstBut, "NULL");
    EXPECT_EQ(lamps().secBut, "NULL");
    for (const char* name : {"RedGlow1", "BlueGlow1"}) {
        EXPECT_EQ(look(lamp(name)), "b6_lamp_off") << name;
        EXPECT_EQ(glow(lamp(name)), 0) << name;
        EXPECT_TRUE(lampTappable(name)) << name;
    }
    EXPECT_EQ(lamps().questCount, 0);
}

TEST_F(Box10, AMatchedPairStaysLitAndWaitsOnlyWhileLaterColoursAreOpen) {
    const struct {
        const char* colour;
        // Ranked as in solveLamps, red, green, blue, yellow, violet, a pair waits if a colour
        // after it is still unsolved. Violet is last and does not wait; red does, as green is
        // open; yellow does not, as violet is done; green waits for blue; blue has only solved
        // colours after it.
        bool waits;
    } cases[] = {{"Violet", false}, {"Red", true}, {"Yellow", false}, {"Green", true}, {"Blue", false}};
    focus("focus_front");
    int found = 0;
    for (auto c : cases) {
        SCOPED_TRACE(c.colour);
        const std::string first = std::string(c.colour) + "Glow1", second = std::string(c.colour) + "Glow2";
        tapLamp(first);
        tapLamp(second);
        EXPECT_EQ(lamps().questCount, ++found);
        EXPECT_EQ(lamps().waiter, c.waits);
        world.advance(1.1);
        for (const std::string& name : {first, second}) {
            EXPECT_NE(look(lamp(name)), "b6_lamp_off") << name;
            EXPECT_FALSE(lampTappable(name)) << name;
        }
    }
    EXPECT_EQ(lamps().questSolved, std::vector<bool>(5, true));
}

TEST_F(Box10, TheFifthPairPowersTheKeypad) {
    solveLamps();
    EXPECT_TRUE(lamps().completed);
    EXPECT_TRUE(logged("memoryOK"));
    EXPECT_EQ(hint(), 77);
    EXPECT_TRUE(keypad().keyPadActive);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(look(indicator(i)), "b6_ind_ready");
        EXPECT_EQ(glow(indicator(i)), 1);
    }
}

// The key is below its rest height after 0.05 s and back on it by 0.35 s, and the click is heard,
// yet nothing is counted or stored and the indicator stays off.
TEST_F(Box10, UnpoweredKeysMoveAndClickButRecordNothing) {
    focus("focus_up");
    Object& key = obj("b6/Keypad/k7");
    tap(key);
    world.advance(0.05);
    EXPECT_LT(key.transform().position().y, 2.3226f);
    EXPECT_TRUE(obj("b6/Keypad").get<AudioSource>()->isPlaying());
    world.advance(0.3);
    EXPECT_FLOAT_EQ(key.transform().position().y, 2.32268f);
    EXPECT_EQ(keypad().bcnt, 0);
    EXPECT_EQ(keypad().inputCode, std::vector<std::string>(4, ""));
    EXPECT_EQ(look(indicator(0)), "b6_ind_off");
}

TEST_F(Box10, EntriesThatFailTheCheckClearTheKeypad) {
    const struct {
        const char* what;
        std::vector<std::string> keys;
    } cases[] = {
        {"too short", {"k7", "k3", "kOK"}},
        {"wrong key", {"k7", "k3", "k9", "k2", "kOK"}},
        {"cancelled", {"k7", "k3", "k9", "k1", "kCancel", "kOK"}},
    };
    solveLamps();
    focus("focus_up");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pressAll(c.keys);
        world.advance(0.5);
        EXPECT_EQ(keypad().bcnt, 0);
        EXPECT_EQ(keypad().inputCode, std::vector<std::string>(4, ""));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(look(indicator(i)), "b6_ind_ready");
            EXPECT_EQ(indicator(i).childAt(0)->get<Light>()->colour, (Color{1, 0, 0, 1}));
        }
        EXPECT_FALSE(logged("Done"));
        EXPECT_FALSE(keypad().opened);
    }
}

TEST_F(Box10, EnteredKeysLightTheirIndicatorsAndCancelClearsAtOnce) {
    solveLamps();
    focus("focus_up");
    pressAll({"k7", "k3"});
    EXPECT_EQ(keypad().inputCode, (std::vector<std::string>{"k7", "k3", "", ""}));
    EXPECT_EQ(look(indicator(1)), "b6_ind_entered");
    EXPECT_EQ(indicator(1).childAt(0)->get<Light>()->colour, (Color{1, 0.92f, 0.016f, 1}));
    EXPECT_EQ(look(indicator(2)), "b6_ind_ready");
    // Uses tap and not press, so no time passes before the checks: cancelling has to clear the
    // code and the indicators within the tap itself.
    tap(obj("b6/Keypad/kCancel"));
    EXPECT_EQ(keypad().bcnt, 0);
    EXPECT_EQ(keypad().inputCode, std::vector<std::string>(4, ""));
    EXPECT_EQ(look(indicator(0)), "b6_ind_ready");
    EXPECT_TRUE(logged("keypad_Unavailiable"));
}

TEST_F(Box10, KeysBeyondTheCodeAreDroppedAndOKChecksWhatWasStored) {
    solveLamps();
    focus("focus_up");
    // The fifth key must neither overwrite nor shift the four already stored, so the kOK that
    // follows still accepts the code.
    pressAll({"k7", "k3", "k9", "k1", "k5"});
    EXPECT_EQ(keypad().inputCode, rightCode);
    EXPECT_TRUE(logged("keypad_Unavailiable"));
    press("kOK");
    world.advance(0.5);
    EXPECT_TRUE(logged("Done"));
    EXPECT_TRUE(keypad().opened);
}

TEST_F(Box10, TheRightCodeRaisesTheBatteryUnderACut) {
    solveLamps();
    focus("focus_up");
    pressAll(rightCode);
    press("kOK");
    // Together with the wait inside press this is 0.55 s after kOK: the code is accepted and the
    // keys are dead, but the cut still blocks input. Three seconds later the holder is at its full
    // height and the blocker is gone.
    world.advance(0.3);
    EXPECT_TRUE(logged("Done"));
    EXPECT_EQ(level().CurrentFocus, "");  // the cut is left at once; its letterbox and blocker stay
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(obj("b6").get<AudioSource>()->isPlaying());
    EXPECT_FALSE(obj("b6/focus_up").activeSelf());
    for (const char* path : {"b6/BatHolder/focus_batteryL", "b6/BatHolder/focus_batteryR", "b6/BatHolder/Battery_Item"})
        EXPECT_TRUE(colliderOn(path)) << path;
    for (const ObjectRef& key : keypad().buts) EXPECT_FALSE(key->get<BoxCollider>()->enabled()) << key->name();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(look(indicator(i)), "b6_ind_accepted");
        EXPECT_EQ(indicator(i).childAt(0)->get<Light>()->colour, (Color{0, 1, 0, 1}));
    }
    world.advance(3);
    EXPECT_NEAR(obj("b6/BatHolder").transform().position().y, 2.265956f, 1e-4f);
    EXPECT_FALSE(blocked());

    // Compared with its own earlier value, since the point is only that a tap on a dead key adds
    // nothing, whatever the count is after a success.
    const int bcnt = keypad().bcnt;
    tap(obj("b6/Keypad/k7"));  // the keys are dead now
    EXPECT_EQ(keypad().bcnt, bcnt);
}

TEST_F(Box10, TakingTheBatteryCompletesTheBoxAndPowersOffOnce) {
    openHolder();
    focus("BatHolder/focus_batteryL");
    tap(obj("b6/BatHolder/Battery_Item"));
    EXPECT_EQ(world.store().getInt("CurrentBox", 0), 11);
    EXPECT_TRUE(level().batPicked);
    EXPECT_TRUE(obj("b6/Lamps/PowerOffSound").get<AudioSource>()->isPlaying());
    for (const std::string& name : allLamps) {
        EXPECT_EQ(look(lamp(name)), "b6_lamp_off") << name;
        EXPECT_EQ(glow(lamp(name)), 0) << name;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(look(indicator(i)), "b6_ind_off");
        EXPECT_EQ(glow(indicator(i)), 0);
    }
    // The sound is stopped by hand and one more frame runs. If the level powered off again on each
    // frame after the battery was picked, it would start playing once more.
    obj("b6/Lamps/PowerOffSound").get<AudioSource>()->stop();
    world.step();
    EXPECT_FALSE(obj("b6/Lamps/PowerOffSound").get<AudioSource>()->isPlaying());
}

// With the lists cut short, AnimBut is called directly. The lamp finds no material and keeps its
// dark look, but its light still comes on, and the pair still counts although questSolved has no
// entry to mark. Powering off must also cope with the keypad's empty material list.
TEST_F(Box10, ShortSceneListsAreSafe) {
    lamps().mats.resize(2);
    lamps().questSolved.clear();
    keypad().glow_mats.clear();
    lamps().AnimBut(&lamp("RedGlow1"), "RedGlow1");
    EXPECT_EQ(look(lamp("RedGlow1")), "b6_lamp_off");
    EXPECT_EQ(glow(lamp("RedGlow1")), 1);
    lamps().AnimBut(&lamp("RedGlow2"), "RedGlow2");
    EXPECT_EQ(lamps().questCount, 1);
    lamps().PowerOff();
    EXPECT_EQ(look(indicator(0)), "b6_ind_off");
}

}  // namespace
