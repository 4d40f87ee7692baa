#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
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
class FocusViews : public BoxScene {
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
TEST_F(FocusViews, StepsStandClearOfTheOpenBarAndTheZoomOutButton) {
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

}  // namespace
