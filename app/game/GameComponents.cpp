#include "app/game/GameComponents.h"

void registerGameComponents() {}
