#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

// A named path for move tweens, set in scene data: world points, passed through in order.
class TweenPath : public Component {
public:
    std::string pathName;
    std::vector<Vec3> nodes;

    static void bind(Binder<TweenPath>& b) {
        b.field("pathName", &TweenPath::pathName);
        b.field("nodes", &TweenPath::nodes);
    }
};
