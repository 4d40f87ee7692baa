/*
 * Fades the title image in at start and offers the fade by name in both directions, with a counter
 * deciding which running fade may go on.
 */
#include "shell/TitleShow.h"

#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/UiImage.h"
#include "engine/World.h"

namespace {
constexpr float topAlpha = 0.85f;
}

void TitleShow::start() {
    startRoutine("FadeImage", false);
    if (auto* image = object().get<UiImage>()) image->setEnabled(true);
}

Routine TitleShow::FadeImage(bool fadeAway) {
    // If a second fade raises the counter from 1 to 2, the first wakes, finds 2 and quits before
    // it writes again.
    int generation = ++fadeGeneration;
    UiImage* image = object().get<UiImage>();
    if (!image) co_return;
    float a = fadeAway ? topAlpha : 0.f;
    while (fadeAway ? a >= 0 : a <= topAlpha) {
        image->colour = {1, 1, 1, a};
        co_await nextFrame();
        if (generation != fadeGeneration) co_return;
        a += fadeAway ? -world().deltaTime() : world().deltaTime();
    }
    if (fadeAway) image->setEnabled(false);
}

void TitleShow::ClearPrefs() { world().store().deleteAll(); }
