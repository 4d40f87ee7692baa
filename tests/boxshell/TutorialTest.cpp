#include <algorithm>

#include <gtest/gtest.h>

#include "boxes/stage12/box00/Level_1.h"
#include "engine/Input.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/UiImage.h"
#include "localization/LanguageManager.h"
#include "localization/MultiLangTextUI.h"
#include "shell/TutorialController.h"
#include "tests/boxshell/BoxScene.h"

namespace {

class Tutorial : public BoxScene {
protected:
    TutorialController& tips() { return *obj("Tutorials").get<TutorialController>(); }
    bool on(const char* tip) { return obj(std::string("GUI/TutBlock/") + tip).activeSelf(); }
    float alpha(const char* image) { return obj(std::string("GUI/TutBlock/") + image).get<UiImage>()->colour.a; }
};

TEST_F(Tutorial, StartsInTheCameraPhase) {
    open(0);
    EXPECT_EQ(tips().ShowTip, "Camera");
    EXPECT_TRUE(world.log().contains("Null Loader"));
}

TEST_F(Tutorial, EachTipSaysWhatItTeachesInTheThreeLanguages) {
    open(0);
    const struct {
        const char* text;
        const char* word;  // in the English text
    } tips[] = {
        {"CameraTip/CameraTip3", "turn the view"}, {"FocusTip/FocusTip3", "Double-tap"},
        {"UnlockTip/UnlockTip3", "pin"},           {"UnfocusTip/UnfocusTip3", "step back"},
        {"InvTip/InvText", "inventory"},
    };
    for (auto tip : tips) {
        SCOPED_TRACE(tip.text);
        int id = obj(std::string("GUI/TutBlock/") + tip.text).get<Varnel::MultiLangTextUI>()->labelID();
        std::string english = Varnel::LanguageManager::GetString(world, id, Varnel::Language::English);
        EXPECT_NE(english.find(tip.word), std::string::npos) << english;
        for (Varnel::Language other : {Varnel::Language::Russian, Varnel::Language::Chinese}) {
            std::string text = Varnel::LanguageManager::GetString(world, id, other);
            EXPECT_FALSE(text.empty());
            EXPECT_NE(text, english);
        }
    }
}

// The tips live in the overlay's tutorial block, which the hint and pause panels hide: a tip
// never shows over an open panel, and comes back when it closes.
TEST_F(Tutorial, ATipIsHiddenWhileAPanelIsOpen) {
    open(0);
    tips().CallTipCameraMove();
    world.advance(0.6);
    ImageFade& overlay = *obj("GUI").get<ImageFade>();
    for (auto [open, close] : {std::pair{"HINT", "CLOSE_HINTS"}, std::pair{"PAUSE", "PAUSE_MAIN"}}) {
        SCOPED_TRACE(open);
        overlay.OnButtonClick(open);
        EXPECT_TRUE(on("CameraTip"));
        EXPECT_FALSE(obj("GUI/TutBlock/CameraTip").activeInHierarchy());
        overlay.OnButtonClick(close);
        EXPECT_TRUE(obj("GUI/TutBlock/CameraTip").activeInHierarchy());
    }
}

TEST_F(Tutorial, CameraTipHandsOverToTheFocusTip) {
    open(0);
    tips().CallTipCameraMove();
    EXPECT_TRUE(on("CameraTip"));
    world.advance(0.6);
    EXPECT_EQ(alpha("CameraTip/CameraTip1"), 0.5f);
    world.advance(7.5 + 0.6);
    EXPECT_FALSE(on("CameraTip"));
    EXPECT_TRUE(on("FocusTip"));
    EXPECT_FALSE(tips().f_tip_show);
    // The first focus: phase "Hint", and the focus tip fades away and goes.
    tips().beenFocused = true;
    world.advance(0.6);
    EXPECT_EQ(tips().ShowTip, "Hint");
    EXPECT_FALSE(on("FocusTip"));
}

TEST_F(Tutorial, FocusingDuringTheCameraTipEndsItAtOnce) {
    open(0);
    tips().CallTipCameraMove();
    world.advance(1);
    tips().beenFocused = true;
    world.step();
    EXPECT_FALSE(on("CameraTip"));
    world.advance(9);
    EXPECT_FALSE(on("FocusTip"));
}

TEST_F(Tutorial, UnlockTipFiveSecondsAfterTheLockFocus) {
    open(0);
    tips().CurrentFocus = "focus_lock";
    world.advance(4.9);
    EXPECT_FALSE(on("UnlockTip"));
    world.advance(0.2);
    EXPECT_TRUE(on("UnlockTip"));
    // The latch opens while the lock is focused: the unlock tip makes way for the unfocus tip.
    // Box 0 copies its own flag to the tutorial every frame.
    obj("b1").get<Level_1>()->boxPreOpened = true;
    world.step();
    EXPECT_FALSE(on("UnlockTip"));
    EXPECT_TRUE(on("UnfocusTip"));
    tips().CurrentFocus = "";  // the camera clears it when it leaves the focus
    tips().HideUnfocusTip();
    world.advance(0.6);
    EXPECT_FALSE(on("UnfocusTip"));
}

TEST_F(Tutorial, ButtonFocusShowsTheUnfocusTip) {
    open(0);
    tips().CurrentFocus = "focus_button";
    world.step();
    EXPECT_TRUE(on("UnfocusTip"));
    EXPECT_FALSE(on("UnlockTip"));
}

// Wherever the unfocus button stands, its tip shows whole on the screen and next to it,
// clear of it: beside it, or above or below it on a screen too narrow for that.
TEST_F(Tutorial, UnfocusTipShowsNextToItsButton) {
    const struct {
        const char* where;
        Vec3 button;  // empty: where the scene puts it
        int screenWidth;
    } cases[] = {
        {"as the scene has it", {}, 1280},
        {"bottom right corner", {1240, 40, 0}, 1280},
        {"top left corner", {40, 680, 0}, 1280},
        {"middle of the left edge", {60, 360, 0}, 1280},
        {"bottom of a narrow screen", {300, 60, 0}, 600},
        {"top of a narrow screen", {300, 680, 0}, 600},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.where);
        world.setScreenSize(c.screenWidth, 720);
        open(0);
        Object& button = obj("GUI/UIButs/UnfocusBut");
        if (c.button != Vec3{}) button.transform().setPosition(c.button);
        tips().CurrentFocus = "focus_button";
        world.step();
        ASSERT_TRUE(on("UnfocusTip"));
        ScreenRect at = button.get<UiRect>()->screenRect();
        float low = 1e9f, high = -1e9f, left = 1e9f, right = -1e9f;
        for (const Object* part : obj("GUI/TutBlock/UnfocusTip").children()) {
            ScreenRect r = part->get<UiRect>()->screenRect();
            left = std::min(left, r.x), right = std::max(right, r.max().x);
            low = std::min(low, r.y), high = std::max(high, r.max().y);
        }
        EXPECT_GE(left, 0);
        EXPECT_GE(low, 0);
        EXPECT_LE(right, c.screenWidth);
        EXPECT_LE(high, 720);
        // The gap between the tip and the button, across and up.
        float dx = std::max({0.0f, left - at.max().x, at.x - right});
        float dy = std::max({0.0f, low - at.max().y, at.y - high});
        EXPECT_TRUE(dx > 0 || dy > 0) << "the tip covers its button";
        EXPECT_LE(std::max(dx, dy), 20);
        EXPECT_TRUE(dx == 0 || dy == 0) << "the tip is off a corner of its button";
    }
    world.setScreenSize(1280, 720);
}

// Box 0's tips stand at an edge of the screen, clear of the in-game buttons and of what they
// are about: the box in its start view, the latch and the red button in the focused views.
TEST_F(Tutorial, TipsStandAtAnEdgeClearOfTheBoxAndTheButtons) {
    auto extent = [&](const Object& root) {
        Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        auto cover = [&](const Object& o, auto& self) -> void {
            if (!o.activeSelf()) return;
            if (const UiRect* rect = o.get<UiRect>()) {
                ScreenRect r = rect->screenRect();
                low = {std::min(low.x, r.x), std::min(low.y, r.y)};
                high = {std::max(high.x, r.max().x), std::max(high.y, r.max().y)};
            } else if (const MeshFilter* filter = o.get<MeshFilter>(); filter && filter->mesh) {
                // The corners of each part's box, or of the bounds for a plain shape.
                std::vector<MeshPart> parts = filter->mesh->parts;
                if (parts.empty()) parts.push_back({"cube", filter->mesh->boundsCenter, filter->mesh->boundsSize, {}, 0});
                for (const MeshPart& part : parts) {
                    Vec3 half = part.size * 0.5f;
                    for (int corner = 0; corner < 8; ++corner) {
                        Vec3 c = part.center + Quat::euler(part.euler) * Vec3{corner & 1 ? half.x : -half.x,
                                                                              corner & 2 ? half.y : -half.y,
                                                                              corner & 4 ? half.z : -half.z};
                        Vec3 s = Camera::main(world)->worldToScreenPoint(o.transform().transformPoint(c));
                        low = {std::min(low.x, s.x), std::min(low.y, s.y)};
                        high = {std::max(high.x, s.x), std::max(high.y, s.y)};
                    }
                }
            }
            for (const Object* child : o.children()) self(*child, self);
        };
        cover(root, cover);
        return ScreenRect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    auto overlap = [](ScreenRect a, ScreenRect b) {
        return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
    };
    const struct {
        const char* tip;
        const char* focus;  // "": the start view
        std::vector<const char*> clearOf;
    } cases[] = {
        {"CameraTip", "", {"b1"}},
        {"FocusTip", "", {"b1"}},
        {"UnlockTip", "focus_lock", {"b1/Latch", "b1/Body/LatchPlate", "b1/Button", "b1/Body/ButtonBezel"}},
        {"UnfocusTip", "focus_lock", {"b1/Latch", "b1/Body/LatchPlate", "b1/Button", "b1/Body/ButtonBezel"}},
        {"UnfocusTip", "focus_button", {"b1/Button", "b1/Body/ButtonBezel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tip) + " " + c.focus);
        open(0);
        for (int i : {0, 1, 3, 4}) obj("UIButs").childAt(i)->setActive(true);
        if (*c.focus) obj("b1").get<Level_1>()->FocusOnElement(&obj(std::string("b1/") + c.focus));
        world.advance(5);
        Object& tip = obj(std::string("GUI/TutBlock/") + c.tip);
        tip.setActive(true);
        if (std::string(c.tip) == "UnfocusTip") {
            tips().CurrentFocus = "focus_button";  // placed as it shows
            tip.setActive(false);
            world.step();
        }
        ScreenRect plate = extent(tip);
        // Its words lie on its plate, off the plate's rim.
        ScreenRect back = obj(std::string("GUI/TutBlock/") + c.tip + "/" + c.tip + "0").get<UiRect>()->screenRect();
        ScreenRect words = obj(std::string("GUI/TutBlock/") + c.tip + "/" + c.tip + "3").get<UiRect>()->screenRect();
        EXPECT_GE(words.x - back.x, 6);
        EXPECT_GE(words.y - back.y, 6);
        EXPECT_GE(back.max().x - words.max().x, 6);
        EXPECT_GE(back.max().y - words.max().y, 6);
        EXPECT_GE(plate.x, 0);
        EXPECT_GE(plate.y, 0);
        EXPECT_LE(plate.max().x, W);
        EXPECT_LE(plate.max().y, H);
        float edge = std::min({plate.x, plate.y, W - plate.max().x, H - plate.max().y});
        EXPECT_LE(edge, 16) << "away from the screen's edges";
        for (const char* button : {"HintBut", "PauseBut", "SoundBut", "InvBut", "UnfocusBut"}) {
            Object& b = obj(std::string("GUI/UIButs/") + button);
            if (b.activeInHierarchy()) EXPECT_FALSE(overlap(plate, extent(b))) << button;
        }
        for (const char* part : c.clearOf) EXPECT_FALSE(overlap(plate, extent(obj(part)))) << part;
    }
}

TEST_F(Tutorial, InventoryTipNeverAgainAfterThePin) {
    open(1);
    tips().CallInvTip();
    EXPECT_TRUE(on("InvTip"));
    tips().HideInvTip();
    world.advance(0.6);
    EXPECT_FALSE(on("InvTip"));
    tips().invTipActive = false;
    tips().CallInvTip();
    EXPECT_FALSE(on("InvTip"));
}

TEST_F(Tutorial, UpAndDownKeysFadeTheFocusTip) {
    open(0);
    tips().CallFocusTip();
    // Before any focus, with the camera looking down on the box, the automatic rule keeps the
    // tip shown: only the key can fade it.
    world.advance(1.2);
    ASSERT_EQ(alpha("FocusTip/FocusTip1"), 0.5f);
    world.input().injectKey("down", true);
    world.advance(0.6);
    world.input().injectKey("down", false);
    world.advance(0.6);
    EXPECT_LT(alpha("FocusTip/FocusTip1"), 0.01f);
    EXPECT_TRUE(on("FocusTip"));
    world.input().injectKey("up", true);
    world.advance(0.3);
    world.input().injectKey("up", false);
    world.advance(0.6);
    EXPECT_EQ(alpha("FocusTip/FocusTip1"), 0.5f);
}

}  // namespace
