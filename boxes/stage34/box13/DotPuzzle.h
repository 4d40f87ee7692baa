#pragma once
#include <vector>

#include "engine/Component.h"

// The maze dot of box 13: a tap on a node sends the dot there in a straight line unless a
// wall is in the way, turning every gate the line crosses.
class DotPuzzle : public Component {
public:
    ObjectRef Box;
    std::vector<ObjectRef> FlipGates;  // the gates crossed by the move being tested
    bool canBeCreated = true;
    bool Moving = false;
    int WallsPassed = 0;
    int GatesPassed = 0;

    void MoveToPosition(Object* node);
    void MoveDot(Object* node);
    void Creation();
    void DestroyDot();
    void flipGates(Object* gate);

    static void bind(Binder<DotPuzzle>& b);

private:
    void clearFlipGates();
};
