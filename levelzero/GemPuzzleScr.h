#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

// A code panel of gem buttons (tag "gembuts") pressed in a fixed order; the right order turns
// the cog holder.
class GemPuzzleScr : public Component {
public:
    ObjectRef Buttons;  // carries the press sound
    ObjectRef cogHolder;
    int ButState = 0;   // presses count only while 0
    std::vector<std::string> code;
    std::vector<std::string> inputCode;
    int bcnt = 0;

    void update() override;

    void AnimBut(Object* button, const std::string& name);
    void AnimButRelease(Object* button);
    void switchLocks();

    static void bind(Binder<GemPuzzleScr>& b) {
        b.field("Buttons", &GemPuzzleScr::Buttons);
        b.field("cogHolder", &GemPuzzleScr::cogHolder);
        b.field("ButState", &GemPuzzleScr::ButState);
        b.field("code", &GemPuzzleScr::code);
        b.field("inputCode", &GemPuzzleScr::inputCode);
        b.field("bcnt", &GemPuzzleScr::bcnt);
        b.method("AnimButRelease", &GemPuzzleScr::AnimButRelease);
        b.method("switchLocks", &GemPuzzleScr::switchLocks);
    }
};
