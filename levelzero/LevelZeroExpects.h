#pragma once

// Play-script checks for what the level-zero scenes move: `expect position` and `expect angles`.
void registerLevelZeroExpects();
