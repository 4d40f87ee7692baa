#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "boxes/stage12/box05/Level_5_1.h"
#include "boxes/stage34/box13/Level_11.h"
#include "engine/BoxCollider.h"

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "localization/LanguageManager.h"
#include "tests/boxshell/BoxScene.h"

namespace {

// A screen rectangle from its corners, counted from the bottom left as taps are.
struct Area {
    float left = std::numeric_limits<float>::max(), bottom = left;
    float right = std::numeric_limits<float>::lowest(), top = right;
    void add(Vec2 p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    void add(const ScreenRect& r) {
        add(r.min());
        add(r.max());
    }
    bool empty() const { return left > right; }
    // Closer than `gap` pixels counts as meeting: a part pressed against a control reads as under it.
    bool meets(const Area& o, float gap) const {
        return !empty() && !o.empty() && left < o.right + gap && o.left < right + gap && bottom < o.top + gap &&
               o.bottom < top + gap;
    }
};

std::string describe(const Area& a) {
    return "x " + std::to_string(int(a.left)) + ".." + std::to_string(int(a.right)) + ", y " +
           std::to_string(int(a.bottom)) + ".." + std::to_string(int(a.top));
}

// A box view as the player has it: focused, with the inventory open for a drop.
class BoxViews : public BoxScene {
protected:
    void focus(const std::string& root, const std::string& point) {
        obj(root).sendMessage("FocusOnElement", &obj(root + "/" + point));
        world.advance(3);
    }
    void openInventory() {
        inventory().OpenInventory();
        world.advance(1);
    }
    Area openBar() {
        Area bar;
        for (Object* part : obj("GUI/Inventory/InvPanel").children()) bar.add(part->get<UiRect>()->screenRect());
        return bar;
    }
    Area zoomOutButton() {
        Area button;
        button.add(obj("GUI/UIButs/UnfocusBut").get<UiRect>()->screenRect());
        return button;
    }
    // Where the drawn parts of `o` and its children, and its own tap area, land on the screen.
    Area shownArea(Object& o) {
        Area area;
        addDrawn(o, area);
        if (auto* collider = o.get<Collider>()) {
            ColliderShape shape = collider->shape();
            const Camera* camera = Camera::main(world);
            for (int i = 0; i < 8; ++i) {
                Vec3 p = shape.center;
                for (int k = 0; k < 3; ++k) p = p + shape.axes[k] * (shape.halfExtents[k] * (i & (1 << k) ? 1.f : -1.f));
                Vec3 s = camera->worldToScreenPoint(p);
                area.add(Vec2{s.x, s.y});
            }
        }
        return area;
    }

    // Every text painted into the pictures of the sprites of `o` and its children stands at
    // least `pixels` tall on the screen (its capital height, 0.73 of its size).
    void expectLetteringAtLeast(Object& o, float pixels) {
        if (!o.activeInHierarchy()) return;
        if (auto* renderer = o.get<SpriteRenderer>(); renderer && renderer->sprite) {
            const Sprite& sprite = *renderer->sprite;
            const nlohmann::json paint = nlohmann::json::parse(world.assets().get<Texture>(sprite.texture)->paint);
            Vec2 size = sprite.boundsSize();
            float across = paint.at("size").at(0), high = paint.at("size").at(1);
            const Camera* camera = Camera::main(world);
            for (const auto& stroke : paint.at("strokes")) {
                if (!stroke.contains("text")) continue;
                float x = stroke.at("at").at(0), y = stroke.at("at").at(1), em = stroke.at("size");
                Vec3 middle{(x / across - 0.5f) * size.x, (0.5f - y / high) * size.y, 0};
                Vec3 half{0, 0.5f * 0.73f * em / high * size.y, 0};
                Vec3 a = camera->worldToScreenPoint(o.transform().transformPoint(middle - half));
                Vec3 b = camera->worldToScreenPoint(o.transform().transformPoint(middle + half));
                float shown = Vec2::distance({a.x, a.y}, {b.x, b.y});
                EXPECT_GE(shown, pixels) << o.path() << ": " << stroke.at("text").get<std::string>();
            }
        }
        for (Object* child : o.children()) expectLetteringAtLeast(*child, pixels);
    }

private:
    void addCorners(const Transform& t, Vec3 centre, Vec3 size, Vec3 euler, Area& area) {
        const Camera* camera = Camera::main(world);
        Quat turn = Quat::euler(euler);
        for (int i = 0; i < 8; ++i) {
            Vec3 corner{(i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y,
                        (i & 4 ? 0.5f : -0.5f) * size.z};
            Vec3 s = camera->worldToScreenPoint(t.transformPoint(centre + turn * corner));
            area.add(Vec2{s.x, s.y});
        }
    }
    void addDrawn(Object& o, Area& area) {
        if (!o.activeInHierarchy()) return;
        if (auto* filter = o.get<MeshFilter>(); filter && filter->mesh) {
            const Mesh& mesh = *filter->mesh;
            if (mesh.parts.empty()) addCorners(o.transform(), mesh.boundsCenter, mesh.boundsSize, {}, area);
            for (const MeshPart& part : mesh.parts) addCorners(o.transform(), part.center, part.size, part.euler, area);
        }
        if (auto* sprite = o.get<SpriteRenderer>(); sprite && sprite->sprite) {
            Vec2 size = sprite->sprite->boundsSize();
            addCorners(o.transform(), {}, {size.x, size.y, 0}, {}, area);
        }
        for (Object* child : o.children()) addDrawn(*child, area);
    }
};

struct ClearView {
    int box;
    const char* root;
    const char* focus;
    std::vector<const char*> targets;  // what the step taps, drops on or reads there
    std::function<void(World&)> reach = {};  // the state the view is used in
};

// In the view where a step is worked, what it needs stands on the screen, clear of the open
// inventory (items are dragged from it) and of the zoom-out button.
TEST_F(BoxViews, StepsStandClearOfTheOpenBarAndTheZoomOutButton) {
    const ClearView views[] = {
        {4, "b5", "focus_up", {"Compass", "magnet_area"}},
        // The magnet slid to the far corner beside the compass, where the needle swings onto its mark.
        {4, "b5", "focus_up", {"Compass", "Magnet"},
         [](World& w) {
             Object* magnet = w.findAny("b5/Magnet");
             magnet->setActive(true);
             magnet->transform().setPosition({-0.9f, 2, 0.6f});
         }},
        {5, "b5_1", "focus_right", {"CodePlate2", "NixieBoard/nixie_but0", "NixieBoard/nixie_but3", "NixieBoard/tube0", "NixieBoard/tube3"},
         [](World& w) { w.findAny("b5_1/CodePlate2")->setActive(true); }},
        {5, "b5_1", "focus_up", {"Body/Rose", "Sockets/razN", "Sockets/razS", "Sockets/razE", "Sockets/razW"}},
        {6, "b5_2", "focus_buts", {"Lamp", "Keypad"}},
        {9, "b8_1", "focus_top", {"Stone_Slot", "TopPyramide/FlipTop"}},
        // Where every box takes its drops.
        {1, "b2", "focus_handle", {"handle_keeper"}},
        {2, "b3", "focus_lock", {"LockHolder/Disc"}},
        {3, "b4", "focus_hex", {"Bolt"}},
        {6, "b5_2", "focus_switch", {"shp_Slot"}},
        {6, "b5_2", "focus_mag", {"Magnetiz/Mag_Slot"}, [](World& w) { w.findAny("b5_2/Magnetiz/Mag_Slot")->setActive(true); }},
        {8, "b8", "focus_scarab", {"Scarab/ra_slot"}},
        {9, "b8_1", "focus_earth", {"GroundDoorway"}},
        {9, "b8_1", "focus_fire", {"Oil"}},
        {9, "b8_1", "focus_water", {"WaterDoorway"}},
        {11, "b9", "focus_h2", {"hint2_col"}},
        {12, "b10", "focus_bat_slot", {"bat_slot"}},
        {13, "b11", "PadSide/focus_sens", {"PadSide/pad_slot", "PadSide/MainPad", "PadSide/Mixer", "PadSide/HoloBut"},
         [](World& w) {
             w.findAny("b11/PadSide/MainPad")->setActive(true);
             w.findAny("b11/PadSide/HoloBut")->setActive(true);
         }},
        {13, "b11", "Melter/focus_round_slot", {"Melter/MainMelt"}},
        {13, "b11", "Top/focus_key", {"Top/KeySlot"}},
    };
    const float clearance = 12;
    for (const ClearView& view : views) {
        SCOPED_TRACE(std::string("box ") + std::to_string(view.box) + " " + view.focus);
        open(view.box);
        world.step();
        if (view.reach) view.reach(world);
        focus(view.root, view.focus);
        openInventory();
        Area bar = openBar(), zoom = zoomOutButton();
        for (const char* target : view.targets) {
            Area shown = shownArea(obj(std::string(view.root) + "/" + target));
            ASSERT_FALSE(shown.empty()) << target;
            EXPECT_TRUE(shown.left >= 0 && shown.right <= W && shown.bottom >= 0 && shown.top <= H)
                << target << " leaves the screen: " << describe(shown);
            EXPECT_FALSE(shown.meets(bar, clearance)) << target << " " << describe(shown) << " under the bar " << describe(bar);
            EXPECT_FALSE(shown.meets(zoom, clearance)) << target << " " << describe(shown) << " under the zoom-out button "
                                            << describe(zoom);
        }
    }
}

// Box 5's second code, shown once the beams are lit, is read from the tube board with nothing
// of the lit ring drawn across it: no beam and no electrode standing in its socket.
TEST_F(BoxViews, BoxFivesSecondCodeIsClearOfTheBeamsAndElectrodes) {
    open(5);
    world.step();
    Level_5_1& level = *obj("b5_1").get<Level_5_1>();
    for (auto [item, socket] : {std::pair{"e_red_Item", "razSW"}, {"e_green_Item", "razE"}, {"e_blue_Item", "razN"}}) {
        inventory().PutItemToInventory(item, false);
        level.DraggedToSlot = obj(std::string("b5_1/Sockets/") + socket).get<BoxCollider>();
        level.CheckItemAndSlot(item);
    }
    world.advance(2);
    ASSERT_TRUE(obj("b5_1/CodePlate2").activeSelf());
    focus("b5_1", "focus_right");
    Area code = shownArea(obj("b5_1/CodePlate2"));
    for (const char* part : {"LightBeams/beam_green_red", "LightBeams/beam_blue_red", "LightBeams/beam_all", "e_red_Item",
                             "e_green_Item", "e_blue_Item"}) {
        Area shown = shownArea(obj(std::string("b5_1/") + part));
        EXPECT_FALSE(shown.meets(code, 0)) << part << " " << describe(shown) << " across the code " << describe(code);
    }
}

// Unfocused, each box fills a good part of the screen, as the player first sees it.
TEST_F(BoxViews, EachBoxFillsItsStartView) {
    const char* roots[] = {"b1", "b2", "b3", "b4", "b5", "b5_1", "b5_2", "b7", "b8", "b8_1", "b6", "b9", "b10", "b11"};
    for (int box = 0; box < 14; ++box) {
        SCOPED_TRACE(roots[box]);
        open(box);
        world.advance(1);
        Area shown = shownArea(obj(roots[box]));
        EXPECT_GE(shown.right - shown.left, 220) << describe(shown);
        EXPECT_GE(shown.top - shown.bottom, 200) << describe(shown);
    }
}

// The last box's clues, the planets' names and the code on their plates, read in its start
// view, and the digits of its code pad in the pad's focus, in every language: each letter's
// height, as painted in its picture, projected to the screen.
TEST_F(BoxViews, TheLastBoxsLetteringReadsLargeEnough) {
    const float smallest = 18;  // pixels
    for (Varnel::Language language : {Varnel::Language::English, Varnel::Language::Russian, Varnel::Language::Chinese}) {
        SCOPED_TRACE(int(language));
        open(13);
        Varnel::LanguageManager::setCurrentLang(world, language);
        obj("b11").get<Level_11>()->start();
        world.advance(1);
        for (int k = 0; k < 3; ++k) expectLetteringAtLeast(obj("b11/Planets/planet_" + std::to_string(k)), smallest);
        obj("b11/PadSide/MainPad").setActive(true);
        focus("b11", "PadSide/focus_sens");
        expectLetteringAtLeast(obj("b11/PadSide/MainPad"), smallest);
    }
}

}  // namespace
