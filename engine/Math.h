/*
 * Small value types and free functions for the geometry of the game: scalars, vectors, colours,
 * quaternions and 4x4 matrices. Positions and directions are Vec3, rotations are Quat, and Mat4
 * joins both with scale into one transform or projects view space to clip space. Products in Quat
 * and Mat4 read from right to left, the right-hand one acting first. Equality on the vectors,
 * colours and quaternions is exact, so computed values are better compared with a tolerance.
 */
#pragma once
#include <cmath>

// Left-handed, y up, z forward; angles in degrees unless a name says otherwise.
namespace mathf {
constexpr float pi = 3.14159265358979f;
constexpr float deg2rad = pi / 180.0f;
constexpr float rad2deg = 180.0f / pi;

float clamp(float v, float lo, float hi);
float clamp01(float v);
float lerp(float a, float b, float t);  // t clamped to [0, 1]
// Values of t outside 0 to 1 carry on past the ends.
float lerpUnclamped(float a, float b, float t);
// The fraction of the way from a to b, clamped to [0, 1]; 0 when a equals b.
float inverseLerp(float a, float b, float v);
// Wraps t into the range from 0 to length, negatives included; 0 when length is not positive.
float repeat(float t, float length);
float pingPong(float t, float length);
float deltaAngle(float from, float to);  // shortest signed difference, in (-180, 180]
float lerpAngle(float a, float b, float t);
// Steps by at most maxDelta and stops on the target.
float moveTowards(float current, float target, float maxDelta);
float moveTowardsAngle(float current, float target, float maxDelta);
// velocity is state that the caller keeps between steps: start it at 0 and pass the same variable
// each time. Resetting it every frame would lose the smooth start and stop.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = INFINITY);
float roundToEven(float v);  // halves go to the even neighbour
// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values out of range stop at the
// int limits.
int roundToInt(float v);
float atan2Deg(float y, float x);
float sign(float v);  // 1 for zero and positive
// The tolerance grows with the size of the values, so close to zero it is almost an exact test.
bool approximately(float a, float b);
}  // namespace mathf

struct Vec2 {
    float x = 0, y = 0;
    Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Division is not guarded: a zero divisor gives infinities or NaN.
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    static float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    bool operator==(const Vec3&) const = default;
    // There is no range check: any index other than 0 or 1 reaches z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root where only a comparison is needed; compare it with a squared limit.
    float sqrLength() const { return x * x + y * y + z * z; }
    Vec3 normalized() const;  // zero stays zero

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }
    static float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order sets the sign: up cross forward is right, forward cross up is left.
    static Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static Vec3 lerp(Vec3 a, Vec3 b, float t);  // t clamped
    static Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t);
    // Moves in a straight line by at most maxDelta, whatever the direction.
    static Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);
    static Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                           float maxSpeed = INFINITY);
    static float angle(Vec3 a, Vec3 b);  // degrees, 0 when either is zero
    static Vec3 min(Vec3 a, Vec3 b);
    static Vec3 max(Vec3 a, Vec3 b);
};
inline Vec3 operator*(float s, Vec3 v) { return v * s; }

// Holds a point together with its w, as it stands before the perspective divide.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
};

// Opaque white by default, so multiplying by an unset colour changes nothing.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color lerp(Color a, Color b, float t);
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// A rotation, the identity by default. q and -q turn a vector the same way but compare unequal
// with ==; approxEqual treats them as the same.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    bool operator==(const Quat&) const = default;
    Quat operator*(const Quat& o) const;
    Vec3 operator*(Vec3 v) const;  // rotate a vector (normalises a copy first)
    Quat normalized() const;       // zero gives identity
    Quat inverse() const;
    Vec3 eulerAngles() const;  // degrees, each in [0, 360)

    static constexpr Quat identity() { return {0, 0, 0, 1}; }
    static Quat euler(Vec3 degrees);  // z, then x, then y
    static Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
    // The axis may have any length, and a zero axis gives the identity. A positive angle about up
    // turns forward towards right.
    static Quat angleAxis(float degrees, Vec3 axis);
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());  // zero forward gives identity
    // The shortest turn between two directions; their lengths do not matter, and a zero one gives
    // the identity.
    static Quat fromToRotation(Vec3 from, Vec3 to);
    static Quat slerp(Quat a, Quat b, float t);  // t clamped, shortest way, normalised
    static Quat lerp(Quat a, Quat b, float t);   // normalised blend, t clamped
    // Turns by at most maxDegrees and never past the goal.
    static Quat rotateTowards(Quat from, Quat to, float maxDegrees);
    static float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float angle(Quat a, Quat b);
    static bool approxEqual(Quat a, Quat b);  // |dot| of the normalised pair within 1e-6 of 1
};

// Column-major 4x4 matrix for transform chains and the camera.
struct Mat4 {
    // Starts as the identity. trs and perspective rely on this, since they write only the cells
    // that differ.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Columns lie one after another, so the translation at (0, 3), (1, 3) and (2, 3) is m[12] to
    // m[14].
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    Mat4 operator*(const Mat4& o) const;
    Vec3 multiplyPoint(Vec3 p) const;  // with perspective divide
    // For directions and offsets: translation is ignored and nothing is divided by w.
    Vec3 multiplyVector(Vec3 v) const;
    Vec4 multiply(Vec4 v) const;
    Mat4 inverse() const;
    // Scales first, then rotates, then moves; r is normalised before use.
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    // Clip w = view z; NDC x right, y up, z from -1 at nearZ to +1 at farZ (fovDeg is vertical).
    static Mat4 perspective(float fovDeg, float aspect, float nearZ, float farZ);
};
