/*
 * Handles the camera and battery side of the box, while the lamp and keypad scripts run the
 * puzzles. update copies the camera's focus name, and FocusOnElement passes that copy to
 * focusByTable together with the requested point. When the battery is no longer active, update
 * tells the lamp script to power off, and that call goes on to the keypad.
 */
#include "boxes/stage34/box10/Level_5.h"

#include <array>

#include "boxes/shared/BoxPattern.h"
#include "boxes/stage34/box10/GlowLampsPuz.h"
#include "camera/ZellOrbitCam.h"
#include "engine/Object.h"
#include "engine/World.h"

void Level_5::start() { SendHint(76); }

void Level_5::update() {
    if (ZellOrbitCam* camera = mainOrbitCam(world())) CurrentFocus = camera->CurrentFocus;
    // This also brings back the battery point that FocusOnElement hid, as soon as the camera has
    // no focus.
    if (CurrentFocus.empty())
        for (const ObjectRef& point : Focuses) EnableBoxCollider(point.get());

    // The battery has left the box: the power goes, once.
    if (Battery && !Battery->activeInHierarchy() && !batPicked) {
        if (LampPuzzle)
            if (auto* lamps = LampPuzzle->get<GlowLampsPuz>()) lamps->PowerOff();
        // Without this flag the power-off sound would be started again in every frame after the
        // battery is gone.
        batPicked = true;
    }
}

void Level_5::FocusOnElement(Object* Focus) {
    if (!Focus) return;
    static const std::array<FocusEntry, 8> focusTable = {{
        {"focus_front", false, 2, 5, 20, 0},
        {"focus_back", false, 2, 180, 20, 0},
        {"focus_left", false, 2, 90, 20, 0},
        {"focus_right", false, 2, 270, 20, 0},
        {"focus_batteryL", false, 2, 100, 18, 0},
        {"focus_batteryR", false, 2, 280, 18, 0},
        {"focus_up", false, 1, 0, 80, 0},
        {"focus_up_cut", true, 5, 45, 40, 2.5f},
    }};
    focusByTable(world(), *Focus, CurrentFocus, focusTable);
    // Each battery side hides the other side's point, which would stand in front of the battery.
    if (Focus->name() == "focus_batteryL") DisableBoxCollider(focusPoint(7));
    if (Focus->name() == "focus_batteryR") DisableBoxCollider(focusPoint(6));
}

// The index is a place in the scene's list, so reordering Focuses changes which point gets hidden.
// A list too short gives null.
Object* Level_5::focusPoint(int index) const {
    return index < int(Focuses.size()) ? Focuses[index].get() : nullptr;
}

void Level_5::SendHint(int clue) { showHint(HintController.get(), clue); }

void Level_5::EnableBoxCollider(Object* Obje) { setBoxCollider(Obje, true); }

void Level_5::DisableBoxCollider(Object* Obje) { setBoxCollider(Obje, false); }

void Level_5::bind(Binder<Level_5>& b) {
    b.field("Focuses", &Level_5::Focuses);
    b.field("LampPuzzle", &Level_5::LampPuzzle);
    b.field("Battery", &Level_5::Battery);
    b.field("HintController", &Level_5::HintController);
    b.field("CurrentFocus", &Level_5::CurrentFocus);
    b.field("batPicked", &Level_5::batPicked);
    b.method("FocusOnElement", &Level_5::FocusOnElement);
    b.method("SendHint", &Level_5::SendHint);
    b.method("EnableBoxCollider", &Level_5::EnableBoxCollider);
    b.method("DisableBoxCollider", &Level_5::DisableBoxCollider);
}
