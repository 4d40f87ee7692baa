#pragma once
#include <vector>

#include "engine/Component.h"

class Sprite;
class SpriteRenderer;

// The air grid of box 9: nine cells, each tap switching one; all nine on solves it.
class PuzzleCross : public Component {
public:
    ObjectRef box;
    std::vector<Ref<SpriteRenderer>> GJ;
    std::vector<int> col;
    Sprite* on = nullptr;
    Sprite* off = nullptr;
    std::vector<ObjectRef> objButs;
    bool airActive = false;
    bool airComplete = false;

    void FlipOnClick(int but);

    static void bind(Binder<PuzzleCross>& b);

private:
    bool solved() const;
};
