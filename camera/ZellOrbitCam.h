/*
 * Keeps an orbit camera's tunable settings next to its live state and gives callers small
 * accessors over both. The six settings groups hold configuration such as start values, limits,
 * speeds and switches, while the rotation, zoom, link and look-at fields hold where the camera is
 * and where it is heading. A target setter moves only the goal and a current-value setter
 * overwrites the position itself, so the choice between them decides whether there is a distance
 * left to ease over. Inline setters store what they are given and do not check it against the
 * limits. Settings and targets can be taken out as a snapshot and put back with the save and load
 * pair.
 */
#pragma once
#include <memory>
#include <string>

#include "camera/FrameworkObject.h"
#include "camera/ZellOrbitCamData.h"
#include "camera/ZellOrbitCamSettings.h"
#include "engine/Math.h"

// The main camera's orbit around a pivot (the root), with the focus moves that fly it onto
// parts of a box and back.
class ZellOrbitCam : public FrameworkObject {
public:
    camera_root_settings itsRoot;
    camera_zoom_settings itsZoom;
    camera_rotation_settings itsRotation;
    camera_terrain_settings itsEnvironment;
    camera_control_settings itsInput;
    camera_lookat_settings itsLookat;

    int InputPref = 1;  // input is read only while this is 1
    std::string CurrentFocus;
    ObjectRef CUP;  // upper letterbox bar
    ObjectRef CDN;  // lower letterbox bar
    ObjectRef unFocusBut;
    ObjectRef UIHolder;  // root of the in-game buttons
    bool gameOver = false;
    bool ItemDrag = false;
    ObjectRef itsTransformTarget;

    // Targets and eased state.
    float itsTargetRotationLeftRight = 0;
    float itsTargetRotationUpDown = 0;
    float itsRotationLeftRight = 0;
    float itsRotationUpDown = 0;
    float itsTargetZoom = 0;
    // SetTargetZoom writes the same number here and to itsTargetZoom. Code that assigns
    // itsTargetZoom directly leaves this field at its former value, so change the two together
    // unless they are meant to differ.
    float itsCollisionZoom = 0;
    float itsCurrentZoom = 0;
    float itsLeftRightRotationSpeed = 1;
    float itsUpDownRotationSpeed = 1;
    Vec3 itsCurrentLinkPosition;
    Vec3 itsLinkPositionVelocity;
    Vec3 itsLinkTargetStartPosition;
    Vec3 itsCurrentLinkRotation;
    Vec3 itsLinkRotationVelocity;
    // All four parts zero give a quaternion of length 0, which no rotation has, so this state can
    // be told apart from the identity rotation, whose w is 1.
    Quat itsLinkRotationQuaternion{0, 0, 0, 0};  // no start value: takes its target on first use
    Quat itsRotationHorizontal;
    Quat itsRotationVertical;
    Quat itsTargetRotationHorizontal;
    Quat itsTargetRotationVertical;
    Quat itsRotationQuaternion;
    Vec3 itsTargetGroundNormal;
    Vec3 itsCurrentGroundNormal;
    Vec3 itsOriginalPosition;
    bool itsCollision = false;
    Vec3 itsCurrentLookatPosition;
    Vec3 itsLinkLookatVelocity;
    Quat itsCurrentLookatRotation;
    Quat itsTargetLookatRotation;

    void onWake() override;
    virtual MessageList Validate();
    void lateUpdate() override;
    void start() override;
    void update() override;

    void ApplyStartValues();
    void SetRoot(Object* object);
    // Shares its name with the one-argument overload further down, which only stores a switch. The
    // empty or filled argument list alone decides which one a call reaches.
    void ReactToInput();
    void GetGroundVector();
    void LookAtTarget(bool init);

    // Focus moves.
    void focusOnSide(Object* obje, float zoom, float rot, float updown);
    void focusOnCut(Object* obje, float zoom, float rot, float updown, float duration);
    void unFocusCamera();
    void unFocusCameraOnCut(float zoom);
    void CutSceneTape();
    void SetMinZoom(float theValue);

    // Settings interface.
    Object* GetTarget() const { return itsRoot.itsRoot.get(); }
    void SetLinkTargetPosition(bool on) { itsRoot.itsLinkTargetPosition = on; }
    // Reads the switch alone; the speed beside it keeps its value while linking is off, so turning
    // the link back on needs no new speed.
    bool GetLinkTargetPosition() const { return itsRoot.itsLinkTargetPosition; }
    void SetLinkTargetPositionSpeed(float v) { itsRoot.itsLinkTargetPositionSpeed = v; }
    float GetLinkTargetPositionSpeed() const { return itsRoot.itsLinkTargetPositionSpeed; }
    void SetLinkTargetRotation(bool on) { itsRoot.itsLinkTargetRotation = on; }
    bool GetLinkTargetRotation() const { return itsRoot.itsLinkTargetRotation; }
    void SetLinkTargetRotationSpeed(float v) { itsRoot.itsLinkTargetRotationSpeed = v; }
    float GetLinkTargetRotationSpeed() const { return itsRoot.itsLinkTargetRotationSpeed; }

    void SetMaxRotationUpDown(float v) { itsRotation.itsUpDown.itsUpLimit = v; }
    float GetMaxRotationUpDown() const { return itsRotation.itsUpDown.itsUpLimit; }
    void SetMinRotationUpDown(float v) { itsRotation.itsUpDown.itsDownLimit = v; }
    float GetMinRotationUpDown() const { return itsRotation.itsUpDown.itsDownLimit; }
    void SetTargetRotationUpDown(float v) { itsTargetRotationUpDown = v; }
    float GetTargetRotationUpDown() const { return itsTargetRotationUpDown; }
    // Overwrites the current angle and leaves itsTargetRotationUpDown alone. With a target of 20,
    // passing 5 here leaves 15 still to cover; to place the camera with nothing left to ease, set
    // the target to the same angle too.
    void SetRotationUpDown(float v) { itsRotationUpDown = v; }
    float GetRotationUpDown() const { return itsRotationUpDown; }
    // Changes the stored setting only: neither the current angle nor the target moves with this
    // call.
    void SetStartRotationUpDown(float v) { itsRotation.itsUpDown.itsStartValue = v; }
    float GetStartRotationUpDown() const { return itsRotation.itsUpDown.itsStartValue; }
    // The Disable* setters store their argument as the enable/use flag.
    void DisableRotationUpDown(bool on) { itsRotation.itsUpDown.itsEnable = on; }
    // Hands back the enable flag without inverting it, so true means the axis is on, in spite of
    // the name. The same holds for the other GetDisableRotation getters.
    bool GetDisableRotationUpDown() const { return itsRotation.itsUpDown.itsEnable; }
    void DisableRotationUpDownLimits(bool on) { itsRotation.itsUpDown.itsUseLimits = on; }
    bool GetDisableRotationUpDownLimits() const { return itsRotation.itsUpDown.itsUseLimits; }

    // The value goes to itsRightLimit, a distance from the start value towards the lower side, not
    // an absolute angle: with a start of 10, passing 20 puts that bound at 10 - 20 = -10.
    void SetMaxRotationLeftRight(float v) { itsRotation.itsLeftRight.itsRightLimit = v; }
    float GetMaxRotationLeftRight() const { return itsRotation.itsLeftRight.itsRightLimit; }
    // This one fills itsLeftLimit, the distance above the start value: with a start of 10, passing
    // 20 puts the upper bound at 30.
    void SetMinRotationLeftRight(float v) { itsRotation.itsLeftRight.itsLeftLimit = v; }
    float GetMinRotationLeftRight() const { return itsRotation.itsLeftRight.itsLeftLimit; }
    void SetTargetRotationLeftRight(float v) { itsTargetRotationLeftRight = v; }
    float GetTargetRotationLeftRight() const { return itsTargetRotationLeftRight; }
    void SetRotationLeftRight(float v) { itsRotationLeftRight = v; }
    float GetRotationLeftRight() const { return itsRotationLeftRight; }
    void SetStartRotationLeftRight(float v) { itsRotation.itsLeftRight.itsStartValue = v; }
    float GetStartRotationLeftRight() const { return itsRotation.itsLeftRight.itsStartValue; }
    // Pass true to keep the axis turning and false to stop it, as with the up/down pair.
    void DisableRotationLeftRight(bool on) { itsRotation.itsLeftRight.itsEnable = on; }
    bool GetDisableRotationLeftRight() const { return itsRotation.itsLeftRight.itsEnable; }
    void DisableRotationLeftRightLimits(bool on) { itsRotation.itsLeftRight.itsUseLimits = on; }
    bool GetDisableRotationLeftRightLimits() const { return itsRotation.itsLeftRight.itsUseLimits; }

    void SetUseQuaternions(bool on) { itsRotation.itsUseQuaternions = on; }
    bool GetUseQuaternions() const { return itsRotation.itsUseQuaternions; }

    // Stores the bound only. A target or current zoom already beyond the new maximum is not pulled
    // back by this call.
    void SetMaxZoom(float v) { itsZoom.itsMaxZoom = v; }
    float GetMaxZoom() const { return itsZoom.itsMaxZoom; }
    float GetMinZoom() const { return itsZoom.itsMinZoom; }
    // Both goals move together so that the collision zoom does not keep an older distance.
    // itsCurrentZoom stays: at 50 with v = 60, both goals become 60 and 10 units remain to cover.
    // The value is not clamped to the minimum and maximum here.
    void SetTargetZoom(float v) { itsTargetZoom = v; itsCollisionZoom = v; }
    float GetTargetZoom() const { return itsTargetZoom; }
    void SetStartZoom(float v) { itsZoom.itsStartZoom = v; }
    float GetStartZoom() const { return itsZoom.itsStartZoom; }
    // Jumps the current distance without touching either goal, so a differing target still stands
    // afterwards.
    void SetCurrentZoom(float v) { itsCurrentZoom = v; }
    float GetCurrentZoom() const { return itsCurrentZoom; }
    void SetZoomSpeed(float v) { itsZoom.itsZoomSpeed = v; }
    float GetZoomSpeed() const { return itsZoom.itsZoomSpeed; }
    void EnableZoom(bool on) { itsZoom.itsEnable = on; }
    bool GetZoom() const { return itsZoom.itsEnable; }
    // Here the name and the flag agree: true switches the limits off. That is the opposite sense
    // of the DisableRotation setters, where true leaves the limits in use.
    void DisableZoomLimits(bool on) { itsZoom.itsDisableZoomLimits = on; }
    bool GetDisableZoomLimits() const { return itsZoom.itsDisableZoomLimits; }

    // Changes the settings flag only. InputPref is a separate gate that this call does not open,
    // so input stays unread while InputPref is anything but 1.
    void EnableInput(bool on) { itsInput.itsEnable = on; }
    bool GetEnableInput() const { return itsInput.itsEnable; }
    // Writes the same flag as EnableInput, so the later of the two calls wins and both getters
    // report the same state.
    void ReactToInput(bool on) { itsInput.itsEnable = on; }
    bool GetReactToInput() const { return itsInput.itsEnable; }
    void InvertYAxis(bool on) { itsInput.itsInvertYAxis = on; }
    bool GetInvertYAxis() const { return itsInput.itsInvertYAxis; }
    void SetXAxisSensitivity(float v) { itsInput.itsXAxisSensitivity = v; }
    float GetXAxisSensitivity() const { return itsInput.itsXAxisSensitivity; }
    void SetYAxisSensitivity(float v) { itsInput.itsYAxisSensitivity = v; }
    float GetYAxisSensitivity() const { return itsInput.itsYAxisSensitivity; }
    void SetZoomAxisSensitivity(float v) { itsInput.itsZoomAxisSensitivity = v; }
    float GetZoomAxisSensitivity() const { return itsInput.itsZoomAxisSensitivity; }
    void SetXAxisName(const std::string& v) { itsInput.itsXAxisName = v; }
    // Returns a reference into the settings, not a copy. It shows whatever name is set later and
    // must not be kept beyond the camera's lifetime.
    const std::string& GetXAxisName() const { return itsInput.itsXAxisName; }
    void SetYAxisName(const std::string& v) { itsInput.itsYAxisName = v; }
    const std::string& GetYAxisName() const { return itsInput.itsYAxisName; }
    void SetZoomAxisName(const std::string& v) { itsInput.itsZoomAxisName = v; }
    const std::string& GetZoomAxisName() const { return itsInput.itsZoomAxisName; }

    // Named for a gyroscope, but it switches the ground following.
    void EnableGyroscope(bool on) { itsEnvironment.itsFollowGround = on; }
    bool GetEnableGyroscope() const { return itsEnvironment.itsFollowGround; }
    void TestCollisions(bool on) { itsEnvironment.itsTestCollisions = on; }
    bool GetTestCollisions() const { return itsEnvironment.itsTestCollisions; }
    // Takes a mask with one bit per layer, not a layer number: layers 3 and 5 together are 8 + 32
    // = 40.
    void SetCollisionLayer(int mask) { itsEnvironment.itsCollisionLayer = mask; }
    int GetCollisionLayer() const { return itsEnvironment.itsCollisionLayer; }

    void EnableLookat(bool on) { itsLookat.itsEnable = on; }
    bool GetLookatEnabled() const { return itsLookat.itsEnable; }
    void SetLookatTarget(Object* object);
    Object* GetLookatTarget() const { return itsLookat.itsLookatTarget.get(); }
    // Wraps the pointer in a new handle and does nothing else; in particular upSourceWarned_ keeps
    // its value when the source changes.
    void SetUpVectorSource(Object* object) { itsLookat.itsUpVectorSource = ObjectRef(object); }
    Object* GetUpVectorSource() const { return itsLookat.itsUpVectorSource.get(); }
    void SetLookatSpeed(float v) { itsLookat.itsLookatSpeed = v; }
    float GetLookatSpeed() const { return itsLookat.itsLookatSpeed; }
    void SetHardLinkToTarget(bool on) { itsLookat.itsHardLinkToTarget = on; }
    bool GetHardLinkToTarget() const { return itsLookat.itsHardLinkToTarget; }
    // Replaces the current look-at point but leaves itsLinkLookatVelocity as it was, so any speed
    // held there outlives the jump.
    void SetCurrentLookAtPosition(Vec3 p) { itsCurrentLookatPosition = p; }
    Vec3 GetCurrentLookAtPosition() const { return itsCurrentLookatPosition; }
    void SetTransformTarget(Object* object) { itsTransformTarget = ObjectRef(object); }
    Object* GetTransformTarget() const { return itsTransformTarget.get(); }

    void SetToTransformTarget(Object* object);
    void ResetToStart();
    void ResetRotationToStart();
    Vec3 CalculateTargetPosition();
    bool GetTargetRotationsReached(float minRotation) const;
    // Unlike the rotation check above it, this is not const, so it cannot be called through a
    // const camera.
    bool GetDestinationReached(float minDistance, float minRotation);
    // The caller owns the returned snapshot. Its object references are handles to the same scene
    // objects, so it records which objects were used, not the state they were in.
    std::unique_ptr<ZellOrbitCamData> SaveSettings() const;
    void LoadSettings(const ZellOrbitCamData& data);

    static void bind(Binder<ZellOrbitCam>& b);

private:
    // Takes the root by reference, so the caller must already have resolved it and dealt with a
    // missing one.
    void orbit(Object& root, float dt);
    // The references, each logging once while it is missing.
    Object* root();
    Object* lookatTarget();
    Object* upVectorSource();
    // The flag comes in by reference because each kind of reference has its own: a missing root
    // that has been logged must not silence the message for a missing look-at target. Writing the
    // flag is also why these lookups are not const.
    Object* present(const ObjectRef& ref, bool& warned, const char* text);
    void moveCenter(Vec3 position);
    bool blockerOn();
    void setBlocker(bool on);
    void showButton(ObjectRef& button, bool on);
    void playClip(ObjectRef& bar, const char* clip);
    bool inMainMenu();
    void tutorialHooks();
    Quat look(Vec3 point, Vec3 up) const;

    bool rootWarned_ = false;
    bool lookatWarned_ = false;
    bool upSourceWarned_ = false;
};
