#include "levelzero/Clamper.h"

namespace {
float fold(float v) { return v > 180 ? v - 180 : v; }
}  // namespace

// Each bound is compared on folded half-turns; which way "inside" runs flips when exactly
// one of the pair lies past 180.
float Clamper::ClampAngle(float angle, float minimum, float maximum) const {
    angle = mathf::repeat(angle, 360);
    minimum = mathf::repeat(minimum, 360);
    maximum = mathf::repeat(maximum, 360);
    bool split = (angle > 180) != (minimum > 180);
    if (split ? !(fold(angle) < fold(minimum)) : !(fold(angle) > fold(minimum))) angle = minimum;
    split = (angle > 180) != (maximum > 180);
    if (split ? !(fold(angle) > fold(maximum)) : !(fold(angle) < fold(maximum))) angle = maximum;
    return angle;
}
