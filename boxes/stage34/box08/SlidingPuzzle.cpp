/*
 * Slides the pressed tile into the empty cell and opens a door pair when every entry sits in its
 * place. The select method stores the move, and justMove then carries it out a step per frame.
 * Cell labels are read from the tiles' positions at the start of each update, before any movement,
 * and the empty cell is tracked as an entry of the same list.
 */
#include "boxes/stage34/box08/SlidingPuzzle.h"

#include <cmath>

#include "boxes/stage34/box08/Level_eb2.h"
#include "boxes/shared/BoxPattern.h"
#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {

const int emptyEntry = 8;

// The label of the cell at local (x, z), empty between cells: rows U M B at z 0 -1 -2,
// columns L M R at x -1 0 1.
std::string cellLabel(float x, float z) {
    static const char rows[] = {'U', 'M', 'B'};
    static const char columns[] = {'L', 'M', 'R'};
    // Exact comparison is enough for whole-number cells, and a tile under way matches none. For
    // example, x 1 and z -2 give row 2 and column 2, "BR".
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (x == float(column - 1) && z == float(-row)) return {rows[row], columns[column]};
    return {};
}

}  // namespace

void SlidingPuzzle::start() {
    if (Object* marker = emptyMarker()) lastPosition = marker->transform().localPosition();
}

void SlidingPuzzle::update() {
    for (int i = 0; i < int(currentSet.size()) && i < int(tiles.size()); ++i) {
        if (!tiles[i]) continue;
        Vec3 p = tiles[i]->transform().localPosition();
        std::string label = cellLabel(p.x, p.z);
        // A tile between cells keeps the label of the cell it left.
        if (!label.empty()) currentSet[i] = label;
    }

    // Lets through a distance of one cell along one axis. Differences 0 and 1 pass; 1 and 1 is a
    // diagonal, 2 and 0 is too far, and 0 and 0 is the marker's own cell.
    if (CurrentTile && !questCompleted && diffX < 2 && diffZ < 2 && diffX != diffZ) justMove(CurrentTile.get());

    // No new choice during a slide, because select would overwrite the target that justMove is
    // heading for.
    if (isMoving || questCompleted) return;
    if (Object* tile = pressedObjectTagged(world(), "slidingTile")) select(*tile);
}

void SlidingPuzzle::select(Object& tile) {
    Object* marker = emptyMarker();
    if (!marker) return;
    CurrentTile = &tile;
    // The tile's starting cell, which becomes the empty one when the tile lands.
    lastPosition = tile.transform().localPosition();
    newPosX = marker->transform().localPosition().x;
    newPosZ = marker->transform().localPosition().z;
    diffX = std::fabs(lastPosition.x - newPosX);
    diffZ = std::fabs(lastPosition.z - newPosZ);
}

void SlidingPuzzle::justMove(Object* obje) {
    if (!obje) return;
    auto* sound = object().get<AudioSource>();
    // isMoving is still false on the first step, so the sound starts on the second, and the
    // repeated call on a landed tile stays silent.
    if (sound && !sound->isPlaying() && isMoving) sound->play();

    Transform& tile = obje->transform();
    Vec3 from = tile.localPosition();
    Vec3 to{newPosX, from.y, newPosZ};
    // At 2 units per second, one cell takes half a second.
    tile.setLocalPosition(Vec3::moveTowards(from, to, 2 * world().deltaTime()));
    isMoving = true;
    if (tile.localPosition() != to) return;

    isMoving = false;
    if (Object* marker = emptyMarker()) marker->transform().setLocalPosition(lastPosition);
    // The labels were read before this step, so a solving move is recognised on the next update,
    // when the method runs again on the resting tile. That is why CurrentTile is not cleared on
    // landing.
    if (currentSet == rightComb) {
        questCompleted = true;
        if (auto* level = box ? box->get<Level_eb2>() : nullptr) level->DoorsOpen(0);
    }
}

// Null when the list has fewer than nine entries; callers then skip the move or the marker update.
Object* SlidingPuzzle::emptyMarker() const {
    return int(tiles.size()) > emptyEntry ? tiles[emptyEntry].get() : nullptr;
}

void SlidingPuzzle::bind(Binder<SlidingPuzzle>& b) {
    b.field("box", &SlidingPuzzle::box);
    b.field("tiles", &SlidingPuzzle::tiles);
    b.field("currentSet", &SlidingPuzzle::currentSet);
    b.field("CurrentTile", &SlidingPuzzle::CurrentTile);
    b.field("lastPosition", &SlidingPuzzle::lastPosition);
    b.field("newPosX", &SlidingPuzzle::newPosX);
    b.field("newPosZ", &SlidingPuzzle::newPosZ);
    b.field("diffX", &SlidingPuzzle::diffX);
    b.field("diffZ", &SlidingPuzzle::diffZ);
    b.field("isMoving", &SlidingPuzzle::isMoving);
    b.field("questCompleted", &SlidingPuzzle::questCompleted);
    b.method("justMove", &SlidingPuzzle::justMove);
}
