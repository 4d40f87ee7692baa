/*
 * Ties each level-zero component class to the string name it is registered under, then adds the
 * play-script checks for these scenes. A single call to registerLevelZeroComponents does both, so
 * a caller does not need to call registerLevelZeroExpects as well. The names are plain strings
 * that the compiler does not compare with the classes.
 */
#include "levelzero/LevelZeroComponents.h"

#include "engine/Registry.h"
#include "levelzero/BackAndForward.h"
#include "levelzero/Baraban_script_js.h"
#include "levelzero/ButtonClick.h"
#include "levelzero/CameraMove.h"
#include "levelzero/Clamper.h"
#include "levelzero/DoorScript.h"
#include "levelzero/Gate.h"
#include "levelzero/GemPuzzleScr.h"
#include "levelzero/HiboxL0.h"
#include "levelzero/Level0Controller.h"
#include "levelzero/LevelZeroExpects.h"
#include "levelzero/LineRendererTest.h"
#include "levelzero/Menu_Sound.h"
#include "levelzero/NewBehaviourScript.h"
#include "levelzero/ObjectRotate.h"
#include "levelzero/PowerExit.h"
#include "levelzero/RazemiL0.h"
#include "levelzero/Script.h"
#include "levelzero/SmoothSpin.h"
#include "levelzero/SparkAnimPath.h"
#include "levelzero/SpinDrag.h"
#include "levelzero/TestBox.h"
#include "levelzero/alwaysFaceCamera.h"
#include "levelzero/force.h"
#include "levelzero/m_up.h"
#include "levelzero/moveByMouse.h"
#include "levelzero/moveDet.h"
#include "levelzero/rot.h"
#include "levelzero/rotObj.h"
#include "levelzero/testMove.h"

// Each string repeats its class name exactly, including the lower-case ones such as "force" and
// "m_up". A new component needs its header included above and a line here; renaming a class does
// not change the string, so the two have to be kept in step by hand.
void registerLevelZeroComponents() {
    registry().add<BackAndForward>("BackAndForward");
    registry().add<Baraban_script_js>("Baraban_script_js");
    registry().add<ButtonClick>("ButtonClick");
    registry().add<CameraMove>("CameraMove");
    registry().add<Clamper>("Clamper");
    registry().add<DoorScript>("DoorScript");
    registry().add<Gate>("Gate");
    registry().add<GemPuzzleScr>("GemPuzzleScr");
    registry().add<HiboxL0>("HiboxL0");
    registry().add<Level0Controller>("Level0Controller");
    registry().add<LineRendererTest>("LineRendererTest");
    registry().add<Menu_Sound>("Menu_Sound");
    // This class has no behaviour and binds no fields, but it is registered because scene objects
    // carry it.
    registry().add<NewBehaviourScript>("NewBehaviourScript");
    registry().add<ObjectRotate>("ObjectRotate");
    registry().add<PowerExit>("PowerExit");
    registry().add<RazemiL0>("RazemiL0");
    registry().add<Script>("Script");
    registry().add<SmoothSpin>("SmoothSpin");
    registry().add<SparkAnimPath>("SparkAnimPath");
    registry().add<SpinDrag>("SpinDrag");
    registry().add<TestBox>("TestBox");
    registry().add<alwaysFaceCamera>("alwaysFaceCamera");
    registry().add<force>("force");
    registry().add<m_up>("m_up");
    registry().add<moveByMouse>("moveByMouse");
    registry().add<moveDet>("moveDet");
    registry().add<rot>("rot");
    registry().add<rotObj>("rotObj");
    registry().add<testMove>("testMove");
    // Adds the "position" and "angles" expectations, which look at objects rather than at the
    // component types above.
    registerLevelZeroExpects();
}
