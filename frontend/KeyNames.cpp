/*
 * Turns a front-end's key name into the engine's: the table first, then a single digit or letter,
 * and null for the rest. Results are string literals, so they last for the whole run.
 */
#include "frontend/KeyNames.h"

#include <utility>

namespace {
// SDL's name and the browser's, side by side; a phone's back button is the escape key.
const std::pair<std::string_view, const char*> keyNames[] = {
    {"Escape", "escape"}, {"AC Back", "escape"}, {"GoBack", "escape"},  {"BrowserBack", "escape"},
    {"Space", "space"},   {" ", "space"},        {"Return", "return"},  {"Enter", "return"},
    {"Up", "up"},         {"ArrowUp", "up"},     {"Down", "down"},      {"ArrowDown", "down"},
    {"Left", "left"},     {"ArrowLeft", "left"}, {"Right", "right"},    {"ArrowRight", "right"},
};
const char* const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const char* const letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                               "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
}  // namespace

const char* engineKeyName(std::string_view name) {
    // The match is exact, case included: "Space" is found, "space" gives null.
    for (const auto& [frontEnd, engine] : keyNames)
        if (name == frontEnd) return engine;
    // An empty name ends here too, so name[0] exists below.
    if (name.size() != 1) return nullptr;
    char c = name[0];
    if (c >= '0' && c <= '9') return digits[c - '0'];
    if (c >= 'a' && c <= 'z') return letters[c - 'a'];
    // "Q" and "q" are the same key.
    if (c >= 'A' && c <= 'Z') return letters[c - 'A'];
    return nullptr;
}
