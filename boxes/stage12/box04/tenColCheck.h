#pragma once
#include "engine/Component.h"

// The trigger around the compass mark: tells the box whether the needle points into it.
class tenColCheck : public Component {
public:
    ObjectRef Box;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    static void bind(Binder<tenColCheck>& b);

private:
    void needleOnMark(Collider& other, bool on);
};
