/*
 * Implements the scalar, vector, colour, rotation and matrix arithmetic declared in the header.
 * Rotations are kept as quaternions and pass through a double-precision 3x3 matrix when they are
 * read back as Euler angles or built into a transform. The functions hold no state: the damping
 * ones take their velocity by reference, and the caller keeps it from step to step. Degenerate
 * input, such as a zero axis or a singular matrix, mostly gives a neutral result such as zero or
 * the identity instead of dividing by nothing.
 */
#include "engine/Math.h"

#include <algorithm>
#include <cfloat>
#include <climits>

namespace {
// Floor for the smoothing time, which is a divisor in both damping functions; a time of zero would
// make omega infinite.
constexpr float minSmoothTime = 0.0001f;

// Rotation matrix of a unit quaternion, row-major r[row][col]; double so Euler read-back stays
// accurate close to gimbal lock.
struct Rot3 {
    double r[3][3];
};

// Needs a unit quaternion, so callers normalise first. Each column is the image of an axis: for 90
// degrees about y (y = w = 0.7071) r[0][2] is 1, so forward turns to +x.
Rot3 rotationOf(Quat q) {
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    return {{{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
             {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
             {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}}};
}

// Quaternion of the rotation whose columns are the images of the x, y and z axes.
Quat fromBasis(Vec3 right, Vec3 up, Vec3 forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    // The trace of a rotation is 4w² - 1, so here |w| is over one half and s = 4w is a good
    // divisor. The other branches pick the largest of x, y and z in the same way, so that s never
    // comes near zero for a true rotation.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        return Quat{(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4}.normalized();
    }
    if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        return Quat{s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s}.normalized();
    }
    if (m11 > m22) {
        const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        return Quat{(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s}.normalized();
    }
    const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
    return Quat{(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s}.normalized();
}

// Wraps into [0, 360). fmod keeps the sign, so -90 needs 360 added to become 270. A tiny negative
// such as -1e-12 then rounds to 360 as a float, which the last line turns into 0.
float wrap360(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360.0;
    const float f = static_cast<float>(a);
    return f >= 360.0f ? 0.0f : f;
}

float smoothDampFactor(float omega, float deltaTime) {
    const float x = omega * deltaTime;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

// ---- scalar helpers ----

namespace mathf {
float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float inverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 2.5 gives 0.75.
    if (a == b) return 0.0f;
    return clamp01((v - a) / (b - a));
}

float repeat(float t, float length) {
    // Written as a negation so that a NaN length also gives 0.
    if (!(length > 0)) return 0.0f;
    // floor rounds down, so negatives wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding just outside the range, so the result can equal length itself.
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float pingPong(float t, float length) {
    // Folds a sawtooth of twice the length: for t = 7 and length 5, repeat gives 7 and the result
    // is 5 - |7 - 5| = 3.
    const float r = repeat(t, length * 2);
    return length - std::fabs(r - length);
}

float deltaAngle(float from, float to) {
    // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes -20.
    // Exactly half a turn stays +180.
    float d = repeat(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float moveTowards(float current, float target, float maxDelta) {
    // Returns the target itself within reach, so repeated steps land on it exactly. A negative
    // maxDelta is never within reach and moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    const float d = deltaAngle(current, target);
    // Within reach the caller's own target comes back, which may be a whole turn from current + d.
    // Otherwise the step is unwrapped: from 350 towards 10 by 5 heads for 370 and gives 355.
    if (-maxDelta < d && d < maxDelta) return target;
    return moveTowards(current, current + d, maxDelta);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(minSmoothTime, smoothTime);
    // The step follows a critically damped spring of stiffness omega: a shorter smoothing time
    // makes a stiffer spring.
    const float omega = 2.0f / smoothTime;
    const float k = smoothDampFactor(omega, deltaTime);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits the distance the spring feels, which limits its speed. The default infinite maxSpeed
    // leaves the distance as it is.
    const float change = clamp(current - target, -maxChange, maxChange);
    // Moves the working target to match the limited distance; originalTarget keeps the real one
    // for the overshoot test.
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * k;
    float output = target + (change + temp) * k;
    // Never pass the target; the velocity is dropped with it so the next step does not bounce.
    if ((originalTarget - current > 0) == (output > originalTarget)) {
        // A rising step comes here when it lands above the target, a falling one when it lands at
        // or below it: going from 0 to 10, an output of 10.2 becomes 10.
        output = originalTarget;
        velocity = 0;
    }
    return output;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed) {
    // Aims at the turn of the target nearest to current, so 350 to 10 heads for 370. The result is
    // not wrapped.
    return smoothDamp(current, current + deltaAngle(current, target), velocity, smoothTime, deltaTime,
                      maxSpeed);
}

float roundToEven(float v) { return std::nearbyint(v); }  // default rounding mode: ties to even

int roundToInt(float v) {
    const float r = roundToEven(v);
    // Values out of int range are pinned to its ends, because casting them would be undefined. NaN
    // fails every comparison, so it also enters here.
    if (!(r > static_cast<float>(INT_MIN))) return r < 0 ? INT_MIN : 0;  // NaN gives 0
    // INT_MAX becomes 2^31 as a float, one more than an int holds, so equality must be caught too.
    if (r >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(r);
}

float atan2Deg(float y, float x) { return std::atan2(y, x) * rad2deg; }
float sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

bool approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude, so near 1000 it is 0.001. The tiny
    // floor is needed because the test is strict: without it two zeros would not count as equal.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_TRUE_MIN * 8);
}
}  // namespace mathf

// ---- Vec3 ----

Vec3 Vec3::normalized() const {
    const float len = length();
    // Shorter vectors give exactly zero, which the quaternion builders below test for to detect a
    // missing direction.
    return len > 1e-5f ? *this / len : zero();
}

Vec3 Vec3::lerp(Vec3 a, Vec3 b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }
Vec3 Vec3::lerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

Vec3 Vec3::moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 diff = target - current;
    const float dist = diff.length();
    // The zero test matters when maxDelta is negative, where the first test fails and the next
    // line would divide by zero.
    if (dist <= maxDelta || dist == 0) return target;
    return current + diff / dist * maxDelta;
}

Vec3 Vec3::smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                      float maxSpeed) {
    smoothTime = std::max(minSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float k = smoothDampFactor(omega, deltaTime);
    const Vec3 originalTarget = target;
    Vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqr = change.sqrLength();
    // Shortens the whole vector, not each component, so the speed limit does not bend the path.
    // With an infinite limit the comparison is never true.
    if (sqr > maxChange * maxChange) change = change / std::sqrt(sqr) * maxChange;
    target = current - change;
    const Vec3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * k;
    Vec3 output = target + (change + temp) * k;
    // A positive dot product means that the output lies beyond the target as seen from the start,
    // the vector form of the scalar overshoot test.
    if (dot(originalTarget - current, output - originalTarget) > 0) {
        output = originalTarget;
        velocity = zero();
    }
    return output;
}

float Vec3::angle(Vec3 a, Vec3 b) {
    const float denom = std::sqrt(a.sqrLength() * b.sqrLength());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    return std::acos(mathf::clamp(dot(a, b) / denom, -1.0f, 1.0f)) * mathf::rad2deg;
}

// Taken per component, so the result may equal neither input; with max it gives the corners of a
// box.
Vec3 Vec3::min(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vec3 Vec3::max(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

// ---- Color ----

Color Color::lerp(Color a, Color b, float t) {
    t = mathf::clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// ---- Quat ----

Quat Quat::operator*(const Quat& o) const {
    // The right-hand rotation is applied first: (a * b) * v equals a * (b * v) for unit
    // quaternions.
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
    const Quat q = normalized();
    const Vec3 u{q.x, q.y, q.z};
    // Rotates with two cross products instead of a matrix, valid only for a unit quaternion. For
    // 90 degrees about y and v = (0, 0, 1), t is (1.414, 0, 0), and v + (1, 0, 0) + (0, 0, -1)
    // gives (1, 0, 0).
    const Vec3 t = Vec3::cross(u, v) * 2.0f;
    return v + t * q.w + Vec3::cross(u, t);
}

Quat Quat::normalized() const {
    const float len = std::sqrt(dot(*this, *this));
    // The negated test also sends a NaN length to the identity.
    if (!(len > 1e-12f)) return identity();
    return {x / len, y / len, z / len, w / len};
}

Quat Quat::inverse() const {
    // Dividing the conjugate by the squared length makes this a true inverse for quaternions that
    // are not unit length too. The limit is the square of the one in normalized.
    const float sqr = dot(*this, *this);
    if (!(sqr > 1e-24f)) return identity();
    return {-x / sqr, -y / sqr, -z / sqr, w / sqr};
}

Vec3 Quat::eulerAngles() const {
    const Rot3 m = rotationOf(normalized());
    // R = Ry * Rx * Rz: row 1 is (cx*sz, cx*cz, -sx).
    const double cosX = std::hypot(m.r[1][0], m.r[1][1]);
    // atan2 stays accurate near 90 degrees, where asin would not. Pitch lies within 90 degrees of
    // level, so other angles return as an equal rotation: (100, 0, 0) reads back as (80, 180,
    // 180).
    const double x = std::atan2(-m.r[1][2], cosX);
    double y, z;
    // Below this limit, the terms used for yaw and roll are both scaled by cosX and fade into
    // rounding noise.
    if (cosX > 1e-5) {
        y = std::atan2(m.r[0][2], m.r[2][2]);
        z = std::atan2(m.r[1][0], m.r[1][1]);
    } else {
        // Gimbal lock: yaw and roll turn about the same axis, so put it all into yaw.
        y = std::atan2(-m.r[2][0], m.r[0][0]);
        z = 0;
    }
    const double toDeg = 180.0 / 3.14159265358979323846;
    return {wrap360(x * toDeg), wrap360(y * toDeg), wrap360(z * toDeg)};
}

Quat Quat::euler(Vec3 degrees) {
    // The rightmost turn applies first. eulerAngles takes apart this same order, so the two must
    // change together.
    return angleAxis(degrees.y, Vec3::up()) * angleAxis(degrees.x, Vec3::right()) *
           angleAxis(degrees.z, Vec3::forward());
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    const Vec3 n = axis.normalized();
    if (n == Vec3::zero()) return identity();
    // A quaternion holds the sine and cosine of half the angle, since it acts twice on a vector.
    const float half = degrees * mathf::deg2rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.normalized();
    if (f == Vec3::zero()) return identity();
    // Up cross forward, in this order, gives right in these axes; swapping them would mirror the
    // basis.
    const Vec3 r = Vec3::cross(up, f).normalized();
    // Up parallel to the direction (or zero) leaves no roll to honour; take the shortest turn.
    if (r == Vec3::zero()) return fromToRotation(Vec3::forward(), f);
    // Up is rebuilt perpendicular to the other two, so the caller's up only settles the roll.
    return fromBasis(r, Vec3::cross(f, r), f);
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = from.normalized();
    const Vec3 b = to.normalized();
    if (a == Vec3::zero() || b == Vec3::zero()) return identity();
    const float d = Vec3::dot(a, b);
    // For opposite directions both the cross product and 1 + d vanish. Any perpendicular axis
    // serves for the half turn; up is used when the direction lies along x.
    if (d < -1.0f + 1e-6f) {
        Vec3 axis = Vec3::cross(Vec3::right(), a);
        if (axis.sqrLength() < 1e-6f) axis = Vec3::cross(Vec3::up(), a);
        return angleAxis(180.0f, axis);
    }
    const Vec3 c = Vec3::cross(a, b);
    // Adding 1 to the cosine halves the angle once normalised: for 90 degrees the cross product
    // has length 1 and w is 1, which gives 0.7071 each, the half angle of 45.
    return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    t = mathf::clamp01(t);
    a = a.normalized();
    b = b.normalized();
    float d = dot(a, b);
    // q and -q are the same rotation; negating one makes the blend take the shorter way.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa = 1.0f - t, wb = t;
    // Above this, rotations under about 3.6 degrees apart, sin(theta) is too small to divide by
    // well, and the plain linear weights are close enough.
    if (d < 0.9995f) {
        const float theta = std::acos(d);
        const float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

Quat Quat::lerp(Quat a, Quat b, float t) {
    t = mathf::clamp01(t);
    // The inputs are not normalised first, so a longer one pulls the blend towards itself.
    if (dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

Quat Quat::rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float total = angle(from, to);
    // Catches a zero angle before the division. A negative maxDegrees stays at from, because slerp
    // clamps its fraction to 0.
    if (total == 0 || maxDegrees >= total) return to;
    return slerp(from, to, maxDegrees / total);
}

float Quat::angle(Quat a, Quat b) {
    // The dot product is the cosine of half the angle, hence the doubling below; its absolute
    // value treats q and -q alike.
    const float d = std::fabs(dot(a.normalized(), b.normalized()));
    // Reads anything under about 0.16 degrees as 0, so rotateTowards finishes with a jump of that
    // size at most.
    if (d >= 1.0f - 1e-6f) return 0.0f;
    return 2.0f * std::acos(d) * mathf::rad2deg;
}

bool Quat::approxEqual(Quat a, Quat b) {
    return std::fabs(dot(a.normalized(), b.normalized())) >= 1.0f - 1e-6f;
}

// ---- Mat4 ----

Mat4 Mat4::operator*(const Mat4& o) const {
    // Written to a separate result because both operands are still being read. The right-hand
    // matrix applies to a point first.
    Mat4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, col);
            r.at(row, col) = sum;
        }
    return r;
}

Vec3 Mat4::multiplyPoint(Vec3 p) const {
    const Vec4 v = multiply({p.x, p.y, p.z, 1});
    // With w at 0 there is no finite point, so the undivided values are returned.
    if (v.w == 0) return {v.x, v.y, v.z};
    return {v.x / v.w, v.y / v.w, v.z / v.w};
}

Vec3 Mat4::multiplyVector(Vec3 v) const {
    // Leaves out the fourth column, so directions turn and scale but do not shift.
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Vec4 Mat4::multiply(Vec4 v) const {
    float out[4];
    for (int row = 0; row < 4; ++row)
        out[row] = at(row, 0) * v.x + at(row, 1) * v.y + at(row, 2) * v.z + at(row, 3) * v.w;
    return {out[0], out[1], out[2], out[3]};
}

// Cofactor expansion in double; a singular matrix gives the identity.
Mat4 Mat4::inverse() const {
    // inv collects the cofactors already transposed; they become the inverse only after the
    // division by the determinant.
    double a[16], inv[16];
    for (int i = 0; i < 16; ++i) a[i] = m[i];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // r is still the identity here.
    if (det == 0 || !std::isfinite(det)) return r;
    for (int i = 0; i < 16; ++i) {
        const double v = inv[i] / det;
        // A tiny determinant can give values too large for a float. r is partly filled by then, so
        // a fresh identity is returned.
        if (!std::isfinite(static_cast<float>(v))) return Mat4{};
        r.m[i] = static_cast<float>(v);
    }
    return r;
}

Mat4 Mat4::trs(Vec3 t, Quat r, Vec3 s) {
    const Rot3 rot = rotationOf(r.normalized());
    Mat4 out;
    // Scaling whole columns means scale first, then rotation, then translation: with scale 2 and a
    // shift of 5 along x, the point x = 1 goes to 7.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) out.at(row, col) = static_cast<float>(rot.r[row][col] * s[col]);
    out.at(0, 3) = t.x;
    out.at(1, 3) = t.y;
    out.at(2, 3) = t.z;
    return out;
}

Mat4 Mat4::perspective(float fovDeg, float aspect, float nearZ, float farZ) {
    // Keeps the tangent of the half angle finite and above zero.
    const float fov = mathf::clamp(fovDeg, 0.01f, 179.99f);
    const float f = 1.0f / std::tan(fov * mathf::deg2rad * 0.5f);
    if (!(aspect > 1e-6f)) aspect = 1e-6f;
    float depth = farZ - nearZ;
    if (std::fabs(depth) < 1e-6f) depth = 1e-6f;
    Mat4 p;
    p.at(0, 0) = f / aspect;
    p.at(1, 1) = f;
    // These two terms map depth after the divide by w. With near 1 and far 3 they are 2 and -3: z
    // = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
    p.at(2, 2) = (farZ + nearZ) / depth;
    p.at(2, 3) = -2.0f * farZ * nearZ / depth;
    p.at(3, 2) = 1.0f;
    // Clears the 1 left by the identity, so that clip w is view z alone.
    p.at(3, 3) = 0.0f;
    return p;
}
