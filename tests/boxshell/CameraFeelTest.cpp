#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "camera/ZellOrbitCam.h"
#include "engine/Input.h"
#include "shell/DoubleClickFocus.h"
#include "tests/boxshell/BoxScene.h"

namespace {

// How the box scene's camera feels under the finger: the flights onto the focus points and back,
// and the turn that a swipe gives.
class CameraFeel : public BoxScene {
protected:
    float distanceTo(Vec3 point) { return Vec3::distance(camera().object().transform().position(), point); }
    Vec3 pivot() { return obj("center").transform().position(); }

    // The camera's distance to `point` over `seconds`: how far it came back out after closing
    // in (or fell back after going out), and where it was after two seconds and at the end.
    struct Flight {
        float rebound = 0, atTwoSeconds = 0, end = 0;
    };
    Flight fly(const std::function<Vec3()>& point, float seconds, bool closing, const std::function<bool()>& going) {
        Flight f;
        float best = distanceTo(point());
        for (int frame = 1; frame <= int(seconds * 64) && going(); ++frame) {
            world.step();
            float d = distanceTo(point());
            best = closing ? std::min(best, d) : std::max(best, d);
            f.rebound = std::max(f.rebound, closing ? d - best : best - d);
            if (frame == 128) f.atTwoSeconds = d;
            f.end = d;
        }
        return f;
    }
};

// A double tap flies the view onto its point in one move: the camera closes in on the point
// without overshooting it and backing out again, and is there within two seconds; leaving the
// focus takes it back out to the box in one move as well.
TEST_F(CameraFeel, EveryFocusFlightIsOneSmoothMove) {
    int flights = 0;
    for (int box = 0; box < 14; ++box) {
        open(box);
        Object& root = *fade().Boxes[box].get();
        std::vector<std::string> points;  // by path: each flight opens the scene anew
        for (Object* o : world.objects())
            if (!o->destroyed() && o->activeInHierarchy() && o->get<DoubleClickFocus>())
                for (Object* up = o; up; up = up->parent())
                    if (up == &root) points.push_back(o->path());
        for (const std::string& path : points) {
            SCOPED_TRACE("box " + std::to_string(box) + " " + path);
            open(box);
            world.advance(1);
            Object& point = obj(path);
            point.get<DoubleClickFocus>()->OnDoubleClick();
            if (camera().CurrentFocus != point.name()) continue;  // not taken in the box's first state
            ++flights;
            auto focused = [&] { return camera().CurrentFocus == point.name(); };
            Flight in = fly([&] { return pivot(); }, 4, true, focused);
            EXPECT_LE(in.rebound, 0.1f) << "the view backs out after closing in";
            EXPECT_NEAR(in.atTwoSeconds, in.end, 0.05f * in.end) << "still flying after two seconds";
            if (!focused()) continue;  // a cut that ended by itself
            camera().unFocusCamera();
            Flight out = fly([&] { return pivot(); }, 4, false, [] { return true; });
            EXPECT_LE(out.rebound, 0.1f) << "the view comes back in after going out";
            EXPECT_NEAR(out.end, camera().itsZoom.itsStartZoom, 0.05f);
        }
    }
    EXPECT_GT(flights, 60);
}

// A swipe across half the screen turns the view about half a turn, by finger or by mouse.
TEST_F(CameraFeel, ASwipeAcrossHalfTheScreenTurnsHalfATurn) {
    for (bool finger : {true, false}) {
        SCOPED_TRACE(finger ? "finger" : "mouse");
        open(0);
        world.advance(1);
        float before = camera().itsRotationLeftRight;
        Vec2 from{960, 150}, to{320, 150};
        if (finger) {
            world.input().injectTouch(0, TouchPhase::Began, from);
            world.step();
            for (int i = 1; i <= 32; ++i) {
                world.input().injectTouch(0, TouchPhase::Moved, from + (to - from) * (i / 32.0f));
                world.step();
            }
            world.input().injectTouch(0, TouchPhase::Ended, to);
            world.step();
        } else {
            drag(from, to);
        }
        world.advance(4);
        EXPECT_NEAR(std::abs(camera().itsRotationLeftRight - before), 180, 20);
    }
}

}  // namespace
