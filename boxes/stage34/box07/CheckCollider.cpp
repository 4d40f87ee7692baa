/*
 * Turns symbols entering and leaving a trigger zone into reports to Level_egy_b1, each carrying
 * this zone's bar number.
 */
#include "boxes/stage34/box07/CheckCollider.h"

#include "boxes/stage34/box07/Level_egy_b1.h"
#include "engine/Collider.h"
#include "engine/Object.h"

namespace {
bool isSymbol(const Collider& collider) { return collider.object().tag() == "symbols"; }
}  // namespace

void CheckCollider::onTriggerEnter(Collider& other) {
    if (isSymbol(other)) report(other.object().name());
}

// Whatever left, the bar reads empty until a symbol enters again.
void CheckCollider::onTriggerExit(Collider& other) {
    // The text "null" is stored like a symbol name, so it fails to match any combination that does
    // not contain that text.
    if (isSymbol(other)) report("null");
}

// Without the level object or its component the report is dropped.
void CheckCollider::report(const std::string& symbol) {
    if (!LevelScr) return;
    if (auto* level = LevelScr->get<Level_egy_b1>()) level->SymbolComb(symbol, bar);
}

void CheckCollider::bind(Binder<CheckCollider>& b) {
    b.field("LevelScr", &CheckCollider::LevelScr);
    b.field("bar", &CheckCollider::bar);
}
