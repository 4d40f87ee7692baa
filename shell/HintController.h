#pragma once
#include "engine/Component.h"

class UiText;

// On "HINTS": the hint for the step now to be solved, shown after a watched video.
class HintController : public Component {
public:
    int ShowHint = 0;
    Ref<UiText> MainHint;
    Ref<UiText> HintText;
    int CachedText = 0;
    bool showDenied = false;

    void GetHint(int lvl);
    void AdDenied();
    void HideDenied();
    void HintAvailability(bool Available);

    static void bind(Binder<HintController>& b);
};
