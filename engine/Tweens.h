#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/TweenValue.h"
#include "engine/Value.h"

class World;
class Object;

// Registers the TweenPath component.
void registerTweenComponents();

// The tweening facility: move, rotate and scale over time with ease curves.
// Keys of a description: "x" "y" "z", "position" / "rotation" / "scale" (or "amount"), "time"
// (default 1), "delay", "easetype" (default linear), "looptype", "islocal", "path",
// "oncomplete", "oncompletetarget" (default: the tweened object), "oncompleteparams".
class Tweens {
public:
    explicit Tweens(World& world) : world_(world) {}

    // World coordinates unless "islocal"; with "path", along that path (see moveAlongPath).
    void moveTo(Object& object, const TweenArgs& args);
    void moveBy(Object& object, const TweenArgs& args);   // along the object's own axes
    void moveAdd(Object& object, const TweenArgs& args);  // along the world axes
    // "path": a TweenPath's name or a list of points; starts from where the object is.
    void moveAlongPath(Object& object, const TweenArgs& args);
    // Degrees; each axis goes the short way from the read-back angles (180 goes positive).
    void rotateTo(Object& object, const TweenArgs& args);
    // Fractions of a full turn added to the local Euler angles: 1 turns once round.
    void rotateBy(Object& object, const TweenArgs& args);
    void rotateAdd(Object& object, const TweenArgs& args);  // degrees added to the local angles
    void scaleTo(Object& object, const TweenArgs& args);    // local scale
    void scaleBy(Object& object, const TweenArgs& args);    // multiplies the local scale
    void scaleAdd(Object& object, const TweenArgs& args);

    bool isTweening(const Object& object) const;  // also while waiting out a delay
    void stop(Object& object) { stopAll(object); }
    // The points of the named path in scene order, empty when no TweenPath has the name.
    std::vector<Vec3> pathNodes(std::string_view name) const;

    void step(float delta);
    void stopAll(Object& object);  // no completion

private:
    enum class Kind { Move, Rotate, Scale };
    enum class Mode { To, By, Add, Path };

    // A description as read; two requests are the same tween when these match.
    struct Description {
        Vec3 amount;
        bool axis[3] = {false, false, false};
        ObjectRef toward;  // "position" given as an object
        bool towardGiven = false;
        std::string pathName;
        std::vector<Vec3> pathPoints;
        bool local = false;
        float time = 1;
        float delay = 0;
        Ease ease = Ease::Linear;
        LoopType loop = LoopType::None;
        std::string onComplete;
        ObjectRef target;
        bool targetGiven = false;
        Value params;
    };

    struct Tween {
        ObjectRef object;
        Kind kind;
        Mode mode;
        Description description;
        double requested = 0;  // game time of the request
        bool started = false;
        bool live = true;
        Vec3 from;
        Vec3 span;  // end - from, except that a rotate-to goes the short way
        Vec3 end;
        bool written[3] = {true, true, true};  // axes a move or scale changes
        std::vector<Vec3> points;              // a path's points, from the start position on
    };

    void add(Object& object, Kind kind, Mode mode, const TweenArgs& args);
    Description read(Kind kind, const TweenArgs& args);
    static bool same(const Description& a, const Description& b);
    bool begin(Tween& tween);
    bool advance(Tween& tween, double now);  // true once it has landed on its end
    void apply(Tween& tween, Vec3 value);
    Vec3 valueAt(const Tween& tween, float eased) const;
    Vec3 current(const Tween& tween) const;

    World& world_;
    std::vector<Tween> tweens_;
};
