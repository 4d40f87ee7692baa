/*
 * Taps numbered sockets on the wiring board and reads the wires and lamps back as short strings.
 * Three picks make up to two connections; the lamps follow the wires a frame later, and a tap
 * after the last pick clears the board. Wires 3-4 and 3-5 together light all five lamps and power
 * the hidden box, which stays powered when the board is cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "levelzero/HiboxL0.h"
#include "levelzero/RazemiL0.h"
#include "tests/levelzero/LevelZeroScene.h"

namespace {

// Eight of the ten possible pairs have a wire; 1-3 and 2-4 have none. The smaller number comes
// first, whichever socket was picked first.
const char* const pairs[] = {"12", "14", "15", "23", "25", "34", "35", "45"};

class WiringBoard : public LevelZeroScene {
protected:
    WiringBoard() { open("Level1"); }
    RazemiL0& board() { return *obj("WiringBoard").get<RazemiL0>(); }
    std::string socket(int n) { return "WiringBoard/raz" + std::to_string(n); }
    void plug(const std::vector<int>& sockets) {
        for (int n : sockets) tap(socket(n));
        frames(2);  // the wire shows, then the lamps follow
    }
    // Lamp 1 is the first character: "11010" means lamps 1, 2 and 4 are on.
    std::string lamps() {
        std::string s;
        for (int i = 1; i <= 5; ++i)
            s += obj("WiringBoard/wl" + std::to_string(i)).get<MeshRenderer>()->sharedMaterial()->name == "boardLampOn"
                     ? '1'
                     : '0';
        return s;
    }
    // Wires are listed in the order of pairs, not of picking: picks 5, 1, 4 give "14 15".
    std::string wires() {
        std::string s;
        for (const char* p : pairs)
            if (obj(std::string("WiringBoard/tr_") + p).activeSelf()) s += std::string(s.empty() ? "" : " ") + p;
        return s;
    }
    bool lightsOn() { return obj("WiringBoard/wl1/light").activeSelf(); }
    bool powered() { return obj("hidBox1").get<HiboxL0>()->powered; }
};

// In the rows with two wires, lamps 1 and 2 are lit and lamps 3 to 5 match the sockets touched:
// picks 2, 5, 4 touch 4 and 5, giving "11011". The last two rows begin with a pair that has no
// wire, so one connection remains and the lamps stay dark.
TEST_F(WiringBoard, TwoConnectionsSetTheLampsByTheTable) {
    const struct {
        std::vector<int> picks;
        const char* wires;
        const char* lamps;
    } cases[] = {
        {{2, 5, 4}, "25 45", "11011"}, {{5, 1, 4}, "14 15", "11011"}, {{2, 3, 4}, "23 34", "11110"},
        {{2, 1, 4}, "12 14", "11010"}, {{1, 2, 3}, "12 23", "11100"}, {{1, 4, 3}, "14 34", "11110"},
        {{1, 5, 3}, "15 35", "11101"}, {{2, 3, 5}, "23 35", "11101"}, {{1, 2, 5}, "12 25", "11001"},
        {{2, 5, 1}, "15 25", "11001"}, {{1, 3, 5}, "35", "00000"},     {{2, 4, 5}, "45", "00000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wires);
        plug(c.picks);
        EXPECT_EQ(wires(), c.wires);
        EXPECT_EQ(lamps(), c.lamps);
        EXPECT_FALSE(lightsOn());
        EXPECT_FALSE(powered());
        tap(socket(1));  // all picks used: the next tap pulls every plug
        frames(1);
        EXPECT_EQ(board().node, 0);
        EXPECT_EQ(wires(), "");
        EXPECT_EQ(lamps(), "00000");
    }
}

TEST_F(WiringBoard, ThreeToFourAndFiveSolvesTheBoardAndAResetKeepsThePower) {
    // Both orders have 3 in the middle, so both make 3-4 and 3-5. Power outlasts the reset, so in
    // the second round it is the lamps and the light, which were cleared, that show the board
    // solved again.
    for (const std::vector<int>& picks : {std::vector<int>{4, 3, 5}, std::vector<int>{5, 3, 4}}) {
        plug(picks);
        EXPECT_EQ(lamps(), "11111");
        EXPECT_TRUE(lightsOn());
        EXPECT_TRUE(obj("WiringBoard/wireCode").activeSelf());
        EXPECT_TRUE(powered());

        tap(socket(2));
        frames(1);
        EXPECT_EQ(wires(), "");
        EXPECT_EQ(lamps(), "00000");
        EXPECT_FALSE(lightsOn());
        EXPECT_FALSE(obj("WiringBoard/raz3/sh").activeSelf());
        EXPECT_TRUE(powered());
        EXPECT_TRUE(obj("WiringBoard/wireCode").activeSelf());
        EXPECT_EQ(board().node, 0);  // the reset tap picks nothing
    }
}

TEST_F(WiringBoard, TheLampsFollowTheWireAFrameLater) {
    tap(socket(4));
    tap(socket(3));
    tap(socket(5));  // picked on the press; the wire shows in the release frame
    EXPECT_TRUE(obj("WiringBoard/raz5/sh").activeSelf());
    EXPECT_EQ(wires(), "34 35");
    EXPECT_EQ(lamps(), "00000");
    world.step();
    EXPECT_EQ(lamps(), "11111");
}

TEST_F(WiringBoard, AFirstConnectionLeavesTheLampsOffAndOnePressPicksOneSocket) {
    Vec2 first = screenPointOf(obj(socket(1)));
    pointerAt(first);
    press();
    pointerAt(screenPointOf(obj(socket(2))));  // across another socket in the same press
    pointerAt(screenPointOf(obj(socket(3))));
    release();
    EXPECT_EQ(board().node, 1);
    tap(socket(2));
    frames(2);
    EXPECT_EQ(wires(), "12");
    EXPECT_EQ(lamps(), "00000");
}

TEST_F(WiringBoard, APickedOrRefusedSocketLetsTheSamePressPickAnother) {
    plug({5, 1});
    pointerAt(screenPointOf(obj(socket(3))));  // 1-3 would be the second connection: refused
    press();
    EXPECT_EQ(board().node, 2);
    pointerAt(screenPointOf(obj(socket(1))));  // already picked
    EXPECT_EQ(board().node, 2);
    // Still the same press, since neither the refused nor the repeated socket used it up. Socket 2
    // becomes the third pick and joins 1, giving 1-2 beside 1-5.
    pointerAt(screenPointOf(obj(socket(2))));
    release();
    frames(2);
    EXPECT_EQ(board().node, 3);
    EXPECT_EQ(wires(), "12 15");
    EXPECT_EQ(lamps(), "11001");
}

TEST_F(WiringBoard, ASecondPickMayFormAPairWithoutAWire) {
    // 1-3 is accepted here because it is the first pair; as a second one it is refused.
    plug({1, 3});
    EXPECT_EQ(board().node, 2);
    EXPECT_EQ(wires(), "");
    EXPECT_TRUE(obj("WiringBoard/raz3/sh").activeSelf());
    plug({2});  // from 3: a wire again
    EXPECT_EQ(wires(), "23");
    EXPECT_EQ(lamps(), "00000");
}

TEST_F(WiringBoard, NoPickWithoutAPressOnASocket) {
    pointerAt(screenPointOf(obj(socket(1))));  // hovering
    frames(3);
    tap("Box/Body");
    EXPECT_EQ(board().node, 0);
    EXPECT_FALSE(obj("WiringBoard/raz1/sh").activeSelf());
}

TEST_F(WiringBoard, ShortSceneListsAreNotReadPast) {
    board().nodes.resize(2);
    board().tracers.resize(5);
    board().razemi.clear();
    board().lamps.resize(2);
    plug({3, 4});  // the 3-4 wire lies beyond the list
    EXPECT_EQ(board().node, 2);
    // With two entries left in nodes the board takes two picks, so the third tap resets it.
    plug({5});  // picks used up: reset
    EXPECT_EQ(board().node, 0);
}

}  // namespace
