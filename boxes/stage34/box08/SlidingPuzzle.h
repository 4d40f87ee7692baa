#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

// The 3x3 sliding tiles of box 8; solved, they open the first door pair.
class SlidingPuzzle : public Component {
public:
    ObjectRef box;  // the root with Level_eb2
    std::vector<ObjectRef> tiles;         // 0-7 the tiles, 8 the empty cell's marker
    std::vector<std::string> currentSet;  // the cell label of each entry of `tiles`
    std::vector<std::string> rightComb = {"UL", "UM", "UR", "ML", "MM", "MR", "BL", "BM", "BR"};
    ObjectRef CurrentTile;
    Vec3 lastPosition;
    float newPosX = 0;
    float newPosZ = 0;
    float diffX = 0;
    float diffZ = 0;
    bool isMoving = false;
    bool questCompleted = false;

    void start() override;
    void update() override;
    void justMove(Object* obje);

    static void bind(Binder<SlidingPuzzle>& b);

private:
    Object* emptyMarker() const;
    void select(Object& tile);
};
