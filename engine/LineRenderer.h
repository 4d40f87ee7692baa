#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class Material;

// A line through world points, its colour and width blended from start to end.
class LineRenderer : public Component {
public:
    Material* material = nullptr;
    std::vector<Vec3> positions;
    Color startColour = Color::white();
    Color endColour = Color::white();
    float startWidth = 1;
    float endWidth = 1;

    int positionCount() const { return int(positions.size()); }
    void setPositionCount(int count);  // new points at the origin; below zero counts as zero
    void setPosition(int index, Vec3 p);  // an index outside the line is logged and ignored

    static void bind(Binder<LineRenderer>& b);
};
