/*
 * Writes its object's name to the log when called.
 */
#include "levelzero/ButtonClick.h"

#include "engine/World.h"

void ButtonClick::ButClick() { world().log().write(object().name()); }
