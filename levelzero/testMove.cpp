/*
 * Logs only when the click count is exactly 2, so a third click adds nothing.
 */
#include "levelzero/testMove.h"

#include "engine/World.h"

void testMove::onPointerClick(const PointerEventData& event) {
    if (event.clickCount == 2) world().log().write("double click");
}
