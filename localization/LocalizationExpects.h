#pragma once

// Play-script checks of what the player reads: "expect lang NAME" (the display language)
// and "expect text OBJECT TEXT" (what the screen text of an object shows now).
void registerLocalizationExpects();
