/*
 * Orbits a camera around a root object by easing current values for yaw, pitch, zoom and followed
 * position towards target values. Player input and focus moves only change the targets; lateUpdate
 * then limits them, places the camera and last turns it to its look-at point. A focus move also
 * shifts the object named "center", switches player input off and records the focus name until an
 * unfocus call hands control back. Timed cuts add a blocker and screen bars, which CutSceneTape
 * takes away again.
 */
#include "camera/ZellOrbitCam.h"

#include <nlohmann/json.hpp>

#include "engine/Animation.h"
#include "engine/BoxCollider.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Store.h"
#include "engine/World.h"

namespace {

// These texts serve both the run-time warnings from present() and the list from Validate(), so a
// missing reference is reported in the same words either way.
const char* const noRoot = "itsRoot should not be empty";
const char* const noLookatTarget = "itsLookat is Enabled but Lookat target has not been assigned";
const char* const noUpSource = "itsLookat is Enabled but up vector source has not been assigned";

Quat yaw(float degrees) { return Quat::angleAxis(degrees, Vec3::up()); }
Quat pitch(float degrees) { return Quat::angleAxis(degrees, Vec3::right()); }

// An exact comparison is enough here, because it only has to recognise a quaternion that has never
// been given a rotation.
bool isZero(const Quat& q) { return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0; }

// Scene-load context for writing one plain field by name; plain values defer nothing.
class PlainWrite : public LoadContext {
public:
    explicit PlainWrite(Assets& assets) : assets_(assets) {}
    void defer(const nlohmann::json&, std::function<std::string(Object*)>) override {}
    Assets& assets() override { return assets_; }

private:
    Assets& assets_;
};

}  // namespace

void ZellOrbitCam::bind(Binder<ZellOrbitCam>& b) {
    b.field("itsRoot", &ZellOrbitCam::itsRoot);
    b.field("itsZoom", &ZellOrbitCam::itsZoom);
    b.field("itsRotation", &ZellOrbitCam::itsRotation);
    b.field("itsEnvironment", &ZellOrbitCam::itsEnvironment);
    b.field("itsInput", &ZellOrbitCam::itsInput);
    b.field("itsLookat", &ZellOrbitCam::itsLookat);
    b.field("InputPref", &ZellOrbitCam::InputPref);
    b.field("CurrentFocus", &ZellOrbitCam::CurrentFocus);
    b.field("CUP", &ZellOrbitCam::CUP);
    b.field("CDN", &ZellOrbitCam::CDN);
    b.field("unFocusBut", &ZellOrbitCam::unFocusBut);
    b.field("UIHolder", &ZellOrbitCam::UIHolder);
    b.field("gameOver", &ZellOrbitCam::gameOver);
    b.field("ItemDrag", &ZellOrbitCam::ItemDrag);
    b.field("itsTransformTarget", &ZellOrbitCam::itsTransformTarget);
    // focusOnCut schedules CutSceneTape by this string, so a rename has to change both places.
    b.method("CutSceneTape", &ZellOrbitCam::CutSceneTape);
    b.method("unFocusCamera", &ZellOrbitCam::unFocusCamera);
    b.method("unFocusCameraOnCut", &ZellOrbitCam::unFocusCameraOnCut);
    b.method("SetMinZoom", &ZellOrbitCam::SetMinZoom);
}

// ---- references ----

Object* ZellOrbitCam::present(const ObjectRef& ref, bool& warned, const char* text) {
    // Logs once per gap: the flag stays set while the reference is missing, which keeps per-frame
    // callers from flooding the log, and clears when it resolves, so a later loss is logged again.
    Object* o = ref.get();
    if (!o && !warned) world().log().write(text);
    warned = !o;
    return o;
}

Object* ZellOrbitCam::root() { return present(itsRoot.itsRoot, rootWarned_, noRoot); }
Object* ZellOrbitCam::lookatTarget() { return present(itsLookat.itsLookatTarget, lookatWarned_, noLookatTarget); }
Object* ZellOrbitCam::upVectorSource() { return present(itsLookat.itsUpVectorSource, upSourceWarned_, noUpSource); }

// Depends on where the camera stands now, so callers that move the camera must do so before asking
// for the rotation.
Quat ZellOrbitCam::look(Vec3 point, Vec3 up) const {
    return Quat::lookRotation((point - transform().position()).normalized(), up);
}

// ---- start-up ----

void ZellOrbitCam::onWake() { root(); }

void ZellOrbitCam::start() {
    // Start values go in first because the lateUpdate below eases from them; with current and
    // target equal, the first step has no turn or zoom to catch up on. SetRoot then records the
    // root's place as the fixed centre for when position linking is off.
    ApplyStartValues();
    if (itsRoot.itsRoot) SetRoot(itsRoot.itsRoot.get());
    else itsLinkTargetStartPosition = Vec3::zero();

    if (itsLookat.itsEnable) {
        Object* target = lookatTarget();
        Object* up = upVectorSource();
        if (target && up) {
            itsCurrentLookatPosition = target->transform().position();
            itsCurrentLookatRotation = itsTargetLookatRotation = look(itsCurrentLookatPosition, up->transform().up());
        }
    } else if (Object* r = root()) {
        itsCurrentLookatPosition = r->transform().position();
        itsCurrentLookatRotation = itsTargetLookatRotation = look(itsCurrentLookatPosition, r->transform().up());
    }

    lateUpdate();
    // The first look-at pass may have eased; with a look-at target enabled, this one snaps the aim
    // to it so that play doesn't open with a swing.
    LookAtTarget(true);
}

void ZellOrbitCam::ApplyStartValues() {
    const left_right_settings& lr = itsRotation.itsLeftRight;
    const up_down_settings& ud = itsRotation.itsUpDown;
    itsRotationLeftRight = itsTargetRotationLeftRight = lr.itsStartValue;
    itsRotationUpDown = itsTargetRotationUpDown = ud.itsStartValue;
    itsCurrentZoom = itsTargetZoom = itsCollisionZoom = itsZoom.itsStartZoom;
    itsRotationHorizontal = itsTargetRotationHorizontal = yaw(lr.itsStartValue);
    itsRotationVertical = itsTargetRotationVertical = pitch(ud.itsStartValue);
    // Starting the followed position on the root itself keeps the camera from gliding in from
    // elsewhere on the first frames.
    if (Object* r = root()) {
        itsCurrentLinkPosition = r->transform().position();
        itsCurrentLinkRotation = r->transform().eulerAngles();
    }
}

void ZellOrbitCam::SetRoot(Object* object) {
    itsRoot.itsRoot = ObjectRef(object);
    // A null root leaves the recorded start position and link angles as they were.
    if (!root()) return;
    itsLinkTargetStartPosition = object->transform().position();
    // Only the link angles jump to the new root. The followed position is left alone, so the
    // camera glides over from the old root in the next orbit steps.
    itsCurrentLinkRotation = object->transform().eulerAngles();
}

// ---- the orbit step ----

void ZellOrbitCam::lateUpdate() {
    // The input sensitivities double as follow speeds and are copied in every frame, so a speed
    // written elsewhere lasts only until here. A sensitivity of 0 also stops the easing on that
    // axis in plain-angle mode.
    itsLeftRightRotationSpeed = itsInput.itsXAxisSensitivity;
    itsUpDownRotationSpeed = itsInput.itsYAxisSensitivity;
    if (itsInput.itsEnable && InputPref == 1) ReactToInput();
    if (Object* r = root()) orbit(*r, world().deltaTime());
    // Has to follow orbit, which sets only the position: the aim is worked out from the place the
    // camera has just moved to.
    LookAtTarget(false);
}

void ZellOrbitCam::orbit(Object& rootObject, float dt) {
    const Transform& rootTransform = rootObject.transform();
    const left_right_settings& lr = itsRotation.itsLeftRight;
    const up_down_settings& ud = itsRotation.itsUpDown;

    float tilt = 0;
    if (itsEnvironment.itsFollowGround) {
        GetGroundVector();
        const Vec3 f = transform().forward();
        // The stored normal points into the ground, so flat ground gives a dot product of 0 and no
        // tilt. With a forward of (0, 0, 1) and a normal whose z is 0.1, the tilt is 9 degrees,
        // which is taken off the pitch goal below.
        tilt = 90 * Vec3::dot({f.x, 0, f.z}, itsCurrentGroundNormal);
    }

    // Limits: the lower bound is tested last, so it wins when the bounds cross.
    if (lr.itsUseLimits) {
        // The limits are offsets from the start value, not absolute angles: a start of 30 with a
        // left limit of 40 and a right limit of 20 keeps the yaw target between 10 and 70.
        // Clamping the target and not the current angle lets the camera ease up to the limit.
        if (itsTargetRotationLeftRight > lr.itsStartValue + lr.itsLeftLimit)
            itsTargetRotationLeftRight = lr.itsStartValue + lr.itsLeftLimit;
        if (itsTargetRotationLeftRight < lr.itsStartValue - lr.itsRightLimit)
            itsTargetRotationLeftRight = lr.itsStartValue - lr.itsRightLimit;
    }
    if (ud.itsUseLimits) {
        if (itsTargetRotationUpDown > ud.itsStartValue + ud.itsUpLimit)
            itsTargetRotationUpDown = ud.itsStartValue + ud.itsUpLimit;
        if (itsTargetRotationUpDown < ud.itsStartValue - ud.itsDownLimit)
            itsTargetRotationUpDown = ud.itsStartValue - ud.itsDownLimit;
    }
    if (!itsZoom.itsDisableZoomLimits) {
        // Focus zooms pass through here too. With a minimum of 3, a focus asking for 1.5 ends at 3
        // unless SetMinZoom lowers the minimum before the next lateUpdate.
        if (itsTargetZoom > itsZoom.itsMaxZoom) itsTargetZoom = itsZoom.itsMaxZoom;
        if (itsTargetZoom < itsZoom.itsMinZoom) itsTargetZoom = itsZoom.itsMinZoom;
    }
    // A disabled axis is pinned to its start value after the limits, which also overrides an angle
    // or zoom requested by a focus move.
    if (!lr.itsEnable) itsTargetRotationLeftRight = lr.itsStartValue;
    if (!ud.itsEnable) itsTargetRotationUpDown = ud.itsStartValue;
    if (!itsZoom.itsEnable) itsTargetZoom = itsZoom.itsStartZoom;

    const Vec3 rootPosition = rootTransform.position();
    const Vec3 linkGoal = itsRoot.itsLinkTargetPosition ? rootPosition : itsLinkTargetStartPosition;
    const Vec3 angleGoal = itsRoot.itsLinkTargetRotation ? rootTransform.eulerAngles() : Vec3::zero();
    // The smoothing time is the inverse of the speed, so a speed of 4 gives 0.25 seconds, and a
    // speed of 0 would divide by zero; Validate reports values that are not above 0. Each axis
    // keeps its own velocity between frames.
    for (int c = 0; c < 3; ++c) {
        itsCurrentLinkPosition[c] = mathf::smoothDamp(itsCurrentLinkPosition[c], linkGoal[c], itsLinkPositionVelocity[c],
                                                      1 / itsRoot.itsLinkTargetPositionSpeed, dt);
    }
    // These eased angles feed GetTargetRotationsReached. The orbit itself turns by
    // itsLinkRotationQuaternion, which is eased separately further down.
    for (int c = 0; c < 3; ++c) {
        itsCurrentLinkRotation[c] = mathf::smoothDampAngle(itsCurrentLinkRotation[c], angleGoal[c],
                                                           itsLinkRotationVelocity[c],
                                                           1 / itsRoot.itsLinkTargetRotationSpeed, dt);
    }

    // Each frame covers a share of the remaining gap: a sensitivity of 2 at a frame time of 0.016
    // closes 0.16 of it, so the turn is quick at first and slows near the goal.
    if (itsRotationLeftRight != itsTargetRotationLeftRight)
        itsRotationLeftRight = mathf::lerp(itsRotationLeftRight, itsTargetRotationLeftRight,
                                           itsLeftRightRotationSpeed * dt * 5);
    const float pitchGoal = itsTargetRotationUpDown - tilt;
    if (itsRotationUpDown != pitchGoal)
        itsRotationUpDown = mathf::lerp(itsRotationUpDown, pitchGoal, itsUpDownRotationSpeed * dt * 5);

    // Yaw stands on the left, so pitch is applied first and the whole is then turned about the
    // vertical, which keeps the horizon level. Quaternion mode eases the two axis rotations
    // themselves, and the angles eased above then play no part in the orbit.
    Quat orbitRotation;
    if (!itsRotation.itsUseQuaternions) {
        orbitRotation = yaw(itsRotationLeftRight) * pitch(itsRotationUpDown);
    } else {
        itsTargetRotationHorizontal = yaw(itsTargetRotationLeftRight);
        itsTargetRotationVertical = pitch(pitchGoal);
        if (!Quat::approxEqual(itsRotationHorizontal, itsTargetRotationHorizontal))
            itsRotationHorizontal = Quat::slerp(itsRotationHorizontal, itsTargetRotationHorizontal,
                                                itsRoot.itsLinkTargetRotationSpeed * dt);
        if (!Quat::approxEqual(itsRotationVertical, itsTargetRotationVertical))
            itsRotationVertical = Quat::slerp(itsRotationVertical, itsTargetRotationVertical,
                                              itsUpDownRotationSpeed * dt);
        orbitRotation = itsRotationHorizontal * itsRotationVertical;
    }
    const Quat linkGoalRotation = itsRoot.itsLinkTargetRotation ? rootTransform.rotation() : Quat::identity();
    // A zero quaternion is no rotation and can't be blended from, so the first step takes over the
    // goal directly.
    if (isZero(itsLinkRotationQuaternion)) itsLinkRotationQuaternion = linkGoalRotation;
    itsLinkRotationQuaternion = Quat::slerp(itsLinkRotationQuaternion, linkGoalRotation,
                                            dt * itsRoot.itsLinkTargetRotationSpeed);
    itsRotationQuaternion = itsLinkRotationQuaternion * orbitRotation;

    itsCollisionZoom = itsTargetZoom;
    if (itsEnvironment.itsTestCollisions) {
        // The line runs to itsOriginalPosition, the previous step's place at full target zoom, and
        // not to the camera. Testing against the pulled-in camera would lose the obstacle as soon
        // as the camera had moved in front of it, and the zoom would swing back and forth.
        auto hit = world().physics().linecast(rootPosition, itsOriginalPosition,
                                              unsigned(itsEnvironment.itsCollisionLayer));
        if (hit) {
            world().log().write("collision");
            // This point lies two units from the hit, back against the view direction. For a hit 5
            // units from the root and a camera looking straight at it, the threshold is 7: a
            // target zoom of 10 is cut to 4, while one of 6 stays.
            const Vec3 inFront = hit->point - transform().forward() * 2;
            if (itsTargetZoom > Vec3::distance(rootPosition, inFront))
                itsCollisionZoom = Vec3::distance(rootPosition, hit->point) - 1;
            itsCollision = true;
        }
    }
    // Pulling in for an obstacle uses a fixed rate, independent of the zoom setting. Ordinary
    // zooming and the return after an obstacle follow itsZoomSpeed, which at 1 is half as quick.
    const float rate = itsCollisionZoom < itsTargetZoom ? dt * 20 : itsZoom.itsZoomSpeed * dt * 10;
    itsCurrentZoom = mathf::lerp(itsCurrentZoom, itsCollisionZoom, rate);
    // This floor holds even with the zoom limits off. A hit 0.5 units from the root asks for a
    // zoom of -0.5, which would carry the camera through the root to its other side.
    if (itsCurrentZoom < 1) itsCurrentZoom = 1;
    itsOriginalPosition = itsCurrentLinkPosition + itsRotationQuaternion * Vec3{0, 0, -itsTargetZoom};
    transform().setPosition(itsCurrentLinkPosition + itsRotationQuaternion * Vec3{0, 0, -itsCurrentZoom});
    itsCollision = false;
}

void ZellOrbitCam::ReactToInput() {
    Input& input = world().input();
    // Upward movement lowers the pitch target by default, since the products below are subtracted;
    // -1 reverses that for both mouse and touch.
    const float s = itsInput.itsInvertYAxis ? -1.0f : 1.0f;
    const int touches = input.touchCount();
    const bool yawOn = itsRotation.itsLeftRight.itsEnable;
    const bool pitchOn = itsRotation.itsUpDown.itsEnable;
    // Mouse and touch branches exclude each other, so a finger also reported as a mouse button
    // can't turn the camera twice. Dragging an item blocks turning but not the zoom axis. Targets
    // may leave their limits here, because orbit clamps them later in the same lateUpdate.
    if (touches == 0 && input.mouseButton(0) && !ItemDrag) {
        if (yawOn) itsTargetRotationLeftRight += input.getAxis(itsInput.itsXAxisName) * itsInput.itsXAxisSensitivity;
        if (pitchOn)
            itsTargetRotationUpDown -= s * (input.getAxis(itsInput.itsYAxisName) * itsInput.itsYAxisSensitivity);
    }
    if (touches == 1 && !ItemDrag) {
        const Vec2 delta = input.touch(0).deltaPosition;
        if (yawOn) {
            itsTargetRotationLeftRight += delta.x * itsInput.itsXAxisSensitivity;
            world().log().write(std::to_string(touches));
        }
        if (pitchOn) itsTargetRotationUpDown -= s * (delta.y * itsInput.itsYAxisSensitivity);
    }
    // A positive axis value brings the camera closer. With any finger down the zoom axis is
    // ignored, and two or more fingers change nothing.
    if (touches == 0 && itsZoom.itsEnable)
        itsTargetZoom -= input.getAxis(itsInput.itsZoomAxisName) * itsInput.itsZoomAxisSensitivity;
}

void ZellOrbitCam::GetGroundVector() {
    Object* r = root();
    if (!r) return;
    const Vec3 from = r->transform().position();
    // Casts 1000 units straight down from the root against all layers. Without a hit the last
    // normal stays, so the tilt holds while the root is over a gap.
    auto hit = world().physics().linecast(from, from - Vec3{0, 1000, 0}, ~0u);
    if (!hit) return;
    itsTargetGroundNormal = (-hit->normal).normalized();
    // The blend weight is the bare frame time, so the normal follows a change of slope over about
    // a second or more and steps in the ground don't jerk the pitch. Normalising again restores
    // the length that blending shortens.
    itsCurrentGroundNormal =
        Vec3::lerp(itsCurrentGroundNormal, itsTargetGroundNormal, world().deltaTime()).normalized();
}

void ZellOrbitCam::LookAtTarget(bool init) {
    const float dt = world().deltaTime();
    if (itsLookat.itsEnable) {
        Object* target = lookatTarget();
        // When a needed reference is missing, the camera keeps its present rotation instead of
        // falling back to the root.
        if (!target) return;
        const Vec3 targetPosition = target->transform().position();
        // The snapping path takes its up direction from the up source, the smoothed path below
        // from the root, so each needs a different second reference.
        if (init || itsLookat.itsHardLinkToTarget) {
            Object* up = upVectorSource();
            if (!up) return;
            itsCurrentLookatPosition = targetPosition;
            itsCurrentLookatRotation = look(itsCurrentLookatPosition, up->transform().up());
            if (init) itsTargetLookatRotation = itsCurrentLookatRotation;
        } else {
            Object* r = root();
            if (!r) return;
            for (int c = 0; c < 3; ++c)
                itsCurrentLookatPosition[c] = mathf::smoothDamp(itsCurrentLookatPosition[c], targetPosition[c],
                                                                itsLinkLookatVelocity[c], 1 / itsLookat.itsLookatSpeed, dt);
            itsCurrentLookatRotation = itsTargetLookatRotation = look(itsCurrentLookatPosition, r->transform().up());
        }
        transform().setRotation(itsCurrentLookatRotation);
        return;
    }
    Object* r = root();
    if (!r) return;
    const Vec3 rootPosition = r->transform().position();
    // Without a look-at target the aim trails the root at the same speed setting as the followed
    // position, so a move of the root is seen as one glide.
    for (int c = 0; c < 3; ++c)
        itsCurrentLookatPosition[c] = mathf::smoothDamp(itsCurrentLookatPosition[c], rootPosition[c],
                                                        itsLinkLookatVelocity[c],
                                                        1 / itsRoot.itsLinkTargetPositionSpeed, dt);
    itsCurrentLookatRotation = itsTargetLookatRotation = look(itsCurrentLookatPosition, r->transform().up());
    transform().setRotation(itsCurrentLookatRotation);
}

// ---- focus moves ----

void ZellOrbitCam::update() {
    // The blocker is on during a timed cut, so Escape can't break it off. The key is tested first,
    // which limits the scene search and its possible log line to frames with a press.
    if (world().input().getKeyDown("escape") && !blockerOn()) unFocusCamera();
}

bool ZellOrbitCam::inMainMenu() { return world().sceneName() == "MainMenu"; }

// The camera itself isn't moved here; it follows only where its root or look-at target depends on
// this object.
void ZellOrbitCam::moveCenter(Vec3 position) {
    if (Object* center = world().find("center")) center->transform().setPosition(position);
    else world().log().write("no object center");
}

bool ZellOrbitCam::blockerOn() {
    Object* blocker = world().find("BLOCKER");
    BoxCollider* collider = blocker ? blocker->get<BoxCollider>() : nullptr;
    if (!collider) {
        world().log().write("no object BLOCKER");
        // A scene without a blocker counts as unblocked, so Escape still leaves a focus there.
        return false;
    }
    return collider->enabled();
}

void ZellOrbitCam::setBlocker(bool on) {
    Object* blocker = world().find("BLOCKER");
    BoxCollider* collider = blocker ? blocker->get<BoxCollider>() : nullptr;
    if (collider) collider->setEnabled(on);
    else world().log().write("no object BLOCKER");
}

// The buttons and bars are optional: an unset reference is skipped without a log entry, unlike the
// objects looked up by name.
void ZellOrbitCam::showButton(ObjectRef& button, bool on) {
    if (button) button->setActive(on);
}

void ZellOrbitCam::playClip(ObjectRef& bar, const char* clip) {
    if (Animation* animation = bar ? bar->get<Animation>() : nullptr) animation->play(clip);
}

void ZellOrbitCam::focusOnSide(Object* obje, float zoom, float rot, float updown) {
    // Returning before any change keeps the previous focus, input state and zoom whole when the
    // object is missing.
    if (!obje) {
        world().log().write("no focus object");
        return;
    }
    moveCenter(obje->transform().position());
    itsTargetZoom = zoom;
    if (!inMainMenu()) showButton(unFocusBut, true);
    // The play-script check `expect focus NAME` compares against this name, so renaming a focus
    // object in the scene also affects scripts.
    CurrentFocus = obje->name();
    itsTargetRotationUpDown = updown;
    itsTargetRotationLeftRight = rot;
    // Without this, a drag would add to the targets just set and pull the view off the object; the
    // unfocus calls turn input on again.
    itsInput.itsEnable = false;
}

void ZellOrbitCam::focusOnCut(Object* obje, float zoom, float rot, float updown, float duration) {
    if (!obje) {
        world().log().write("no focus object");
        return;
    }
    moveCenter(obje->transform().position());
    // Stays on until CutSceneTape runs after `duration` seconds, and also makes update ignore
    // Escape for that time.
    setBlocker(true);
    itsTargetZoom = zoom;
    playClip(CUP, "cup_show");
    playClip(CDN, "cdn_show");
    // Never cancelled: an earlier cut's end also ends a later cut.
    invoke("CutSceneTape", duration);
    showButton(UIHolder, false);
    if (!inMainMenu()) showButton(unFocusBut, true);
    CurrentFocus = obje->name();
    itsTargetRotationUpDown = updown;
    itsTargetRotationLeftRight = rot;
    itsInput.itsEnable = false;
}

void ZellOrbitCam::CutSceneTape() {
    // At the end of the game the cut is left standing: the bars stay, the UI stays hidden and the
    // blocker stays on.
    if (gameOver) return;
    unFocusCamera();
    playClip(CUP, "cup_hide");
    playClip(CDN, "cdn_hide");
    showButton(UIHolder, true);
    setBlocker(false);
}

void ZellOrbitCam::unFocusCamera() {
    // Only the zoom and the centre go back. The yaw and pitch targets keep the focus angles, so
    // the player goes on turning from that side.
    itsTargetZoom = itsZoom.itsStartZoom;
    itsInput.itsEnable = true;
    showButton(unFocusBut, false);
    // Undoes any SetMinZoom made for a close focus; otherwise the player could keep zooming that
    // far in after leaving it.
    itsZoom.itsMinZoom = 3;
    moveCenter({0, 1, 0});
    // CurrentFocus still holds the name of the focus being left while the hooks run; it is cleared
    // afterwards.
    tutorialHooks();
    CurrentFocus.clear();
}

// The first two boxes' tutorial hides its tips when the player leaves a focus.
void ZellOrbitCam::tutorialHooks() {
    // An unset store value reads as 0 and so counts as the first box. Box 1 only gets its
    // inventory tip hidden, while box 0 goes on to the focus reset below.
    const int box = world().store().getInt("CurrentBox", 0);
    if (box != 0 && box != 1) return;
    Object* tutorials = world().find("Tutorials");
    if (!tutorials) return;
    if (box == 1) {
        tutorials->sendMessage("HideInvTip");
        return;
    }
    tutorials->sendMessage("HideUnfocusTip");
    // Blanks CurrentFocus on whichever tutorial components have bound a field of that name. Going
    // through the bind table and the scene reader spares the camera from knowing their types, but
    // depends on the field's bound name.
    PlainWrite write(world().assets());
    for (const auto& component : tutorials->components())
        if (const FieldBinding* focus = component->bindTable().field("CurrentFocus"))
            focus->read(*component, nlohmann::json(""), write);
}

void ZellOrbitCam::unFocusCameraOnCut(float zoom) {
    // Ends a focus at the caller's zoom while a cut may still be running: bars, blocker and hidden
    // UI are left for CutSceneTape, and the tutorial hooks are not called.
    itsTargetZoom = zoom;
    itsInput.itsEnable = true;
    showButton(unFocusBut, false);
    itsZoom.itsMinZoom = 3;
    moveCenter({0, 1, 0});
    CurrentFocus.clear();
}

void ZellOrbitCam::SetMinZoom(float theValue) { itsZoom.itsMinZoom = theValue; }

// ---- settings interface ----

void ZellOrbitCam::SetLookatTarget(Object* object) { itsLookat.itsLookatTarget = ObjectRef(object); }

void ZellOrbitCam::SetToTransformTarget(Object* object) {
    Object* r = root();
    if (!r || !object) {
        if (!object) world().log().write("no transform target");
        return;
    }
    // The distance becomes the new maximum as well as the target, and the maximum stays changed
    // afterwards. The minimum still wins in orbit: a distance of 2 with a minimum of 3 gives a
    // zoom of 3.
    const float d = Vec3::distance(object->transform().position(), r->transform().position());
    itsZoom.itsMaxZoom = d;
    itsTargetZoom = d;
}

void ZellOrbitCam::ResetToStart() {
    // Only targets are reset, so the camera eases back over the following frames instead of
    // jumping.
    ResetRotationToStart();
    itsTargetZoom = itsZoom.itsStartZoom;
}

void ZellOrbitCam::ResetRotationToStart() {
    itsTargetRotationLeftRight = itsRotation.itsLeftRight.itsStartValue;
    itsTargetRotationUpDown = itsRotation.itsUpDown.itsStartValue;
    itsTargetRotationHorizontal = yaw(itsRotation.itsLeftRight.itsStartValue);
    itsTargetRotationVertical = pitch(itsTargetRotationUpDown);
}

// Works out where the camera will settle, from target angles and the unsmoothed link. A root at
// (0, 1, 0) with zero angles and a zoom of 5 gives (0, 1, -5). The zoom is the one the last orbit
// step chose, so a new zoom target counts only after the next lateUpdate, and the ground tilt is
// left out.
Vec3 ZellOrbitCam::CalculateTargetPosition() {
    Object* r = itsRoot.itsRoot.get();
    if (!r) return Vec3::zero();
    const Vec3 base = itsRoot.itsLinkTargetPosition ? r->transform().position() : itsLinkTargetStartPosition;
    const Quat horizontal = yaw(itsTargetRotationLeftRight);
    const Quat vertical = pitch(itsTargetRotationUpDown);
    if (itsRotation.itsUseQuaternions) {
        itsTargetRotationHorizontal = horizontal;
        itsTargetRotationVertical = vertical;
    }
    const Quat link = itsRoot.itsLinkTargetRotation ? r->transform().rotation() : Quat::identity();
    return base + (link * (horizontal * vertical)) * Vec3{0, 0, -itsCollisionZoom};
}

bool ZellOrbitCam::GetTargetRotationsReached(float minRotation) const {
    Object* r = itsRoot.itsRoot.get();
    const Vec3 goal = itsRoot.itsLinkTargetRotation && r ? r->transform().eulerAngles() : Vec3::zero();
    // Compares the angles as plain vectors, so a gap near 360 has to count as close too: with a
    // tolerance of 2, a current 359 against a goal of 0 differs by 359, which is at least 358 and
    // passes.
    const float d = Vec3::distance(itsCurrentLinkRotation, goal);
    return d <= minRotation || d >= 360 - minRotation;
}

bool ZellOrbitCam::GetDestinationReached(float minDistance, float minRotation) {
    // The rotation test covers only the link to the root; an unfinished yaw or pitch shows up in
    // the distance instead. The distance must be strictly smaller, so a minDistance of 0 never
    // succeeds.
    return Vec3::distance(transform().position(), CalculateTargetPosition()) < minDistance &&
           GetTargetRotationsReached(minRotation);
}

// The caller owns the returned snapshot. It holds object references, not copies of the objects, so
// it follows the root and look-at target as they move.
std::unique_ptr<ZellOrbitCamData> ZellOrbitCam::SaveSettings() const {
    auto data = std::make_unique<ZellOrbitCamData>();
    data->itsRoot = itsRoot;
    data->itsZoom = itsZoom;
    data->itsRotation = itsRotation;
    data->itsEnvironment = itsEnvironment;
    data->itsInput = itsInput;
    data->itsLookat = itsLookat;
    data->itsCurrentZoom = itsCurrentZoom;
    data->itsTargetZoom = itsTargetZoom;
    data->itsCurrentRotationLeftRight = itsRotationLeftRight;
    data->itsTargetRotationLeftRight = itsTargetRotationLeftRight;
    data->itsCurrentRotationUpDown = itsRotationUpDown;
    data->itsTargetRotationUpDown = itsTargetRotationUpDown;
    data->itsCurrentLookatPosition = itsCurrentLookatPosition;
    return data;
}

void ZellOrbitCam::LoadSettings(const ZellOrbitCamData& data) {
    // The link's start position isn't part of the snapshot, so SetRoot takes it from where the
    // root stands at loading time. The saved current zoom, current angles and look-at position
    // aren't read in this method.
    SetRoot(data.itsRoot.itsRoot.get());
    SetLinkTargetPosition(data.itsRoot.itsLinkTargetPosition);
    SetLinkTargetRotation(data.itsRoot.itsLinkTargetRotation);
    SetLinkTargetPositionSpeed(data.itsRoot.itsLinkTargetPositionSpeed);
    SetLinkTargetRotationSpeed(data.itsRoot.itsLinkTargetRotationSpeed);

    SetMinZoom(data.itsZoom.itsMinZoom);
    SetMaxZoom(data.itsZoom.itsMaxZoom);
    SetTargetZoom(data.itsTargetZoom);
    EnableZoom(data.itsZoom.itsEnable);
    DisableZoomLimits(data.itsZoom.itsDisableZoomLimits);
    SetZoomSpeed(data.itsZoom.itsZoomSpeed);
    SetStartZoom(data.itsZoom.itsStartZoom);

    const left_right_settings& lr = data.itsRotation.itsLeftRight;
    SetMinRotationLeftRight(lr.itsLeftLimit);
    SetMaxRotationLeftRight(lr.itsRightLimit);
    SetTargetRotationLeftRight(data.itsTargetRotationLeftRight);
    DisableRotationLeftRight(lr.itsEnable);
    DisableRotationLeftRightLimits(lr.itsUseLimits);
    SetStartRotationLeftRight(lr.itsStartValue);

    const up_down_settings& ud = data.itsRotation.itsUpDown;
    SetMinRotationUpDown(ud.itsDownLimit);
    SetMaxRotationUpDown(ud.itsUpLimit);
    SetTargetRotationUpDown(data.itsTargetRotationUpDown);
    DisableRotationUpDown(ud.itsEnable);
    DisableRotationUpDownLimits(ud.itsUseLimits);
    SetStartRotationUpDown(ud.itsStartValue);

    SetUseQuaternions(data.itsRotation.itsUseQuaternions);
    itsEnvironment = data.itsEnvironment;
    // This copy includes itsEnable, so settings saved during a focus load with player input
    // switched off.
    itsInput = data.itsInput;

    EnableLookat(data.itsLookat.itsEnable);
    SetLookatTarget(data.itsLookat.itsLookatTarget.get());
    SetLookatSpeed(data.itsLookat.itsLookatSpeed);
    SetUpVectorSource(data.itsLookat.itsUpVectorSource.get());
    SetHardLinkToTarget(data.itsLookat.itsHardLinkToTarget);
}

MessageList ZellOrbitCam::Validate() {
    // The checks only report and are independent of each other, so one mistake can give several
    // messages: a minimum zoom of 10, a maximum of 5 and a start of 7 produce four.
    MessageList list;
    const bool hasRoot = bool(itsRoot.itsRoot);
    const camera_zoom_settings& z = itsZoom;
    const left_right_settings& lr = itsRotation.itsLeftRight;
    const up_down_settings& ud = itsRotation.itsUpDown;
    if (!hasRoot) list.add(noRoot);
    // The link and look-at speeds are used as divisors for smoothing times, hence the demand for
    // more than 0 and not just 0 or more.
    if (itsRoot.itsLinkTargetPositionSpeed <= 0)
        list.add("itsLinkedTargetPositionSpeed has invalid value, has to be > 0");
    if (itsRoot.itsLinkTargetRotationSpeed <= 0)
        list.add("itsLinkedTargetRotationSpeed has invalid value, has to be > 0");
    if (itsRoot.itsLinkTargetPosition && !hasRoot)
        list.add("itsLinkedTargetPosition is enabled but no root target is assigned");
    if (itsRoot.itsLinkTargetRotation && !hasRoot)
        list.add("itsLinkedTargetRotation is enabled but no root target is assigned");
    if (itsLookat.itsLookatSpeed <= 0) list.add("itsLookatSpeed has invalid value, has to be > 0");
    if (itsLookat.itsEnable && !itsLookat.itsLookatTarget) list.add(noLookatTarget);
    if (itsLookat.itsEnable && !itsLookat.itsUpVectorSource) list.add(noUpSource);
    if (z.itsZoomSpeed <= 0) list.add("itsZoomSpeed has invalid value, has to be > 0");
    if (z.itsStartZoom < z.itsMinZoom) list.add("itsStartZoom should not be smaller than itsMinZoom");
    if (z.itsStartZoom > z.itsMaxZoom) list.add("itsStartZoom should not be bigger than itsMaxZoom");
    if (z.itsMinZoom > z.itsMaxZoom) list.add("itsMinZoom should not be bigger than itsMaxZoom");
    if (z.itsMaxZoom < z.itsMinZoom) list.add("itsMaxZoom should not be smaller than itsMinZoom");
    if (z.itsMinZoom < 0) list.add("itsMinZoom should not be smaller than 0");
    // Limits are distances to either side of the start value, so a negative one would move its
    // bound across the start value.
    if (ud.itsDownLimit < 0) list.add("itsRotation itsUpDown itsDownLimit should not be smaller than 0");
    if (ud.itsUpLimit < 0) list.add("itsRotation itsUpDown itsUpLimit should not be smaller than 0");
    if (lr.itsLeftLimit < 0) list.add("itsRotation itsLeftRight itsLeftLimit should not be smaller than 0");
    if (lr.itsRightLimit < 0) list.add("itsRotation itsLeftRight itsRightLimit should not be smaller than 0");
    if (itsInput.itsXAxisSensitivity < 0) list.add("itsInput itsXAxisSensitivity should not be smaller than 0");
    if (itsInput.itsYAxisSensitivity < 0) list.add("itsInput itsYAxisSensitivity should not be smaller than 0");
    if (itsInput.itsZoomAxisSensitivity < 0)
        list.add("itsInput itsZoomAxisSensitivity should not be smaller than 0");
    return list;
}
