#pragma once
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

class World;
class Object;

// Drives the game through input from a line-oriented script and checks what it shows:
//   wait SECONDS | frames N | tap T | doubletap T | press T | move T | release
//   drag T DX DY [SECONDS] | dragto T1 T2 [SECONDS] | touch ID down|move|up T
//   key NAME | hold NAME SECONDS | expect WHAT ... | random SEED FRAMES | # comment
// A target T is an object by name or path (its collider's centre on screen), ui:NAME,
// slot:N, or px:X,Y. A screen element is pressed at its centre, and only where a player could
// press it: a target off the screen or under an element of a higher layer fails the command.
// `random` plays that many frames of seeded input on whatever the scene shows: taps, double
// taps, drags, item drags from the slots, the UI, keys and a second finger. A target absent
// at that moment is skipped; a scene error or a loud engine error in the log fails it, naming
// the seed so that the same play can be run again.
class PlayScript {
public:
    // An expectation's check: "" when it holds, otherwise what was found.
    // `args` holds the words after the keyword; the last one takes the rest of the line.
    using Check = std::function<std::string(World&, const std::vector<std::string>& args)>;
    // A target kind "prefix:..." resolved to the screen element it names, or null when absent.
    using TargetResolver = std::function<Object*(World&, const std::string& rest)>;

    // A command outside the engine (a shot of the screen): "" when done, otherwise why not.
    using Command = std::function<std::string(World&, const std::vector<std::string>& args)>;

    // Extra expect forms, target kinds and commands that other folders add.
    static void addExpect(const std::string& keyword, int words, Check check);
    static void addCommand(const std::string& keyword, int words, Command command);
    static void addTarget(const std::string& prefix, TargetResolver resolver);

    PlayScript(World& world, std::FILE* out);
    bool runFile(const std::string& path);
    bool run(const std::string& text, const std::string& name);
    void setEcho(bool on) { echo_ = on; }
    // A line that would play the game past this many frames from the script's start fails.
    void setFrameLimit(long frames) { frameLimit_ = frames; }
    // Where a target is on the screen now, or nothing when it is absent or cannot be pressed.
    std::optional<Vec2> target(const std::string& what);

private:
    // As target, and when there is nothing to press, why ("" when the target is absent).
    std::optional<Vec2> target(const std::string& what, std::string& why);
    std::optional<Vec2> elementCentre(Object* element, const std::string& what, std::string& why);
    bool line(const std::string& text);
    bool expect(const std::vector<std::string>& words, const std::string& rest);
    void pointerDown(Vec2 p);
    void pointerMove(Vec2 p);
    void pointerUp();
    void glide(Vec2 from, Vec2 to, double seconds);
    bool touch(int id, const std::string& phase, Vec2 p);
    void key(const std::string& name, bool down);
    bool fail(const std::string& what);
    bool randomPlay(unsigned long long seed, long frames);
    bool withinLimit(double frames);

    World& world_;
    std::FILE* out_;
    std::string name_;
    int lineNo_ = 0;
    bool echo_ = false;
    long frameLimit_ = 100000000;
    long firstFrame_ = 0;
    std::size_t logMark_ = 0;  // `expect log` looks from here on
    Vec2 pointer_;
};
