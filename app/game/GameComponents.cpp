/*
 * Makes the game's component types known to the engine by running each folder's own registration
 * in turn. It keeps no state, and each folder decides which names it adds.
 */
#include "app/game/GameComponents.h"

#include "boxes/BoxComponents.h"
#include "camera/CameraComponents.h"
#include "levelzero/LevelZeroComponents.h"
#include "localization/LocalizationComponents.h"
#include "localization/LocalizationExpects.h"
#include "shell/BoxSceneExpects.h"
#include "shell/ShellComponents.h"

void registerGameComponents() {
    registerLocalizationComponents();
    registerLocalizationExpects();
    registerShellComponents();
    registerBoxSceneExpects();
    registerCameraComponents();
    registerLevelZeroComponents();
    registerBoxComponents();
}
