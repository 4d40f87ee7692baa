/*
 * Plays box 9 through its level, grid, inventory and camera, and checks what has changed at chosen
 * moments of simulated time. The fixture opens the box; tests then call the level and grid
 * directly and move the clock with world.advance. Order matters: until the stone is set and about
 * four seconds have passed, the top refuses to turn and the grid refuses taps, so many tests begin
 * with placeStone. The solve helpers then turn the top to the position a task needs, 0 for air, 1
 * for sand, 2 for fire, 3 for water, and carry it out.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boxes/stage34/box09/Level_8_1.h"
#include "boxes/stage34/box09/PuzzleCross.h"
#include "camera/ZellOrbitCam.h"
#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/UiImage.h"
#include "tests/boxshell/BoxScene.h"

namespace {

// GoogleTest builds a new fixture for each test, so the constructor opens box 9 again each time
// and no test depends on the position or flags another one left behind.
class Box09 : public BoxScene {
protected:
    Box09() {
        open(9);
        world.step();  // the box wakes in the overlay's start; its own start follows
    }
    Level_8_1& level() { return *obj("b8_1").get<Level_8_1>(); }
    PuzzleCross& grid() { return *obj("b8_1/AirDoor").get<PuzzleCross>(); }
    bool playing(const std::string& path, const std::string& clip) {
        return obj(path).get<Animation>()->isPlaying(clip);
    }
    // The doors' opening animation is their default clip, while the closing ones are asked for by
    // name through playing(). The null check makes an Animation with no default clip count as not
    // playing.
    bool playingDefault(const std::string& path) {
        Animation& animation = *obj(path).get<Animation>();
        return animation.clip && animation.isPlaying(animation.clip->name);
    }
    // Takes a name below b8_1, unlike playing() and emitting(), which take the whole path.
    bool sounding(const std::string& name) { return obj("b8_1/" + name).get<AudioSource>()->isPlaying(); }
    bool emitting(const std::string& path) { return obj(path).get<ParticleSystem>()->isPlaying(); }
    const std::string& spriteOf(const std::string& path) { return obj(path).get<SpriteRenderer>()->sprite->name; }
    bool holds(const std::string& item) {
        for (const std::string& slot : slots())
            if (slot == item) return true;
        return false;
    }
    // What the drop handler does when the item is let go over `slot`.
    void drop(const std::string& item, const std::string& slot) {
        // CheckItemAndSlot receives only the item's name, so the collider it was dropped on has to
        // be stored in the level first. The value stays there after the call.
        level().DraggedToSlot = obj(slot).get<BoxCollider>();
        level().CheckItemAndSlot(item);
    }
    void give(const std::string& item) { inventory().PutItemToInventory(item, false); }
    // The stone set and the pyramid active, 4 s after the drop.
    void placeStone() {
        drop("Stone_Item", "b8_1/Stone_Slot");
        // The 0.05 s on top of the four seconds keeps later checks off the exact moment of
        // activation. Afterwards the top can be turned and the grid, at position 0, takes taps.
        world.advance(4.05);
    }
    // Positions run 0, 1, 2, 3 and back to 0, one per flip, so going from 3 to 1 takes two flips,
    // by way of 0. Call it only while canBeFlipped holds and with a position from 0 to 3;
    // otherwise the rotation never reaches the target and the loop does not end. If the top is
    // already there, no time passes.
    void turnTo(int position) {
        while (level().PyramideRotation != position) {
            level().CallFlipTop();
            world.advance(1.05);
        }
    }
    // Waits just past the two seconds the sand task runs, so the top is free again on return and
    // another solve helper can follow directly.
    void solveSand() {
        turnTo(1);
        give("Sand_Item");
        drop("Sand_Item", "b8_1/GroundDoor");
        world.advance(2.05);
    }
    void solveFire() {
        turnTo(2);
        give("Matches_Item");
        drop("Matches_Item", "b8_1/Oil");
        world.advance(3.55);
    }
    void solveWater() {
        turnTo(3);
        give("Bottle_Item");
        drop("Bottle_Item", "b8_1/WaterDoor");
        world.advance(3.05);
    }
    // A tap toggles, so only cells at 0 are tapped; touching one that is already on would switch
    // it off. No time is advanced, which lets the caller look at the grid in the moment it is
    // solved.
    void solveAir() {
        turnTo(0);
        for (int cell = 0; cell < 9; ++cell)
            if (grid().col[cell] == 0) grid().FlipOnClick(cell);
    }
    // The image starts disabled so that a test can see the fade to white switch it on. Call this
    // before the fade begins.
    Object& makeLoadingImage() {
        Object* loading = world.create("Loading");
        loading->add<UiImage>()->setEnabled(false);
        return *loading;
    }
};

TEST_F(Box09, StartsClosedOnTheStoneHint) {
    EXPECT_EQ(hint(), 100);
    EXPECT_EQ(level().PyramideRotation, 0);
    EXPECT_FALSE(level().canBeFlipped);
    EXPECT_FALSE(level().StonePlaced);
    EXPECT_FALSE(grid().airActive);
    EXPECT_FALSE(obj("b8_1/WhiteStone").activeSelf());
    EXPECT_TRUE(holds("Stone_Item"));
    EXPECT_FALSE(level().GroundDoorOpened || level().FireDoorOpened || level().WaterDoorOpened);
}

TEST_F(Box09, FocusTable) {
    // The last two names are a shortened focus_top and a lengthened focus_top_cut. They must not
    // move the camera, so a lookup that matched only the beginning of a name would fail here.
    const FocusCase cases[] = {
        {"focus_top", true, 1.5f, 90, 45},    {"focus_air", true, 1.5f, 270, 20},
        {"focus_water", true, 1.5f, 33, 35},  {"focus_earth", true, 1.5f, 172, 35},
        {"focus_fire", true, 1.5f, 85, 25},   {"focus_sand", true, 1.5f, 33, 60},
        {"focus_arrow_cut", true, 3, 270, 25}, {"focus_top_cut", true, 3, 78, 5},
        {"focus_to", false, 0, 0, 0},          {"focus_top_cut2", false, 0, 0, 0},
    };
    expectFocusTable(obj("b8_1/focus_air"), cases, [&](Object* p) { level().FocusOnElement(p); },
                     [&] { return level().CurrentFocus; });
}

// The colliders are switched off by hand while a point is focused. Staying off for a whole second
// shows that the level leaves them alone until the camera is unfocused; after that they must be
// back within two frames.
TEST_F(Box09, FocusPointsComeBackOnlyWhenUnfocused) {
    const char* points[] = {"b8_1/focus_top",   "b8_1/focus_air",  "b8_1/focus_earth",
                            "b8_1/focus_water", "b8_1/focus_fire", "b8_1/focus_sand"};
    level().FocusOnElement(&obj("b8_1/focus_fire"));
    for (const char* p : points) obj(p).get<BoxCollider>()->setEnabled(false);
    world.advance(1);
    for (const char* p : points) EXPECT_FALSE(colliderOn(p)) << p;
    camera().unFocusCamera();
    world.step();
    world.step();
    for (const char* p : points) EXPECT_TRUE(colliderOn(p)) << p;
}

TEST_F(Box09, StoneActivatesThePyramidFourSecondsLater) {
    // Three drops that must change nothing: no collider at all, the stone on the wrong slot, and a
    // wrong item on the stone's slot. The hint staying at 100 shows that none of them counted as
    // progress.
    level().DraggedToSlot = Ref<Collider>();
    level().CheckItemAndSlot("Stone_Item");  // nothing was ever under the pointer
    drop("Stone_Item", "b8_1/Oil");
    drop("Lamp_Item", "b8_1/Stone_Slot");
    EXPECT_FALSE(obj("b8_1/WhiteStone").activeSelf());
    EXPECT_TRUE(holds("Stone_Item"));
    EXPECT_EQ(hint(), 100);

    drop("Stone_Item", "b8_1/Stone_Slot");
    EXPECT_TRUE(obj("b8_1/WhiteStone").activeSelf());
    EXPECT_TRUE(playing("b8_1/WhiteStone", "stone_set"));
    EXPECT_FALSE(holds("Stone_Item"));
    EXPECT_TRUE(holds("Lamp_Item"));
    EXPECT_EQ(hint(), 101);
    // The waits add up from the drop: silent at 0.95 s, the insert sound by 1.05 s, the camera on
    // the top by 2.05 s, and the pyramid active by 4.05 s.
    world.advance(0.95);
    EXPECT_FALSE(sounding("InsertAudio"));
    world.advance(0.1);
    EXPECT_TRUE(sounding("InsertAudio"));
    EXPECT_EQ(camera().CurrentFocus, "");
    world.advance(1);  // 2.05 s
    EXPECT_EQ(camera().CurrentFocus, "focus_top");
    EXPECT_FALSE(level().StonePlaced);
    // Asked for about two seconds too early. The request has to be dropped and not kept for later,
    // which the rotation of 0 at the end confirms.
    level().CallFlipTop();
    EXPECT_FALSE(level().canBeFlipped);
    world.advance(2);  // 4.05 s
    EXPECT_TRUE(level().StonePlaced);
    EXPECT_TRUE(level().canBeFlipped);
    EXPECT_TRUE(grid().airActive);
    EXPECT_EQ(level().PyramideRotation, 0) << "the turn asked before the stone was refused";
}

// The first two seconds pass without the stone and must leave the colour untouched. The final
// comparison is exact, so the fade has to end on white itself and not merely come close to it.
TEST_F(Box09, PointerWhitensOnlyAfterTheStone) {
    SpriteRenderer& pointer = *obj("b8_1/Pointer").get<SpriteRenderer>();
    const Color start = pointer.colour;
    world.advance(2);
    EXPECT_EQ(pointer.colour, start);
    placeStone();
    EXPECT_GT(pointer.colour.r, start.r);
    world.advance(10);
    EXPECT_EQ(pointer.colour, Color::white());
}

// Walks one full round and one step more. Air has no door to play, so its row checks only the
// flag, and leaving air closes nothing. The fifth row repeats the first: a door whose task is not
// done opens again on the next round.
TEST_F(Box09, EachPositionOpensOneDoorAndClosesThePrevious) {
    placeStone();
    const struct {
        int position;
        bool air, ground, fire, water;
        const char* door;  // the door that opens
        const char* closing;
        const char* closingClip;
    } steps[] = {
        {1, false, true, false, false, "b8_1/GroundDoor", nullptr, nullptr},
        {2, false, false, true, false, "b8_1/FireDoor", "b8_1/GroundDoor", "ground_reverse"},
        {3, false, false, false, true, "b8_1/WaterDoor", "b8_1/FireDoor", "f_door_reverse"},
        {0, true, false, false, false, nullptr, "b8_1/WaterDoor", "water_reverse"},
        {1, false, true, false, false, "b8_1/GroundDoor", nullptr, nullptr},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.position);
        level().CallFlipTop();
        world.step();
        EXPECT_TRUE(sounding("StoneAudio"));
        world.advance(1);
        EXPECT_EQ(level().PyramideRotation, s.position);
        EXPECT_EQ(grid().airActive, s.air);
        EXPECT_EQ(level().GroundDoorOpened, s.ground);
        EXPECT_EQ(level().FireDoorOpened, s.fire);
        EXPECT_EQ(level().WaterDoorOpened, s.water);
        if (s.door) {
            EXPECT_TRUE(playingDefault(s.door));
        }
        if (s.closing) {
            EXPECT_TRUE(playing(s.closing, s.closingClip));
        }
        world.advance(1);
    }
    // Five quarter turns about the upright axis: a quarter round in all, and the top's pointer,
    // which starts toward air, stands toward the earth door it has opened.
    const Quat top = obj("b8_1/TopPyramide").transform().rotation();
    // Five quarter turns make 450 degrees, which is one round plus 90. The absolute value accepts
    // the top's forward axis pointing straight up or straight down.
    EXPECT_NEAR(std::abs((top * Vec3::forward()).y), 1, 1e-4);
    Vec3 earth = obj("b8_1/GroundDoor").transform().position();
    // Dropping the height leaves only the horizontal direction to the door. Both vectors then have
    // length one, so a dot product of 1 means the pointer faces exactly that way.
    earth.y = 0;
    EXPECT_NEAR(Vec3::dot(top * Vec3::right(), earth.normalized()), 1, 1e-4);
}

TEST_F(Box09, ItemsGoInOnlyThroughTheirOpenDoor) {
    placeStone();
    for (const char* item : {"Sand_Item", "Matches_Item", "Bottle_Item"}) give(item);
    const struct {
        int position;
        const char* item;
        const char* slot;
    } refused[] = {
        {0, "Sand_Item", "b8_1/GroundDoor"},  {1, "Bottle_Item", "b8_1/WaterDoor"},
        {1, "Matches_Item", "b8_1/Oil"},      {2, "Sand_Item", "b8_1/GroundDoor"},
        {3, "Matches_Item", "b8_1/Oil"},      {2, "Bottle_Item", "b8_1/Oil"},
        {2, "Matches_Item", "b8_1/FireDoor"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(std::string(r.item) + " at " + std::to_string(r.position));
        turnTo(r.position);
        drop(r.item, r.slot);
        EXPECT_TRUE(holds(r.item));
        // A refused drop must not lock the top, and turnTo for the next row relies on that: going
        // from 3 to 2 takes three more flips.
        EXPECT_TRUE(level().canBeFlipped);
    }
    EXPECT_FALSE(obj("b8_1/SandPS").activeSelf());
    EXPECT_FALSE(obj("b8_1/Spichka").activeSelf());
    EXPECT_FALSE(obj("b8_1/Bottle").activeSelf());
}

TEST_F(Box09, TheTopStandsStillWhileATaskRuns) {
    const struct {
        int position;
        const char* item;
        const char* slot;
        double runs;  // seconds until the top may turn again
    } tasks[] = {
        {1, "Sand_Item", "b8_1/GroundDoor", 2},
        {2, "Matches_Item", "b8_1/Oil", 3.5},
        {3, "Bottle_Item", "b8_1/WaterDoor", 3},
    };
    placeStone();
    for (const auto& task : tasks) {
        SCOPED_TRACE(task.item);
        turnTo(task.position);
        give(task.item);
        drop(task.item, task.slot);
        EXPECT_FALSE(holds(task.item));
        EXPECT_FALSE(level().canBeFlipped);
        world.advance(task.runs - 0.1);
        level().CallFlipTop();
        world.advance(1.05);
        EXPECT_EQ(level().PyramideRotation, task.position);
        EXPECT_TRUE(level().canBeFlipped);
    }
}

// The particles start in the same call as the drop, while the sound is checked one frame later.
// Just past two seconds the door closes, the symbol lights and the particle object is switched off
// again.
TEST_F(Box09, EarthTakesTheSand) {
    placeStone();
    turnTo(1);
    give("Sand_Item");
    drop("Sand_Item", "b8_1/GroundDoor");
    EXPECT_TRUE(obj("b8_1/SandPS").activeSelf());
    EXPECT_TRUE(emitting("b8_1/SandPS"));
    world.step();
    EXPECT_TRUE(sounding("SandAudio"));
    world.advance(2);
    EXPECT_TRUE(level().GroundComplete);
    EXPECT_TRUE(playing("b8_1/GroundDoor", "ground_reverse"));
    EXPECT_EQ(spriteOf("b8_1/GroundSymbol"), "earth_symbol_on");
    EXPECT_FALSE(obj("b8_1/SandPS").activeSelf());
    EXPECT_TRUE(level().canBeFlipped);
}

TEST_F(Box09, FireBurnsOnTheOil) {
    placeStone();
    turnTo(2);
    give("Matches_Item");
    drop("Matches_Item", "b8_1/Oil");
    EXPECT_TRUE(obj("b8_1/Spichka").activeSelf());
    EXPECT_TRUE(playing("b8_1/Spichka", "match_strike"));
    world.step();
    EXPECT_TRUE(sounding("MatchAudio"));
    // Timed from the drop: the match is struck at once, the oil is still unlit at about 1.4 s and
    // burning by 1.55 s, yet the task counts as complete only by 3.55 s, when the match is gone
    // and the door closes.
    world.advance(1.4);
    EXPECT_FALSE(emitting("b8_1/Fire"));
    world.advance(0.15);  // 1.55 s
    EXPECT_TRUE(emitting("b8_1/Fire"));
    EXPECT_FALSE(level().FireComplete);
    world.advance(2);  // 3.55 s
    EXPECT_TRUE(level().FireComplete);
    EXPECT_FALSE(obj("b8_1/Spichka").activeSelf());
    EXPECT_TRUE(playing("b8_1/FireDoor", "f_door_reverse"));
    EXPECT_EQ(spriteOf("b8_1/FireSymbol"), "fire_symbol_on");
}

TEST_F(Box09, WaterIsPouredFromTheBottle) {
    placeStone();
    turnTo(3);
    give("Bottle_Item");
    drop("Bottle_Item", "b8_1/WaterDoor");
    EXPECT_TRUE(obj("b8_1/Bottle").activeSelf());
    EXPECT_TRUE(playing("b8_1/Bottle", "bottle_pour"));
    world.advance(1.05);
    EXPECT_TRUE(sounding("WaterAudio"));
    EXPECT_TRUE(emitting("b8_1/WaterPS"));
    // Brings the clock to 2.95 s, just before the end of the pour, so the next 0.1 s has to
    // contain the moment of completion.
    world.advance(1.9);
    EXPECT_FALSE(level().WaterComplete);
    world.advance(0.1);  // 3.05 s
    EXPECT_FALSE(obj("b8_1/Bottle").activeSelf());
    EXPECT_EQ(spriteOf("b8_1/WaterSymbol"), "water_symbol_on");
    EXPECT_TRUE(level().WaterComplete);
    EXPECT_TRUE(playing("b8_1/WaterDoor", "water_reverse"));
    EXPECT_TRUE(level().canBeFlipped);
}

// Water is solved last, so the top starts at 3 and the four flips visit 0, 1, 2 and 3. The look at
// 1.02 s comes right after arrival, when a door that was opening would still be playing its
// default clip.
TEST_F(Box09, DoneDoorsStayShutAtEveryLaterPosition) {
    placeStone();
    solveSand();
    solveFire();
    solveWater();
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        level().CallFlipTop();
        world.advance(1.02);
        for (const char* door : {"b8_1/GroundDoor", "b8_1/FireDoor", "b8_1/WaterDoor"})
            EXPECT_FALSE(playingDefault(door)) << door;
        world.advance(1);
    }
}

// The expected values come from the grid's own starting state, so the test holds whichever cells
// begin switched on: 0 becomes 1, anything else becomes 0. The other eight cells must keep their
// values, since a tap has no effect on neighbours.
TEST_F(Box09, GridTakesTapsOnlyAtTheAirPositionAfterTheStone) {
    const std::vector<int> start = grid().col;
    grid().FlipOnClick(0);
    EXPECT_EQ(grid().col, start) << "before the stone";
    placeStone();
    turnTo(1);
    grid().FlipOnClick(0);
    EXPECT_EQ(grid().col, start) << "at the earth position";
    turnTo(0);
    grid().FlipOnClick(1);
    EXPECT_EQ(grid().col[1], start[1] ? 0 : 1);
    EXPECT_EQ(spriteOf("b8_1/AirDoor/Cell1"), start[1] ? "air_cell_off" : "air_cell_on");
    for (int i = 0; i < 9; ++i) {
        if (i != 1) {
            EXPECT_EQ(grid().col[i], start[i]) << i;
        }
    }
    // Cells the grid does not have switch nothing.
    for (int outside : {-1, 9}) grid().FlipOnClick(outside);
    EXPECT_EQ(grid().col[1], start[1] ? 0 : 1);
}

TEST_F(Box09, GridCountsOnlyNineCellsAllOne) {
    // Set by hand to let taps through without the stone sequence.
    grid().airActive = true;
    const struct {
        const char* what;
        std::vector<int> col;
        int tap;
        bool solved;
        // A tap turns any nonzero cell to 0, so the tapped 2 ends as 0. An untouched 2 also blocks
        // the solution although all cells are on, because only 1 counts, and eight ones are not
        // enough when nine cells are required.
        int after;  // the tapped cell afterwards
    } cases[] = {
        {"last cell on", {1, 1, 1, 1, 1, 1, 1, 1, 0}, 8, true, 1},
        {"a two is switched off", {1, 1, 1, 1, 1, 1, 1, 1, 2}, 8, false, 0},
        {"a two elsewhere", {2, 1, 1, 1, 1, 1, 1, 1, 0}, 8, false, 1},
        {"eight cells", {1, 1, 1, 1, 1, 1, 1, 0}, 7, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both flags are cleared for each row, because a solved grid refuses taps and the first
        // row solves it.
        grid().airComplete = false;
        level().AirComplete = false;
        grid().col = c.col;
        grid().FlipOnClick(c.tap);
        EXPECT_EQ(grid().col[c.tap], c.after);
        EXPECT_EQ(grid().airComplete, c.solved);
        EXPECT_EQ(level().AirComplete, c.solved);
    }
}

TEST_F(Box09, SolvedGridTurnsItsVanesAndRefusesTaps) {
    placeStone();
    Object& vane = obj("b8_1/AirVaneLeft");
    const float yaw = vane.transform().localEulerAngles().y;
    solveAir();
    EXPECT_TRUE(grid().airComplete);
    EXPECT_TRUE(level().AirComplete);
    EXPECT_TRUE(level().isInvoking("checkLightPortal"));
    world.advance(0.4);
    EXPECT_FLOAT_EQ(vane.transform().localEulerAngles().y, yaw);
    world.advance(1.5);
    // The vane turns by minus 54 degrees, and 360 is added because the angle reads back without a
    // negative sign: a vane starting at 0 would read 306.
    EXPECT_NEAR(vane.transform().localEulerAngles().y, yaw - 54 + 360, 0.01);
    grid().FlipOnClick(0);
    EXPECT_EQ(grid().col[0], 1);
    EXPECT_TRUE(level().canBeFlipped) << "air never stops the top";
}

// Reaches the grid by tapping the cell object, where the other grid tests call FlipOnClick. The
// camera has to leave the top and settle on the air side first, hence the two waits of three
// seconds.
TEST_F(Box09, TappedCellsReachTheGrid) {
    placeStone();
    camera().unFocusCamera();
    world.advance(3);
    level().FocusOnElement(&obj("b8_1/focus_air"));
    world.advance(3);
    const std::vector<int> start = grid().col;
    tap(obj("b8_1/AirDoor/Cell4"));
    world.step();
    EXPECT_EQ(grid().col[4], start[4] ? 0 : 1);
}

TEST_F(Box09, FourElementsRaiseThePortalAndFadeToWhite) {
    makeLoader();
    Object& loading = makeLoadingImage();
    placeStone();
    // Air goes first because the top already stands at 0. The other tasks then need one flip each
    // and end at 3, the position expected again once the portal has locked the top.
    solveAir();
    solveSand();
    solveFire();
    solveWater();
    EXPECT_FALSE(obj("b8_1/LightPortal").activeSelf());
    world.advance(1);
    EXPECT_TRUE(obj("b8_1/LightPortal").activeSelf());
    EXPECT_TRUE(emitting("b8_1/LightPortal"));
    EXPECT_TRUE(playing("b8_1/LightPortal", "portal_rise"));
    EXPECT_EQ(camera().CurrentFocus, "focus_top_cut");
    EXPECT_FALSE(level().canBeFlipped);
    level().CallFlipTop();
    world.advance(1.05);
    EXPECT_EQ(level().PyramideRotation, 3) << "the top stays once the portal is up";

    world.advance(3.5);  // about 4.6 s after the portal
    EXPECT_TRUE(world.log().contains("volumeDown"));
    UiImage& image = *loading.get<UiImage>();
    EXPECT_TRUE(image.enabled());
    EXPECT_GT(image.colour.a, 0);
    EXPECT_LT(image.colour.a, 0.2f);
    EXPECT_EQ(world.store().getInt("CurrentBox"), 9);
    // The stored box number must stay at 9 until the image is fully opaque and change to 10 only
    // after that, so completion is hidden behind the white screen.
    world.advance(1.8);
    EXPECT_EQ(world.store().getInt("CurrentBox"), 9);
    EXPECT_GE(image.colour.a, 1);
    world.advance(0.3);
    EXPECT_EQ(world.store().getInt("CurrentBox"), 10);
    EXPECT_FALSE(obj("b8_1/LightPortal").activeSelf());
    EXPECT_EQ(camera().CurrentFocus, "") << "completion leaves the cut";
    world.advance(2.1);
    EXPECT_TRUE(fade().lComplete);
    EXPECT_GE(image.colour.a, 1) << "the screen stays white for the box change";
}

// Calls the fade directly, without the loader or any solved element. The box must still be
// recorded as complete within 2.1 s, and the volume is never turned down.
TEST_F(Box09, WithoutTheLoaderTheBoxStillCompletes) {
    level().callWhite();
    world.advance(2.1);
    EXPECT_EQ(world.store().getInt("CurrentBox"), 10);
    EXPECT_FALSE(world.log().contains("volumeDown"));
}

TEST_F(Box09, PortalWaitsForAllFour) {
    placeStone();
    solveSand();
    solveFire();
    solveWater();
    // Longer than the one second within which the portal appears when all four are done. The top
    // must remain free, so that the missing air task can still be reached.
    world.advance(1.5);
    EXPECT_FALSE(obj("b8_1/LightPortal").activeSelf());
    EXPECT_TRUE(level().canBeFlipped);
}

}  // namespace
