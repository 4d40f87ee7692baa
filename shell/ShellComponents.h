#pragma once

// Registers every component of the game shell by its scene type name.
void registerShellComponents();
