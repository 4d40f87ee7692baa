#pragma once
#include "engine/Component.h"

// The menu's title picture: fades in to 0.85 and out from 0.85.
class TitleShow : public Component {
public:
    void start() override;

    // Starting a fade ends the one that runs, so two fades never write the image at once.
    Routine FadeImage(bool fadeAway);
    void ClearPrefs();

    static void bind(Binder<TitleShow>& b) {
        b.routine("FadeImage", &TitleShow::FadeImage);
        b.method("ClearPrefs", &TitleShow::ClearPrefs);
    }

private:
    int fadeGeneration = 0;
};
