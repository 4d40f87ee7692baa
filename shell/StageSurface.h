#pragma once
#include <vector>

#include "engine/Component.h"

// What a stage's boxes stand on (a workbench, a table, a slab): shown while one of its boxes
// is out, with its top under that box's lowest drawn point. Dressing only, so it has no
// collider: no tap or ray meets it.
class StageSurface : public Component {
public:
    std::vector<ObjectRef> Boxes;

    void update() override;

    static void bind(Binder<StageSurface>& b);

private:
    ObjectRef under_;  // the box it was last placed under
};
