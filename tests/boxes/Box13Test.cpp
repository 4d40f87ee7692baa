#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "boxes/stage34/box13/DotPuzzle.h"
#include "boxes/stage34/box13/Level_11.h"
#include "camera/ZellOrbitCam.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Disintegration.h"
#include "engine/Input.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Store.h"
#include "engine/UiImage.h"
#include "localization/LanguageManager.h"
#include "shell/Loading.h"
#include "tests/boxshell/BoxScene.h"

namespace {

const int code[9] = {3, 1, 4, 1, 5, 9, 2, 6, 5};

class Box13 : public BoxScene {
protected:
    Box13() {
        open(13);
        world.step();  // the box, switched on in the opening frame, starts in the next
    }
    Level_11& level() { return *obj("b11").get<Level_11>(); }
    DotPuzzle& dot() { return *obj("b11/Maze/MainDot").get<DotPuzzle>(); }
    void focus(const std::string& path) {
        level().FocusOnElement(&obj(path));
        world.advance(3);
    }
    void drop(const std::string& item, const std::string& slot) {
        camera().ItemDrag = true;
        pointerAt(screenPointOf(obj(slot)));
        camera().ItemDrag = false;
        level().CheckItemAndSlot(item);
    }
    Object& sensor(int digit) { return obj("b11/PadSide/MainPad/sen" + std::to_string(digit)); }
    // A sensor routine stops one frame short of its end values, hence the loose bounds.
    float amount(int digit, int child) { return sensor(digit).childAt(child)->get<Disintegration>()->amount; }
    void touch(int digit, double wait = 1.1) {
        level().SensButtonIn(&sensor(digit));
        world.advance(wait);
    }
    void enterCode() {
        obj("b11/PadSide/MainPad").setActive(true);
        for (int digit : code) touch(digit);
    }
    Object& node(const std::string& name) { return obj("b11/Maze/" + name); }
    void moveTo(const std::string& name) {
        dot().MoveToPosition(&node(name));
        world.advance(1.3);
    }
    Vec3 dotAt() { return obj("b11/Maze/MainDot").transform().position(); }
    void openPageTwo() {
        level().OpenPageTwo();
        world.advance(3);
    }
    // The mixer buttons by their initial: "R", "G", "B".
    void press(const std::string& buttons) {
        for (char c : buttons) {
            const char* name = c == 'R' ? "RedBut" : c == 'G' ? "GreenBut" : "BlueBut";
            level().ColorChange(&obj(std::string("b11/PadSide/Mixer/") + name));
        }
        world.advance(1.1);
    }
    std::string indicator(int i) {
        Material* m = obj("b11/PadSide/Mixer/ind_" + std::to_string(i)).get<MeshRenderer>()->sharedMaterial();
        return m ? m->name : "none";
    }
    bool holoLive() { return colliderOn("b11/PadSide/HoloBut"); }
    void placeCube() {
        drop("Melt_cube_Item", "b11/Melter/MainMelt");
        ASSERT_TRUE(level().CubePlaced);
    }
};

TEST_F(Box13, StartsWithItsHintGatesAndDot) {
    EXPECT_EQ(hint(), 102);
    ASSERT_EQ(level().Gates.size(), 2u);
    EXPECT_EQ(level().Gates[0]->name(), "gate_1");
    EXPECT_EQ(level().Gates[1]->name(), "gate_2");
    EXPECT_EQ(level().isHorizontalCur, level().isHorizontal);
    EXPECT_EQ(level().mainDotStartPos, dotAt());
    EXPECT_EQ(slots()[3], "ButPad_Item");
    EXPECT_EQ(slots()[2], "Melt_cube_Item");
}

TEST_F(Box13, PlanetPicturesFollowTheLanguageReadAtStart) {
    const struct {
        Varnel::Language language;
        const char* suffix;
    } cases[] = {
        {Varnel::Language::Russian, "ru"}, {Varnel::Language::English, "en"}, {Varnel::Language::Chinese, "zh"}};
    for (auto c : cases) {
        SCOPED_TRACE(c.suffix);
        Varnel::LanguageManager::setCurrentLang(world, c.language);
        level().start();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(obj("b11/Planets/planet_" + std::to_string(k)).get<SpriteRenderer>()->sprite->name,
                      std::string("b11_planets_") + c.suffix + "_" + std::to_string(k));
    }
}

TEST_F(Box13, FocusTable) {
    const struct {
        const char* path;
        float zoom, yaw, pitch;
        bool cut;
    } cases[] = {
        {"b11/Top/focus_key", 1, 270, 70, false},           {"b11/Top/focus_puzzle", 1.5f, 180, 80, false},
        {"b11/Melter/focus_melt", 1.5f, 180, 60, false},      {"b11/PadSide/focus_sens", 1.5f, 95, 25, false},
        {"b11/Melter/focus_round_slot", 1.5f, 270, 45, false}, {"b11/Cuts/focus_melt_cut", 1, 180, 60, true},
        {"b11/Cuts/focus_final_cut", 3, 270, 60, true},       {"b11/Cuts/focus_slot_cut", 1, 270, 60, true},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.path);
        camera().unFocusCamera();
        world.advance(4);
        level().FocusOnElement(&obj(c.path));
        EXPECT_EQ(camera().CurrentFocus, obj(c.path).name());
        EXPECT_FLOAT_EQ(camera().itsTargetZoom, c.zoom);
        EXPECT_FLOAT_EQ(camera().itsTargetRotationLeftRight, c.yaw);
        EXPECT_FLOAT_EQ(camera().itsTargetRotationUpDown, c.pitch);
        EXPECT_FALSE(colliderOn(c.path));
        EXPECT_EQ(blocked(), c.cut);
    }
    // A name outside the table moves nothing.
    camera().unFocusCamera();
    world.advance(4);
    level().FocusOnElement(&obj("b11/Melter/MainMelt"));
    EXPECT_EQ(camera().CurrentFocus, "");
}

TEST_F(Box13, FocusGating) {
    // Unfocused before any leaf opens: the four points on, the maze and the melter off.
    for (const char* p : {"b11/Top/focus_key", "b11/PadSide/focus_sens", "b11/Melter/focus_round_slot"})
        EXPECT_TRUE(colliderOn(p)) << p;
    EXPECT_FALSE(colliderOn("b11/Top/focus_puzzle"));
    EXPECT_FALSE(colliderOn("b11/Melter/focus_melt"));
    level().PageOpened = 1;
    world.step();
    EXPECT_TRUE(colliderOn("b11/Top/focus_puzzle"));
    EXPECT_FALSE(colliderOn("b11/Melter/focus_melt"));
    level().PageOpened = 2;
    focus("b11/PadSide/focus_sens");
    EXPECT_TRUE(colliderOn("b11/Melter/focus_melt"));
    focus("b11/Melter/focus_melt");
    EXPECT_TRUE(colliderOn("b11/PadSide/focus_sens"));
    // The cast key is live only in its own focus.
    obj("b11/Melter/Gate_Key_Item").setActive(true);
    obj("b11/Melter/focus_slot").setActive(true);
    EXPECT_FALSE(colliderOn("b11/Melter/Gate_Key_Item"));
    focus("b11/Melter/focus_slot");
    EXPECT_TRUE(colliderOn("b11/Melter/Gate_Key_Item"));
    camera().unFocusCamera();
    world.advance(1);
    EXPECT_FALSE(colliderOn("b11/Melter/Gate_Key_Item"));
}

TEST_F(Box13, DropsNeedTheirItemOnTheirSlot) {
    // Before any collider was under the pointer a drop goes nowhere, and must not crash.
    level().DraggedToSlot = nullptr;
    level().CheckItemAndSlot("ButPad_Item");
    EXPECT_FALSE(obj("b11/PadSide/MainPad").activeSelf());

    focus("b11/PadSide/focus_sens");
    drop("Melt_cube_Item", "b11/PadSide/pad_slot");
    drop("ButPad_Item", "b11/Melter/MainMelt");
    EXPECT_FALSE(obj("b11/PadSide/MainPad").activeSelf());
    EXPECT_FALSE(level().CubePlaced);
    EXPECT_EQ(slots()[3], "ButPad_Item");

    drop("ButPad_Item", "b11/PadSide/pad_slot");
    EXPECT_TRUE(obj("b11/PadSide/MainPad").activeSelf());
    EXPECT_EQ(hint(), 103);
    EXPECT_EQ(level().DraggedItem, "ButPad_Item");
    EXPECT_EQ(slots()[3], "");
    EXPECT_TRUE(obj("b11/Top/PageOne").get<AudioSource>()->isPlaying());

    focus("b11/Melter/focus_round_slot");
    placeCube();
    EXPECT_TRUE(obj("b11/Melter/Melt_Cube").activeSelf());
    EXPECT_EQ(hint(), 103);  // the cube brings no hint
}

TEST_F(Box13, TheCodeOpensPageOne) {
    enterCode();
    EXPECT_EQ(level().num, 9);
    EXPECT_EQ(camera().CurrentFocus, "");
    EXPECT_FLOAT_EQ(level().PageOpened, 0);
    world.advance(1);
    EXPECT_FLOAT_EQ(level().PageOpened, 1);
    EXPECT_EQ(hint(), 104);
    world.advance(3);
    EXPECT_NEAR(obj("b11/Top/PageOne").transform().eulerAngles().x, 90, 0.5);
    EXPECT_NEAR(obj("b11/Top/FirstPageShadow").transform().localScale().z, -0.37, 1e-4);
    EXPECT_GT(amount(5, 1), 0.95f);  // the last sensor's light went out
    // A touch past the ninth step has no step to take.
    touch(3);
    EXPECT_EQ(level().num, 9);
    EXPECT_FALSE(level().animBut);
}

// The open first leaf's shadow lies on the case's top, behind the standing leaf, not in the air
// beside the case.
TEST_F(Box13, TheFirstLeafsShadowLiesOnTheCase) {
    enterCode();
    world.advance(4);
    auto corners = [](Object& o) {
        const Mesh& mesh = *o.get<MeshFilter>()->mesh;
        std::vector<Vec3> out;
        for (int i = 0; i < 8; ++i)
            out.push_back(o.transform().transformPoint(
                mesh.boundsCenter + Vec3{(i & 1 ? 0.5f : -0.5f) * mesh.boundsSize.x, (i & 2 ? 0.5f : -0.5f) * mesh.boundsSize.y,
                                         (i & 4 ? 0.5f : -0.5f) * mesh.boundsSize.z}));
        return out;
    };
    Vec3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    for (Vec3 c : corners(obj("b11/Body/Case")))
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], c[k]);
            high[k] = std::max(high[k], c[k]);
        }
    for (Vec3 c : corners(obj("b11/Top/FirstPageShadow"))) {
        EXPECT_TRUE(c.x >= low.x && c.x <= high.x && c.z >= low.z && c.z <= high.z)
            << "shadow corner " << c.x << ", " << c.z << " beyond the case's top";
        EXPECT_NEAR(c.y, high.y, 0.02f);
    }
}

TEST_F(Box13, SensorSteps) {
    obj("b11/PadSide/MainPad").setActive(true);
    // A wrong sensor at step 0 lights but does not count; the next touch takes its light away.
    touch(7);
    EXPECT_EQ(level().num, 0);
    EXPECT_LT(amount(7, 1), 0.05f);
    touch(3);
    EXPECT_EQ(level().num, 1);
    EXPECT_LT(amount(3, 1), 0.05f);
    EXPECT_GT(amount(7, 1), 0.95f);

    // Touches during a sensor's second are dropped.
    level().SensButtonIn(&sensor(1));
    world.advance(0.3);
    level().SensButtonIn(&sensor(4));
    world.advance(1);
    EXPECT_EQ(level().num, 2);
    EXPECT_EQ(level().code[2], 0);

    // A wrong sensor after two steps dims them and starts over.
    touch(8);
    EXPECT_EQ(level().num, 0);
    EXPECT_EQ(level().code, std::vector<int>(9, 0));
    for (const ObjectRef& entry : level().codeButs) EXPECT_FALSE(entry);
    EXPECT_LT(amount(3, 0), 0.05f);
    EXPECT_LT(amount(1, 0), 0.05f);
    EXPECT_FALSE(level().lastButton);  // the dimming of the last sensor clears it
}

TEST_F(Box13, ALetGoSensorDoesNotFreeThePadDuringTheNextStep) {
    obj("b11/PadSide/MainPad").setActive(true);
    // The finger slides off the first sensor just before its step is counted; that fade ends
    // in the middle of the next step's second.
    level().SensButtonIn(&sensor(3));
    world.advance(0.9);
    level().SensButtonOut(&sensor(3));
    world.advance(0.2);
    ASSERT_EQ(level().num, 1);
    level().SensButtonIn(&sensor(1));
    world.advance(0.85);  // the release fade has ended
    level().SensButtonIn(&sensor(4));
    world.advance(0.3);
    EXPECT_EQ(level().num, 2);
    EXPECT_EQ(level().code[1], 1);
    EXPECT_EQ(level().code[2], 0);
    touch(4);
    EXPECT_EQ(level().num, 3);
    EXPECT_EQ(level().code[2], 4);
}

TEST_F(Box13, TheSameWrongSensorTwiceAtStepZeroGoesOut) {
    obj("b11/PadSide/MainPad").setActive(true);
    touch(7);
    EXPECT_EQ(level().lastButton.get(), &sensor(7));
    touch(7);
    EXPECT_FALSE(level().lastButton);
    EXPECT_GT(amount(7, 1), 0.95f);
    EXPECT_LT(amount(7, 0), 0.05f);
}

TEST_F(Box13, SetCodeComparesNineDigits) {
    for (int digit : code) level().SetCode(digit);
    EXPECT_EQ(world.log().findFrom(0, "Done") >= 0, true);
    EXPECT_EQ(level().num, 0);
    EXPECT_EQ(level().code, std::vector<int>(code, code + 9));  // kept on a match
    level().code.assign(9, 0);
    for (int i = 0; i < 9; ++i) level().SetCode(1);
    EXPECT_GE(world.log().findFrom(0, "Not Correct"), 0);
    EXPECT_EQ(level().code, std::vector<int>(9, 0));
    EXPECT_FLOAT_EQ(level().PageOpened, 0);  // it opens nothing
}

TEST_F(Box13, MazeMoves) {
    // Through a wall: nothing moves and the gates list is emptied.
    Vec3 start = dotAt();
    dot().MoveToPosition(&node("node_D"));
    EXPECT_EQ(dot().WallsPassed, 1);
    EXPECT_FALSE(dot().Moving);
    for (const ObjectRef& g : dot().FlipGates) EXPECT_FALSE(g);
    EXPECT_FALSE(level().CanBeReset);
    world.advance(1.3);
    EXPECT_EQ(dotAt(), start);

    // Through a gate: it turns a quarter after 0.15 s and its flag inverts.
    float before = obj("b11/Maze/gate_1").transform().eulerAngles().y;
    dot().MoveToPosition(&node("node_A"));
    EXPECT_TRUE(dot().Moving);
    EXPECT_EQ(level().isHorizontalCur, (std::vector<bool>{true, true}));
    // A tap while the dot moves is dropped.
    dot().MoveToPosition(&node("node_D"));
    world.advance(1.3);
    EXPECT_NEAR(dotAt().x, node("node_A").transform().position().x, 1e-4);
    EXPECT_TRUE(level().CanBeReset);
    float after = obj("b11/Maze/gate_1").transform().eulerAngles().y;
    EXPECT_NEAR(std::fmod(after - before + 360, 180), 90, 0.5);  // a quarter about the gate's own up
    // The turned gate now blocks the way back.
    dot().MoveToPosition(&node("node_S"));
    EXPECT_EQ(dot().WallsPassed, 1);
}

TEST_F(Box13, TheResetTurnsBackOnlyGatesTurnedAnOddNumberOfTimes) {
    // Before any move the button only plays its press: down and back up.
    Object& button = obj("b11/Maze/ResetBut");
    level().PressOnBut(&button);
    float lowest = 1;
    for (int i = 0; i < 20; ++i) {
        world.step();
        lowest = std::min(lowest, button.transform().position().y);
    }
    EXPECT_NEAR(lowest, 0.2773, 1e-3);
    EXPECT_NEAR(button.transform().position().y, 0.2871, 1e-3);
    EXPECT_TRUE(button.get<AudioSource>()->isPlaying());
    EXPECT_EQ(dotAt(), level().mainDotStartPos);

    // gate_1 is crossed once, gate_2 twice.
    for (const char* n : {"node_A", "node_D", "node_P", "node_Q", "node_D"}) moveTo(n);
    // While the dot moves the button does nothing at all.
    dot().MoveToPosition(&node("node_E"));
    level().PressOnBut(&button);
    world.advance(0.05);
    EXPECT_NEAR(button.transform().position().y, 0.2871, 1e-3);
    world.advance(1.3);
    EXPECT_EQ(level().isHorizontalCur, (std::vector<bool>{true, true}));
    float gate1 = obj("b11/Maze/gate_1").transform().eulerAngles().y;
    float gate2 = obj("b11/Maze/gate_2").transform().eulerAngles().y;
    level().PressOnBut(&button);
    world.advance(0.6);
    EXPECT_EQ(level().isHorizontalCur, level().isHorizontal);
    EXPECT_FALSE(level().CanBeReset);
    EXPECT_EQ(dotAt(), level().mainDotStartPos);
    EXPECT_NEAR(std::fmod(obj("b11/Maze/gate_1").transform().eulerAngles().y - gate1 + 360, 180), 90, 0.5);
    EXPECT_NEAR(obj("b11/Maze/gate_2").transform().eulerAngles().y, gate2, 0.5);
    // From the start again the first gate lets the dot through once more.
    dot().MoveToPosition(&node("node_A"));
    EXPECT_TRUE(dot().Moving);
}

TEST_F(Box13, TheFinalNodeOpensPageTwo) {
    for (const char* n : {"node_A", "node_D", "node_P", "node_Q", "node_D"}) moveTo(n);
    dot().MoveToPosition(&node("node_E"));
    world.advance(1.3);
    dot().MoveToPosition(&node("Final_Node"));
    world.advance(0.9);
    EXPECT_TRUE(obj("b11/Maze/MainDot").activeSelf());
    world.advance(0.2);
    EXPECT_FALSE(obj("b11/Maze/MainDot").activeSelf());
    EXPECT_FLOAT_EQ(level().PageOpened, 0);
    world.advance(1);
    EXPECT_FLOAT_EQ(level().PageOpened, 2);
    EXPECT_EQ(hint(), 105);
    EXPECT_TRUE(obj("b11/PadSide/HoloBut").activeSelf());
    world.advance(3);
    EXPECT_NEAR(obj("b11/PadSide/PageTwo").transform().eulerAngles().z, 180, 0.5);
}

TEST_F(Box13, ColourMixes) {
    openPageTwo();
    const struct {
        const char* presses;
        const char* indicators[3];
        bool holo;
    } steps[] = {
        {"R", {"Red", "b11_off", "b11_off"}, false},
        {"G", {"b11_red_green", "b11_red_green", "b11_off"}, true},
        {"R", {"b11_red_green", "Green", "b11_off"}, false},
        {"RB", {"b11_white", "b11_white", "b11_white"}, false},
        {"GB", {"Red", "b11_white", "b11_white"}, false},
        {"R", {"Red", "b11_white", "b11_white"}, false},  // all off: nothing applies
        {"B", {"Red", "b11_white", "Blue"}, false},
    };
    for (auto s : steps) {
        SCOPED_TRACE(s.presses);
        press(s.presses);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(indicator(i), s.indicators[i]) << i;
        EXPECT_EQ(holoLive(), s.holo);
    }
}

TEST_F(Box13, AddingBlueToRedAndGreenGoesLiveOnlyAtStepThree) {
    openPageTwo();
    for (float state : {1.f, 2.f, 3.f}) {
        SCOPED_TRACE(state);
        level().BColors = {"Black", "Black", "Black"};
        level().MeltState = state;
        press("RGB");
        for (int i = 0; i < 3; ++i) EXPECT_EQ(indicator(i), "b11_white");
        EXPECT_EQ(holoLive(), state == 3);
    }
}

TEST_F(Box13, TwoPressesWithinASecondCheckTheColoursAsTheyAreThen) {
    openPageTwo();
    level().ColorChange(&obj("b11/PadSide/Mixer/RedBut"));
    world.advance(0.5);
    level().ColorChange(&obj("b11/PadSide/Mixer/GreenBut"));
    world.advance(0.6);  // the first check sees both
    EXPECT_EQ(indicator(0), "b11_red_green");
    EXPECT_TRUE(holoLive());
}

TEST_F(Box13, MeltingNeedsTheSensFocusAndTheCube) {
    openPageTwo();
    press("RG");
    level().Melting();  // not in focus_sens
    focus("b11/PadSide/focus_sens");
    press("");
    level().Melting();  // no cube yet
    world.advance(1.2);
    EXPECT_FLOAT_EQ(level().MeltState, 1);
    EXPECT_TRUE(holoLive());
}

TEST_F(Box13, ThreeMeltingSteps) {
    openPageTwo();
    placeCube();
    focus("b11/PadSide/focus_sens");
    press("RG");
    level().Melting();
    EXPECT_EQ(camera().CurrentFocus, "focus_melt_cut");
    EXPECT_FALSE(holoLive());
    world.advance(1.05);
    EXPECT_FLOAT_EQ(level().MeltState, 2);
    EXPECT_TRUE(obj("b11/Melter/Melt_Liquid").activeSelf());
    EXPECT_EQ(obj("b11/PadSide/HoloBut").get<SpriteRenderer>()->colour, level().Cblue);
    world.advance(2.5);
    EXPECT_FALSE(obj("b11/Melter/Melt_Cube").activeSelf());

    // Blue alone already shows, yet the holo button stays dead until a colour is pressed again.
    focus("b11/PadSide/focus_sens");
    level().BColors = {"Black", "Black", "Blue"};
    world.advance(1.1);
    EXPECT_FALSE(holoLive());
    press("BB");
    EXPECT_TRUE(holoLive());
    level().Melting();
    world.advance(2.05);
    EXPECT_FLOAT_EQ(level().MeltState, 3);
    EXPECT_NEAR(obj("b11/Melter/Channels/channel_4").transform().position().y, 0.1086218, 1e-4);
    world.advance(3);  // 5.05 s: the liquid has run, the key is there
    EXPECT_FALSE(obj("b11/Melter/Melt_Liquid").activeSelf());
    EXPECT_TRUE(obj("b11/Melter/Gate_Key_Item").activeSelf());
    EXPECT_TRUE(obj("b11/Melter/MeltStream").activeSelf());
    world.advance(2);
    EXPECT_FALSE(obj("b11/Melter/MeltStream").activeSelf());
    EXPECT_FALSE(obj("b11/Melter/Filler").activeSelf());

    focus("b11/PadSide/focus_sens");
    press("RG");
    EXPECT_TRUE(holoLive());
    level().Melting();
    EXPECT_EQ(camera().CurrentFocus, "focus_slot_cut");
    world.advance(1.05);
    EXPECT_EQ(hint(), 106);
    EXPECT_TRUE(obj("b11/Melter/focus_slot").activeSelf());
    world.advance(1.3);
    EXPECT_NEAR(obj("b11/Melter/Gate_Key_Item").transform().position().y, 0.106, 1e-4);
    EXPECT_NEAR(obj("b11/Melter/Channels/channel_0").transform().position().y, -0.04693782, 1e-4);
}

TEST_F(Box13, TheEndingWithoutALoaderStaysWhite) {
    focus("b11/Top/focus_key");
    drop("Gate_Key_Item", "b11/Top/KeySlot");
    EXPECT_TRUE(level().TechKeyPlaced);
    EXPECT_TRUE(obj("b11/Top/KeySlot/TechKey").activeSelf());
    world.advance(1.6);
    EXPECT_EQ(camera().CurrentFocus, "focus_final_cut");
    world.advance(1.2);  // 2.8 s: the opening sound restarted
    EXPECT_TRUE(obj("b11").get<AudioSource>()->isPlaying());
    world.advance(1.0);  // 3.8 s: page two back, the sound stopped
    EXPECT_FALSE(obj("b11").get<AudioSource>()->isPlaying());
    world.advance(0.3);
    EXPECT_TRUE(obj("b11/LightPortal").activeSelf());
    world.advance(20);
    EXPECT_TRUE(camera().gameOver);
    EXPECT_EQ(camera().CurrentFocus, "focus_final_cut");  // not given back
    EXPECT_EQ(world.store().getInt("GameOver", 0), 0);
    EXPECT_TRUE(obj("b11/Melter").activeSelf());
    EXPECT_EQ(world.store().getInt("CurrentBox", 0), 13);
}

TEST_F(Box13, TheDeveloperKeyStartsTheEndingAtItsPortal) {
    Object& loader = makeLoader();
    Object* screen = world.create("Loading", &loader);
    screen->add<UiImage>();
    key("0");
    world.advance(0.9);
    EXPECT_FALSE(obj("b11/LightPortal").activeSelf());
    world.advance(0.2);
    EXPECT_TRUE(obj("b11/LightPortal").activeSelf());
    world.advance(4.5 + 2.1);  // white
    EXPECT_TRUE(camera().gameOver);
    EXPECT_FALSE(obj("UIButs").activeSelf());
    EXPECT_GE(screen->get<UiImage>()->colour.a, 1.f);
    world.advance(2);  // the closing text in; the box's parts go
    EXPECT_FALSE(obj("b11/Melter").activeSelf());
    EXPECT_TRUE(obj("b11").activeSelf());
    world.advance(4.5);  // the text fades out, then "GameOver" is stored
    EXPECT_EQ(world.store().getInt("GameOver", 0), 0);
    world.advance(0.6);
    EXPECT_EQ(world.store().getInt("GameOver", 0), 1);
    EXPECT_EQ(world.sceneName(), "baseScene");  // the menu only loads after the fade to black
}

TEST_F(Box13, TheEndingRunsOnceHoweverOftenItIsAskedFor) {
    Object& loader = makeLoader();
    world.create("Loading", &loader)->add<UiImage>();
    focus("b11/Top/focus_key");
    drop("Gate_Key_Item", "b11/Top/KeySlot");  // the portal opens 4 s later
    world.advance(2);
    key("0");
    world.advance(0.4);
    key("0");
    world.advance(2);  // the portal is open
    key("0");
    EXPECT_FALSE(level().isInvoking("callLightPortal"));
    world.advance(12.2);  // just after the one call that goes back to the menu
    EXPECT_FALSE(loader.get<Loading>()->isInvoking("ToMenu"));
}

}  // namespace
