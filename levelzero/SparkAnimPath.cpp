/*
 * Looks up the path nodes on each call and starts a tween with time 5.
 */
#include "levelzero/SparkAnimPath.h"

#include "engine/Tweens.h"
#include "engine/World.h"

void SparkAnimPath::MoveByPath() {
    Tweens& tweens = world().tweens();
    tweens.moveTo(object(), {{"path", tweens.pathNodes("MovePath")}, {"time", 5.0f}});
}
