#pragma once
#include <string_view>

// The engine's name of a key ("escape", "space", "return", "up", "a", "7", ...) from a
// front-end's own: SDL's key names and the browser's KeyboardEvent.key values. Null for a key
// the game does not read.
const char* engineKeyName(std::string_view frontEndName);
