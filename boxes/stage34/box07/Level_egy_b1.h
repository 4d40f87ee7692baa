/*
 * Declares the state and callable steps of a combination puzzle in three stages, with scene
 * objects held as ObjectRef handles. SymbolComb takes a symbol together with a bar number, while
 * TimerCheckComb takes a stage number and a delay.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

// Box 7 ("b7"): three symbol drums read by three bars; each of three combinations, held for
// 2.5 s, lifts one sector, and the third opens the upper case over the RA item.
class Level_egy_b1 : public Component {
public:
    ObjectRef FocusComb;
    ObjectRef FocusHint1;
    ObjectRef FocusHint2;
    ObjectRef FocusHint3;
    ObjectRef FocusUpper;
    ObjectRef FocusC1;
    ObjectRef FocusC2;
    ObjectRef FocusC3;
    ObjectRef sector1;
    ObjectRef sector2;
    ObjectRef sector3;
    ObjectRef bar1;
    ObjectRef bar2;
    ObjectRef bar3;
    ObjectRef RAItem;
    ObjectRef HintController;
    // Three separate lists, not one nested list, so the number of combinations is fixed by these
    // members and has to agree with stages below.
    std::vector<std::string> PuzzleComb1;
    std::vector<std::string> PuzzleComb2;
    std::vector<std::string> PuzzleComb3;
    std::vector<std::string> currentComb;
    std::vector<bool> currentPuzzleComb;
    bool checkingComb = false;
    bool upperCaseOpened = false;
    std::string CurrentFocus;

    void start() override;
    void update() override;

    void FocusOnElement(Object* focus);
    void SymbolComb(std::string symbol, int bar);
    // Returns a Routine, which can wait between its steps without holding up the frame that
    // started it.
    Routine TimerCheckComb(int puz, float delayTime);
    void LiftC1();
    void LiftC2();
    void LiftC3();
    void SectorLift(std::string Obj);
    void Focus();
    void unFocus();
    void PressOnBut();
    void BoxPreOpen();
    void BoxOpen();
    void EnableBoxCollider(Object* Obje);
    void DisableBoxCollider(Object* Obje);

    static void bind(Binder<Level_egy_b1>& b);

private:
    // Matches the three PuzzleComb lists and the three sector handles; a fourth stage needs new
    // members as well as a new value here.
    static constexpr int stages = 3;

    void checkCombination();
    void gateColliders();
    void confirmStage(int puz, Object* cut, const char* lift);
    void lift(const ObjectRef& sector, float y, int hint);
};
