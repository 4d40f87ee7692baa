/*
 * Runs a three-stage symbol puzzle in which one stage is active at a time. SymbolComb stores what
 * the bar zones report, and each frame checkCombination compares it with the active stage's target
 * and starts a timer on a match. If the match stands when TimerCheckComb wakes, confirmStage
 * activates the next stage, moves the camera and schedules the sector's lift. The first active
 * flag has to come from outside, since start only pads the list with false.
 */
#include "boxes/stage34/box07/Level_egy_b1.h"

#include <array>

#include "boxes/shared/BoxPattern.h"
#include "camera/ZellOrbitCam.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/MeshCollider.h"
#include "engine/Object.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace {

const std::array<FocusEntry, 8> focusTable = {{
    {"focus_comb", false, 1.5f, 0, 0, 0},
    {"focus_hint1", false, 1.5f, -175, 5, 0},
    {"focus_hint2", false, 1.5f, 80, 5, 0},
    {"focus_hint3", false, 1.5f, 5, 5, 0},
    {"focus_upper", false, 2, 10, 25, 0},
    {"C1", true, 5, 5, 25, 2.5f},
    {"C2", true, 5, 5, 25, 2.5f},
    {"C3", true, 5, 5, 25, 2.5f},
}};

// Delay between seeing a match and confirming it, so that symbols merely passing by do not solve a
// stage.
const float holdSeconds = 2.5f;

// Parts modelled without a box collider carry a mesh collider instead.
void setCollider(Object* object, bool on) {
    if (!object) return;
    // On an object with both kinds only the box collider is switched.
    if (auto* box = object->get<BoxCollider>()) box->setEnabled(on);
    else if (auto* mesh = object->get<MeshCollider>()) mesh->setEnabled(on);
}

}  // namespace

void Level_egy_b1::start() {
    // Missing stage flags count as off.
    currentPuzzleComb.resize(stages, false);
    showHint(HintController.get(), 68);
}

// The focus is refreshed before the colliders are gated, so they follow this frame's camera.
void Level_egy_b1::update() {
    checkCombination();
    if (ZellOrbitCam* camera = mainOrbitCam(world())) CurrentFocus = camera->CurrentFocus;
    gateColliders();
}

// The lowest active stage wins: flags on, on, off become on, off, off, as the loop clears the
// others before it reaches them.
void Level_egy_b1::checkCombination() {
    const std::vector<std::string>* targets[stages] = {&PuzzleComb1, &PuzzleComb2, &PuzzleComb3};
    for (int k = 0; k < stages; ++k) {
        if (!currentPuzzleComb[k]) continue;
        for (int other = 0; other < stages; ++other)
            if (other != k) currentPuzzleComb[other] = false;
        // Lists are equal only with the same length and order. checkingComb keeps a standing match
        // from starting another timer each frame.
        if (currentComb == *targets[k] && !checkingComb) {
            startRoutine(TimerCheckComb(k, holdSeconds));
            checkingComb = true;
        }
        // This is how TimerCheckComb learns, on waking, that the symbols have moved away.
        if (currentComb != *targets[k]) checkingComb = false;
    }
}

// The drums turn only under focus_comb and are locked again once nothing is focused. RAItem works
// the same way with focus_upper after the last stage.
void Level_egy_b1::gateColliders() {
    const std::string& f = CurrentFocus;
    if (f.empty()) {
        for (const ObjectRef* drum : {&bar1, &bar2, &bar3}) DisableBoxCollider(drum->get());
        EnableBoxCollider(FocusComb.get());
        // A clue point, once on, stays on until it is focused.
        if (currentPuzzleComb[0]) EnableBoxCollider(FocusHint1.get());
        if (currentPuzzleComb[1]) EnableBoxCollider(FocusHint2.get());
        if (currentPuzzleComb[2]) EnableBoxCollider(FocusHint3.get());
        if (upperCaseOpened) {
            EnableBoxCollider(FocusUpper.get());
            DisableBoxCollider(RAItem.get());
        }
    }
    if (f == "focus_comb")
        for (const ObjectRef* drum : {&bar1, &bar2, &bar3}) EnableBoxCollider(drum->get());
    if (f == "focus_upper") EnableBoxCollider(RAItem.get());
}

void Level_egy_b1::FocusOnElement(Object* focus) {
    if (focus) focusByTable(world(), *focus, CurrentFocus, focusTable);
}

void Level_egy_b1::SymbolComb(std::string symbol, int bar) {
    // A bar index the list does not hold is dropped.
    if (bar < 0 || bar >= int(currentComb.size())) return;
    // In a list of three, bar 1 replaces the middle symbol and bar 3 has already been dropped
    // above.
    currentComb[bar] = std::move(symbol);
}

// The stage number is fixed when the timer starts; stage 0 logs "comb0_OK" and schedules LiftC1.
Routine Level_egy_b1::TimerCheckComb(int puz, float delayTime) {
    co_await waitSeconds(delayTime);
    // The match broke meanwhile and was not made again.
    if (!checkingComb) co_return;
    world().log().write("comb" + std::to_string(puz) + "_OK");
    if (puz == 0) confirmStage(0, FocusC1.get(), "LiftC1");
    if (puz == 1) confirmStage(1, FocusC2.get(), "LiftC2");
    if (puz == 2) {
        confirmStage(2, FocusC3.get(), "LiftC3");
        upperCaseOpened = true;
    }
}

// The solved stage's flag off and the next one's on (none after the last), then the cut and the lift.
void Level_egy_b1::confirmStage(int puz, Object* cut, const char* lift) {
    // After stage 0 the flags read off, on, off. After stage 2 all are off, and checkCombination
    // has nothing left to compare.
    currentPuzzleComb[puz] = false;
    if (puz + 1 < stages) currentPuzzleComb[puz + 1] = true;
    // Lets the next stage start a timer of its own.
    checkingComb = false;
    FocusOnElement(cut);
    // The one-second wait gives the camera cut a head start on the moving sector.
    invoke(lift, 1);
}

// Sound and hint begin together with the 0.8-second move, and they come even if the sector is not
// set. The height y is a target position, not a distance.
void Level_egy_b1::lift(const ObjectRef& sector, float y, int hint) {
    if (sector)
        world().tweens().moveTo(*sector, {{"Y", y}, {"time", 0.8f}, {"easeType", "linear"},
                                          {"oncompletetarget", &object()}, {"loopType", "none"}, {"delay", 0}});
    if (auto* sound = object().get<AudioSource>()) sound->play();
    showHint(HintController.get(), hint);
}

void Level_egy_b1::LiftC1() { lift(sector1, 1.8f, 69); }

void Level_egy_b1::LiftC2() { lift(sector2, 2.0f, 70); }

void Level_egy_b1::LiftC3() { lift(sector3, 2.5f, 70); }

// Obj is a method name for invoke, for example "LiftC1", and not the name of a scene object.
void Level_egy_b1::SectorLift(std::string Obj) { invoke(Obj, 1); }

void Level_egy_b1::Focus() {
    if (ZellOrbitCam* camera = mainOrbitCam(world())) camera->focusOnSide(FocusComb.get(), 1.5f, 5, 7.75f);
}

void Level_egy_b1::unFocus() { leaveFocus(world()); }

// Offered like the other boxes' steps; this box opens by its sectors.
void Level_egy_b1::PressOnBut() {}
void Level_egy_b1::BoxPreOpen() {}
void Level_egy_b1::BoxOpen() {}

void Level_egy_b1::EnableBoxCollider(Object* Obje) { setCollider(Obje, true); }

void Level_egy_b1::DisableBoxCollider(Object* Obje) { setCollider(Obje, false); }

// confirmStage receives the names LiftC1 to LiftC3 as text, so they must stay equal to the ones
// registered here.
void Level_egy_b1::bind(Binder<Level_egy_b1>& b) {
    b.field("FocusComb", &Level_egy_b1::FocusComb);
    b.field("FocusHint1", &Level_egy_b1::FocusHint1);
    b.field("FocusHint2", &Level_egy_b1::FocusHint2);
    b.field("FocusHint3", &Level_egy_b1::FocusHint3);
    b.field("FocusUpper", &Level_egy_b1::FocusUpper);
    b.field("FocusC1", &Level_egy_b1::FocusC1);
    b.field("FocusC2", &Level_egy_b1::FocusC2);
    b.field("FocusC3", &Level_egy_b1::FocusC3);
    b.field("sector1", &Level_egy_b1::sector1);
    b.field("sector2", &Level_egy_b1::sector2);
    b.field("sector3", &Level_egy_b1::sector3);
    b.field("bar1", &Level_egy_b1::bar1);
    b.field("bar2", &Level_egy_b1::bar2);
    b.field("bar3", &Level_egy_b1::bar3);
    b.field("RAItem", &Level_egy_b1::RAItem);
    b.field("HintController", &Level_egy_b1::HintController);
    b.field("PuzzleComb1", &Level_egy_b1::PuzzleComb1);
    b.field("PuzzleComb2", &Level_egy_b1::PuzzleComb2);
    b.field("PuzzleComb3", &Level_egy_b1::PuzzleComb3);
    b.field("currentComb", &Level_egy_b1::currentComb);
    b.field("currentPuzzleComb", &Level_egy_b1::currentPuzzleComb);
    b.field("checkingComb", &Level_egy_b1::checkingComb);
    b.field("upperCaseOpened", &Level_egy_b1::upperCaseOpened);
    b.field("CurrentFocus", &Level_egy_b1::CurrentFocus);
    b.method("FocusOnElement", &Level_egy_b1::FocusOnElement);
    b.method("LiftC1", &Level_egy_b1::LiftC1);
    b.method("LiftC2", &Level_egy_b1::LiftC2);
    b.method("LiftC3", &Level_egy_b1::LiftC3);
    b.method("SectorLift", &Level_egy_b1::SectorLift);
    b.method("Focus", &Level_egy_b1::Focus);
    b.method("unFocus", &Level_egy_b1::unFocus);
    b.method("PressOnBut", &Level_egy_b1::PressOnBut);
    b.method("BoxPreOpen", &Level_egy_b1::BoxPreOpen);
    b.method("BoxOpen", &Level_egy_b1::BoxOpen);
    b.method("EnableBoxCollider", &Level_egy_b1::EnableBoxCollider);
    b.method("DisableBoxCollider", &Level_egy_b1::DisableBoxCollider);
}
