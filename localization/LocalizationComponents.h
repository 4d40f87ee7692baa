#pragma once

// Registers every component of the localization by its scene type name.
void registerLocalizationComponents();
