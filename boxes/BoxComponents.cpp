#include "boxes/BoxComponents.h"

#include "boxes/stage12/box00/Level_1.h"
#include "boxes/stage12/box00/OneClickButton.h"
#include "boxes/stage12/box00/Sphpin.h"
#include "engine/Registry.h"

void registerBoxComponents() {
    registry().add<Level_1>("Level_1");
    registry().add<OneClickButton>("OneClickButton");
    registry().add<Sphpin>("Sphpin");
}
