#pragma once
#include <cstdint>
#include <string>
#include <vector>

class World;
class DrawReports;

// Shots of the screen as PNG files at the screen size, drawn offscreen in a GL context of
// their own (made on the first shot), so they work in headless runs too.
namespace shot {
void registerCommand();  // the play-script command "shot FILE"
// "" when written, otherwise why not.
std::string take(const World& world, const std::string& file);
// The frame as RGBA rows from the top down, for tests; "" or why there is none.
std::string capture(const World& world, std::vector<std::uint8_t>& rgba, bool objectIds = false);
// What the shots' drawing had to say (pictures without pixels), from every shot of the run.
DrawReports& reports();
}  // namespace shot
