/*
 * Plays box 6 from the hidden part to the portal. Pulling the part out lets the slot take a
 * hairpin, which starts the first code; that code brings out the magnetiser, and the magnetised
 * hairpin starts the second code, which ends the box. Tests either play up to a stage or set the
 * level's flags directly, then read clips, sounds, colliders, hints and the saved box number. Much
 * of it runs on delays, so many waits are chosen to fall just before or just after a change is
 * due.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boxes/stage12/box06/Level_5_2.h"
#include "boxes/stage12/box06/mouseDrag_hid.h"
#include "camera/ZellOrbitCam.h"
#include "engine/Animation.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Rigidbody.h"
#include "engine/Sprite.h"
#include "engine/UiImage.h"
#include "tests/boxshell/BoxScene.h"

namespace {

// These must agree with the codes the scene gives the box. The second one contains a 0, which is
// also the value of a place not yet filled, so the pad has to count its digits and cannot look for
// empty places.
const std::vector<int> firstCode = {2, 7, 1, 9};
const std::vector<int> secondCode = {5, 0, 3, 8};

class Box06 : public BoxScene {
protected:
    // Kept apart from openBox() because KeypadEntries opens the box anew for each of its cases.
    Box06() { openBox(); }
    void openBox() {
        open(6);
        world.step();  // the box wakes in the overlay's start; its own start follows
    }
    Level_5_2& level() { return *obj("b5_2").get<Level_5_2>(); }
    bool playing(const std::string& path, const std::string& clip) {
        return obj(path).get<Animation>()->isPlaying(clip);
    }
    bool sounding(const std::string& path) { return obj(path).get<AudioSource>()->isPlaying(); }
    Object& pin() { return obj("b5_2/Slot/Shpilka_Item"); }
    // One reel is read as a sample of them all: the tests expect 90 degrees after the first
    // hairpin and 270 after the magnetised one.
    float reelYaw() { return obj("b5_2/Reels/Reel0").transform().localEulerAngles().y; }
    void focus(const std::string& path) {
        level().FocusOnElement(&obj(path));
        world.advance(3);
    }
    void unfocus() {
        camera().unFocusCamera();
        world.advance(3);
    }
    // What the drop handler does when the item is let go over `slot`.
    void drop(const std::string& item, const std::string& slot) {
        // The target is set before the call because CheckItemAndSlot gets only the item and finds
        // the slot in this field.
        level().DraggedToSlot = obj(slot).get<BoxCollider>();
        level().CheckItemAndSlot(item);
    }
    void holdHairpin() { inventory().PutItemToInventory("Shpilka_Item", false); }
    void enter(const std::vector<int>& digits) {
        for (int d : digits) level().SetCode(d);
    }
    // The first code entered and the magnetiser run.
    void solveFirstCode() {
        // Needed first, since the slot refuses the hairpin while the hidden part is still in.
        level().hid_opened = true;
        holdHairpin();
        drop("Shpilka_Item", "b5_2/shp_Slot");
        // Long enough for the camera cut, the switch and the turning reels to finish before digits
        // are entered.
        world.advance(5);
        enter(firstCode);
        // Covers the magnetiser's run, after which its slot is switched on. The plain hairpin is
        // still in its own slot at this point.
        world.advance(4.5);
    }
    void magnetise() {
        pin().setActive(false);
        holdHairpin();
        drop("Shpilka_Item", "b5_2/Magnetiz/Mag_Slot");
        world.advance(3.5);
    }
    // Presses the hidden part and drags it `dx` pixels sideways in a few frames.
    void dragPart(float dx) {
        // Worked out from where the part is now, so a second drag takes hold of it at its new
        // place.
        Vec2 from = screenPointOf(obj("b5_2/HidPart"));
        world.input().injectMouseMove(from);
        // The pointer gets a frame of its own over the part before the button goes down.
        world.step();
        world.input().injectMouseButton(0, true);
        world.step();
        for (int i = 1; i <= 10; ++i) {
            // Positions are measured from the start, so the last frame is exactly dx away: for 200
            // pixels the pointer moves 20 a frame.
            world.input().injectMouseMove(from + Vec2{dx * float(i) / 10, 0});
            world.step();
        }
        world.input().injectMouseButton(0, false);
        world.step();
    }
    float partX() { return obj("b5_2/HidPart").transform().position().x; }
};

TEST_F(Box06, StartsOnTheHiddenPartHint) {
    EXPECT_EQ(hint(), 111);
    EXPECT_EQ(level().GUI.get(), &obj("GUI"));
}

TEST_F(Box06, FocusTable) {
    // focus_mag and its cut share one view while focus_fin and its cut do not, so the suffix
    // cannot simply be dropped. The last two names are near misses that must leave the camera
    // alone.
    const FocusCase cases[] = {
        {"focus_nums", true, 1, 90, 5},         {"focus_buts", true, 1.2f, 268, 5},
        {"focus_mag_cut", true, 1.6f, 30, 8.5f}, {"focus_fin_cut", true, 1.6f, 270, 8.5f},
        {"focus_mag", true, 1.6f, 30, 8.5f},     {"focus_fin", true, 2, 257, 5},
        {"focus_shp", true, 1, 90, 45},          {"focus_hid", true, 1.2f, 22.6f, 5},
        {"focus_switch_cut", true, 1, 71, 5},    {"focus_switch", true, 1, 71, 5},
        {"focus_switch_cut2", false, 0, 0, 0},   {"focus_", false, 0, 0, 0},
    };
    expectFocusTable(obj("b5_2/focus_nums"), cases, [&](Object* p) { level().FocusOnElement(p); },
                     [&] { return level().CurrentFocus; });
}

TEST_F(Box06, GatingFollowsFocusAndState) {
    world.step();
    for (const char* p : {"b5_2/focus_nums", "b5_2/focus_buts", "b5_2/focus_hid", "b5_2/focus_shp", "b5_2/focus_switch"})
        EXPECT_TRUE(colliderOn(p)) << p;
    EXPECT_FALSE(colliderOn("b5_2/focus_mag"));
    EXPECT_FALSE(colliderOn("b5_2/Loose/Shpilka_Item"));
    EXPECT_FALSE(colliderOn("b5_2/HidPart"));
    // The slot's collider is on from the start even though a drop is refused until the part is
    // out, so the refusal has to come from the drop check.
    EXPECT_TRUE(colliderOn("b5_2/shp_Slot"));

    focus("b5_2/focus_shp");
    EXPECT_TRUE(colliderOn("b5_2/Loose/Shpilka_Item"));
    EXPECT_FALSE(colliderOn("b5_2/HidPart"));
    focus("b5_2/focus_hid");
    EXPECT_FALSE(colliderOn("b5_2/Loose/Shpilka_Item"));
    EXPECT_TRUE(colliderOn("b5_2/HidPart"));
    // Once out, the part is left as it is in every focus.
    level().hid_opened = true;
    focus("b5_2/focus_nums");
    EXPECT_TRUE(colliderOn("b5_2/HidPart"));

    // The magnetiser's focus point, off at the beginning, becomes reachable with the first code
    // entered.
    level().firstCodeEntered = true;
    unfocus();
    EXPECT_TRUE(colliderOn("b5_2/focus_mag"));

    // Slot and hairpin take turns: with the hairpin in place the empty slot is off and the hairpin
    // itself can be tapped.
    pin().setActive(true);
    world.step();
    EXPECT_FALSE(colliderOn("b5_2/shp_Slot"));
    EXPECT_TRUE(colliderOn("b5_2/Slot/Shpilka_Item"));
    // While the hairpin is being pressed in it must not be tapped; its collider comes back when
    // the clip has ended.
    pin().get<Animation>()->play("shpil_anim_press");
    world.step();
    EXPECT_FALSE(colliderOn("b5_2/Slot/Shpilka_Item"));
    world.advance(0.6);
    EXPECT_TRUE(colliderOn("b5_2/Slot/Shpilka_Item"));
    // From here on the hairpin stays in the slot, even with no clip playing.
    level().secondCodeActive = true;
    world.step();
    EXPECT_FALSE(colliderOn("b5_2/Slot/Shpilka_Item"));
}

TEST_F(Box06, HiddenPartStopsAtItsLimitsUntilItReachesTheEndPoint) {
    // Hiding the end point allows the part to be pulled to its limit without that counting as
    // pulled out.
    obj("b5_2/end_point_hid").setActive(false);
    focus("b5_2/focus_hid");
    dragPart(200);
    // Its starting place is also the limit on the right, so this drag must not move it.
    EXPECT_FLOAT_EQ(partX(), -1.78f);
    dragPart(-400);
    // 400 pixels would carry it further, but it stops at the left limit of -2.
    EXPECT_FLOAT_EQ(partX(), -2.0f);
    EXPECT_FALSE(level().hid_opened);

    obj("b5_2/end_point_hid").setActive(true);
    // The part already lies at its left limit, so one frame with the end point back is enough and
    // no new drag is needed.
    world.step();
    EXPECT_TRUE(level().hid_opened);
    EXPECT_EQ(hint(), 112);
    auto& part = *obj("b5_2/HidPart").get<mouseDrag_hid>();
    EXPECT_TRUE(part.partPulled);
    ASSERT_NE(obj("b5_2/HidPart").get<Rigidbody>(), nullptr);

    // It falls onto the shadow under the box and clatters; it drags no more.
    world.advance(1);
    EXPECT_NEAR(obj("b5_2/HidPart").transform().position().y, 0.46f, 0.02f);
    EXPECT_TRUE(sounding("b5_2/HidPart"));
    float x = partX();
    // Once pulled out it no longer follows the pointer, so its x must stay exactly the same.
    dragPart(100);
    EXPECT_EQ(partX(), x);
}

TEST_F(Box06, HiddenPartIgnoresDragsWhilePlayIsBlocked) {
    focus("b5_2/focus_hid");
    // Switching this collider on is how play is blocked.
    obj("BLOCKER").get<BoxCollider>()->setEnabled(true);
    auto& part = *obj("b5_2/HidPart").get<mouseDrag_hid>();
    // The handlers are called directly because the blocker would catch an injected press. That
    // leaves the part's own check as the only thing that can stop the drag.
    part.onPointerDown();
    world.input().injectMouseMove(world.input().mousePosition() + Vec2{-300, 0});
    world.step();
    part.onPointerDrag();
    EXPECT_FLOAT_EQ(partX(), -1.78f);
}

TEST_F(Box06, DropsOtherThanTheHairpinInItsSlotAreIgnored) {
    holdHairpin();
    level().CheckItemAndSlot("Shpilka_Item");  // nothing was ever under the pointer
    // The order matters: this drop uses the right item and the right slot, so it can fail only
    // while hid_opened is still false.
    drop("Shpilka_Item", "b5_2/shp_Slot");      // the hidden part is still in
    level().hid_opened = true;
    drop("Lamp_Item", "b5_2/shp_Slot");
    drop("Shpilka_Item", "b5_2/Body");
    EXPECT_FALSE(pin().activeSelf());
    EXPECT_FALSE(level().firstCodeActive);
    EXPECT_EQ(slots()[2], "Shpilka_Item");
    EXPECT_EQ(hint(), 111);
}

TEST_F(Box06, PlainHairpinStartsTheFirstCode) {
    level().hid_opened = true;
    holdHairpin();
    drop("Shpilka_Item", "b5_2/shp_Slot");
    EXPECT_TRUE(pin().activeSelf());
    // The drop starts both clips at once, while the camera cut follows about a second later.
    EXPECT_TRUE(playing("b5_2/Slot/Shpilka_Item", "shpil_anim_press"));
    EXPECT_TRUE(playing("b5_2/Switcher", "switch_first_pos"));
    EXPECT_EQ(hint(), 113);
    EXPECT_TRUE(level().firstCodeActive);
    EXPECT_EQ(level().DraggedItem, "Shpilka_Item");
    EXPECT_EQ(slots()[2], "");
    world.advance(1.05);
    EXPECT_EQ(camera().CurrentFocus, "focus_switch_cut");
    world.advance(2);
    EXPECT_TRUE(sounding("b5_2/Switcher"));
    world.advance(1.5);
    // About 4.5 seconds after the drop the reels have come to rest at a quarter turn.
    EXPECT_FLOAT_EQ(reelYaw(), 90);

    // Again, after taking it back out: only the press and the cut.
    unfocus();
    // Stands in for taking the hairpin back out; holdHairpin() then puts it in the inventory for a
    // second try.
    pin().setActive(false);
    holdHairpin();
    drop("Shpilka_Item", "b5_2/shp_Slot");
    EXPECT_TRUE(playing("b5_2/Slot/Shpilka_Item", "shpil_anim_press"));
    // The switch is in its first position already and must not play its move again.
    EXPECT_FALSE(playing("b5_2/Switcher", "switch_first_pos"));
    world.advance(1.05);
    EXPECT_EQ(camera().CurrentFocus, "focus_switch_cut");
    world.advance(4);
    EXPECT_EQ(hint(), 113);
    // Reels started a second time would no longer stand at 90 degrees.
    EXPECT_FLOAT_EQ(reelYaw(), 90);
}

// The plain hairpin, back in its slot after the first code, is picked out by a tap anywhere
// along its drawn rod, from its head to its foot.
TEST_F(Box06, TheHairpinInItsSlotAnswersAlongItsRod) {
    solveFirstCode();
    focus("b5_2/focus_switch");
    world.step();
    // Checked first, since with the collider off the rays below would miss for a different reason.
    ASSERT_TRUE(pin().get<BoxCollider>()->enabled());
    Object& rod = *pin().child("Model");
    // Heights in the model's own space, near both ends and in the middle, so the whole drawn rod
    // has to be covered.
    for (float along : {-0.45f, 0.f, 0.45f}) {
        SCOPED_TRACE(along);
        Vec3 at = rod.transform().transformPoint({0, along, 0});
        Vec3 s = Camera::main(world)->worldToScreenPoint(at);
        std::optional<RaycastHit> hit = world.physics().raycastFromScreen({s.x, s.y});
        ASSERT_TRUE(hit);
        // The hit must name the hairpin itself and not the model below it; on failure the path
        // tells what lay in the way.
        EXPECT_EQ(hit->object, &pin()) << hit->object->path();
    }
}

TEST_F(Box06, MagnetisedHairpinKeepsItsSlotAndStartsTheSecondCode) {
    solveFirstCode();
    EXPECT_TRUE(obj("b5_2/Magnetiz/Mag_Slot").activeSelf());
    // The hairpin leaves the slot before it appears in the inventory, so there is just one of it,
    // as after a real pick-up.
    pin().setActive(false);
    holdHairpin();
    drop("Shpilka_Item", "b5_2/Magnetiz/Mag_Slot");
    EXPECT_EQ(camera().CurrentFocus, "focus_mag_cut");
    EXPECT_TRUE(playing("b5_2/Slot/Shpilka_Item", "shp_magnet"));
    EXPECT_TRUE(level().shp_magnet);
    // Unlike the other slot, the magnetiser keeps nothing: the hairpin stays in the inventory and
    // only its icon changes.
    EXPECT_EQ(slots()[2], "Shpilka_Item");
    Sprite* icon = obj("GUI/Inventory/InvPanel/Slot2/Shpilka_Item").get<UiImage>()->sprite;
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name, "icon_22");
    world.advance(2.6);
    // The copy in the slot is shown for the magnetising clip only and is hidden again afterwards.
    EXPECT_FALSE(pin().activeSelf());
    EXPECT_EQ(hint(), 114);

    world.advance(1);
    // The same item on the same slot as before; shp_magnet is what makes it start the second code
    // now.
    drop("Shpilka_Item", "b5_2/shp_Slot");
    EXPECT_TRUE(level().secondCodeActive);
    EXPECT_EQ(slots()[2], "");
    world.step();
    EXPECT_EQ(camera().CurrentFocus, "focus_switch_cut");
    EXPECT_FALSE(colliderOn("b5_2/Slot/Shpilka_Item")) << "the magnetised hairpin stays in";
    world.advance(1.5);
    EXPECT_EQ(hint(), 115);
    EXPECT_TRUE(playing("b5_2/Switcher", "switch_sec_pos"));
    EXPECT_TRUE(playing("b5_2/Slot/Shpilka_Item", "shpil_anim_drag"));
    world.advance(3);
    EXPECT_FLOAT_EQ(reelYaw(), 270);
    world.advance(2);
    // Checked again after the clip has ended, because a plain hairpin gets its collider back at
    // that point.
    EXPECT_FALSE(colliderOn("b5_2/Slot/Shpilka_Item"));
}

TEST_F(Box06, KeypadEntries) {
    const struct {
        const char* what;
        bool firstActive, secondActive;
        std::vector<int> digits;
        bool firstEntered, secondEntered;
        std::vector<int> code, codeSec;
        // The count of digits entered so far: 2 after half an entry, back to 0 after a wrong one
        // or the first code, and still 4 after the second.
        int num;
        const char* log;
    } cases[] = {
        {"no code active", false, false, {2, 7, 1, 9}, false, false, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, nullptr},
        {"half an entry", true, false, {2, 7}, false, false, {2, 7, 0, 0}, {0, 0, 0, 0}, 2, nullptr},
        {"first right", true, false, {2, 7, 1, 9}, true, false, {2, 7, 1, 9}, {0, 0, 0, 0}, 0, "Done"},
        {"first wrong", true, false, {2, 7, 9, 1}, false, false, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, "Not Correct"},
        {"second right, with a 0", false, true, {5, 0, 3, 8}, false, true, {0, 0, 0, 0}, {5, 0, 3, 8}, 4,
         "Done Code Two"},
        {"second wrong", false, true, {5, 0, 8, 3}, false, false, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, "Not Correct"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A newly opened box for each case, so flags and digits from the one before cannot carry
        // over.
        openBox();
        // The log keeps running over the cases, so the search starts here and cannot find a
        // message from an earlier one.
        std::size_t mark = world.log().lines().size();
        level().firstCodeActive = c.firstActive;
        level().secondCodeActive = c.secondActive;
        enter(c.digits);
        EXPECT_EQ(level().firstCodeEntered, c.firstEntered);
        EXPECT_EQ(level().secondCodeEntered, c.secondEntered);
        EXPECT_EQ(level().code, c.code);
        EXPECT_EQ(level().code_sec, c.codeSec);
        EXPECT_EQ(level().num, c.num);
        if (c.log) {
            EXPECT_GE(world.log().findFrom(mark, c.log), 0);
        }
        bool wrong = c.log && std::string(c.log) == "Not Correct";
        // The lamp blinks for a wrong entry only, not for a right, unfinished or ignored one.
        EXPECT_EQ(playing("b5_2/Lamp", "box6_lamp_blink"), wrong);
    }
}

TEST_F(Box06, DigitsAfterACodeIsInAreIgnored) {
    level().firstCodeActive = true;
    enter(firstCode);
    // The first code is accepted already, so these must neither overwrite it nor begin a new
    // count.
    enter({3, 3});
    EXPECT_EQ(level().code, firstCode);
    EXPECT_EQ(level().num, 0);
}

TEST_F(Box06, FirstCodeFliesToTheMagnetiser) {
    level().firstCodeActive = true;
    enter(firstCode);
    EXPECT_EQ(hint(), 114);
    EXPECT_EQ(camera().CurrentFocus, "focus_mag_cut");
    // The slot has to stay out of reach while the magnetiser moves; about four seconds later it is
    // there.
    EXPECT_FALSE(obj("b5_2/Magnetiz/Mag_Slot").activeSelf());
    world.advance(2.05);
    EXPECT_TRUE(playing("b5_2/Magnetiz", "magnet_anim"));
    world.advance(0.2);
    EXPECT_TRUE(sounding("b5_2"));
    world.advance(2);
    EXPECT_TRUE(obj("b5_2/Magnetiz/Mag_Slot").activeSelf());
}

TEST_F(Box06, ComingBackToThePadStartsTheEntryAfresh) {
    level().firstCodeActive = true;
    focus("b5_2/focus_buts");
    enter({2, 7});
    unfocus();
    // Coming back must clear the two digits. Otherwise the next entry would read 2, 7, 2, 7 and be
    // refused.
    focus("b5_2/focus_buts");
    EXPECT_EQ(level().num, 0);
    EXPECT_EQ(level().code, (std::vector<int>{0, 0, 0, 0}));
    enter(firstCode);
    EXPECT_TRUE(level().firstCodeEntered);
}

TEST_F(Box06, ButtonsPressInAndComeBackWithAClick) {
    focus("b5_2/focus_buts");
    Object& button = obj("b5_2/Keypad/but_5");
    tap(button);
    EXPECT_EQ(level().num, 0) << "no code active yet";
    // The click belongs to the way back, so nothing may be heard right after the tap.
    EXPECT_FALSE(sounding("b5_2/Keypad/but_5"));
    float deepest = button.transform().position().x;
    for (int i = 0; i < 20; ++i) {
        world.step();
        // The lowest x over twenty frames is the full travel: from 1.54 at rest to 1.5, or 0.04
        // inwards, reached exactly before it returns.
        deepest = std::min(deepest, button.transform().position().x);
    }
    EXPECT_EQ(deepest, 1.5f);
    EXPECT_EQ(button.transform().position().x, 1.54f);
    EXPECT_TRUE(sounding("b5_2/Keypad/but_5")) << "the click as it comes back";

    level().firstCodeActive = true;
    for (int d : firstCode) {
        tap(obj("b5_2/Keypad/but_" + std::to_string(d)));
        // Gives each button time to come back out before the next one is tapped.
        world.advance(0.3);
    }
    EXPECT_TRUE(level().firstCodeEntered);
}

TEST_F(Box06, SecondCodeCompletesTheBoxTenSecondsLater) {
    // The fade and the music message at the end depend on the loader; the test after this one does
    // without it.
    makeLoader();
    Camera& cut = *obj("b5_2/CutCamera").get<Camera>();
    Camera& main = *Camera::main(world);
    // Set to another value first, so that the 0 expected below shows the depth was really changed.
    main.depth = -1;
    level().secondCodeActive = true;
    enter(secondCode);
    EXPECT_TRUE(world.log().contains("Done Code Two"));

    // The times in these comments count from the last digit, and each pair of waits brackets a
    // change: nothing has happened at 0.95 seconds, and the cut runs at 1.05.
    world.advance(0.95);
    EXPECT_TRUE(obj("UIButs").activeSelf());
    world.advance(0.1);  // 1.05 s
    EXPECT_FALSE(obj("UIButs").activeSelf());
    EXPECT_TRUE(playing("b5_2/FinalCase", "box6_final_case"));
    EXPECT_TRUE(playing("b5_2/Magnetiz", "mag_hide"));
    EXPECT_TRUE(playing("b5_2/CutCamera", "camera_cut_eportal"));
    EXPECT_EQ(cut.depth, 1);
    EXPECT_EQ(main.depth, 0);
    world.advance(0.2);  // 1.25 s
    EXPECT_TRUE(sounding("b5_2"));

    world.advance(1.3);  // 2.55 s
    Object& sparkler = obj("b5_2/Sparkler");
    EXPECT_TRUE(sparkler.activeSelf());
    EXPECT_TRUE(obj("b5_2/Portal").activeSelf());
    EXPECT_TRUE(sounding("b5_2/Sparkler"));
    // The sparkler is visible and humming by now but has not set off; its place is noted to catch
    // the moment it does.
    Vec3 start = sparkler.transform().position();
    world.advance(2.4);  // 4.95 s: still waiting out its delay
    EXPECT_EQ(sparkler.transform().position(), start);
    world.advance(0.2);
    EXPECT_NE(sparkler.transform().position(), start);

    // The player wanders off; the box completes all the same.
    camera().unFocusCamera();
    world.advance(4.7);  // 9.85 s
    // Still box 6 just before the ten seconds are over, so the number cannot have been saved when
    // the code was entered.
    EXPECT_EQ(world.store().getInt("CurrentBox"), 6);
    world.advance(0.2);  // 10.05 s
    EXPECT_EQ(world.store().getInt("CurrentBox"), 7);
    EXPECT_TRUE(blocked());
    EXPECT_FALSE(sounding("b5_2/Sparkler"));
    EXPECT_TRUE(playing("b5_2/Portal", "box6_portal"));
    EXPECT_TRUE(sounding("b5_2/Portal"));
    EXPECT_TRUE(world.log().contains("volumeDown"));
    EXPECT_EQ(cut.depth, 1) << "the cut camera stays in front";
    world.advance(2.1);
    EXPECT_TRUE(fade().lComplete);
}

TEST_F(Box06, WithoutTheLoaderThePortalSkipsTheMusicFade) {
    // Called directly and without makeLoader(). The progress must be saved all the same, and only
    // the music step is left out.
    level().OpenPortal();
    EXPECT_EQ(world.store().getInt("CurrentBox"), 7);
    EXPECT_FALSE(world.log().contains("volumeDown"));
}

// The scene may give the entries fewer places than the pad needs.
TEST_F(Box06, ShortEntryListsStillTakeFourDigits) {
    Object* pad = world.create("pad");
    // A second pad outside the box gets its lists by hand: one place for the first entry, none for
    // the second. They are set before its first frame, as a scene would do it.
    auto* spare = pad->add<Level_5_2>();
    spare->code = {0};
    spare->code_sec = {};
    spare->valid_code = firstCode;
    world.step();
    spare->firstCodeActive = true;
    for (int d : firstCode) spare->SetCode(d);
    EXPECT_TRUE(spare->firstCodeEntered);
    // No digit went to the second entry, yet it too must have its four places by now.
    EXPECT_EQ(spare->code_sec.size(), 4u);
}

}  // namespace
