#pragma once

// Registers the level-zero scenes' components and the free-standing props.
void registerLevelZeroComponents();
