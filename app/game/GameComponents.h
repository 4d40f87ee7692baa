#pragma once

// Registers every component class of the game, folder by folder.
void registerGameComponents();
