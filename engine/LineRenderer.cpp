/*
 * Binds the line's fields by name and edits its points. setPositionCount sizes the list and
 * setPosition only overwrites existing entries, so the count has to be set first.
 */
#include "engine/LineRenderer.h"

#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/World.h"

void LineRenderer::bind(Binder<LineRenderer>& b) {
    b.field("material", &LineRenderer::material);
    b.field("positions", &LineRenderer::positions);
    b.field("startColour", &LineRenderer::startColour);
    b.field("endColour", &LineRenderer::endColour);
    b.field("startWidth", &LineRenderer::startWidth);
    b.field("endWidth", &LineRenderer::endWidth);
}

// Growing keeps the points already set; shrinking drops them from the end.
void LineRenderer::setPositionCount(int count) { positions.resize(count > 0 ? count : 0); }

void LineRenderer::setPosition(int index, Vec3 p) {
    if (index < 0 || index >= positionCount()) {
        world().log().write("line position " + std::to_string(index) + " outside " + object().name() + "'s " +
                            std::to_string(positionCount()) + " points");
        return;
    }
    positions[index] = p;
}
