/*
 * Turns keyed descriptions into tweens and writes their progress into object transforms. Each
 * request goes through add, which reads the arguments once and drops or takes over a live tween of
 * the same object, kind and mode. step then drives each live tween through advance: once the delay
 * is over, begin captures the start and end, and from then on valueAt and apply set the transform.
 * A tween is ended by clearing its live flag, and the list shrinks only at the end of step, so
 * indexes hold while completion messages run.
 */
#include "engine/Tweens.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/TweenPath.h"
#include "engine/World.h"

void registerTweenComponents() { registry().add<TweenPath>("TweenPath"); }

namespace {

// In the order of `Ease`.
const char* const easeNames[] = {
    "linear",
    "easeInQuad", "easeOutQuad", "easeInOutQuad",
    "easeInCubic", "easeOutCubic", "easeInOutCubic",
    "easeInQuart", "easeOutQuart", "easeInOutQuart",
    "easeInQuint", "easeOutQuint", "easeInOutQuint",
    "easeInSine", "easeOutSine", "easeInOutSine",
    "easeInExpo", "easeOutExpo", "easeInOutExpo",
    "easeInCirc", "easeOutCirc", "easeInOutCirc",
};
constexpr int easeCount = int(std::size(easeNames));

const char* const loopNames[] = {"none", "loop", "pingPong"};
constexpr int loopCount = int(std::size(loopNames));

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for a negative char, which bytes above 127 can be.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Index of `name` in `names`, case-blind, or -1.
int indexOf(const std::string& name, const char* const* names, int count) {
    std::string wanted = lower(name);
    for (int i = 0; i < count; ++i)
        if (lower(names[i]) == wanted) return i;
    return -1;
}

float easeIn(float t, float power) { return std::pow(t, power); }
float easeOut(float t, float power) { return 1 - std::pow(1 - t, power); }
// Two mirrored halves that meet at 0.5. With power 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t =
// 0.75 gives 1 - 0.125 = 0.875.
float easeInOut(float t, float power) {
    return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

// Takes progress from 0 to 1; the curves start at 0 and land on 1.
float eased(Ease ease, float t) {
    using mathf::pi;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return easeIn(t, 2);
        case Ease::OutQuad: return easeOut(t, 2);
        case Ease::InOutQuad: return easeInOut(t, 2);
        case Ease::InCubic: return easeIn(t, 3);
        case Ease::OutCubic: return easeOut(t, 3);
        case Ease::InOutCubic: return easeInOut(t, 3);
        case Ease::InQuart: return easeIn(t, 4);
        case Ease::OutQuart: return easeOut(t, 4);
        case Ease::InOutQuart: return easeInOut(t, 4);
        case Ease::InQuint: return easeIn(t, 5);
        case Ease::OutQuint: return easeOut(t, 5);
        case Ease::InOutQuint: return easeInOut(t, 5);
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
        // The power alone gives 2^-10, about 0.001, at t = 0, so the exact start is returned by
        // hand. OutExpo does the same for its end and InOutExpo for both.
        case Ease::InExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, 10 - 20 * t)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    }
    return t;
}

// An int, an Ease and a name all end as an index that passes one range check. Any other kind
// leaves i at -1, because a failed integer or text does not write its output, and is refused.
bool readEase(const TweenValue& v, Ease& out) {
    int i = -1;
    std::string name;
    if (const Ease* e = v.as<Ease>()) i = int(*e);
    else if (!v.integer(i) && v.text(name)) i = indexOf(name, easeNames, easeCount);
    if (i < 0 || i >= easeCount) return false;
    out = Ease(i);
    return true;
}

// Works as readEase does: 2, LoopType::PingPong and "pingpong" all give PingPong.
bool readLoop(const TweenValue& v, LoopType& out) {
    int i = -1;
    std::string name;
    if (const LoopType* l = v.as<LoopType>()) i = int(*l);
    else if (!v.integer(i) && v.text(name)) i = indexOf(name, loopNames, loopCount);
    if (i < 0 || i >= loopCount) return false;
    out = LoopType(i);
    return true;
}

bool sameValue(const Value& a, const Value& b) {
    // Kinds must agree first, since most of the accessors below throw on another kind. An int 1
    // and a float 1.0 therefore count as different.
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case Value::Kind::None: return true;
        case Value::Kind::Bool: return a.asBool() == b.asBool();
        case Value::Kind::Int: return a.asInt() == b.asInt();
        case Value::Kind::Float: return a.asFloat() == b.asFloat();
        case Value::Kind::String: return a.asString() == b.asString();
        case Value::Kind::Object: return a.asObject() == b.asObject();
    }
    return false;
}

// Catmull-Rom through the points, each segment an equal share of the way; the ends are
// continued straight so the curve starts and stops on the first and last point.
Vec3 pointOnPath(const std::vector<Vec3>& p, float t) {
    // Needs at least one point; begin turns empty paths away before this can run.
    std::size_t n = p.size();
    // A one-point path whose point is where the object already stands arrives here as a single
    // point. There is no segment to divide the way into.
    if (n == 1) return p[0];
    t = mathf::clamp01(t);
    std::size_t segments = n - 1;
    float u = t * float(segments);
    // At t = 1, u equals the segment count, and the min keeps i on the last segment with s = 1, so
    // p[i + 1] stays in range. With 4 points, t = 0.5 gives u = 1.5, hence i = 1 and s = 0.5.
    std::size_t i = std::min(std::size_t(u), segments - 1);
    float s = u - float(i);
    // The first and last segments lack an outer neighbour, so one is mirrored: points at 0 and 10
    // get a neighbour at -10.
    Vec3 a = i > 0 ? p[i - 1] : p[0] * 2 - p[1];
    Vec3 b = p[i];
    Vec3 c = p[i + 1];
    Vec3 d = i + 2 < n ? p[i + 2] : p[n - 1] * 2 - p[n - 2];
    float s2 = s * s, s3 = s2 * s;
    // At s = 0 this reduces to b and at s = 1 to c, so the curve passes through each point and
    // segments join without a jump.
    return (b * 2 + (c - a) * s + (a * 2 - b * 5 + c * 4 - d) * s2 + (b * 3 - a - c * 3 + d) * s3) * 0.5f;
}

}  // namespace

// ---- requests

void Tweens::moveTo(Object& object, const TweenArgs& args) {
    // A path key anywhere in the arguments decides the mode; position and axis keys beside it are
    // still read, but begin does not use them.
    bool hasPath = std::any_of(args.begin(), args.end(), [](const TweenArg& a) { return lower(a.key) == "path"; });
    add(object, Kind::Move, hasPath ? Mode::Path : Mode::To, args);
}
void Tweens::moveBy(Object& object, const TweenArgs& args) { add(object, Kind::Move, Mode::By, args); }
void Tweens::moveAdd(Object& object, const TweenArgs& args) { add(object, Kind::Move, Mode::Add, args); }
void Tweens::moveAlongPath(Object& object, const TweenArgs& args) { add(object, Kind::Move, Mode::Path, args); }
void Tweens::rotateTo(Object& object, const TweenArgs& args) { add(object, Kind::Rotate, Mode::To, args); }
void Tweens::rotateBy(Object& object, const TweenArgs& args) { add(object, Kind::Rotate, Mode::By, args); }
void Tweens::rotateAdd(Object& object, const TweenArgs& args) { add(object, Kind::Rotate, Mode::Add, args); }
void Tweens::scaleTo(Object& object, const TweenArgs& args) { add(object, Kind::Scale, Mode::To, args); }
void Tweens::scaleBy(Object& object, const TweenArgs& args) { add(object, Kind::Scale, Mode::By, args); }
void Tweens::scaleAdd(Object& object, const TweenArgs& args) { add(object, Kind::Scale, Mode::Add, args); }

// Object, kind and mode together form a slot that holds at most one live tween. A moveBy does not
// end a running moveTo, as their modes differ.
void Tweens::add(Object& object, Kind kind, Mode mode, const TweenArgs& args) {
    // It would end at once.
    if (object.destroyed() || !object.activeInHierarchy()) return;
    Description description = read(kind, args);
    for (Tween& t : tweens_) {
        if (!t.live || t.object.get() != &object || t.kind != kind || t.mode != mode) continue;
        // A repeated identical request keeps the running tween and its progress, so asking again
        // each frame does not restart it.
        if (same(t.description, description)) return;
        t.live = false;  // taken over: no completion
    }
    Tween tween;
    tween.object = ObjectRef(&object);
    tween.kind = kind;
    tween.mode = mode;
    tween.description = std::move(description);
    // The delay counts from this time, not from the first step.
    tween.requested = world_.time();
    tweens_.push_back(std::move(tween));
}

// Starts from the defaults and overwrites them key by key, so the last of several equal keys wins.
// A value of the wrong kind is logged and the rest of the description still applies; an unknown
// key is passed over silently.
Tweens::Description Tweens::read(Kind kind, const TweenArgs& args) {
    const char* vectorKey = kind == Kind::Move ? "position" : kind == Kind::Rotate ? "rotation" : "scale";
    Description s;
    for (const TweenArg& arg : args) {
        std::string key = lower(arg.key);
        const TweenValue& v = arg.value;
        bool ok = true;
        if (key == "x" || key == "y" || key == "z") {
            // 'x', 'y' and 'z' become 0, 1 and 2. The axis counts as given only if its number
            // could be read.
            int i = key[0] - 'x';
            ok = s.axis[i] = v.number(s.amount[i]);
        } else if (key == vectorKey || key == "amount") {
            if (const Vec3* amount = v.as<Vec3>()) {
                s.amount = *amount;
                s.axis[0] = s.axis[1] = s.axis[2] = true;
            } else {
                // Only a move can aim at an object; for a rotation or scale the value is reported
                // as unusable.
                ok = s.towardGiven = kind == Kind::Move && v.object(s.toward);
            }
        } else if (key == "time") {
            ok = v.number(s.time);
            // A negative time becomes 0, which advance treats as landing at once.
            s.time = std::max(s.time, 0.0f);
        } else if (key == "delay") {
            ok = v.number(s.delay);
            s.delay = std::max(s.delay, 0.0f);
        } else if (key == "easetype") {
            ok = readEase(v, s.ease);
        } else if (key == "looptype") {
            ok = readLoop(v, s.loop);
        } else if (key == "islocal") {
            ok = v.flag(s.local);
        } else if (key == "path") {
            if (const auto* points = v.as<std::vector<Vec3>>()) s.pathPoints = *points;
            else ok = v.text(s.pathName);
        } else if (key == "oncomplete") {
            ok = v.text(s.onComplete);
        } else if (key == "oncompletetarget") {
            ok = s.targetGiven = v.object(s.target);
        } else if (key == "oncompleteparams") {
            s.params = v.toValue();
        }
        if (!ok) world_.log().write("Tween: \"" + arg.key + "\" has a value it cannot use");
    }
    return s;
}

bool Tweens::same(const Description& a, const Description& b) {
    // An axis that was given differs from one left out, even when the amounts are equal.
    for (int i = 0; i < 3; ++i)
        if (a.axis[i] != b.axis[i]) return false;
    return a.amount == b.amount && a.towardGiven == b.towardGiven && a.toward == b.toward &&
           a.pathName == b.pathName && a.pathPoints == b.pathPoints && a.local == b.local &&
           a.time == b.time && a.delay == b.delay && a.ease == b.ease && a.loop == b.loop &&
           a.onComplete == b.onComplete && a.targetGiven == b.targetGiven && a.target == b.target &&
           sameValue(a.params, b.params);
}

// ---- queries

bool Tweens::isTweening(const Object& object) const {
    // Ended tweens can stay in the list until the end of step, so live has to be tested too.
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& t) { return t.live && t.object.get() == &object; });
}

std::vector<Vec3> Tweens::pathNodes(std::string_view name) const {
    // The first match in the world's object order wins. This scans the components of every object
    // until then; begin does it once per tween, when a named path starts.
    for (Object* o : world_.objects()) {
        if (o->destroyed()) continue;
        for (auto& c : o->components())
            if (auto* path = dynamic_cast<TweenPath*>(c.get()); path && path->pathName == name) return path->nodes;
    }
    return {};
}

// ---- running

void Tweens::stopAll(Object& object) {
    // Only the flag is cleared. Erasing here would shift the list under step when a completion
    // message stops tweens.
    for (Tween& t : tweens_)
        if (t.object.get() == &object) t.live = false;
}

// Progress is read from game time, so a tween requested earlier in this frame starts from zero.
void Tweens::step(float) {
    double now = world_.time();
    // Completions may request tweens; those wait for the next frame.
    std::size_t count = tweens_.size();
    // Walks by index because a completion may append to the vector and reallocate it, which would
    // break iterators and references.
    for (std::size_t i = 0; i < count; ++i) {
        if (!tweens_[i].live) continue;
        Object* object = tweens_[i].object.get();
        // An object that is gone or inactive ends its tween without a completion message.
        if (!object || object->destroyed() || !object->activeInHierarchy()) {
            tweens_[i].live = false;
            continue;
        }
        if (!advance(tweens_[i], now)) continue;
        // Cleared before the message goes out, so that a completion can request the same tween
        // again. Were it still live, add would find it identical and drop the request.
        tweens_[i].live = false;
        const Description& description = tweens_[i].description;
        if (description.onComplete.empty()) continue;
        // Copies: the message may add tweens and move this one.
        std::string method = description.onComplete;
        Value params = description.params;
        // A target that was given but no longer exists gets no message; it does not fall back to
        // the tweened object.
        Object* target = description.targetGiven ? description.target.get() : object;
        if (target && !target->destroyed()) target->sendMessage(method, params);
    }
    std::erase_if(tweens_, [](const Tween& t) { return !t.live; });
}

// Works from the time since the request, not from summed frame steps. Requested at 10 with delay 1
// and time 2, a tween does nothing before 11 and is at progress 0.5 at 12.
bool Tweens::advance(Tween& t, double now) {
    const Description& s = t.description;
    double startAt = t.requested + s.delay;
    if (now < startAt) return false;
    if (!t.started) {
        t.started = true;
        // Runs after the delay, so the start values are those the object has now, not those at the
        // request.
        if (!begin(t)) {
            t.live = false;
            return false;
        }
    }
    double elapsed = now - startAt;
    // Landing writes the end itself, free of rounding and overshoot. A rotation from 350 to 10
    // degrees passes through 360 but is left at 10, not 370. The zero-time test also guards the
    // divisions below and ends even a looping tween.
    if (s.time <= 0 || (s.loop == LoopType::None && elapsed >= s.time)) {
        apply(t, t.end);
        return true;
    }
    // With time 2, an elapsed 2.5 is cycle 1 at progress 0.25; ping-pong runs odd cycles
    // backwards, giving 0.75. The whole cycles are removed in double, so long loops keep their
    // precision when narrowed to float.
    double cycles = std::floor(elapsed / s.time);
    float progress = float((elapsed - cycles * s.time) / s.time);
    if (s.loop == LoopType::PingPong && std::fmod(cycles, 2.0) == 1.0) progress = 1 - progress;
    apply(t, valueAt(t, eased(s.ease, progress)));
    // A looping tween with a positive time never reports landing, so it sends no completion and
    // runs until it is stopped, replaced or loses its object.
    return false;
}

// Takes the start values and works out the end values; false when the tween cannot run.
bool Tweens::begin(Tween& t) {
    const Description& s = t.description;
    Transform& tr = t.object->transform();
    t.from = current(t);
    // Axes that were not given keep end equal to from and so have no span.
    t.end = t.from;
    bool onlyGiven = true;  // a move or scale writes only the axes given
    switch (t.kind) {
        case Kind::Move:
            if (t.mode == Mode::To && s.towardGiven) {
                if (!s.toward) return false;
                // The target's position is taken once; if it moves later, the tween does not
                // follow.
                Vec3 p = s.toward->transform().position();
                Transform* parent = tr.parent();
                // With "islocal", from is in the parent's space, so the target point has to be
                // brought there too.
                t.end = s.local && parent ? parent->inverseTransformPoint(p) : p;
                onlyGiven = false;
            } else if (t.mode == Mode::By) {
                // The amount is turned by the object's rotation: (0, 0, 1) goes along its own z
                // axis. The turned offset can touch all three axes, so all are written.
                t.end = t.from + (s.local ? tr.localRotation() : tr.rotation()) * s.amount;
                onlyGiven = false;
            } else if (t.mode == Mode::Path) {
                t.points = s.pathPoints.empty() ? pathNodes(s.pathName) : s.pathPoints;
                if (t.points.empty()) {
                    world_.log().write("Tween path not found: " + s.pathName);
                    return false;
                }
                // The curve has to begin at the object. When the first point is already there,
                // adding it again would spend an equal share of the time on a segment of no
                // length.
                if (t.points.front() != t.from) t.points.insert(t.points.begin(), t.from);
                t.end = t.points.back();
                onlyGiven = false;
            } else {
                // Only To and Add get here; By and Path are handled above.
                for (int i = 0; i < 3; ++i)
                    if (s.axis[i]) t.end[i] = t.mode == Mode::To ? s.amount[i] : t.from[i] + s.amount[i];
            }
            break;
        case Kind::Rotate:
            // By counts turns and Add counts degrees: 0.25 adds 90 degrees with By and a quarter
            // of a degree with Add.
            for (int i = 0; i < 3; ++i) {
                if (!s.axis[i]) continue;
                if (t.mode == Mode::To) t.end[i] = s.amount[i];
                else t.end[i] = t.from[i] + (t.mode == Mode::By ? s.amount[i] * 360 : s.amount[i]);
            }
            break;
        case Kind::Scale:
            // From a scale of 3, an amount of 2 ends at 2 with To, 6 with By and 5 with Add.
            for (int i = 0; i < 3; ++i) {
                if (!s.axis[i]) continue;
                if (t.mode == Mode::To) t.end[i] = s.amount[i];
                else if (t.mode == Mode::By) t.end[i] = t.from[i] * s.amount[i];
                else t.end[i] = t.from[i] + s.amount[i];
            }
            break;
    }
    // Plain subtraction keeps whole turns: a rotateBy of 1 from 30 degrees has a span of 360,
    // which the short way would reduce to nothing. Only a rotate-to takes the short way.
    t.span = t.end - t.from;
    if (t.kind == Kind::Rotate && t.mode == Mode::To)
        for (int i = 0; i < 3; ++i) t.span[i] = mathf::deltaAngle(t.from[i], t.end[i]);
    // Rotations do not consult these flags; apply sets their angles as a whole set.
    for (int i = 0; i < 3; ++i) t.written[i] = !onlyGiven || s.axis[i];
    return true;
}

Vec3 Tweens::valueAt(const Tween& t, float eased) const {
    // The eased progress picks the place along the path, so easing covers the whole path and not
    // each segment.
    if (t.mode == Mode::Path) return pointOnPath(t.points, eased);
    return t.from + t.span * eased;
}

// Must read the same space that apply writes, or the start would jump. Rotations by an amount use
// local angles whatever "islocal" says.
Vec3 Tweens::current(const Tween& t) const {
    const Transform& tr = t.object->transform();
    switch (t.kind) {
        case Kind::Move: return t.description.local ? tr.localPosition() : tr.position();
        case Kind::Rotate:
            return t.mode == Mode::To && !t.description.local ? tr.eulerAngles() : tr.localEulerAngles();
        case Kind::Scale: return tr.localScale();
    }
    return {};
}

void Tweens::apply(Tween& t, Vec3 value) {
    Transform& tr = t.object->transform();
    if (t.kind == Kind::Rotate) {
        // Whole angle sets from the start values: reading angles back mid-way could flip them.
        if (t.mode == Mode::To && !t.description.local) tr.setEulerAngles(value);
        else tr.setLocalEulerAngles(value);
        return;
    }
    // Only the axes this tween owns; the others stay as whatever else left them.
    Vec3 v = current(t);
    // The other axes are read afresh each frame, so a moveTo with only "x" lets something else
    // change y and z meanwhile.
    for (int i = 0; i < 3; ++i)
        if (t.written[i]) v[i] = value[i];
    if (t.kind == Kind::Scale) tr.setLocalScale(v);
    else if (t.description.local) tr.setLocalPosition(v);
    else tr.setPosition(v);
}
