#pragma once
#include "engine/Component.h"

// Turns its camera with the device's gyroscope, within a narrow window, after measuring the
// yaw offset once a second after start.
class GyroCamera : public Component {
public:
    float _initialYAngle = 0;
    float _appliedGyroYAngle = 0;
    float _calibrationYAngle = 0;
    ObjectRef _rawGyroRotation;  // "GyroRaw", holding the converted attitude
    float _tempSmoothing = 0;
    float _smoothing = 0.1f;

    void start() override;
    void update() override;

    Routine StartGyro();
    void ApplyGyroRotation();
    void ApplyCalibration();
    Routine CalibrateYAngle();
    void SetEnabled(bool flag);

    static void bind(Binder<GyroCamera>& b);

private:
    void showRawRotation();
    int pendingCalibrations_ = 0;  // the saved smoothing is restored when the last one ends
};
