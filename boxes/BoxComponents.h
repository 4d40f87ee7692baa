#pragma once

// Registers the components of every box folder.
void registerBoxComponents();
