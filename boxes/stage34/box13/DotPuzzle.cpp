/*
 * Moves the puzzle dot in straight lines between nodes and turns the gates it passes.
 * MoveToPosition tests the line with a raycast and, if no wall is hit, hands over to MoveDot,
 * whose tween ends in Creation, which allows the next move. Gate turns are reported to Level_11 by
 * name so that its reset can undo them.
 */
#include "boxes/stage34/box13/DotPuzzle.h"

#include "boxes/stage34/box13/Level_11.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Tweens.h"
#include "engine/World.h"

void DotPuzzle::MoveToPosition(Object* node) {
    if (!canBeCreated || Moving || !node) return;
    WallsPassed = 0;
    GatesPassed = 0;
    Vec3 from = transform().position();
    Vec3 to = node->transform().position();
    Vec3 way = to - from;
    for (const RaycastHit& hit : world().physics().raycastAll(Ray{from, way.normalized()}, way.length())) {
        Object& crossed = hit.collider->object();
        // The list does not grow: a crossed gate takes the first empty slot, so the list's size
        // caps how many gates one move can turn.
        if (crossed.tag() == "Gate") {
            // A full list drops the extra gate rather than writing past its end.
            for (ObjectRef& entry : FlipGates)
                if (!entry) {
                    entry = &crossed;
                    break;
                }
            ++GatesPassed;
        }
        if (crossed.tag() == "Wall") ++WallsPassed;
    }
    // One wall is enough to refuse the move. The gates gathered so far must be dropped, or they
    // would turn with the next move.
    if (WallsPassed != 0) {
        clearFlipGates();
        return;
    }
    MoveDot(node);
    // Stays true until the one-second tween calls Creation, so taps in between are ignored.
    Moving = true;
    auto* level = Box ? Box->get<Level_11>() : nullptr;
    for (const ObjectRef& gate : FlipGates) {
        if (!gate) continue;
        world().tweens().rotateBy(*gate, {{"z", 0.25f}, {"delay", 0.15f}, {"time", 0.5f}, {"easeType", "linear"}});
        if (level) level->Flip(gate->name());
    }
    clearFlipGates();
}

void DotPuzzle::MoveDot(Object* node) {
    if (!node) return;
    // DestroyDot is timed to the one-second tween, and the second page opens a second later.
    if (node->name() == "Final_Node") {
        if (auto* level = Box ? Box->get<Level_11>() : nullptr) level->invoke("OpenPageTwo", 2);
        invoke("DestroyDot", 1);
    }
    if (auto* sound = object().get<AudioSource>(); sound && !sound->isPlaying()) sound->play();
    world().tweens().moveTo(object(), {{"position", node->transform().position()}, {"islocal", false}, {"time", 1},
                                       {"oncomplete", "Creation"}, {"oncompletetarget", &object()}});
}

void DotPuzzle::Creation() {
    WallsPassed = 0;
    GatesPassed = 0;
    Moving = false;
    // A finished move is what lets Level_11::PressOnBut reset the maze.
    if (auto* level = Box ? Box->get<Level_11>() : nullptr) level->CanBeReset = true;
    clearFlipGates();
}

void DotPuzzle::DestroyDot() { object().setActive(false); }

void DotPuzzle::flipGates(Object* gate) {
    if (gate) world().tweens().rotateBy(*gate, {{"y", 0.25f}, {"delay", 0.15f}, {"time", 0.5f}, {"easeType", "linear"}});
}

void DotPuzzle::clearFlipGates() { std::fill(FlipGates.begin(), FlipGates.end(), ObjectRef()); }

void DotPuzzle::bind(Binder<DotPuzzle>& b) {
    b.field("Box", &DotPuzzle::Box);
    b.field("FlipGates", &DotPuzzle::FlipGates);
    b.field("canBeCreated", &DotPuzzle::canBeCreated);
    b.field("Moving", &DotPuzzle::Moving);
    b.field("WallsPassed", &DotPuzzle::WallsPassed);
    b.field("GatesPassed", &DotPuzzle::GatesPassed);
    b.method("MoveToPosition", &DotPuzzle::MoveToPosition);
    b.method("MoveDot", &DotPuzzle::MoveDot);
    b.method("Creation", &DotPuzzle::Creation);
    b.method("DestroyDot", &DotPuzzle::DestroyDot);
    b.method("flipGates", &DotPuzzle::flipGates);
}
