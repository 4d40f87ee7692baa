/*
 * Each frame converts the gyroscope attitude on a helper object, takes the measured yaw offset off
 * it, clamps the result and eases the camera towards it. StartGyro has to run first: it creates
 * the helper and records the starting yaw against which CalibrateYAngle, a second later, measures
 * the offset. A screen label shows the helper's rotation.
 */
#include "camera/GyroCamera.h"

#include <cstdio>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/World.h"

void GyroCamera::bind(Binder<GyroCamera>& b) {
    b.field("_smoothing", &GyroCamera::_smoothing);
    b.method("SetEnabled", &GyroCamera::SetEnabled);
    b.routine("CalibrateYAngle", &GyroCamera::CalibrateYAngle);
    b.routine("StartGyro", &GyroCamera::StartGyro);
}

void GyroCamera::start() { startRoutine(StartGyro()); }

Routine GyroCamera::StartGyro() {
    world().input().setGyroEnabled(true);
    world().app().setTargetFrameRate(60);
    _initialYAngle = transform().eulerAngles().y;
    Object* raw = world().create("GyroRaw");
    _rawGyroRotation = ObjectRef(raw);
    raw->transform().setPosition(transform().position());
    raw->transform().setRotation(transform().rotation());
    co_await waitSeconds(1);
    startRoutine(CalibrateYAngle());
}

Routine GyroCamera::CalibrateYAngle() {
    // A calibration started while another waits must not save the forced 1 as the smoothing.
    if (pendingCalibrations_++ == 0) _tempSmoothing = _smoothing;
    // At 1 the slerp in update lands on the clamped rotation at once, so the camera takes up the
    // new offset without drifting there.
    _smoothing = 1;
    // An applied yaw of 200 against a starting yaw of 150 gives 50, which ApplyCalibration turns
    // back about world up every frame.
    _calibrationYAngle = _appliedGyroYAngle - _initialYAngle;
    co_await nextFrame();
    if (--pendingCalibrations_ == 0) _smoothing = _tempSmoothing;
}

void GyroCamera::SetEnabled(bool flag) {
    setEnabled(true);
    startRoutine(CalibrateYAngle());
}

void GyroCamera::update() {
    Object* raw = _rawGyroRotation.get();
    if (!raw) return;
    ApplyGyroRotation();
    ApplyCalibration();
    const Quat q = raw->transform().rotation();
    // The limits apply to quaternion components, not degrees: a raw x of 0.5 becomes 0.3, while w
    // passes unchanged.
    const Quat window{mathf::clamp(q.x, 0.1f, 0.3f), mathf::clamp(q.y, -0.5f, -0.3f), mathf::clamp(q.z, 0.0f, 0.2f),
                      q.w};
    transform().setRotation(Quat::slerp(transform().rotation(), window, _smoothing));
    showRawRotation();
}

void GyroCamera::ApplyGyroRotation() {
    Object* raw = _rawGyroRotation.get();
    if (!raw) return;
    Quat attitude = world().input().gyroAttitude();
    // No gyroscope reports the zero quaternion; it stands for no turn.
    if (attitude == Quat(0, 0, 0, 0)) attitude = Quat::identity();
    Transform& t = raw->transform();
    t.setRotation(attitude);
    t.rotate(Vec3::forward(), 180, Space::Self);
    t.rotate(Vec3{90, 180, 0}, Space::World);
    // Read before ApplyCalibration turns the helper, so a later calibration measures the converted
    // yaw and not one already corrected.
    _appliedGyroYAngle = t.eulerAngles().y;
}

void GyroCamera::ApplyCalibration() {
    if (Object* raw = _rawGyroRotation.get()) raw->transform().rotate(Vec3::up(), -_calibrationYAngle, Space::World);
}

void GyroCamera::showRawRotation() {
    const Quat q = _rawGyroRotation->transform().rotation();
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f, %.1f)", q.x, q.y, q.z, q.w);
    const int width = world().input().screenWidth();
    const int height = world().input().screenHeight();
    GuiLabel label;
    label.rect = {0, 0, float(width), float((2 * height) / 100)};
    label.fontSize = (2 * height) / 50;
    label.colour = Color::white();
    label.text = text;
    world().input().guiLabels().add(label);
}
