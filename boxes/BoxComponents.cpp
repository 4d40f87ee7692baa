/*
 * Ties each box component class to the text name the engine knows it by. The headers bring in the
 * classes from the shared folder and the numbered box folders, and one function adds them all to
 * the engine's registry. Code that reaches a component by type name, such as controllerOn, depends
 * on these strings, so a class that is included but not added here can't be found that way.
 */
#include "boxes/BoxComponents.h"

#include "boxes/shared/DSCR.h"
#include "boxes/shared/HexBoltScript.h"
#include "boxes/shared/KeySpinScript.h"
#include "boxes/shared/SafeBoxDoor.h"
#include "boxes/shared/mouseDrag_x_axis.h"
#include "boxes/shared/mouseDrag_y_axis.h"
#include "boxes/shared/y_axis_drag.h"
#include "boxes/stage12/box00/Level_1.h"
#include "boxes/stage12/box00/OneClickButton.h"
#include "boxes/stage12/box00/Sphpin.h"
#include "boxes/stage12/box01/HandleScript.h"
#include "boxes/stage12/box01/Level_2.h"
#include "boxes/stage12/box02/Level_3.h"
#include "boxes/stage12/box03/FinalBox.h"
#include "boxes/stage12/box03/Level_3_1.h"
#include "boxes/stage12/box03/TwoButsPuzzle.h"
#include "boxes/stage12/box04/Level_4.h"
#include "boxes/stage12/box04/LockerDrag.h"
#include "boxes/stage12/box04/MagneDragOnPlane.h"
#include "boxes/stage12/box04/tenColCheck.h"
#include "boxes/stage12/box05/ButPress.h"
#include "boxes/stage12/box05/Level_5_1.h"
#include "boxes/stage12/box05/NixieScript.h"
#include "boxes/stage12/box06/Level_5_2.h"
#include "boxes/stage12/box06/mouseDrag_hid.h"
#include "boxes/stage34/box07/Baraban_script.h"
#include "boxes/stage34/box07/CheckCollider.h"
#include "boxes/stage34/box07/Level_egy_b1.h"
#include "boxes/stage34/box08/Level_eb2.h"
#include "boxes/stage34/box08/RichagDrag.h"
#include "boxes/stage34/box08/Side_Buts_code.h"
#include "boxes/stage34/box08/SlidingPuzzle.h"
#include "boxes/stage34/box08/rearGate.h"
#include "boxes/stage34/box09/Bottle.h"
#include "boxes/stage34/box09/Level_8_1.h"
#include "boxes/stage34/box09/PuzzleCross.h"
#include "boxes/stage34/box10/GlowLampsPuz.h"
#include "boxes/stage34/box10/Level_5.h"
#include "boxes/stage34/box10/keypadPuzzleScr.h"
#include "boxes/stage34/box11/Level_sb1.h"
#include "boxes/stage34/box11/Safe_keypad.h"
#include "boxes/stage34/box11/Scan_Hold.h"
#include "boxes/stage34/box12/GestureBehaviour.h"
#include "boxes/stage34/box12/KeyCoder.h"
#include "boxes/stage34/box12/Level_sb2.h"
#include "boxes/stage34/box12/butPress.h"
#include "boxes/stage34/box13/DotPuzzle.h"
#include "boxes/stage34/box13/Level_11.h"
#include "engine/Registry.h"

// Each string repeats its class name letter for letter. The template argument is checked by the
// compiler but the string is not, so a misspelt one still builds and only shows up when something
// asks for the type by name. Renaming a class therefore means keeping the old string or changing
// the scene data and lookups that use it.
void registerBoxComponents() {
    registry().add<Level_1>("Level_1");
    registry().add<OneClickButton>("OneClickButton");
    registry().add<Sphpin>("Sphpin");
    registry().add<Level_2>("Level_2");
    registry().add<HandleScript>("HandleScript");
    registry().add<Level_3>("Level_3");
    registry().add<Level_3_1>("Level_3_1");
    registry().add<TwoButsPuzzle>("TwoButsPuzzle");
    registry().add<FinalBox>("FinalBox");
    // From here to y_axis_drag come the classes of boxes/shared, which belong to no single box
    // folder.
    registry().add<DSCR>("DSCR");
    registry().add<HexBoltScript>("HexBoltScript");
    registry().add<KeySpinScript>("KeySpinScript");
    registry().add<SafeBoxDoor>("SafeBoxDoor");
    registry().add<mouseDrag_x_axis>("mouseDrag_x_axis");
    registry().add<mouseDrag_y_axis>("mouseDrag_y_axis");
    registry().add<y_axis_drag>("y_axis_drag");
    registry().add<Level_4>("Level_4");
    registry().add<LockerDrag>("LockerDrag");
    registry().add<MagneDragOnPlane>("MagneDragOnPlane");
    registry().add<tenColCheck>("tenColCheck");
    registry().add<Level_5_1>("Level_5_1");
    registry().add<NixieScript>("NixieScript");
    // Differs from butPress further down only in the case of its first letter. They are two
    // classes, this one from box05 and the other from box12, so names must be compared with case.
    registry().add<ButPress>("ButPress");
    registry().add<Level_5_2>("Level_5_2");
    registry().add<mouseDrag_hid>("mouseDrag_hid");
    registry().add<Level_eb2>("Level_eb2");
    registry().add<Side_Buts_code>("Side_Buts_code");
    registry().add<RichagDrag>("RichagDrag");
    registry().add<SlidingPuzzle>("SlidingPuzzle");
    registry().add<rearGate>("rearGate");
    registry().add<Level_egy_b1>("Level_egy_b1");
    registry().add<Baraban_script>("Baraban_script");
    registry().add<CheckCollider>("CheckCollider");
    registry().add<Level_sb1>("Level_sb1");
    registry().add<Safe_keypad>("Safe_keypad");
    registry().add<Scan_Hold>("Scan_Hold");
    registry().add<Level_sb2>("Level_sb2");
    registry().add<GestureBehaviour>("GestureBehaviour");
    registry().add<KeyCoder>("KeyCoder");
    registry().add<butPress>("butPress");
    // The number in a controller's name is not its folder's number: Level_5 lives in box10, while
    // Level_5_1 and Level_5_2 live in box05 and box06. Go by the include path when looking for the
    // code of a box.
    registry().add<Level_5>("Level_5");
    registry().add<GlowLampsPuz>("GlowLampsPuz");
    registry().add<keypadPuzzleScr>("keypadPuzzleScr");
    // Box13 is added before box09 here, so the list does not follow folder order to its end.
    registry().add<Level_11>("Level_11");
    registry().add<DotPuzzle>("DotPuzzle");
    registry().add<Level_8_1>("Level_8_1");
    registry().add<PuzzleCross>("PuzzleCross");
    registry().add<Bottle>("Bottle");
}
