#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

// Box 10 ("b6"): a memory game of glow lamps powers a keypad; the right code raises the
// battery, and taking it completes the box and leaves the lamps dark.
class Level_5 : public Component {
public:
    std::vector<ObjectRef> Focuses;  // switched on while unfocused; 6 and 7 are the battery sides
    ObjectRef LampPuzzle;
    ObjectRef Battery;
    ObjectRef HintController;
    std::string CurrentFocus;
    bool batPicked = false;

    void start() override;
    void update() override;

    void FocusOnElement(Object* Focus);
    void SendHint(int clue);
    void EnableBoxCollider(Object* Obje);
    void DisableBoxCollider(Object* Obje);

    static void bind(Binder<Level_5>& b);

private:
    Object* focusPoint(int index) const;
};
