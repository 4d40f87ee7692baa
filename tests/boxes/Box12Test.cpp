/*
 * Plays through box 12 on a simulated world: the battery starts the box, letters drawn on its four
 * sides are recognised, a keypad appears and its code opens the door. The level's BoxState goes
 * from "NULL" through "INIT", "HINT1", a "SHOW_" state per letter, "HIDE" and "SHOW_KEYPAD" to
 * "OPEN", mostly driven by elapsed time. The fixture's helpers build on each other in that order,
 * dropBattery, readyForLetters, allLetters, showKeypad, so a test calls just the last stage it
 * needs. Strokes are made as point lists and fed through the injected mouse, one point after
 * another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "boxes/shared/BoxPattern.h"
#include "boxes/stage34/box12/GestureBehaviour.h"
#include "boxes/stage34/box12/KeyCoder.h"
#include "boxes/stage34/box12/Level_sb2.h"
#include "camera/ZellOrbitCam.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Disintegration.h"
#include "engine/Input.h"
#include "engine/LineRenderer.h"
#include "engine/Log.h"
#include "tests/boxshell/BoxScene.h"

namespace {

const float pi = 3.14159265f;

// Strokes in screen pixels (y up), drawn a little unlike the library's templates.
std::vector<Vec2> polyline(std::vector<Vec2> corners, float step = 12) {
    // The list must hold at least one corner, as front() on an empty vector is undefined.
    std::vector<Vec2> out{corners.front()};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        Vec2 a = corners[i - 1], b = corners[i];
        // Rounding down keeps pieces from getting shorter than step on longer segments: strokeL is
        // about 220 px, so 18 pieces of roughly 12.2 px. The minimum of 1 makes a segment shorter
        // than step still reach its end.
        int n = std::max(1, int(Vec2::distance(a, b) / step));
        // Starts at 1 because the segment's first point is already in the list; k == n lands on
        // the corner itself.
        for (int k = 1; k <= n; ++k) out.push_back(a + (b - a) * (float(k) / float(n)));
    }
    return out;
}

// From `from` to `to` degrees, counter-clockwise on the screen.
std::vector<Vec2> arc(float from, float to, float rx, float ry, Vec2 centre = {640, 360}) {
    std::vector<Vec2> out;
    // Both ends are included, which gives 49 points; a full circle advances 7.5 degrees per point.
    for (int i = 0; i <= 48; ++i) {
        float a = (from + (to - from) * float(i) / 48) * pi / 180;
        out.push_back(centre + Vec2(rx * std::cos(a), ry * std::sin(a)));
    }
    return out;
}

std::vector<Vec2> strokeL() { return polyline({{630, 470}, {642, 250}}); }
// 455 is 95 plus a full turn, so the stroke closes where it began, slightly left of the top.
std::vector<Vec2> strokeO() { return arc(95, 455, 95, 110); }
// Sweeps 260 degrees over the left side and leaves the gap on the right, from -50 to 50 degrees.
std::vector<Vec2> strokeC() { return arc(50, 310, 90, 110); }
// Drawn without lifting: down the stem, back up to its middle, out along the upper arm, back, and
// out along the lower arm.
std::vector<Vec2> strokeK() { return polyline({{580, 470}, {580, 250}, {580, 365}, {680, 465}, {585, 360}, {690, 250}}); }
std::vector<Vec2> strokeZ() { return polyline({{560, 460}, {720, 460}, {560, 260}, {720, 260}}); }

class Box12 : public BoxScene {
protected:
    Box12() {
        open(12);
        frames(2);
    }
    Level_sb2& level() { return *obj("b10").get<Level_sb2>(); }
    KeyCoder& keypad() { return *obj("b10/KeyPad").get<KeyCoder>(); }
    GestureBehaviour& gestures() { return *obj("b10/Recognizer").get<GestureBehaviour>(); }
    // 1 is fully dissolved and 0 fully shown. When a fade-in reaches 0 the tests also expect the
    // effect to be switched off.
    float amount(const std::string& path) { return obj(path).get<Disintegration>()->amount; }
    bool effectOn(const std::string& path) { return obj(path).get<Disintegration>()->enabled(); }
    // Compares whole lines, so a longer message that merely contains the text does not count.
    bool logged(const std::string& line) {
        for (const Log::Line& l : world.log().lines())
            if (l.text == line) return true;
        return false;
    }
    void focus(const std::string& path) {
        level().FocusOnElement(&obj(path));
        world.advance(3);
    }
    // The button goes down on the first point and comes up after the last, so the whole list is
    // one stroke. The list must not be empty.
    void draw(const std::vector<Vec2>& stroke) {
        pointerAt(stroke.front());
        world.input().injectMouseButton(0, true);
        world.step();
        for (std::size_t i = 1; i < stroke.size(); ++i) pointerAt(stroke[i]);
        world.input().injectMouseButton(0, false);
        world.step();
    }
    void dropBattery() {
        focus("b10/focus_bat_slot");
        // Sets the target by hand, so no pointer has to be over the slot.
        level().DraggedToSlot = obj("b10/bat_slot").get<BoxCollider>();
        level().CheckItemAndSlot("Battery_Item");
    }
    // The box as it is once the hint has faded in and letters can be drawn.
    void readyForLetters() {
        dropBattery();
        // About one second of door slide and 2.5 seconds of "INIT" lead to "HINT1"; the other 1.6
        // seconds cover the fade after which the recognizer is switched on.
        world.advance(3.5 + 1.6);
        // A failed ASSERT in a helper returns from the helper only; the calling test still runs
        // on.
        ASSERT_TRUE(obj("b10/Recognizer").activeSelf());
    }
    void allLetters() {
        readyForLetters();
        for (const char* side : {"focus_sideL", "focus_sideO", "focus_sideC", "focus_sideK"}) {
            // Writes the focus directly, so all four letters are taken within the same frame
            // without camera moves.
            level().CurrentFocus = side;
            // "focus_side" has 10 characters, so index 10 is the letter: "focus_sideL" gives "L".
            level().Recognize(std::string(1, side[10]));
        }
    }
    void showKeypad() {
        allLetters();
        // About four seconds pass from the last letter to "SHOW_KEYPAD"; 1.6 more let the keys
        // fade in.
        world.advance(4 + 1.6);
        ASSERT_EQ(level().BoxState, "SHOW_KEYPAD");
        focus("b10/focus_sideK");
    }
    void press(const char* key) {
        keypad().AnimBut(key);
        // Gives the key time to finish, since a press is ignored while the keypad is busy.
        world.advance(0.3);
    }
};

// Both a prefix, "focus_side", and a longer name, "focus_sideL2", must be refused.
TEST_F(Box12, FocusNamesAreComparedWhole) {
    const struct {
        const char* name;
        bool moves;
    } cases[] = {
        {"focus_sideL", true}, {"focus_sideK", true}, {"focus_door", true},   {"focus_bat_slot", true},
        {"focus_h2", true},    {"focus_side", false}, {"focus_sideL2", false}, {"Focus_sideO", false},
    };
    Object& point = obj("b10/focus_sideO");
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        camera().unFocusCamera();
        expectFocusSteps(point, c.name, c.moves, [&](Object* p) { level().FocusOnElement(p); },
                         [&] { return level().CurrentFocus; });
    }
}

TEST_F(Box12, OnlyTheBatteryOnItsSlotCounts) {
    // Before anything was ever under the pointer: no slot, no crash.
    level().CheckItemAndSlot("Battery_Item");
    EXPECT_FALSE(obj("b10/Battery").activeSelf());

    const struct {
        const char* item;
        const char* target;
    } misses[] = {{"Melt_cube_Item", "b10/bat_slot"}, {"Battery_Item", "b10/Button"}, {"Battery_Item", "b10/Body"}};
    // The misses cover a wrong item on the right slot and the right item on wrong targets; neither
    // may use up the item or change the hint.
    for (auto c : misses) {
        SCOPED_TRACE(std::string(c.item) + " on " + c.target);
        level().DraggedToSlot = obj(c.target).get<BoxCollider>();
        level().CheckItemAndSlot(c.item);
        EXPECT_FALSE(obj("b10/Battery").activeSelf());
        EXPECT_EQ(hint(), 81);
        EXPECT_EQ(level().DraggedItem, "");
    }
    std::vector<std::string> before = slots();
    dropBattery();
    EXPECT_TRUE(obj("b10/Battery").activeSelf());
    EXPECT_EQ(level().DraggedItem, "Battery_Item");
    EXPECT_EQ(hint(), 82);
    EXPECT_NE(slots(), before);
    // The battery is used up, so no inventory slot may still hold it.
    for (const std::string& s : slots()) EXPECT_NE(s, "Battery_Item");
}

TEST_F(Box12, TheDoorSlideLeavesTheStateAloneUntilInit) {
    dropBattery();
    // Stops in the middle of the slide: the first progress flag is already set while BoxState is
    // still "NULL".
    world.advance(0.75);
    EXPECT_EQ(level().BoxState, "NULL");
    EXPECT_TRUE(level().spShowed[0]);
    EXPECT_FLOAT_EQ(amount("b10/Init"), 1);  // no fade before "INIT"
    EXPECT_FLOAT_EQ(obj("b10/DR_Right").transform().position().x, -0.007f);
    // Now 1.05 seconds after the drop, just past the end of the slide.
    world.advance(0.3);
    EXPECT_EQ(level().BoxState, "INIT");
    EXPECT_TRUE(obj("b10/Init").activeSelf());
    EXPECT_FLOAT_EQ(obj("b10/DR_Left").transform().position().y, 2.4486f);
    EXPECT_FLOAT_EQ(obj("b10/DR_Right").transform().position().y, 2.5648f);
    world.advance(2.5);
    EXPECT_EQ(level().BoxState, "HINT1");
    EXPECT_TRUE(obj("b10/UN").activeSelf());
    // Reaching "HINT1" is not enough to draw; the recognizer waits until the hint has faded in.
    EXPECT_FALSE(obj("b10/Recognizer").activeSelf());
    world.advance(1.6);
    EXPECT_FALSE(obj("b10/Init").activeSelf());
    EXPECT_FLOAT_EQ(amount("b10/UN"), 0);
    EXPECT_FALSE(effectOn("b10/UN"));
    EXPECT_TRUE(obj("b10/Recognizer").activeSelf());
}

// Field writes from scene data, which holds no references here.
struct PlainData : LoadContext {
    explicit PlainData(World& w) : world(w) {}
    // Ignores the callback: the field under test is a list of plain bools, so there is no
    // reference to resolve later.
    void defer(const nlohmann::json&, std::function<std::string(Object*)>) override {}
    Assets& assets() override { return world.assets(); }
    World& world;
};

TEST_F(Box12, TheLetterProgressIsAFieldByName) {
    const FieldBinding* field = level().bindTable().field("spShowed");
    ASSERT_TRUE(field);
    dropBattery();
    world.advance(0.75);
    // show gives the list as JSON text, the same form that read takes below.
    EXPECT_EQ(field->show(level()), "[true,false,false,false,false]");

    PlainData data(world);
    // read returns an error text, so an empty string means the value was accepted.
    EXPECT_EQ(field->read(level(), nlohmann::json::parse("[true,true,false,true,false]"), data), "");
    EXPECT_TRUE(level().spShowed[3]);
    // A list of another length is refused whole, so no entry is read past the five.
    EXPECT_NE(field->read(level(), nlohmann::json::parse("[false,false]"), data), "");
    EXPECT_NE(field->read(level(), nlohmann::json::parse("[true,true,true,true,true,true]"), data), "");
    // The refused lists must not have been written even in part; the last accepted value is still
    // there.
    EXPECT_EQ(field->show(level()), "[true,true,false,true,false]");
}

TEST_F(Box12, ALetterCountsOnlyOnItsOwnSideAndOnce) {
    // Before the door stage nothing is taken.
    level().CurrentFocus = "focus_sideL";
    level().Recognize("L");
    EXPECT_FALSE(level().spShowed[1]);

    readyForLetters();
    const struct {
        const char* focus;
        const char* letter;
    } ignored[] = {{"focus_sideO", "L"}, {"", "L"}, {"focus_sideL", "O"}, {"focus_sideK", "X"}};
    // The letter and the focused side must belong together: a wrong side, no side, another side's
    // letter and an unknown letter all leave the state alone.
    for (auto c : ignored) {
        SCOPED_TRACE(std::string(c.letter) + " on " + c.focus);
        level().CurrentFocus = c.focus;
        level().Recognize(c.letter);
        EXPECT_EQ(level().BoxState, "HINT1");
    }
    level().CurrentFocus = "focus_sideL";
    level().Recognize("L");
    EXPECT_EQ(level().BoxState, "SHOW_L");
    EXPECT_TRUE(level().spShowed[1]);
    EXPECT_TRUE(obj("b10/L").activeSelf());
    world.advance(0.5);
    float t = level().t;
    level().Recognize("L");  // again: nothing restarts
    EXPECT_FLOAT_EQ(level().t, t);
}

TEST_F(Box12, ALetterDrawnTooSoonStaysPartlyDissolvedUntilTheHide) {
    readyForLetters();
    level().CurrentFocus = "focus_sideL";
    level().Recognize("L");
    // L gets only half a second of its fade before O takes over BoxState.
    world.advance(0.5);
    level().CurrentFocus = "focus_sideO";
    level().Recognize("O");
    world.advance(2);
    // The fade follows the current state, so L stops at the amount it had reached, with its effect
    // still on, while O runs to 0.
    EXPECT_GT(amount("b10/L"), 0.5f);
    EXPECT_LT(amount("b10/L"), 0.8f);
    EXPECT_TRUE(effectOn("b10/L"));
    EXPECT_FLOAT_EQ(amount("b10/O"), 0);
    EXPECT_FALSE(effectOn("b10/O"));
}

TEST_F(Box12, TheFourthLetterHidesAllAndShowsTheKeypad) {
    allLetters();
    EXPECT_EQ(level().BoxState, "SHOW_K");
    // Drawing is switched off as soon as the fourth letter is taken, before anything fades.
    EXPECT_FALSE(obj("b10/Recognizer").activeSelf());
    world.advance(2.05);
    EXPECT_EQ(level().BoxState, "HIDE");
    // The effects had been switched off after fading in, or never finished; hiding needs all five
    // running again.
    for (const char* p : {"b10/UN", "b10/L", "b10/O", "b10/C", "b10/K"}) EXPECT_TRUE(effectOn(p)) << p;
    world.advance(1.5);
    for (const char* p : {"b10/UN", "b10/L", "b10/K"}) EXPECT_FALSE(obj(p).activeSelf()) << p;
    // 4.05 seconds after the last letter the hidden pieces give way to the cube and the keys.
    world.advance(0.5);
    EXPECT_EQ(level().BoxState, "SHOW_KEYPAD");
    EXPECT_EQ(hint(), 83);
    EXPECT_TRUE(obj("b10/codeCube").activeSelf());
    EXPECT_TRUE(obj("b10/code_key5").activeSelf());
    world.advance(1.5);
    EXPECT_FALSE(effectOn("b10/code_key1"));
    EXPECT_FALSE(effectOn("b10/codeCube"));
}

TEST_F(Box12, DrawnStrokesAreRecognisedByEitherVariant) {
    const struct {
        std::vector<Vec2> stroke;
        const char* name;
    } cases[] = {{strokeL(), "l"}, {strokeO(), "o"}, {strokeC(), "c"}, {strokeK(), "k"}, {strokeZ(), "z"}};
    std::vector<std::string> results;
    // Subscriptions are static and this callback refers to the local results, so it has to be
    // removed before the test ends.
    int id = GestureBehaviour::subscribeOnRecognition([&](const GestureResult& r) { results.push_back(r.name); });
    readyForLetters();
    for (bool protractor : {false, true}) {
        gestures().useProtractor = protractor;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (protractor ? " angular" : " golden-section"));
            results.clear();
            draw(c.stroke);
            // Must be an ASSERT, as the next check reads results[0].
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0], c.name);
            // Releasing the button leaves nothing behind, neither points nor the drawn line, so
            // the next stroke starts empty.
            EXPECT_TRUE(gestures().points.empty());
            EXPECT_EQ(obj("b10/Recognizer").get<LineRenderer>()->positionCount(), 0);
        }
    }
    GestureBehaviour::unsubscribeOnRecognition(id);
    // Unfocused, the letters were only logged.
    EXPECT_TRUE(logged("K recognized"));
    EXPECT_EQ(level().BoxState, "HINT1");
}

TEST_F(Box12, AStrokeNeedsMorePointsThanTheMinimum) {
    readyForLetters();
    // With the L side focused, a recognised stroke also shows in BoxState: the straight line down
    // reads as L.
    focus("b10/focus_sideL");
    int strokes = 0;
    int id = GestureBehaviour::subscribeOnRecognition([&](const GestureResult&) { ++strokes; });
    const int minimum = gestures().minimumPointsToRecognize;
    // Points 20 px apart, each one kept.
    auto line = [](int n) {
        std::vector<Vec2> s;
        for (int i = 0; i < n; ++i) s.push_back({640, 500 - 20.f * i});
        return s;
    };
    draw(line(minimum));
    EXPECT_EQ(strokes, 0);
    EXPECT_EQ(level().BoxState, "HINT1");
    // The limit is strict: exactly the minimum is ignored, one point more is recognised.
    draw(line(minimum + 1));
    EXPECT_EQ(strokes, 1);
    EXPECT_EQ(level().BoxState, "SHOW_L");
    GestureBehaviour::unsubscribeOnRecognition(id);
}

TEST_F(Box12, PointsCloserThanTheSpacingAreDropped) {
    readyForLetters();
    pointerAt({600, 300});
    world.input().injectMouseButton(0, true);
    world.step();
    // Distance is measured from the last point kept, not the last pointer position. From 600, the
    // points at 5 and 10 px are dropped and 611 is kept, though it is just 1 px from 610; 625 is
    // then 14 px further on.
    for (Vec2 p : {Vec2{605, 300}, Vec2{610, 300}, Vec2{611, 300}, Vec2{625, 300}}) pointerAt(p);
    // y is stored negated.
    EXPECT_EQ(gestures().points, (std::vector<Vec2>{{600, -300}, {611, -300}, {625, -300}}));
    EXPECT_EQ(gestures().vertexCount, 3);
    // The drawn line holds as many positions as there are kept points.
    EXPECT_EQ(obj("b10/Recognizer").get<LineRenderer>()->positionCount(), 3);
    world.input().injectMouseButton(0, false);
    world.step();
    EXPECT_TRUE(gestures().points.empty());
}

TEST_F(Box12, TheLimitModesDropOrClampPointsOutsideTheRectangle) {
    Object* bounds = world.create("GestureBounds");
    bounds->transform().setPosition({640, 360, 0});
    // Centred on (640, 360), this spans x 540 to 740 and y 260 to 460.
    bounds->add<UiRect>()->size = {200, 200};
    readyForLetters();
    GestureBehaviour& g = gestures();
    g.gestureLimitRectBounds = bounds;
    g.gestureLimitRect = bounds->get<UiRect>()->screenRect();
    const struct {
        GestureBehaviour::GestureLimitType mode;
        // Expected points in stored form, with y negated. Clamping moves x 500 to 540 and y 800 to
        // 460, stored as -460; ignoring keeps only the middle point, the one inside.
        std::vector<Vec2> kept;
    } cases[] = {
        {GestureBehaviour::GestureLimitType::None, {{500, -360}, {640, -360}, {640, -800}}},
        {GestureBehaviour::GestureLimitType::IgnorePoints, {{640, -360}}},
        {GestureBehaviour::GestureLimitType::ClampPoints, {{540, -360}, {640, -360}, {640, -460}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        g.gestureLimitType = c.mode;
        pointerAt({500, 360});
        world.input().injectMouseButton(0, true);
        world.step();
        pointerAt({640, 360});
        pointerAt({640, 800});
        EXPECT_EQ(g.points, c.kept);
        // Ends the stroke so that the next mode starts with an empty point list.
        world.input().injectMouseButton(0, false);
        world.step();
    }
}

// The code is 2, 7, 4, 9, and each key is checked as it is pressed: 1 in third place clears the
// attempt without waiting for a fourth key.
TEST_F(Box12, TheFirstWrongKeyEndsTheAttempt) {
    showKeypad();
    press("code_key2");
    press("code_key7");
    EXPECT_EQ(keypad().bcnt, 2);
    press("code_key1");
    EXPECT_EQ(keypad().bcnt, 0);
    EXPECT_EQ(keypad().inputCode, (std::vector<std::string>{"", "", "", ""}));
    // The next key starts again at the first place.
    press("code_key2");
    EXPECT_EQ(keypad().bcnt, 1);
    EXPECT_EQ(keypad().inputCode[0], "code_key2");
    // A busy keypad ignores presses.
    keypad().ButState = 1;
    press("code_key7");
    EXPECT_EQ(keypad().bcnt, 1);
    EXPECT_FALSE(logged("Done"));
}

TEST_F(Box12, TheRightCodeOpensTheDoorAndPushesOutTheDrawer) {
    showKeypad();
    for (const char* k : {"code_key2", "code_key7", "code_key4", "code_key9"}) press(k);
    EXPECT_TRUE(logged("Done"));
    EXPECT_EQ(camera().CurrentFocus, "");
    // The keypad's focus point is swapped for the door's, so the player can no longer return to
    // the keys.
    EXPECT_FALSE(obj("b10/focus_sideK").activeSelf());
    EXPECT_TRUE(obj("b10/focus_door").activeSelf());
    // A key in the second before the locks switch: nothing breaks.
    press("code_key3");
    EXPECT_EQ(level().BoxState, "SHOW_KEYPAD");
    // The last code key took 0.3 seconds, the extra key 0.3 and this 0.5, which makes 1.1 and is
    // just past the one-second delay.
    world.advance(0.5);
    EXPECT_EQ(level().BoxState, "OPEN");
    EXPECT_FALSE(colliderOn("b10/code_key2"));
    world.advance(1.5);
    EXPECT_FALSE(obj("b10/code_key2").activeSelf());
    // Long enough for both moves, the door's and then that of finalBox, to reach their end
    // positions.
    world.advance(2.5);
    Vec3 door = obj("b10/Door").transform().position();
    EXPECT_FLOAT_EQ(door.x, -1.1239f);
    EXPECT_FLOAT_EQ(door.y, 1.2615f);
    EXPECT_FLOAT_EQ(obj("b10/finalBox").transform().position().x, -1.204f);
}

}  // namespace
