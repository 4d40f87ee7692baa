/*
 * Checks the engine's angles, quaternions, vectors, smoothing functions and matrices against
 * results worked out by hand. Most tests are tables of inputs and expected values run through one
 * loop, with the case name or input attached to a failure. Together they pin down the conventions:
 * degrees, x right, y up and z forward, roll applied before pitch before yaw, and column-major
 * matrices. Rotations are compared as orientations, since a quaternion and its negative turn
 * vectors alike. Two tests feed in degenerate input such as zero vectors, zero quaternions and
 * singular matrices, and ask for neutral or at least finite results.
 */
#include "engine/Math.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The tolerance is absolute and applies to each component, so results with large coordinates need
// a wider one than the default.
void expectNear(Vec3 actual, Vec3 expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// Compares around the circle: 359.9995 and 0 differ by 0.0005 here, where a plain subtraction
// would give almost 360.
void expectSameAngles(Vec3 actual, Vec3 expected, float tol = 1e-3f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(mathf::deltaAngle(actual[i], expected[i]), 0.0f, tol) << "axis " << i;
}

TEST(MathEuler, ReadBackRoundTrips) {
    struct Case {
        Vec3 in;
        Vec3 readBack;
    };
    // Several inputs come back as a different triple for the same orientation. At pitch 90 yaw and
    // roll turn about the same axis and only yaw minus roll is left: 30 - 40 = -10, read back as
    // 350 with roll 0. At pitch -90 their sum is left: 10 + 20 = 30.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 90, 0}, {0, 90, 0}},
        {{0, 180, 0}, {0, 180, 0}},
        {{0, 270, 0}, {0, 270, 0}},
        {{0, 0, 90}, {0, 0, 90}},
        {{0, 0, 180}, {0, 0, 180}},
        {{0, 0, 270}, {0, 0, 270}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, 200, 10}, {330, 200, 10}},
        {{45, -45, -720}, {45, 315, 0}},
        {{89.9f, 10, 20}, {89.9f, 10, 20}},
        {{180, 0, 0}, {0, 180, 180}},    // pitch past vertical reads back as a flip
        {{90, 30, 0}, {90, 30, 0}},      // gimbal lock: looking straight down
        {{270, 0, 0}, {270, 0, 0}},      // gimbal lock: straight up
        {{90, 30, 40}, {90, 350, 0}},    // roll folded into yaw
        {{-90, 10, 20}, {270, 30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.in.x << "," << c.in.y << "," << c.in.z);
        const Quat q = Quat::euler(c.in);
        const Vec3 e = q.eulerAngles();
        // The range is checked separately because expectSameAngles ignores whole turns and would
        // accept -90 for 270.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        expectSameAngles(e, c.readBack, 0.01f);
        // Building a quaternion from the angles read back must give the same orientation, even
        // where the triple itself has changed.
        EXPECT_TRUE(Quat::approxEqual(Quat::euler(e), q));
    }
}

TEST(MathQuat, RotatesVectors) {
    struct Case {
        const char* name;
        Quat q;
        Vec3 v;
        Vec3 expected;
    };
    // The combined cases are chosen so that the wrong order gives another answer. With pitch 90
    // and yaw 90, pitching first sends forward to down and the yaw leaves it there; yawing first
    // would end at right. In the product case the right factor pitches up to forward, then the
    // left one yaws forward to right.
    const Case cases[] = {
        {"yaw 90 turns forward to right", Quat::euler(0, 90, 0), Vec3::forward(), Vec3::right()},
        {"yaw 90 turns right to back", Quat::euler(0, 90, 0), Vec3::right(), Vec3::back()},
        {"pitch 90 looks down", Quat::euler(90, 0, 0), Vec3::forward(), Vec3::down()},
        {"roll 90 turns right to up", Quat::euler(0, 0, 90), Vec3::right(), Vec3::up()},
        {"pitch before yaw", Quat::euler(90, 90, 0), Vec3::forward(), Vec3::down()},
        {"roll before yaw", Quat::euler(0, 90, 90), Vec3::up(), Vec3::forward()},
        {"axis angle", Quat::angleAxis(90, {0, 5, 0}), Vec3::forward(), Vec3::right()},
        {"half turn", Quat::angleAxis(180, Vec3::right()), Vec3::up(), Vec3::down()},
        {"unnormalised identity", Quat(0, 0, 0, 2), Vec3{1, 2, 3}, Vec3{1, 2, 3}},
        {"product applies right factor first", Quat::euler(0, 90, 0) * Quat::euler(90, 0, 0), Vec3::up(),
         Vec3::right()},
        {"inverse undoes", Quat::euler(10, 20, 30).inverse() * Quat::euler(10, 20, 30), Vec3{1, 2, 3},
         Vec3{1, 2, 3}},
        {"from-to forward to right", Quat::fromToRotation(Vec3::forward(), Vec3::right()), Vec3::forward(),
         Vec3::right()},
        {"from-to opposite", Quat::fromToRotation(Vec3::forward(), Vec3::back()), Vec3::forward(),
         Vec3::back()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectNear(c.q * c.v, c.expected);
    }
}

TEST(MathQuat, LookRotation) {
    struct Case {
        Vec3 dir, up;
        // Left empty where direction and up vector do not settle the roll; then only the direction
        // of the result is checked.
        std::optional<Quat> expected;
    };
    const Case cases[] = {
        {Vec3::forward(), Vec3::up(), Quat::identity()},
        {{3, 0, 0}, Vec3::up(), Quat::euler(0, 90, 0)},
        {Vec3::back(), Vec3::up(), Quat::euler(0, 180, 0)},
        {{0, -1, 1}, Vec3::up(), Quat::euler(45, 0, 0)},
        {Vec3::forward(), Vec3::right(), Quat::euler(0, 0, -90)},
        {Vec3::zero(), Vec3::up(), Quat::identity()},
        {Vec3::up(), Vec3::up(), std::nullopt},  // no roll to honour
        {Vec3::down(), Vec3::up(), std::nullopt},
        {{1, 2, 3}, Vec3::zero(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dir " << c.dir.x << "," << c.dir.y << "," << c.dir.z);
        const Quat q = Quat::lookRotation(c.dir, c.up);
        // Comes first and stops the test, so a NaN is reported as such and not as a string of
        // failed comparisons.
        ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
        // A zero direction gives the identity, which leaves forward where it is. Other directions
        // are normalised because the rotated forward vector has length one.
        const Vec3 wanted = c.dir == Vec3::zero() ? Vec3::forward() : c.dir.normalized();
        expectNear(q * Vec3::forward(), wanted);
        if (c.expected) {
            EXPECT_TRUE(Quat::approxEqual(q, *c.expected));
        }
    }
}

TEST(MathQuat, Blends) {
    const Quat a = Quat::identity();
    const Quat b = Quat::euler(0, 90, 0);
    // The same rotation as b with the opposite sign. A blend from the identity that ignored the
    // sign would go the long way, 270 degrees round, and be at yaw -135 halfway instead of 45.
    const Quat negB{-b.x, -b.y, -b.z, -b.w};
    struct Case {
        const char* name;
        Quat actual, expected;
    };
    // The quarter lerp is compared with another lerp and not with an angle, because a normalised
    // linear blend does not turn evenly: a quarter of the way to 90 degrees gives about 21.6, not
    // 22.5. At the middle symmetry makes it exact. Rotating by up to 200 degrees must stop at b,
    // only 90 away.
    const Case cases[] = {
        {"slerp start", Quat::slerp(a, b, 0), a},
        {"slerp end", Quat::slerp(a, b, 1), b},
        {"slerp middle", Quat::slerp(a, b, 0.5f), Quat::euler(0, 45, 0)},
        {"slerp clamps t", Quat::slerp(a, b, 2), b},
        {"slerp short way", Quat::slerp(a, negB, 0.5f), Quat::euler(0, 45, 0)},
        {"slerp from zero", Quat::slerp(Quat(0, 0, 0, 0), b, 1), b},
        {"lerp middle", Quat::lerp(a, b, 0.5f), Quat::euler(0, 45, 0)},
        {"lerp short way", Quat::lerp(a, negB, 0.25f), Quat::lerp(a, b, 0.25f)},
        {"rotate towards steps", Quat::rotateTowards(a, b, 30), Quat::euler(0, 30, 0)},
        {"rotate towards lands", Quat::rotateTowards(a, b, 200), b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Length needs its own check because approxEqual ignores it: it accepts (0, 0, 0, 2) as
        // the identity.
        EXPECT_NEAR(std::sqrt(Quat::dot(c.actual, c.actual)), 1.0f, 1e-5f);
        EXPECT_TRUE(Quat::approxEqual(c.actual, c.expected));
    }
    EXPECT_NEAR(Quat::angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Quat::angle(Quat::lerp(a, b, 0.5f), Quat::euler(0, 45, 0)), 0.0f, 0.1f);
}

TEST(MathQuat, ApproxEqual) {
    const Quat q = Quat::euler(10, 20, 30);
    EXPECT_TRUE(Quat::approxEqual(q, Quat(-q.x, -q.y, -q.z, -q.w)));
    EXPECT_TRUE(Quat::approxEqual(Quat(0, 0, 0, 2), Quat::identity()));
    // This line and the next bracket the tolerance: a hundredth of a degree counts as equal, a
    // whole degree does not.
    EXPECT_TRUE(Quat::approxEqual(Quat::euler(0, 0.01f, 0), Quat::identity()));
    EXPECT_FALSE(Quat::approxEqual(Quat::euler(0, 1, 0), Quat::identity()));
}

TEST(MathSmoothing, SmoothDampFollowsCriticalDampingWithoutOvershoot) {
    const float dt = 1.0f / 64, smoothTime = 0.5f;
    float x = 0, v = 0;
    float prev = x;
    for (int i = 1; i <= 64 * 10; ++i) {
        // The function updates v through a reference, so the same variable must be passed on every
        // step; resetting it would start the motion from rest each time.
        x = mathf::smoothDamp(x, 10, v, smoothTime, dt);
        ASSERT_GE(x, prev) << "step " << i;
        ASSERT_LE(x, 10.0f) << "step " << i;
        prev = x;
        // Critically damped from rest: error e0 * (1 + wt) * exp(-wt) with w = 2 / T.
        if (i == 32) {
            // After 32 steps of 1/64 s, t = 0.5 and w = 2 / 0.5 = 4, so wt = 2 and the remaining
            // error is 10 * 3 * exp(-2), about 4.06. The tolerance leaves room for an approximated
            // exponential.
            EXPECT_NEAR(10 - x, 10 * 3 * std::exp(-2.0f), 0.05f);
        }
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);

    float capped = 0, cappedV = 0;
    const float next = mathf::smoothDamp(capped, 100, cappedV, smoothTime, dt, 2);
    // The last argument caps the speed at 2 units per second, so one step may cover 2 / 64 =
    // 0.03125. By the formula above an uncapped step towards 100 would cover about 0.19.
    EXPECT_LE(next - capped, 2 * dt + 1e-6f);

    // x starts above the target and z below it, so an overshoot on either side would show as a
    // change of sign.
    Vec3 p{5, 0, -5}, pv;
    for (int i = 0; i < 64 * 10; ++i) {
        p = Vec3::smoothDamp(p, Vec3::zero(), pv, smoothTime, dt);
        ASSERT_GE(p.x, 0.0f);
        ASSERT_LE(p.z, 0.0f);
    }
    expectNear(p, Vec3::zero(), 1e-3f);
}

TEST(MathSmoothing, SmoothDampAngleTakesTheShortWay) {
    float a = 350, v = 0, prev = a;
    for (int i = 0; i < 64 * 10; ++i) {
        a = mathf::smoothDampAngle(a, 10, v, 0.3f, 1.0f / 64);
        ASSERT_GE(a, prev);
        // The angle is not wrapped on the way: it climbs from 350 to 370, which is 10 plus a full
        // turn. A wrap at 360 would break the check against prev.
        ASSERT_LE(a, 370.0f);
        prev = a;
    }
    EXPECT_NEAR(mathf::deltaAngle(a, 10), 0.0f, 1e-3f);
}

TEST(MathScalar, MoveTowardsLandsExactly) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    // Compared exactly, because callers may test for arrival with ==. In the last case the step is
    // as long as the distance apart from rounding, and the result must still be the target itself.
    const Case cases[] = {{0, 10, 3, 3}, {9, 10, 3, 10}, {0, -10, 3, -3}, {5, 5, 1, 5}, {0.1f, 0.3f, 0.2f, 0.3f}};
    for (const Case& c : cases) EXPECT_EQ(mathf::moveTowards(c.current, c.target, c.maxDelta), c.expected);

    float x = 0;
    // Three steps reach about 0.9; the fourth is cut short and must give 1 exactly, not 1.2.
    for (int i = 0; i < 4; ++i) x = mathf::moveTowards(x, 1, 0.3f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(mathf::moveTowardsAngle(350, 10, 5), 355.0f);
    // The short way is 20 degrees, less than the step of 30, so the target is returned as given:
    // 10, not 370.
    EXPECT_EQ(mathf::moveTowardsAngle(350, 10, 30), 10.0f);

    Vec3 p{0.1f, 0.2f, 0.3f};
    const Vec3 target{1.7f, -2.3f, 0.9f};
    // The distance is about 3.03, so nine steps are enough; the limit of 100 only keeps a failure
    // to arrive from looping forever.
    for (int i = 0; i < 100 && !(p == target); ++i) p = Vec3::moveTowards(p, target, 0.37f);
    EXPECT_EQ(p, target);
}

TEST(MathScalar, RepeatPingPongDeltaAngle) {
    struct Case {
        const char* name;
        float actual, expected;
    };
    // Repeat stays at or above zero for negative input: -0.5 + 2 = 1.5. Differences between angles
    // lie above -180 and up to 180, so a half turn is +180 in both directions and -190 becomes
    // 170. A blended angle is not wrapped: halfway from 350 to 10 is 350 + 10 = 360.
    const Case cases[] = {
        {"repeat", mathf::repeat(5.5f, 2), 1.5f},
        {"repeat negative", mathf::repeat(-0.5f, 2), 1.5f},
        {"repeat whole", mathf::repeat(4, 2), 0},
        {"pingPong start", mathf::pingPong(0, 1), 0},
        {"pingPong rising", mathf::pingPong(0.5f, 1), 0.5f},
        {"pingPong top", mathf::pingPong(1, 1), 1},
        {"pingPong falling", mathf::pingPong(1.5f, 1), 0.5f},
        {"pingPong back", mathf::pingPong(2, 1), 0},
        {"pingPong next cycle", mathf::pingPong(2.25f, 1), 0.25f},
        {"deltaAngle across zero", mathf::deltaAngle(350, 10), 20},
        {"deltaAngle back", mathf::deltaAngle(10, 350), -20},
        {"deltaAngle half turn", mathf::deltaAngle(0, 180), 180},
        {"deltaAngle half turn back", mathf::deltaAngle(180, 0), 180},
        {"deltaAngle turns", mathf::deltaAngle(0, 720), 0},
        {"deltaAngle negative", mathf::deltaAngle(0, -190), 170},
        {"lerpAngle", mathf::lerpAngle(350, 10, 0.5f), 360},
        {"lerp clamps", mathf::lerp(2, 4, 1.5f), 4},
        {"inverseLerp", mathf::inverseLerp(2, 4, 3), 0.5f},
        {"atan2", mathf::atan2Deg(1, 0), 90},
        {"sign of zero", mathf::sign(0), 1},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.name;
}

TEST(MathScalar, RoundsHalvesToEven) {
    struct Case {
        float in, expected;
    };
    // Exact halves go to the even neighbour, so 359.5 gives 360 but 358.5 gives 358. Halves of
    // this size are exact in a float, so the ties are real ones.
    const Case cases[] = {{0.5f, 0},  {1.5f, 2},  {2.5f, 2},  {-0.5f, 0}, {-1.5f, -2},
                          {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {359.5f, 360}, {358.5f, 358}};
    for (const Case& c : cases) {
        EXPECT_EQ(mathf::roundToEven(c.in), c.expected) << c.in;
        EXPECT_EQ(mathf::roundToInt(c.in), static_cast<int>(c.expected)) << c.in;
    }
}

TEST(MathDegenerate, GivesNeutralValues) {
    EXPECT_EQ(Vec3::zero().normalized(), Vec3::zero());
    EXPECT_EQ(Quat(0, 0, 0, 0).normalized(), Quat::identity());
    EXPECT_EQ(Quat::angleAxis(45, Vec3::zero()), Quat::identity());
    EXPECT_EQ(Quat::lookRotation(Vec3::zero()), Quat::identity());
    Mat4 singular;
    // A new Mat4 is the identity, so clearing one diagonal element makes the determinant zero. The
    // inverse is then expected to be the identity.
    singular.at(1, 1) = 0;
    const Mat4 inv = singular.inverse();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(inv.m[i], Mat4{}.m[i]);
}

TEST(MathDegenerate, NothingIsNaN) {
    using Values = std::vector<float>;
    auto of = [](Vec3 v) { return Values{v.x, v.y, v.z}; };
    auto ofQ = [](Quat q) { return Values{q.x, q.y, q.z, q.w}; };
    const Quat zeroQ(0, 0, 0, 0);
    struct Case {
        const char* name;
        // Stored as a function so that each calculation runs inside the loop below, and every
        // result is flattened to plain floats for one common check. That check also rejects
        // infinities, not just NaN.
        std::function<Values()> run;
    };
    const Case cases[] = {
        {"normalise zero vector", [&] { return of(Vec3::zero().normalized()); }},
        {"zero quaternion inverse", [&] { return ofQ(zeroQ.inverse()); }},
        {"zero quaternion rotates", [&] { return of(zeroQ * Vec3{1, 2, 3}); }},
        {"zero quaternion euler", [&] { return of(zeroQ.eulerAngles()); }},
        {"look along up", [&] { return ofQ(Quat::lookRotation(Vec3::up(), Vec3::up())); }},
        {"look with zero up", [&] { return ofQ(Quat::lookRotation(Vec3::forward(), Vec3::zero())); }},
        {"from zero", [&] { return ofQ(Quat::fromToRotation(Vec3::zero(), Vec3::forward())); }},
        {"from up to down", [&] { return ofQ(Quat::fromToRotation(Vec3::up(), Vec3::down())); }},
        {"slerp zeros", [&] { return ofQ(Quat::slerp(zeroQ, zeroQ, 0.5f)); }},
        {"slerp opposite", [&] { return ofQ(Quat::slerp(Quat::identity(), Quat::euler(0, 180, 0), 0.5f)); }},
        {"lerp to negated", [&] { return ofQ(Quat::lerp(Quat::identity(), Quat(0, 0, 0, -1), 0.5f)); }},
        {"rotate towards zero", [&] { return ofQ(Quat::rotateTowards(zeroQ, zeroQ, 10)); }},
        {"quat angle with zero", [&] { return Values{Quat::angle(zeroQ, Quat::identity())}; }},
        {"vector angle with zero", [&] { return Values{Vec3::angle(Vec3::zero(), Vec3::forward())}; }},
        {"smoothDamp zero time",
         [&] {
             float v = 0;
             const float x = mathf::smoothDamp(0, 1, v, 0, 0.1f);
             // The velocity is returned along with the position, since a bad one would spoil the
             // next step even if this position came out finite.
             return Values{x, v};
         }},
        {"smoothDamp zero delta at target",
         [&] {
             float v = 0;
             const float x = mathf::smoothDamp(1, 1, v, 0.3f, 0);
             return Values{x, v};
         }},
        {"smoothDampAngle zero delta",
         [&] {
             float v = 0;
             const float x = mathf::smoothDampAngle(10, 10, v, 0, 0);
             return Values{x, v};
         }},
        {"vector smoothDamp zero time",
         [&] {
             Vec3 v;
             Values out = of(Vec3::smoothDamp(Vec3::zero(), Vec3::one(), v, 0, 0));
             for (float f : of(v)) out.push_back(f);
             return out;
         }},
        {"repeat zero length", [&] { return Values{mathf::repeat(1, 0), mathf::pingPong(1, 0)}; }},
        {"inverseLerp equal ends", [&] { return Values{mathf::inverseLerp(1, 1, 1)}; }},
        {"inverse of zero matrix",
         [&] {
             Mat4 z;
             // Needed because a default matrix is the identity, not zero.
             for (float& f : z.m) f = 0;
             const Mat4 inv = z.inverse();
             return Values(inv.m, inv.m + 16);
         }},
        {"degenerate perspective",
         [&] {
             // Field of view and aspect are zero and both planes coincide, so the usual projection
             // formula would divide by zero in several places.
             const Mat4 p = Mat4::perspective(0, 0, 1, 1);
             return Values(p.m, p.m + 16);
         }},
        {"point at w zero", [&] { return of(Mat4::perspective(60, 1, 0.1f, 10).multiplyPoint(Vec3::zero())); }},
    };
    for (const Case& c : cases)
        for (float f : c.run()) EXPECT_TRUE(std::isfinite(f)) << c.name;
}

TEST(MathMat4, TrsTimesInverseIsIdentity) {
    struct Case {
        Vec3 t;
        Quat r;
        Vec3 s;
    };
    const Case cases[] = {
        {{0, 0, 0}, Quat::identity(), {1, 1, 1}},
        {{1, -2, 3}, Quat::euler(10, 20, 30), {1, 1, 1}},
        {{-5, 0.5f, 7}, Quat::euler(90, 45, 0), {2, 0.5f, 3}},
        {{100, 0, 0}, Quat::euler(0, 0, 180), {0.01f, 0.01f, 0.01f}},
    };
    for (const Case& c : cases) {
        const Mat4 m = Mat4::trs(c.t, c.r, c.s);
        // The scale of 0.01 makes the inverse hold factors of 100, which enlarges rounding errors;
        // hence tolerances wider than the default.
        const Mat4 product = m * m.inverse();
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(product.m[i], Mat4{}.m[i], 1e-4f) << "element " << i;
        expectNear(m.multiplyPoint(Vec3::zero()), c.t, 1e-4f);
        expectNear(m.inverse().multiplyPoint(m.multiplyPoint({1, 2, 3})), {1, 2, 3}, 1e-3f);
    }
    const Mat4 m = Mat4::trs({1, 2, 3}, Quat::euler(0, 90, 0), {2, 2, 2});
    EXPECT_EQ(m.at(0, 3), 1.0f);  // column-major: translation in the last column
    // The same element as at(0, 3): with four values per column, column 3 starts at index 12.
    EXPECT_EQ(m.m[12], 1.0f);
    // Forward is scaled to (0, 0, 2), yawed to (2, 0, 0) and moved by (1, 2, 3) to (3, 2, 3).
    // multiplyVector leaves out the move and stops at (2, 0, 0).
    expectNear(m.multiplyPoint(Vec3::forward()), {3, 2, 3});
    expectNear(m.multiplyVector(Vec3::forward()), {2, 0, 0});

    const Mat4 p = Mat4::perspective(60, 1.5f, 0.3f, 100);
    // A projection has a bottom row other than 0, 0, 0, 1, so this fails if the inverse handles
    // only moves, turns and scales.
    const Mat4 pp = p * p.inverse();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(pp.m[i], Mat4{}.m[i], 1e-4f) << "perspective element " << i;
}

TEST(MathMat4, PerspectiveMapsViewToNdc) {
    const float fov = 60, aspect = 1.5f, nearZ = 0.3f, farZ = 100;
    const Mat4 p = Mat4::perspective(fov, aspect, nearZ, farZ);
    for (float d : {nearZ, 1.0f, 50.0f, farZ}) {
        const Vec3 ndc = p.multiplyPoint({0, 0, d});
        EXPECT_NEAR(ndc.x, 0.0f, 1e-6f);
        EXPECT_NEAR(ndc.y, 0.0f, 1e-6f);
    }
    // Depth runs from -1 at the near plane to 1 at the far plane, with the view looking along
    // positive z.
    EXPECT_NEAR(p.multiplyPoint({0, 0, nearZ}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.multiplyPoint({0, 0, farZ}).z, 1.0f, 1e-4f);
    // Half the height of the view at depth 10: tan(30 degrees) * 10, about 5.77. Times the aspect
    // of 1.5 the half width is about 8.66, and that corner must land on (1, 1).
    const float halfHeight = std::tan(fov * mathf::deg2rad / 2) * 10;
    // Rebuilds the point from x and y alone, because its depth value is not part of this check.
    expectNear(p.multiplyPoint({halfHeight * aspect, halfHeight, 10}).x * Vec3::right() +
                   p.multiplyPoint({halfHeight * aspect, halfHeight, 10}).y * Vec3::up(),
               {1, 1, 0}, 1e-5f);
    // Guards against a mirrored image: what lies further right in view space must stay further
    // right.
    EXPECT_GT(p.multiplyPoint({1, 0, 5}).x, p.multiplyPoint({-1, 0, 5}).x);
}

}  // namespace
