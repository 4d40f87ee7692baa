/*
 * Plays box 5 through its two linked puzzles: electrodes dropped on a ring of compass sockets
 * light beams, and codes on a nixie board open first the wire door and then the keeper. The first
 * code blocks the board, and the finished beams wake it with its tubes at zero for the second
 * code. Helpers either move an injected pointer or call the level and the board directly. The
 * tests then read slots, hints, beams, colliders, sounds and camera focus.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "boxes/stage12/box05/Level_5_1.h"
#include "boxes/stage12/box05/NixieScript.h"
#include "camera/ZellOrbitCam.h"
#include "engine/Animation.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture.h"
#include "localization/LanguageManager.h"
#include "tests/boxshell/BoxScene.h"

namespace {

class Box05 : public BoxScene {
protected:
    Box05() {
        open(5);
        world.step();  // the box, switched on in the opening frame, starts in the next
    }
    Level_5_1& level() { return *obj("b5_1").get<Level_5_1>(); }
    NixieScript& board() { return *obj("b5_1/NixieBoard").get<NixieScript>(); }
    // With red at south-west, beam 0 comes on for green at east, and beams 1 and 2 come on
    // together for blue at north.
    bool lit(int beam) { return level().lightBeams[beam]->activeSelf(); }
    bool beamSound() { return obj("b5_1/LightBeams").get<AudioSource>()->isPlaying(); }
    void focus(const std::string& path) {
        // The wait lets the camera arrive, since drops and taps are aimed at screen points that
        // depend on it.
        level().FocusOnElement(&obj(path));
        world.advance(3);
    }
    // The two electrodes from behind the wire door join the blue one in the inventory.
    void holdAllElectrodes() {
        // Red goes in before green, which fixes the slots the tests rely on: blue is in slot 3
        // already, red takes 2 and green takes 1.
        for (const char* e : {"e_red_Item", "e_green_Item"}) {
            inventory().PutItemToInventory(e, false);
            // The scene objects are hidden as if they had been picked up, so a later drop can be
            // seen to show one again at its socket.
            obj(std::string("b5_1/") + e).setActive(false);
        }
    }
    // What the inventory's drag does: the pointer travels with the item, then lets go.
    void drop(const std::string& item, const std::string& socket) {
        // The flag has to be on while the pointer moves: only then does the box take the socket as
        // its target, and otherwise the blocker is the target. The check that follows uses
        // whatever target was noted last.
        camera().ItemDrag = true;
        pointerAt(screenPointOf(obj("b5_1/Sockets/" + socket)));
        camera().ItemDrag = false;
        level().CheckItemAndSlot(item);
    }
    void pickBack(const std::string& item) {
        // First moves the pointer to a spot with nothing under it, so that it no longer rests
        // where the last drop left it.
        pointerAt({5, 5});
        tap(obj("b5_1/" + item));
    }
    void press(int but, int times) {
        // Goes straight to the board, so no camera, collider or button travel is involved.
        for (int i = 0; i < times; ++i) board().PressButton(but);
    }
    // Each press adds one to a tube, so the result is the code only if the tubes start at 0: for
    // 3, 1, 4, 2 that takes ten presses, tube 0 first. The parameter type accepts only arrays of
    // exactly four digits.
    void enter(const int (&code)[4]) {
        for (int i = 0; i < 4; ++i) press(i, code[i]);
    }
    Sprite* tubeShows(int i) { return obj("b5_1/NixieBoard/tube" + std::to_string(i)).get<SpriteRenderer>()->sprite; }
};

TEST_F(Box05, StartsOnItsFirstHintWithTheBlueElectrode) {
    EXPECT_EQ(hint(), 64);
    EXPECT_EQ(slots()[3], "e_blue_Item");
    // One entry for each socket, holding the name of the electrode that stands there, or an empty
    // string.
    EXPECT_EQ(level().nodes, std::vector<std::string>(8, ""));
}

TEST_F(Box05, SocketsFollowTheirCompassLabels) {
    const auto& labels = Level_5_1::socketLabels.names;
    ASSERT_EQ(level().nodesObj.size(), labels.size());
    // A socket's place in this list is also its index in `nodes`, so the order matters: the tests
    // below count on razSW being 5 and razW being 6.
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(level().nodesObj[i]->name(), "raz" + labels[i]);
}

// Decodes UTF-8 that is assumed to be well formed; continuation bytes are not checked.
std::vector<char32_t> codePoints(const std::string& utf8) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char lead = utf8[i];
        // The lead byte gives the length of the sequence, and the mask below strips its length
        // bits. The Cyrillic letter В is D0 92: the length is 2, D0 & 1F is 10, and 10 shifted
        // left by 6 with 12 added is 412, all in hex.
        int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0xff >> (length + 1));
        // Each further byte adds six bits. The second condition stops at the end of the string if
        // its last sequence is cut short.
        for (int k = 1; k < length && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3f);
        out.push_back(c);
        i += length;
    }
    return out;
}

// The socket ring and the two compass clues are lettered in the language the hints name the
// directions in: the labels of the three sockets the hint sends the electrodes to, and no
// letter of another script.
TEST_F(Box05, TheCompassIsLetteredInTheGamesLanguage) {
    const struct {
        Varnel::Language language;
        std::vector<std::string> southWestEastNorth;
        // Tells whether a code point belongs to the script: ASCII, the Cyrillic block or the
        // common Chinese ideographs. In Russian and Chinese even a space or a digit among the
        // labels would fail.
        bool (*ofScript)(char32_t);
    } cases[] = {
        {Varnel::Language::English, {"SW", "E", "N"}, [](char32_t c) { return c < 0x80; }},
        {Varnel::Language::Russian, {"ЮЗ", "В", "С"}, [](char32_t c) { return c >= 0x400 && c < 0x500; }},
        {Varnel::Language::Chinese, {"西南", "东", "北"}, [](char32_t c) { return c >= 0x4e00 && c < 0xa000; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.language));
        Varnel::LanguageManager::setCurrentLang(world, c.language);
        // The language changes while the box is open, and this frame lets the sprites be exchanged
        // before they are read.
        world.step();
        for (const char* path : {"b5_1/Body/Rose", "b5_1/sw_dir_hint/Clue", "b5_1/n_dir_hint/Clue"}) {
            SCOPED_TRACE(path);
            const Sprite* sprite = obj(path).get<SpriteRenderer>()->sprite;
            ASSERT_TRUE(sprite);
            Texture* picture = world.assets().get<Texture>(sprite->texture);
            ASSERT_TRUE(picture);
            // The picture is described as JSON strokes, so its lettering can be read as text
            // instead of being recognised from pixels.
            const nlohmann::json paint = nlohmann::json::parse(picture->paint);
            std::vector<std::string> texts;
            for (const auto& stroke : paint.at("strokes"))
                if (stroke.contains("text")) texts.push_back(stroke.at("text").get<std::string>());
            // Without this check a picture with no text at all would pass, because the loop over
            // its letters would never run.
            ASSERT_FALSE(texts.empty()) << sprite->texture;
            for (const std::string& text : texts) {
                for (char32_t letter : codePoints(text)) EXPECT_TRUE(c.ofScript(letter)) << text;
            }
            // The clues only have to be in the right script; the three named directions are
            // required on the rose alone.
            if (std::string(path) != "b5_1/Body/Rose") continue;
            for (const std::string& label : c.southWestEastNorth)
                EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
        }
    }
}

TEST_F(Box05, FocusTable) {
    const struct {
        const char* name;
        // Changes a single view in this table: focus_front looks down at 45 degrees instead of 5
        // once the keeper is open.
        bool keeperOpened;
        bool moves;
        float zoom, yaw, pitch;
        // True for the two views during which play has to be blocked.
        bool cut;
    } cases[] = {
        {"focus_up", false, true, 3.3f, 5, 50, false},
        {"focus_front", false, true, 1, 270, 5, false},
        {"focus_front", true, true, 1, 270, 45, false},
        {"focus_left", false, true, 2.2f, 11, 10, false},
        {"focus_right", false, true, 1.3f, 175, 5, false},
        {"focus_back", false, true, 1.74f, 95, 5, false},
        {"sw_dir_hint", false, true, 1, 95, 45, false},
        {"n_dir_hint", false, true, 1, 250, 28, false},
        {"focus_door_cut", false, true, 5, 132, 5, true},
        {"focus_front_cut", false, true, 5, 222, 35, true},
        {"focus_front2", false, false, 0, 0, 0, false},
        {"Focus_up", false, false, 0, 0, 0, false},
    };
    Object& point = obj("b5_1/focus_left");
    for (auto c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.keeperOpened ? " open" : ""));
        world.advance(3);  // any cut ends first
        camera().unFocusCamera();
        // No case expects a zoom of 7, so a focus that failed to set its own zoom cannot pass with
        // a leftover value.
        camera().SetTargetZoom(7);
        level().KeeperOpened = c.keeperOpened;
        expectFocusSteps(point, c.name, c.moves, [&](Object* p) { level().FocusOnElement(p); },
                         [&] { return level().CurrentFocus; });
        if (!c.moves) continue;
        EXPECT_FLOAT_EQ(camera().GetTargetZoom(), c.zoom);
        EXPECT_FLOAT_EQ(camera().GetTargetRotationLeftRight(), c.yaw);
        EXPECT_FLOAT_EQ(camera().GetTargetRotationUpDown(), c.pitch);
        EXPECT_EQ(blocked(), c.cut);
    }
}

TEST_F(Box05, FocusGating) {
    const char* points[] = {"n_dir_hint", "focus_front", "focus_up", "focus_left", "focus_right", "focus_back"};
    world.step();
    for (const char* p : points) EXPECT_TRUE(colliderOn(std::string("b5_1/") + p)) << p;
    EXPECT_FALSE(colliderOn("b5_1/sw_dir_hint"));
    // Off for two reasons, the keeper being shut and the front not being in focus; the steps below
    // remove them one at a time.
    EXPECT_FALSE(colliderOn("b5_1/Lamp_Item"));

    // The lamp only from the front, and only once the keeper is open.
    focus("b5_1/focus_front");
    EXPECT_FALSE(colliderOn("b5_1/Lamp_Item"));
    level().KeeperOpened = true;
    world.step();
    EXPECT_TRUE(colliderOn("b5_1/Lamp_Item"));
    focus("b5_1/focus_up");
    EXPECT_TRUE(colliderOn("b5_1/Lamp_Item"));  // nothing switches it off until unfocused

    // Two changes meet in one step: leaving the focus must switch the lamp off again, and the open
    // door must switch on sw_dir_hint, which was off at the start.
    camera().unFocusCamera();
    level().DoorOpened = true;
    world.step();
    EXPECT_FALSE(colliderOn("b5_1/Lamp_Item"));
    EXPECT_TRUE(colliderOn("b5_1/sw_dir_hint"));
    EXPECT_TRUE(colliderOn("b5_1/focus_up"));
}

TEST_F(Box05, TheDropTargetIsTheBlockerUnlessAnItemIsDragged) {
    focus("b5_1/focus_up");
    Vec2 socket = screenPointOf(obj("b5_1/Sockets/razN"));
    pointerAt(socket);
    EXPECT_EQ(level().DraggedToSlot.get(), obj("BLOCKER").get<BoxCollider>());
    camera().ItemDrag = true;
    // The pointer goes to the same spot again so that the target is worked out anew, this time
    // with the drag flag on.
    pointerAt(socket);
    EXPECT_EQ(level().DraggedToSlot.get(), obj("b5_1/Sockets/razN").get<BoxCollider>());
    pointerAt({5, 5});  // nothing under the pointer: the last target stays
    EXPECT_EQ(level().DraggedToSlot.get(), obj("b5_1/Sockets/razN").get<BoxCollider>());
}

TEST_F(Box05, DropsThatAreNotAnElectrodeOnASocketAreIgnored) {
    // Before anything was ever under the pointer.
    level().CheckItemAndSlot("e_blue_Item");
    EXPECT_EQ(slots()[3], "e_blue_Item");

    holdAllElectrodes();
    // Takes the last free slot, so a refused item cannot be hidden by a gap elsewhere in the list.
    inventory().PutItemToInventory("Lamp_Item", false);
    focus("b5_1/focus_up");
    const struct {
        const char* item;
        const char* target;
    } cases[] = {{"Lamp_Item", "b5_1/Sockets/razN"}, {"e_blue_Item", "b5_1/focus_left"}, {"e_red_Item", "b5_1/Body/Core"}};
    // The first row is a wrong item on a real socket; the other two are real electrodes on things
    // that are not sockets.
    for (auto c : cases) {
        SCOPED_TRACE(c.item);
        Object& target = obj(c.target);
        level().DraggedToSlot = target.get<BoxCollider>();
        level().CheckItemAndSlot(c.item);
        // Slots are filled from the last to the first, so the lamp, put in after the electrodes,
        // stands at the front.
        EXPECT_EQ(slots(), (std::vector<std::string>{"Lamp_Item", "e_green_Item", "e_red_Item", "e_blue_Item"}));
        EXPECT_EQ(level().nodes, std::vector<std::string>(8, ""));
        // A socket that takes an electrode loses its collider, so one that is still on is a
        // further sign that nothing was accepted.
        EXPECT_TRUE(target.get<BoxCollider>()->enabled());
    }
    // A plain tap leaves the blocker as the target: no socket.
    pointerAt(screenPointOf(obj("b5_1/Sockets/razN")));
    level().CheckItemAndSlot("e_blue_Item");
    EXPECT_EQ(slots()[3], "e_blue_Item");
}

TEST_F(Box05, AWrongSocketTakesTheElectrodeAndGivesItBack) {
    holdAllElectrodes();
    focus("b5_1/focus_up");
    drop("e_green_Item", "razW");
    Object& green = obj("b5_1/e_green_Item");
    EXPECT_TRUE(green.activeSelf());
    Vec3 socket = obj("b5_1/Sockets/razW").transform().position();
    // The electrode stands 0.15 above the origin of its socket.
    EXPECT_EQ(green.transform().position(), (Vec3{socket.x, socket.y + 0.15f, socket.z}));
    // An occupied socket stops being a target, so a second electrode cannot land on it; picking
    // the first one up switches it on again.
    EXPECT_FALSE(colliderOn("b5_1/Sockets/razW"));
    EXPECT_EQ(level().nodes[6], "e_green_Item");
    EXPECT_EQ(level().DraggedItem, "e_green_Item");
    EXPECT_EQ(slots()[1], "");
    EXPECT_EQ(hint(), 66);
    for (int b = 0; b < 3; ++b) EXPECT_FALSE(lit(b));

    pickBack("e_green_Item");
    EXPECT_FALSE(green.activeSelf());
    EXPECT_EQ(level().nodes[6], "");
    EXPECT_TRUE(colliderOn("b5_1/Sockets/razW"));
    EXPECT_EQ(slots()[1], "e_green_Item");
    // Taking an electrode back must not count as finishing the box, so the saved number stays at
    // 5.
    EXPECT_EQ(world.store().getInt("CurrentBox"), 5);
}

TEST_F(Box05, BlueSetsNoHintRedAndGreenSetSixtySix) {
    holdAllElectrodes();
    focus("b5_1/focus_up");
    const struct {
        const char* item;
        const char* socket;
        int hint;
    } cases[] = {{"e_blue_Item", "razS", 64}, {"e_red_Item", "razNE", 66}, {"e_green_Item", "razSE", 66}};
    for (auto c : cases) {
        SCOPED_TRACE(c.item);
        // Put back to 64 before each drop. Otherwise the 66 set by one electrode would still be
        // there for the next, and the blue one could not show that it leaves the hint alone.
        obj("HINTS").get<HintController>()->ShowHint = 64;
        drop(c.item, c.socket);
        EXPECT_EQ(hint(), c.hint);
    }
}

TEST_F(Box05, RedAtSouthWestFirstThenGreenThenBlue) {
    holdAllElectrodes();
    focus("b5_1/focus_up");
    // Stands in for the state after the first code, so that the beams can be seen to lift the
    // block.
    board().BoardBlocked = true;
    drop("e_red_Item", "razSW");
    // Red alone completes no beam, so it must stay silent.
    EXPECT_FALSE(beamSound());
    drop("e_green_Item", "razE");
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(1));
    EXPECT_TRUE(beamSound());
    // The ends of a lit beam are fixed: neither electrode can be picked up any more.
    EXPECT_FALSE(colliderOn("b5_1/e_green_Item"));
    EXPECT_FALSE(colliderOn("b5_1/e_red_Item"));
    // One beam is not enough to wake the board; that takes the blue electrode as well.
    EXPECT_TRUE(board().BoardBlocked);
    EXPECT_EQ(hint(), 66);

    // Waiting the sound out means that the next check can hear only what the blue electrode
    // started.
    world.advance(2);  // the hum has ended
    drop("e_blue_Item", "razN");
    EXPECT_TRUE(lit(1));
    EXPECT_TRUE(lit(2));
    EXPECT_TRUE(beamSound());
    EXPECT_FALSE(colliderOn("b5_1/e_blue_Item"));
    EXPECT_TRUE(obj("b5_1").get<Animation>()->isPlaying());
    EXPECT_FALSE(board().BoardBlocked);
    EXPECT_EQ(board().currentCode, (std::vector<int>{0, 0, 0, 0}));
    // Waking the board also puts the picture of 0 back on the tubes, not just the digits behind
    // them.
    EXPECT_EQ(tubeShows(3), board().nums[0]);
    EXPECT_EQ(hint(), 67);
    world.advance(1.5);
    EXPECT_TRUE(obj("b5_1/CodePlate2").activeSelf());
    EXPECT_EQ(slots(), std::vector<std::string>(4, ""));
}

TEST_F(Box05, NothingLightsUntilRedReachesSouthWest) {
    holdAllElectrodes();
    focus("b5_1/focus_up");
    // Green and blue go to their right places below, but with red in the wrong one no beam may
    // light and the electrodes must stay free to pick up.
    drop("e_red_Item", "razS");
    drop("e_green_Item", "razE");
    drop("e_blue_Item", "razN");
    for (int b = 0; b < 3; ++b) EXPECT_FALSE(lit(b));
    EXPECT_FALSE(beamSound());
    EXPECT_TRUE(colliderOn("b5_1/e_green_Item"));

    pickBack("e_red_Item");
    EXPECT_TRUE(colliderOn("b5_1/Sockets/razS"));
    drop("e_red_Item", "razSW");
    // Moving red alone lights all three beams, so each drop has to look at the whole ring and not
    // just at the electrode that was dropped.
    for (int b = 0; b < 3; ++b) EXPECT_TRUE(lit(b));
    EXPECT_TRUE(beamSound());
    EXPECT_EQ(hint(), 67);
}

TEST_F(Box05, TubesStepAndWrap) {
    // 9 wraps to 0, while a value outside 0 to 9, such as 12, stays as it is and leaves the
    // picture alone.
    const struct {
        int from;
        int to;
        bool picture;  // the tube shows nums[to]
    } cases[] = {{0, 1, true}, {8, 9, true}, {9, 0, true}, {12, 12, false}};
    Sprite* dark = board().nixie_null;
    for (auto c : cases) {
        SCOPED_TRACE(c.from);
        board().currentCode[1] = c.from;
        // Made dark before each press, so a picture found afterwards must have been set by that
        // press.
        obj("b5_1/NixieBoard/tube1").get<SpriteRenderer>()->sprite = dark;
        board().PressButton(1);
        EXPECT_EQ(board().currentCode[1], c.to);
        EXPECT_EQ(tubeShows(1), c.picture ? board().nums[c.to] : dark);
    }
}

TEST_F(Box05, TheFirstCodeOpensTheWireDoor) {
    enter(NixieScript::doorCode);
    EXPECT_TRUE(world.log().contains("Unlock"));
    EXPECT_EQ(board().UnlockStage, 1);
    EXPECT_TRUE(board().BoardBlocked);
    EXPECT_EQ(camera().CurrentFocus, "focus_door_cut");
    // The tubes go dark while the digits behind them stay, as the next check shows.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tubeShows(i), board().nixie_null);
    EXPECT_EQ(board().currentCode, (std::vector<int>{3, 1, 4, 2}));

    // The two waits bracket the moment the door opens: not yet after 1.4 seconds, but open after
    // 1.6.
    world.advance(1.4);
    EXPECT_FALSE(level().DoorOpened);
    world.advance(0.2);
    EXPECT_TRUE(level().DoorOpened);
    EXPECT_TRUE(obj("b5_1/WireDoor").get<Animation>()->isPlaying("open_door"));
    EXPECT_TRUE(obj("b5_1/WireDoor").get<AudioSource>()->isPlaying());
    EXPECT_TRUE(colliderOn("b5_1/sw_dir_hint"));
    EXPECT_EQ(hint(), 65);

    // Blocked until the beams wake it: the second code does nothing.
    board().currentCode = {0, 0, 0, 0};
    enter(NixieScript::keeperCode);
    EXPECT_EQ(board().currentCode, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(world.log().contains("Unlock_Main"));
}

TEST_F(Box05, TheSecondCodeOpensTheKeeperForGood) {
    // Goes straight to the stage after the first code. The sevens make it visible that EnableBoard
    // clears the old digits.
    board().UnlockStage = 1;
    board().currentCode = {7, 7, 7, 7};
    board().EnableBoard();
    EXPECT_EQ(board().currentCode, (std::vector<int>{0, 0, 0, 0}));
    enter(NixieScript::keeperCode);
    EXPECT_TRUE(world.log().contains("Unlock_Main"));
    EXPECT_EQ(board().UnlockStage, 2);
    EXPECT_EQ(camera().CurrentFocus, "focus_front_cut");
    world.advance(1.6);
    EXPECT_TRUE(level().KeeperOpened);
    EXPECT_TRUE(obj("b5_1/FrontHandle").get<Animation>()->isPlaying());
    EXPECT_EQ(hint(), 64);
    press(0, 1);
    // The board still counts after the last code: tube 0 stood at 1, the first digit of that code,
    // and goes on to 2.
    EXPECT_EQ(board().currentCode[0], 2);
}

TEST_F(Box05, ButtonsMoveAndClickWhileTheBoardIsBlocked) {
    focus("b5_1/focus_right");
    board().BoardBlocked = true;
    Object& button = obj("b5_1/NixieBoard/nixie_but2");
    tap(button);
    world.advance(0.05);
    // A press moves the button towards -z from its rest at 1.034; 0.05 seconds after the tap it
    // must be on its way.
    EXPECT_LT(button.transform().position().z, 1.034f);
    world.advance(0.3);
    EXPECT_FLOAT_EQ(button.transform().position().z, 1.034f);
    EXPECT_TRUE(obj("b5_1/NixieBoard").get<AudioSource>()->isPlaying());
    // The block stops only the counting: the button has moved and clicked, yet the digit is still
    // 0.
    EXPECT_EQ(board().currentCode[2], 0);

    board().BoardBlocked = false;
    tap(button);
    EXPECT_EQ(board().currentCode[2], 1);
}

// Short lists from the scene must not reach past their ends.
TEST_F(Box05, ShortSceneListsAreSafe) {
    board().currentCode = {1, 2};
    // Only two tubes exist here, so 3 and -1 have to be ignored, while button 1 still takes its
    // tube from 2 to 3.
    board().PressButton(3);
    board().PressButton(-1);
    board().PressButton(1);
    EXPECT_EQ(board().currentCode, (std::vector<int>{1, 3}));
    // With no pictures left to show, the digits still have to be counted and cleared.
    board().nums.clear();
    board().PressButton(0);
    board().EnableBoard();
    EXPECT_EQ(board().currentCode, (std::vector<int>{0, 0}));

    holdAllElectrodes();
    focus("b5_1/focus_up");
    level().nodes.clear();
    level().lightBeams.resize(1);
    drop("e_red_Item", "razSW");
    drop("e_green_Item", "razE");
    // The list grows only as far as it is needed: razSW has index 5, hence six entries rather than
    // eight.
    EXPECT_EQ(level().nodes.size(), 6u);
    EXPECT_TRUE(lit(0));
    level().RemoveFromSlot("e_red_Item");
    EXPECT_EQ(level().nodes[5], "");
}

}  // namespace
