/*
 * Teaches play scripts to check the box scene with three expects and one target, each looking its
 * objects up in the world afresh when it runs. An expect answers with an empty string when it
 * holds, and otherwise with what it found instead. Both slot forms reach the inventory by the same
 * helper.
 */
#include "shell/BoxSceneExpects.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/PlayScript.h"
#include "engine/UiRect.h"
#include "engine/World.h"
#include "shell/HintController.h"
#include "shell/ImageFade.h"
#include "shell/InventoryScript.h"

namespace {

// Follows GUI's ImageFade to the inventory object; a missing link on the way gives null.
InventoryScript* inventoryOf(World& world) {
    Object* gui = world.find("GUI");
    auto* fade = gui ? gui->get<ImageFade>() : nullptr;
    return fade && fade->Inventory ? fade->Inventory->get<InventoryScript>() : nullptr;
}

// Takes exactly one digit from 0 to 3: "2" gives 2, while "4", "12" and "" are refused and leave
// index untouched.
bool slotIndex(const std::string& text, int& index) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '3') return false;
    index = text[0] - '0';
    return true;
}

// On screen: active, and its rectangle reaches into the screen.
bool shown(World& world, Object& o) {
    if (!o.activeInHierarchy()) return false;
    UiRect* rect = o.get<UiRect>();
    // Without a rectangle, being active is enough.
    if (!rect) return true;
    ScreenRect r = rect->screenRect();
    // Width or height may be negative, so the edges are sorted first: x 100 with width -40 spans
    // 60 to 100.
    float x0 = std::min(r.x, r.x + r.width), x1 = std::max(r.x, r.x + r.width);
    float y0 = std::min(r.y, r.y + r.height), y1 = std::max(r.y, r.y + r.height);
    return x1 > 0 && y1 > 0 && x0 < world.config().screenWidth && y0 < world.config().screenHeight;
}

}  // namespace

void registerBoxSceneExpects() {
    PlayScript::addExpect("hint", 1, [](World& w, const std::vector<std::string>& a) -> std::string {
        Object* hints = w.find("HINTS");
        auto* controller = hints ? hints->get<HintController>() : nullptr;
        if (!controller) return "no HINTS";
        // Compared as text, so "07" does not match hint 7.
        if (std::to_string(controller->ShowHint) == a[0]) return "";
        return "hint " + std::to_string(controller->ShowHint);
    });
    PlayScript::addExpect("slot", 2, [](World& w, const std::vector<std::string>& a) -> std::string {
        InventoryScript* inventory = inventoryOf(w);
        if (!inventory) return "no inventory";
        int i = 0;
        if (!slotIndex(a[0], i)) return "no slot " + a[0];
        const std::string& held = inventory->Inventory[i];
        // A free slot holds an empty string, which a script writes as the word "empty".
        std::string wanted = a[1] == "empty" ? "" : a[1];
        if (held == wanted) return "";
        return held.empty() ? "slot " + a[0] + " empty" : "slot " + a[0] + " holding " + held;
    });
    PlayScript::addExpect("panel", 2, [](World& w, const std::vector<std::string>& a) -> std::string {
        Object* panel = w.findAny(a[0]);
        if (!panel) return "no panel " + a[0];
        if (a[1] != "shown" && a[1] != "hidden") return "shown or hidden, not " + a[1];
        bool on = shown(w, *panel);
        if (on == (a[1] == "shown")) return "";
        return a[0] + (on ? " shown" : " hidden");
    });
    // A slot's icon; a shut inventory keeps it off the screen.
    PlayScript::addTarget("slot", [](World& w, const std::string& rest) -> Object* {
        InventoryScript* inventory = inventoryOf(w);
        int i = 0;
        if (!inventory || !slotIndex(rest, i) || i >= int(inventory->invent.size())) return nullptr;
        Object* icon = inventory->invent[i].get();
        return icon && icon->activeInHierarchy() ? icon : nullptr;
    });
}
