#pragma once
#include "engine/Component.h"

// Keeps the loader for the whole run. The menu scene brings another loader each time it is
// loaded again; the newcomer removes itself, so the first one stays alone.
class DontDestroy : public Component {
public:
    void awake() override;

    static void bind(Binder<DontDestroy>&) {}
};
