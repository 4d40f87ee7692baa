/*
 * Pins the settings side of the orbit camera: what its setters store, what they change besides,
 * what a snapshot carries over and what validation reports. The fixture builds a new world for
 * each test, holding a pivot object and a camera, so no setting leaks from one test to the next.
 * Fields are compared directly as well as through the getters, because the camera's code reads the
 * nested fields. World steps are left out until the registration test at the end, so the values
 * checked before it are those the calls themselves left behind, not eased or clamped ones.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "camera/CameraComponents.h"
#include "camera/ZellOrbitCam.h"
#include "engine/World.h"

namespace {

struct OrbitCameraSettingsTest : ::testing::Test {
    World world;
    // Both pointers refer to objects created through world, which declares no ownership here; they
    // must not be used after the object behind them is destroyed.
    ZellOrbitCam* cam = nullptr;
    Object* pivot = nullptr;
    OrbitCameraSettingsTest() {
        registerCameraComponents();
        pivot = world.create("pivot");
        // Three different non-zero coordinates, so a captured position cannot be mistaken for a
        // zero vector and swapped axes show up.
        pivot->transform().setPosition({1, 2, 3});
        cam = world.create("cam")->add<ZellOrbitCam>();
    }
};

// Works through tables of member pointers. Each row names a setter, its getter and the address of
// the field that both must use, so a new setting needs one more row and no new code.
TEST_F(OrbitCameraSettingsTest, EachGetterReadsWhatItsSetterWrote) {
    struct FloatCase {
        const char* name;
        void (ZellOrbitCam::*set)(float);
        float (ZellOrbitCam::*get)() const;
        // Points into the fixture's camera, so the table has to be built inside the test, once cam
        // exists, and cannot be a static constant.
        float* field;
    };
    // For the pitch, max maps to the up limit and min to the down limit. The yaw rows pair the
    // names differently, so do not copy one group's mapping to the other.
    FloatCase floats[] = {
        {"LinkTargetPositionSpeed", &ZellOrbitCam::SetLinkTargetPositionSpeed, &ZellOrbitCam::GetLinkTargetPositionSpeed,
         &cam->itsRoot.itsLinkTargetPositionSpeed},
        {"LinkTargetRotationSpeed", &ZellOrbitCam::SetLinkTargetRotationSpeed, &ZellOrbitCam::GetLinkTargetRotationSpeed,
         &cam->itsRoot.itsLinkTargetRotationSpeed},
        {"MaxRotationUpDown", &ZellOrbitCam::SetMaxRotationUpDown, &ZellOrbitCam::GetMaxRotationUpDown,
         &cam->itsRotation.itsUpDown.itsUpLimit},
        {"MinRotationUpDown", &ZellOrbitCam::SetMinRotationUpDown, &ZellOrbitCam::GetMinRotationUpDown,
         &cam->itsRotation.itsUpDown.itsDownLimit},
        {"TargetRotationUpDown", &ZellOrbitCam::SetTargetRotationUpDown, &ZellOrbitCam::GetTargetRotationUpDown,
         &cam->itsTargetRotationUpDown},
        {"RotationUpDown", &ZellOrbitCam::SetRotationUpDown, &ZellOrbitCam::GetRotationUpDown,
         &cam->itsRotationUpDown},
        {"StartRotationUpDown", &ZellOrbitCam::SetStartRotationUpDown, &ZellOrbitCam::GetStartRotationUpDown,
         &cam->itsRotation.itsUpDown.itsStartValue},
        // Max is the right limit (the lower bound), min the left one.
        {"MaxRotationLeftRight", &ZellOrbitCam::SetMaxRotationLeftRight, &ZellOrbitCam::GetMaxRotationLeftRight,
         &cam->itsRotation.itsLeftRight.itsRightLimit},
        {"MinRotationLeftRight", &ZellOrbitCam::SetMinRotationLeftRight, &ZellOrbitCam::GetMinRotationLeftRight,
         &cam->itsRotation.itsLeftRight.itsLeftLimit},
        {"TargetRotationLeftRight", &ZellOrbitCam::SetTargetRotationLeftRight, &ZellOrbitCam::GetTargetRotationLeftRight,
         &cam->itsTargetRotationLeftRight},
        {"RotationLeftRight", &ZellOrbitCam::SetRotationLeftRight, &ZellOrbitCam::GetRotationLeftRight,
         &cam->itsRotationLeftRight},
        {"StartRotationLeftRight", &ZellOrbitCam::SetStartRotationLeftRight, &ZellOrbitCam::GetStartRotationLeftRight,
         &cam->itsRotation.itsLeftRight.itsStartValue},
        {"MaxZoom", &ZellOrbitCam::SetMaxZoom, &ZellOrbitCam::GetMaxZoom,
         &cam->itsZoom.itsMaxZoom},
        {"MinZoom", &ZellOrbitCam::SetMinZoom, &ZellOrbitCam::GetMinZoom,
         &cam->itsZoom.itsMinZoom},
        {"TargetZoom", &ZellOrbitCam::SetTargetZoom, &ZellOrbitCam::GetTargetZoom,
         &cam->itsTargetZoom},
        {"StartZoom", &ZellOrbitCam::SetStartZoom, &ZellOrbitCam::GetStartZoom,
         &cam->itsZoom.itsStartZoom},
        {"CurrentZoom", &ZellOrbitCam::SetCurrentZoom, &ZellOrbitCam::GetCurrentZoom,
         &cam->itsCurrentZoom},
        {"ZoomSpeed", &ZellOrbitCam::SetZoomSpeed, &ZellOrbitCam::GetZoomSpeed,
         &cam->itsZoom.itsZoomSpeed},
        {"XAxisSensitivity", &ZellOrbitCam::SetXAxisSensitivity, &ZellOrbitCam::GetXAxisSensitivity,
         &cam->itsInput.itsXAxisSensitivity},
        {"YAxisSensitivity", &ZellOrbitCam::SetYAxisSensitivity, &ZellOrbitCam::GetYAxisSensitivity,
         &cam->itsInput.itsYAxisSensitivity},
        {"ZoomAxisSensitivity", &ZellOrbitCam::SetZoomAxisSensitivity, &ZellOrbitCam::GetZoomAxisSensitivity,
         &cam->itsInput.itsZoomAxisSensitivity},
        {"LookatSpeed", &ZellOrbitCam::SetLookatSpeed, &ZellOrbitCam::GetLookatSpeed,
         &cam->itsLookat.itsLookatSpeed},
    };
    // The .* operator takes an object, not a pointer. The parentheses around camera.*c.set are
    // needed too, since a call binds tighter than .* does.
    ZellOrbitCam& camera = *cam;
    float value = 7;
    for (const FloatCase& c : floats) {
        // Raised before use, so the first row writes 8.5, the second 10 and so on. Every row gets
        // its own number, and a getter that reads a neighbouring row's field cannot match by
        // chance. Steps of 1.5 are exact in a float, which allows comparing without a tolerance.
        value += 1.5f;
        (camera.*c.set)(value);
        EXPECT_EQ((camera.*c.get)(), value) << c.name;
        // The getter check alone would pass if setter and getter agreed on the wrong field; this
        // one ties the pair to the field the camera works with.
        EXPECT_EQ(*c.field, value) << c.name;
    }

    struct BoolCase {
        const char* name;
        void (ZellOrbitCam::*set)(bool);
        bool (ZellOrbitCam::*get)() const;
        bool* field;
    };
    // EnableInput and ReactToInput share one field, which works because a row finishes its writes
    // and reads before the next one starts. GetZoom is the getter for the zoom switch and returns
    // a bool, not a distance.
    BoolCase flags[] = {
        {"LinkTargetPosition", &ZellOrbitCam::SetLinkTargetPosition, &ZellOrbitCam::GetLinkTargetPosition,
         &cam->itsRoot.itsLinkTargetPosition},
        {"LinkTargetRotation", &ZellOrbitCam::SetLinkTargetRotation, &ZellOrbitCam::GetLinkTargetRotation,
         &cam->itsRoot.itsLinkTargetRotation},
        // The Disable* setters store the argument as the enable flag.
        {"DisableRotationUpDown", &ZellOrbitCam::DisableRotationUpDown, &ZellOrbitCam::GetDisableRotationUpDown,
         &cam->itsRotation.itsUpDown.itsEnable},
        {"DisableRotationUpDownLimits", &ZellOrbitCam::DisableRotationUpDownLimits,
         &ZellOrbitCam::GetDisableRotationUpDownLimits,
         &cam->itsRotation.itsUpDown.itsUseLimits},
        {"DisableRotationLeftRight", &ZellOrbitCam::DisableRotationLeftRight, &ZellOrbitCam::GetDisableRotationLeftRight,
         &cam->itsRotation.itsLeftRight.itsEnable},
        {"DisableRotationLeftRightLimits", &ZellOrbitCam::DisableRotationLeftRightLimits,
         &ZellOrbitCam::GetDisableRotationLeftRightLimits,
         &cam->itsRotation.itsLeftRight.itsUseLimits},
        {"UseQuaternions", &ZellOrbitCam::SetUseQuaternions, &ZellOrbitCam::GetUseQuaternions,
         &cam->itsRotation.itsUseQuaternions},
        {"EnableZoom", &ZellOrbitCam::EnableZoom, &ZellOrbitCam::GetZoom,
         &cam->itsZoom.itsEnable},
        {"DisableZoomLimits", &ZellOrbitCam::DisableZoomLimits, &ZellOrbitCam::GetDisableZoomLimits,
         &cam->itsZoom.itsDisableZoomLimits},
        {"EnableInput", &ZellOrbitCam::EnableInput, &ZellOrbitCam::GetEnableInput,
         &cam->itsInput.itsEnable},
        {"ReactToInput", &ZellOrbitCam::ReactToInput, &ZellOrbitCam::GetReactToInput,
         &cam->itsInput.itsEnable},
        {"InvertYAxis", &ZellOrbitCam::InvertYAxis, &ZellOrbitCam::GetInvertYAxis,
         &cam->itsInput.itsInvertYAxis},
        // Named for a gyroscope, it switches the ground following.
        {"EnableGyroscope", &ZellOrbitCam::EnableGyroscope, &ZellOrbitCam::GetEnableGyroscope,
         &cam->itsEnvironment.itsFollowGround},
        {"TestCollisions", &ZellOrbitCam::TestCollisions, &ZellOrbitCam::GetTestCollisions,
         &cam->itsEnvironment.itsTestCollisions},
        {"EnableLookat", &ZellOrbitCam::EnableLookat, &ZellOrbitCam::GetLookatEnabled,
         &cam->itsLookat.itsEnable},
        {"HardLinkToTarget", &ZellOrbitCam::SetHardLinkToTarget, &ZellOrbitCam::GetHardLinkToTarget,
         &cam->itsLookat.itsHardLinkToTarget},
    };
    // Both values are written because a single one might equal the default and pass with a setter
    // that does nothing. Whatever the field held before, one of the two writes has to change it.
    for (const BoolCase& c : flags) {
        (camera.*c.set)(true);
        EXPECT_TRUE((camera.*c.get)()) << c.name;
        EXPECT_TRUE(*c.field) << c.name;
        (camera.*c.set)(false);
        EXPECT_FALSE((camera.*c.get)()) << c.name;
        EXPECT_FALSE(*c.field) << c.name;
    }

    cam->SetXAxisName("a");
    cam->SetYAxisName("b");
    cam->SetZoomAxisName("c");
    // Joining the three names checks them in one go: swapped X and Y names would give "bac".
    EXPECT_EQ(cam->GetXAxisName() + cam->GetYAxisName() + cam->GetZoomAxisName(), "abc");
    // The layer setting is a bit mask, so 1 << 5 stores 32, not 5.
    cam->SetCollisionLayer(1 << 5);
    EXPECT_EQ(cam->GetCollisionLayer(), 1 << 5);
    cam->SetCurrentLookAtPosition({1, 2, 3});
    EXPECT_EQ(cam->GetCurrentLookAtPosition(), Vec3(1, 2, 3));
    cam->SetRoot(pivot);
    cam->SetLookatTarget(pivot);
    cam->SetUpVectorSource(pivot);
    cam->SetTransformTarget(pivot);
    // The object given to SetRoot is read back through GetTarget; the other three getters carry
    // the name of their setter.
    EXPECT_EQ(cam->GetTarget(), pivot);
    EXPECT_EQ(cam->GetLookatTarget(), pivot);
    EXPECT_EQ(cam->GetUpVectorSource(), pivot);
    EXPECT_EQ(cam->GetTransformTarget(), pivot);
}

// Covers calls that touch more than one value, and checks next to each what has to stay as it was.
TEST_F(OrbitCameraSettingsTest, SettersWithSideEffects) {
    cam->SetLinkTargetPositionSpeed(3);
    EXPECT_EQ(cam->GetLinkTargetPositionSpeed(), 3);
    // Still the default of 2: the position speed and the rotation speed are separate settings.
    EXPECT_EQ(cam->GetLinkTargetRotationSpeed(), 2);

    cam->SetTargetZoom(12);
    // The new target distance is copied into the collision distance as well, which is the one the
    // camera position is computed from.
    EXPECT_EQ(cam->itsCollisionZoom, 12);

    cam->SetRoot(pivot);
    // SetRoot records where the pivot stood at the moment of linking.
    EXPECT_EQ(cam->itsLinkTargetStartPosition, Vec3(1, 2, 3));
    Object* far = world.create("far");
    // Differs from the pivot in z alone, so the distance between them is 13 - 3 = 10.
    far->transform().setPosition({1, 2, 13});
    // Set apart from the coming 10, to show that SetToTransformTarget does not pass its distance
    // on the way SetTargetZoom does.
    cam->itsCollisionZoom = 4;
    cam->SetToTransformTarget(far);
    // The measured distance becomes the maximum and the target at once, so the target sits exactly
    // at its upper limit.
    EXPECT_EQ(cam->GetMaxZoom(), 10);
    EXPECT_EQ(cam->GetTargetZoom(), 10);
    EXPECT_EQ(cam->itsCollisionZoom, 4);  // only the target

    cam->itsRotation.itsLeftRight.itsStartValue = 30;
    cam->itsRotation.itsUpDown.itsStartValue = 10;
    // Copies the two start angles into the targets and leaves the distance at 10; ResetToStart
    // below also resets the distance.
    cam->ResetRotationToStart();
    EXPECT_EQ(cam->itsTargetRotationLeftRight, 30);
    EXPECT_EQ(cam->itsTargetRotationUpDown, 10);
    EXPECT_EQ(cam->itsTargetZoom, 10);
    cam->ResetToStart();
    // 50 is the start distance of a camera that nobody configured. It is taken although the
    // maximum was set to 10 above: the reset does not clamp.
    EXPECT_EQ(cam->itsTargetZoom, 50);
}

// The expected spot is the pivot (1, 2, 3) moved 4 units along -x, which is (-3, 2, 3).
TEST_F(OrbitCameraSettingsTest, TargetPositionUsesThePulledInDistance) {
    cam->SetRoot(pivot);
    cam->itsTargetRotationLeftRight = 90;
    cam->itsTargetZoom = 10;
    // Unequal to the target zoom, to show which distance counts: with 10 the x coordinate would be
    // 1 - 10 = -9.
    cam->itsCollisionZoom = 4;
    const Vec3 p = cam->CalculateTargetPosition();
    EXPECT_NEAR(p.x, 1 - 4, 1e-4);  // yaw 90 turns the backward offset to -x
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    cam->transform().setPosition(p);
    EXPECT_TRUE(cam->GetDestinationReached(0.01f, 1));
    // 20 degrees off is more than the tolerance of 1. The 359.5 below is half a degree from zero
    // once the angle wraps, so it passes; a plain subtraction would see 359.5 degrees and fail.
    cam->itsCurrentLinkRotation = {0, 20, 0};
    EXPECT_FALSE(cam->GetTargetRotationsReached(1));
    cam->itsCurrentLinkRotation = {0, 359.5f, 0};
    EXPECT_TRUE(cam->GetTargetRotationsReached(1));
}

// Configures one camera, saves it and loads the result into a second one. The limits, targets and
// references must arrive, while the second camera's current distance, angles and look position
// stay, so it can ease from where it is toward the loaded targets.
TEST_F(OrbitCameraSettingsTest, SnapshotRestoresSettingsAndTargetsButNotCurrentValues) {
    // A second object, so that a root mixed up with the look-at target or the up vector source is
    // noticed.
    Object* look = world.create("look");
    cam->SetRoot(pivot);
    cam->SetLinkTargetPositionSpeed(3);
    cam->SetMinZoom(2);
    cam->SetMaxZoom(20);
    // Start 6, target 8 and current 7 all differ, as do the four rotation limits below, so each
    // value read back can have come from one field only.
    cam->SetStartZoom(6);
    cam->SetTargetZoom(8);
    cam->SetCurrentZoom(7);
    cam->SetMinRotationLeftRight(11);
    cam->SetMaxRotationLeftRight(12);
    cam->SetTargetRotationLeftRight(40);
    cam->SetRotationLeftRight(35);
    cam->SetMinRotationUpDown(13);
    cam->SetMaxRotationUpDown(14);
    cam->SetTargetRotationUpDown(15);
    cam->SetRotationUpDown(16);
    cam->SetUseQuaternions(true);
    cam->TestCollisions(true);
    cam->SetCollisionLayer(9);
    cam->InvertYAxis(true);
    cam->SetXAxisName("Horizontal");
    cam->EnableLookat(true);
    cam->SetLookatTarget(look);
    cam->SetUpVectorSource(look);
    cam->SetLookatSpeed(5);
    cam->SetCurrentLookAtPosition({4, 5, 6});
    auto saved = cam->SaveSettings();

    ZellOrbitCam* other = world.create("other")->add<ZellOrbitCam>();
    // Gives the second camera current values unlike the saved 7 and 35; had loading overwritten
    // them, the checks at the end would see it.
    other->SetCurrentZoom(1.5f);
    other->SetRotationLeftRight(-3);
    other->LoadSettings(*saved);
    EXPECT_EQ(other->GetTarget(), pivot);
    EXPECT_EQ(other->GetLinkTargetPositionSpeed(), 3);
    EXPECT_EQ(other->GetMinZoom(), 2);
    EXPECT_EQ(other->GetMaxZoom(), 20);
    EXPECT_EQ(other->GetStartZoom(), 6);
    EXPECT_EQ(other->GetTargetZoom(), 8);
    // Loading brings the collision distance along with the target, as SetTargetZoom does, so the
    // next position does not use an old distance.
    EXPECT_EQ(other->itsCollisionZoom, 8);
    EXPECT_EQ(other->GetMinRotationLeftRight(), 11);
    EXPECT_EQ(other->GetMaxRotationLeftRight(), 12);
    EXPECT_EQ(other->GetTargetRotationLeftRight(), 40);
    EXPECT_EQ(other->GetMinRotationUpDown(), 13);
    EXPECT_EQ(other->GetMaxRotationUpDown(), 14);
    EXPECT_EQ(other->GetTargetRotationUpDown(), 15);
    EXPECT_TRUE(other->GetUseQuaternions());
    EXPECT_TRUE(other->GetTestCollisions());
    EXPECT_EQ(other->GetCollisionLayer(), 9);
    EXPECT_TRUE(other->GetInvertYAxis());
    EXPECT_EQ(other->GetXAxisName(), "Horizontal");
    EXPECT_TRUE(other->GetLookatEnabled());
    EXPECT_EQ(other->GetLookatTarget(), look);
    EXPECT_EQ(other->GetUpVectorSource(), look);
    EXPECT_EQ(other->GetLookatSpeed(), 5);
    // Current values stay as they were.
    EXPECT_EQ(other->GetCurrentZoom(), 1.5f);
    EXPECT_EQ(other->GetRotationLeftRight(), -3);
    // Never set on this camera, so 0 is its initial value, while the snapshot holds 16.
    EXPECT_EQ(other->GetRotationUpDown(), 0);
    EXPECT_EQ(other->GetCurrentLookAtPosition(), Vec3::zero());
    // The snapshot holds them all the same.
    EXPECT_EQ(saved->itsCurrentZoom, 7);
    EXPECT_EQ(saved->itsCurrentRotationLeftRight, 35);
    EXPECT_EQ(saved->itsCurrentRotationUpDown, 16);
    EXPECT_EQ(saved->itsCurrentLookatPosition, Vec3(4, 5, 6));
}

// Compares the complete list, so a reworded, missing, extra or moved message fails. A new check in
// Validate has to be added here at its exact place.
TEST_F(OrbitCameraSettingsTest, ValidateListsEveryProblemInOrder) {
    // Built on the stack without a world or an owning object: Validate reads settings alone. Both
    // link switches are on by default, hence two more messages besides the missing root.
    ZellOrbitCam fresh;
    EXPECT_EQ(fresh.Validate().messages, (std::vector<std::string>{
                                             "itsRoot should not be empty",
                                             "itsLinkedTargetPosition is enabled but no root target is assigned",
                                             "itsLinkedTargetRotation is enabled but no root target is assigned",
                                         }));

    cam->SetRoot(pivot);
    // Assigning a root settles all three messages at once.
    EXPECT_TRUE(cam->Validate().empty());
    // A start of 50 lies below the minimum of 60 and above the maximum of 40, so both start checks
    // report. The crossed limits are reported twice, once from each side. The setters accept such
    // values without correcting them.
    cam->SetMinZoom(60);
    cam->SetMaxZoom(40);
    cam->SetStartZoom(50);
    EXPECT_EQ(cam->Validate().messages, (std::vector<std::string>{
                                            "itsStartZoom should not be smaller than itsMinZoom",
                                            "itsStartZoom should not be bigger than itsMaxZoom",
                                            "itsMinZoom should not be bigger than itsMaxZoom",
                                            "itsMaxZoom should not be smaller than itsMinZoom",
                                        }));

    ZellOrbitCam bad;
    // With the links off, the two messages about a link without a root disappear, yet both speeds
    // are still checked.
    bad.itsRoot.itsLinkTargetPosition = bad.itsRoot.itsLinkTargetRotation = false;
    bad.itsRoot.itsLinkTargetPositionSpeed = 0;
    bad.itsRoot.itsLinkTargetRotationSpeed = -1;
    bad.itsLookat.itsEnable = true;
    bad.itsLookat.itsLookatSpeed = 0;
    // Braces fill the struct in declaration order, so reordering its fields would shift these
    // numbers. The -1 is the minimum and the last 0 the zoom speed; start 50 lies between -1 and
    // 100, so no message about crossed limits joins the list.
    bad.itsZoom = {true, false, 50, -1, 100, 0};
    bad.itsRotation.itsUpDown.itsDownLimit = bad.itsRotation.itsUpDown.itsUpLimit = -1;
    bad.itsRotation.itsLeftRight.itsLeftLimit = bad.itsRotation.itsLeftRight.itsRightLimit = -1;
    // The limits and sensitivities are reported for being below 0, whereas the speeds above have
    // to be greater than 0, which is why 0 was enough to make those fail.
    bad.itsInput.itsXAxisSensitivity = bad.itsInput.itsYAxisSensitivity = bad.itsInput.itsZoomAxisSensitivity = -1;
    EXPECT_EQ(bad.Validate().messages, (std::vector<std::string>{
                                           "itsRoot should not be empty",
                                           "itsLinkedTargetPositionSpeed has invalid value, has to be > 0",
                                           "itsLinkedTargetRotationSpeed has invalid value, has to be > 0",
                                           "itsLookatSpeed has invalid value, has to be > 0",
                                           "itsLookat is Enabled but Lookat target has not been assigned",
                                           "itsLookat is Enabled but up vector source has not been assigned",
                                           "itsZoomSpeed has invalid value, has to be > 0",
                                           "itsMinZoom should not be smaller than 0",
                                           "itsRotation itsUpDown itsDownLimit should not be smaller than 0",
                                           "itsRotation itsUpDown itsUpLimit should not be smaller than 0",
                                           "itsRotation itsLeftRight itsLeftLimit should not be smaller than 0",
                                           "itsRotation itsLeftRight itsRightLimit should not be smaller than 0",
                                           "itsInput itsXAxisSensitivity should not be smaller than 0",
                                           "itsInput itsYAxisSensitivity should not be smaller than 0",
                                           "itsInput itsZoomAxisSensitivity should not be smaller than 0",
                                       }));
}

TEST_F(OrbitCameraSettingsTest, CameraPackageObjectsAreRegisteredWhileTheyLive) {
    // Works on one local list, so begin and end belong to the same sequence. It compares addresses
    // and never follows the pointer, which is what allows the call after the camera is gone.
    auto listed = [](ZellOrbitCam* c) {
        auto all = FrameworkObject::registered();
        return std::find(all.begin(), all.end(), c) != all.end();
    };
    EXPECT_TRUE(listed(cam));
    world.destroy(&cam->object());
    // The list is checked after a full step, by which time the destroyed object has to be out of
    // it.
    world.step();
    // cam is dangling from here on and serves as a bare address; nothing may be read through it.
    EXPECT_FALSE(listed(cam));
}

}  // namespace
