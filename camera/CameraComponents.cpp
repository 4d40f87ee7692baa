#include "camera/CameraComponents.h"

#include "camera/GyroCamera.h"
#include "camera/ZellOrbitCam.h"
#include "engine/PlayScript.h"
#include "engine/World.h"

namespace {

// `expect focus NAME`: the orbit camera's focus name; no name expects no focus.
std::string checkFocus(World& world, const std::vector<std::string>& args) {
    ZellOrbitCam* camera = world.findComponent<ZellOrbitCam>();
    if (!camera) return "no orbit camera";
    if (camera->CurrentFocus == args[0]) return "";
    return camera->CurrentFocus.empty() ? "no focus" : "focus " + camera->CurrentFocus;
}

}  // namespace

void registerCameraComponents() {
    registry().add<ZellOrbitCam>("ZellOrbitCam");
    registry().add<GyroCamera>("GyroCamera");
    PlayScript::addExpect("focus", 1, checkFocus);
}
