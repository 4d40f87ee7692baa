/*
 * Fills the shared registry with the shell's component classes, each paired with the string it
 * goes by, in one function that holds no logic of its own.
 */
#include "shell/ShellComponents.h"

#include "engine/Registry.h"
#include "shell/DontDestroy.h"
#include "shell/DoubleClickFocus.h"
#include "shell/DragAndDrop.h"
#include "shell/FocusTipLink.h"
#include "shell/HideHints.h"
#include "shell/HintController.h"
#include "shell/HoldResetButton.h"
#include "shell/ImageFade.h"
#include "shell/InventoryScript.h"
#include "shell/LevelChange.h"
#include "shell/Loading.h"
#include "shell/MainMenu.h"
#include "shell/MenuButClick.h"
#include "shell/MenuScr.h"
#include "shell/MusicController.h"
#include "shell/PickItem.h"
#include "shell/StageSurface.h"
#include "shell/Policy.h"
#include "shell/Tavisk.h"
#include "shell/Tavisk_IngameAds.h"
#include "shell/TitleShow.h"
#include "shell/TutorialController.h"

// The string is what scenes refer to, so renaming a C++ class must leave its string as it is. A
// new shell component needs both its include above and a line here, or the registry has no entry
// under its name.
void registerShellComponents() {
    registry().add<DontDestroy>("DontDestroy");
    // TutorialController::start looks this component up with the same string, so the two spellings
    // have to change together.
    registry().add<Loading>("Loading");
    registry().add<MusicController>("MusicController");
    registry().add<LevelChange>("LevelChange");
    registry().add<MenuScr>("MenuScr");
    registry().add<MainMenu>("MainMenu");
    registry().add<MenuButClick>("MenuButClick");
    registry().add<Policy>("Policy");
    registry().add<TitleShow>("TitleShow");
    registry().add<HoldResetButton>("HoldResetButton");
    registry().add<DoubleClickFocus>("DoubleClickFocus");
    registry().add<DragAndDrop>("DragAndDrop");
    registry().add<FocusTipLink>("FocusTipLink");
    registry().add<HideHints>("HideHints");
    registry().add<StageSurface>("StageSurface");
    registry().add<HintController>("HintController");
    registry().add<ImageFade>("ImageFade");
    registry().add<InventoryScript>("InventoryScript");
    registry().add<PickItem>("PickItem");
    registry().add<Tavisk>("Tavisk");
    registry().add<Tavisk_IngameAds>("Tavisk_IngameAds");
    registry().add<TutorialController>("TutorialController");
}
