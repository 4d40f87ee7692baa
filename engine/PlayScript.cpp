/*
 * Runs a text script against a World: each line is split into words, matched to a command and
 * carried out by injecting touches or keys and stepping frames, and the run stops at the first
 * line that fails. Checks, extra commands and target kinds live in tables shared by all
 * PlayScripts, which other code fills through addExpect, addCommand and addTarget before the lines
 * using them run. Places to press are named as text and turned into screen points by target().
 * Random play drives the same pointer and key helpers from a seeded generator and watches the log
 * for complaints.
 */
#include "engine/PlayScript.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/PointerEvents.h"
#include "engine/Store.h"
#include "engine/UiRect.h"
#include "engine/World.h"

namespace {

// `words` is how many arguments the check gets. Missing ones arrive as empty strings, and the last
// takes the rest of the line.
struct ExpectForm {
    int words;
    PlayScript::Check check;
};

// A static inside the function is built on first use, so a form can be registered from another
// file's static initialiser, whatever order those run in.
std::map<std::string, ExpectForm>& expectForms() {
    static std::map<std::string, ExpectForm> forms;
    return forms;
}

// Unlike an expect form, a command given fewer than `words` arguments is refused and never called.
struct CommandForm {
    int words;
    PlayScript::Command command;
};

std::map<std::string, CommandForm>& commandForms() {
    static std::map<std::string, CommandForm> forms;
    return forms;
}

std::map<std::string, PlayScript::TargetResolver>& targetKinds() {
    static std::map<std::string, PlayScript::TargetResolver> kinds;
    return kinds;
}

// Splits off up to `count` words (double quotes group a word); the last takes the rest.
std::vector<std::string> words(const std::string& text, int count) {
    // A count of 0 means no limit. With a count of 2, `bob says hello` gives `bob` and `says
    // hello`; with 0 it gives three words.
    std::vector<std::string> out;
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    };
    skip();
    while (i < text.size()) {
        if (count > 0 && int(out.size()) == count - 1) {
            std::string rest = text.substr(i);
            while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
            // The size test keeps a lone quote mark from being taken for both ends of a pair.
            if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
            out.push_back(rest);
            return out;
        }
        std::string word;
        if (text[i] == '"') {
            std::size_t end = text.find('"', i + 1);
            // An unclosed quote runs to the end of the text. i then ends one past the size, which
            // the `<` tests here and in skip() treat as finished.
            if (end == std::string::npos) end = text.size();
            word = text.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) word += text[i++];
        }
        out.push_back(word);
        skip();
    }
    return out;
}

// The whole text must be a finite number: `1.5x`, `inf` and `nan` are refused. Empty text needs
// its own test, because strtod stops at once on the terminator and would seem to have read it all.
// `out` is written even when the answer is false.
bool number(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && std::isfinite(out);
}

// A number of a command within lo..hi: seconds, frames, a finger, pixels.
bool number(const std::string& s, double lo, double hi, double& out) { return number(s, out) && out >= lo && out <= hi; }

// The longest wait or hold a line may ask for, the most frames, the farthest drag.
constexpr double kMostSeconds = 600, kMostFrames = 10000000, kFarthest = 100000;

// The store is asked for one type after another, each time with a default that stands for "not
// this one"; getting the default back moves on to the next type. A missing key reads as `(none)`,
// so a script can expect exactly that text.
std::string storedValue(Store& store, const std::string& key) {
    if (!store.hasKey(key)) return "(none)";
    const std::string marker = "\x01";
    std::string s = store.getString(key, marker);
    if (s != marker) return s;
    int i = store.getInt(key, INT_MIN);
    if (i != INT_MIN) return std::to_string(i);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(store.getFloat(key, 0)));
    return buf;
}

// The forms every game has; folders add theirs with addExpect.
void addEngineExpects() {
    // One flag for the whole program: a second PlayScript does not register these again, so it
    // cannot overwrite a form that was replaced in the meantime.
    static bool added = false;
    if (added) return;
    added = true;
    // A check returns an empty string when it holds, otherwise what it found instead, which
    // expect() prints after "found".
    PlayScript::addExpect("scene", 1, [](World& w, const std::vector<std::string>& a) {
        return w.sceneName() == a[0] ? std::string() : "scene " + w.sceneName();
    });
    PlayScript::addExpect("active", 1, [](World& w, const std::vector<std::string>& a) {
        return w.find(a[0]) ? std::string() : "no active object " + a[0];
    });
    PlayScript::addExpect("inactive", 1, [](World& w, const std::vector<std::string>& a) {
        return w.find(a[0]) ? "an active " + a[0] : std::string();
    });
    PlayScript::addExpect("pref", 2, [](World& w, const std::vector<std::string>& a) {
        std::string found = storedValue(w.store(), a[0]);
        double want = 0, got = 0;
        // Text is compared first, then value, so a wanted `2.50` matches a stored `2.5`. Both
        // sides must be numbers for the second test.
        if (found == a[1] || (number(a[1], want) && number(found, got) && want == got)) return std::string();
        return a[0] + " = " + found;
    });
    PlayScript::addExpect("playing", 1, [](World& w, const std::vector<std::string>& a) {
        Object* o = w.find(a[0]);
        AudioSource* source = o ? o->get<AudioSource>() : nullptr;
        if (!source) return "no audio source on " + a[0];
        return source->isPlaying() ? std::string() : a[0] + " silent";
    });
    // The words are object, component, field and wanted value. Each lookup that comes up empty has
    // its own message, so a failure tells which name was not found.
    PlayScript::addExpect("field", 4, [](World& w, const std::vector<std::string>& a) {
        Object* o = w.findAny(a[0]);
        if (!o) return "no object " + a[0];
        Component* c = o->get(a[1]);
        if (!c) return a[0] + " has no " + a[1];
        const FieldBinding* f = c->bindTable().field(a[2]);
        if (!f) return a[1] + " has no field " + a[2];
        std::string shown = f->show(*c);
        double want = 0, got = 0;
        if (shown == a[3] || (number(a[3], want) && number(shown, got) && want == got)) return std::string();
        return a[2] + " = " + shown;
    });
}

}  // namespace

void PlayScript::addExpect(const std::string& keyword, int words, Check check) {
    // Registering a keyword again replaces the earlier form.
    expectForms()[keyword] = {words, std::move(check)};
}

// line() tries its own commands first, so a registered keyword equal to one of them is reached
// only when the built-in form does not fit the arguments.
void PlayScript::addCommand(const std::string& keyword, int words, Command command) {
    commandForms()[keyword] = {words, std::move(command)};
}

// The prefix is given without its colon. target() handles `ui` and `px` before looking here, so a
// resolver under either name is never called.
void PlayScript::addTarget(const std::string& prefix, TargetResolver resolver) {
    targetKinds()[prefix] = std::move(resolver);
}

PlayScript::PlayScript(World& world, std::FILE* out) : world_(world), out_(out) { addEngineExpects(); }

bool PlayScript::runFile(const std::string& path) {
    std::ifstream in(path);
    // A directory can be opened as a stream on some platforms, hence the test for a regular file.
    if (!in || !std::filesystem::is_regular_file(path)) {
        std::fprintf(out_, "%s: cannot be read\n", path.c_str());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return run(text.str(), path);
}

// Line numbers and the frame allowance start afresh with each run, but the log mark does not: a
// second run's log checks carry on after the last matched line.
bool PlayScript::run(const std::string& text, const std::string& name) {
    name_ = name;
    lineNo_ = 0;
    firstFrame_ = world_.frameCount();
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) {
        ++lineNo_;
        if (!line(l)) return false;
        // Looked at after each line, so the message names the line during which the scene failed.
        if (world_.sceneError()) return fail("a scene could not be loaded (see the log)");
    }
    return true;
}

// Frames are counted from the start of the run, and callers ask before stepping, so a line that
// would go past the limit fails at once instead of halfway through. Working in double keeps large
// requests from overflowing.
bool PlayScript::withinLimit(double frames) {
    return double(world_.frameCount() - firstFrame_) + frames <= double(frameLimit_);
}

// Returns false so that callers can report and give up in one statement.
bool PlayScript::fail(const std::string& what) {
    std::fprintf(out_, "%s:%d: %s\n", name_.c_str(), lineNo_, what.c_str());
    return false;
}

// A built-in command whose arguments are missing or out of range does not fail in its own branch:
// the test falls through to the registered commands and, if none matches, to "cannot read".
bool PlayScript::line(const std::string& text) {
    std::vector<std::string> w = words(text, 0);
    if (echo_ && !w.empty()) std::fprintf(out_, "[%8.3f] > %s\n", world_.time(), text.c_str());
    if (w.empty() || w[0][0] == '#') return true;
    const std::string& cmd = w[0];
    auto need = [&](std::size_t n) { return w.size() >= n + 1; };
    std::string why;
    // Keeps the reason target() gives, such as an element being hidden, and supplies a general one
    // only when it gave none.
    auto point = [&](const std::string& name, Vec2& p) {
        auto found = target(name, why);
        if (found) p = *found;
        else if (why.empty()) why = "no target " + name;
        return bool(found);
    };
    double a = 0, b = 0, c = 0;
    Vec2 p, q;

    const double frameLength = world_.config().fixedDelta;
    if (cmd == "wait" && need(1) && number(w[1], 0, kMostSeconds, a)) {
        if (!withinLimit(a / frameLength)) return fail("past the script's frame limit");
        world_.advance(a);
    } else if (cmd == "frames" && need(1) && number(w[1], 0, kMostFrames, a)) {
        if (!withinLimit(a)) return fail("past the script's frame limit");
        // A fraction is cut off: `frames 2.9` steps twice.
        for (long i = 0; i < long(a); ++i) world_.step();
    } else if ((cmd == "tap" || cmd == "doubletap") && need(1)) {
        if (!point(w[1], p)) return fail(why);
        // Each pass takes two frames, one for the press and one for the release, so a double tap
        // takes four.
        for (int i = 0; i < (cmd == "tap" ? 1 : 2); ++i) {
            pointerDown(p);
            pointerUp();
        }
    } else if (cmd == "press" && need(1)) {
        if (!point(w[1], p)) return fail(why);
        pointerDown(p);
    } else if (cmd == "move" && need(1)) {
        if (!point(w[1], p)) return fail(why);
        pointerMove(p);
    } else if (cmd == "release") {
        pointerUp();
    } else if (cmd == "drag" && need(3) && number(w[2], -kFarthest, kFarthest, a) &&
               number(w[3], -kFarthest, kFarthest, b)) {
        if (!point(w[1], p)) return fail(why);
        double seconds = need(4) && number(w[4], 0, kMostSeconds, c) ? c : 0.25;
        // The 2 covers the press and release frames around the glide. With a fixedDelta of 0.02, a
        // drag of 0.5 seconds is 25 moves and 27 frames in all.
        if (!withinLimit(seconds / frameLength + 2)) return fail("past the script's frame limit");
        pointerDown(p);
        glide(p, p + Vec2(float(a), float(b)), seconds);
        pointerUp();
    } else if (cmd == "dragto" && need(2)) {
        if (!point(w[1], p)) return fail(why);
        // Both ends are found before the press, so the drag goes to where the second target was
        // then, even if it moves meanwhile.
        if (!point(w[2], q)) return fail(why);
        double seconds = need(3) && number(w[3], 0, kMostSeconds, c) ? c : 0.25;
        if (!withinLimit(seconds / frameLength + 2)) return fail("past the script's frame limit");
        pointerDown(p);
        glide(p, q, seconds);
        pointerUp();
    } else if (cmd == "touch" && need(3) && number(w[1], 0, 9, a)) {
        if (!point(w[3], p)) return fail(why);
        if (!touch(int(a), w[2], p)) return fail("touch phase is down, move or up");
    } else if (cmd == "key" && need(1)) {
        // Down and up each get their own step, so the game has a frame with the key held before it
        // is let go.
        key(w[1], true);
        world_.step();
        key(w[1], false);
        world_.step();
    } else if (cmd == "hold" && need(2) && number(w[2], 0, kMostSeconds, a)) {
        // The extra frame is the one stepped after the key is let go.
        if (!withinLimit(a / frameLength + 1)) return fail("past the script's frame limit");
        key(w[1], true);
        world_.advance(a);
        key(w[1], false);
        world_.step();
    } else if (cmd == "random" && need(2) && number(w[1], 0, 9007199254740992.0, a) && number(w[2], 0, kMostFrames, b)) {
        // Up to 9007199254740992 a double holds every whole number exactly, so the seed comes
        // through the parse unchanged.
        if (!withinLimit(b)) return fail("past the script's frame limit");
        return randomPlay((unsigned long long)a, long(b));
    } else if (cmd == "expect" && need(1)) {
        // Keeps the space after the command, which expect() relies on when it prints "expect" and
        // the rest as one phrase.
        std::size_t start = text.find("expect") + 6;
        return expect(w, text.substr(start));
    } else if (auto form = commandForms().find(cmd); form != commandForms().end()) {
        // Split again from the raw line, this time with the form's own count, so that the last
        // argument keeps its inner spaces.
        std::vector<std::string> args = words(text.substr(text.find(cmd) + cmd.size()), form->second.words);
        if (int(args.size()) < form->second.words) return fail("cannot read: " + text);
        std::string failed = form->second.command(world_, args);
        if (!failed.empty()) return fail(failed);
    } else {
        return fail("cannot read: " + text);
    }
    return true;
}

bool PlayScript::expect(const std::vector<std::string>& w, const std::string& rest) {
    const std::string& keyword = w[1];
    std::string after = rest.substr(rest.find(keyword) + keyword.size());
    if (keyword == "log" || keyword == "nolog") {
        std::vector<std::string> text = words(after, 1);
        std::string wanted = text.empty() ? "" : text[0];
        // The search starts after the last matched line. A match at index 7 moves the mark to 8,
        // so one line cannot satisfy two checks and `log` lines must be expected in the order they
        // appear. `nolog` looks at the same stretch but leaves the mark alone.
        long at = world_.log().findFrom(logMark_, wanted);
        if (keyword == "log") {
            if (at < 0) return fail("expected a log line containing \"" + wanted + "\" since the last one; found none");
            logMark_ = std::size_t(at) + 1;
        } else if (at >= 0) {
            return fail("expected no log line containing \"" + wanted + "\"; found \"" +
                        world_.log().lines()[at].text + "\"");
        }
        return true;
    }
    auto form = expectForms().find(keyword);
    if (form == expectForms().end()) return fail("no expect form " + keyword);
    // Padding up to the form's count lets a check index all its arguments without testing the
    // size.
    std::vector<std::string> args = words(after, form->second.words);
    while (int(args.size()) < form->second.words) args.push_back("");
    std::string found = form->second.check(world_, args);
    if (!found.empty()) return fail("expect" + rest + ": found " + found);
    return true;
}

// ---- random play

namespace {
// Log lines that mean the game called the engine wrongly: a missing method, routine, clip or
// path, an argument of the wrong kind, a refused scene.
bool loud(const std::string& line) {
    // rfind from position 0 can match only at the very start, so this is a prefix test.
    for (const char* start : {"Scene error", "Trying to invoke method", "Message ", "Tween", "no animation clip",
                              "line position"})
        if (line.rfind(start, 0) == 0) return true;
    // A "Routine" line counts only when it gives no reason with "because".
    return line.rfind("Routine ", 0) == 0 && line.find(" because ") == std::string::npos;
}
}  // namespace

bool PlayScript::randomPlay(unsigned long long seed, long frames) {
    // The seed is printed first so that a failing play can be asked for again.
    std::fprintf(out_, "random play: seed %llu, %ld frames, box %d\n", seed, frames,
                 world_.store().getInt("CurrentBox", -1));
    unsigned long long state = seed;
    auto next = [&state] {  // splitmix64: the same numbers on every machine
        // Every choice below draws from this one sequence, so adding, removing or moving a draw
        // changes all that follows for a given seed.
        unsigned long long z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
    // Gives 0 to n - 1. For n of 0 or less it gives 0 and draws nothing.
    auto below = [&](long n) { return n > 0 ? long(next() % (unsigned long long)n) : 0; };
    // Keeps the top 24 bits, which a float holds exactly, so the result runs from 0 up to but
    // never reaching 1.
    auto unit = [&] { return float(next() >> 40) / float(1ull << 24); };
    const float width = float(world_.config().screenWidth), height = float(world_.config().screenHeight);
    auto anywhere = [&] { return Vec2(unit() * width, unit() * height); };
    // The solid colliders' objects and the UI rectangles of this moment, by path.
    auto anObject = [&]() -> std::optional<Vec2> {
        // Gathered anew at each call, since objects come and go during play.
        std::vector<Object*> found;
        for (Collider* c : world_.physics().colliders())
            if (c->inPhysics() && !c->isTrigger) found.push_back(&c->object());
        if (found.empty()) return std::nullopt;
        return target(found[below(long(found.size()))]->path());
    };
    auto aRect = [&]() -> std::optional<Vec2> {
        std::vector<Object*> found;
        for (Object* o : world_.objects())
            if (o->activeInHierarchy() && !o->destroyed() && o->get<UiRect>()) found.push_back(o);
        if (found.empty()) return std::nullopt;
        // Going through target() means an element that is off the screen or covered yields no
        // point, and the turn is skipped.
        return target("ui:" + found[below(long(found.size()))]->path());
    };
    // Two times in three an object, otherwise a random point.
    auto somewhere = [&]() -> std::optional<Vec2> { return below(3) ? anObject() : anywhere(); };
    static const char* const keys[] = {"escape", "up", "down", "left", "right", "space", "0", "1", "2",
                                       "3", "4", "5", "6", "7", "8", "9"};
    const std::string startScene = world_.sceneName();
    // Lines already in the log before the play are not judged.
    std::size_t logSeen = world_.log().lines().size();
    long end = world_.frameCount() + frames;
    // Tested between actions only, so the last action may run past `end`. A turn that finds no
    // point steps no frame and the loop simply draws again.
    while (world_.frameCount() < end) {
        std::optional<Vec2> p, q;
        switch (below(9)) {
            case 0:
            case 1:
                if ((p = somewhere())) {
                    // The limit is drawn anew at each test: the first tap is certain, a second
                    // follows one time in three, and a third never does.
                    for (int i = 0; i < (below(3) ? 1 : 2); ++i) {
                        pointerDown(*p);
                        pointerUp();
                    }
                }
                break;
            case 2:
                if ((p = aRect())) {
                    pointerDown(*p);
                    pointerUp();
                }
                break;
            case 3:
            case 4:
                if ((p = somewhere())) {
                    // Half the drags end within half a screen of their start, the extra unit()
                    // favouring short ones; the others end anywhere.
                    Vec2 to = below(2) ? Vec2(*p + Vec2((unit() - 0.5f) * width * unit(), (unit() - 0.5f) * height * unit()))
                                       : anywhere();
                    pointerDown(*p);
                    glide(*p, to, 0.02 + 2.0 * unit() * unit());
                    pointerUp();
                }
                break;
            case 5:
                // Draws `slot:0` to `slot:7`, which a registered target kind resolves; without
                // one, the text is looked up as an object's name.
                if ((p = target("slot:" + std::to_string(below(8)))) && (q = below(4) ? anObject() : anywhere())) {
                    pointerDown(*p);
                    glide(*p, *q, 0.1 + unit());
                    pointerUp();
                }
                break;
            case 6: {
                std::string name = keys[below(long(std::size(keys)))];
                key(name, true);
                world_.step();
                key(name, false);
                world_.step();
                break;
            }
            case 7:
                if ((p = somewhere())) {
                    // The two fingers drift in opposite directions, up to 100 pixels along each
                    // axis.
                    Vec2 second = anywhere(), drift = Vec2((unit() - 0.5f) * 200, (unit() - 0.5f) * 200);
                    pointerDown(*p);
                    touch(1, "down", second);
                    for (long i = 1, n = 1 + below(30); i <= n; ++i) {
                        float f = float(i) / float(n);
                        // Injected without a step: the touch() after it steps, so both fingers
                        // move in the same frame. pointerMove would put them in separate frames.
                        world_.input().injectTouch(0, TouchPhase::Moved, *p + drift * f);
                        touch(1, "move", second - drift * f);
                    }
                    touch(1, "up", second - drift);
                    // The first finger was moved without pointerMove, so its place is set by hand;
                    // otherwise pointerUp would lift it where it was pressed.
                    pointer_ = *p + drift;
                    pointerUp();
                }
                break;
            default:
                for (long i = 0, n = 1 + below(40); i < n; ++i) world_.step();
        }
        const auto& lines = world_.log().lines();
        // logSeen carries over between turns, so each line is judged once, right after the action
        // that brought it.
        for (; logSeen < lines.size(); ++logSeen)
            if (loud(lines[logSeen].text))
                return fail("random play seed " + std::to_string(seed) + ": \"" + lines[logSeen].text + "\"");
        if (world_.sceneError()) return fail("random play seed " + std::to_string(seed) + ": a scene error");
        // Backing out to the menu is fair play; the play goes on where it began.
        if (world_.sceneName() != startScene && !world_.openScene(startScene))
            return fail("random play seed " + std::to_string(seed) + ": " + startScene + " cannot be opened again");
    }
    return true;
}

// ---- pointer and keys

std::optional<Vec2> PlayScript::target(const std::string& what) {
    std::string why;
    return target(what, why);
}

namespace {
// An object counts as within itself; a null `inner` is within nothing.
bool within(const Object* inner, const Object* outer) {
    for (const Object* o = inner; o; o = o->parent())
        if (o == outer) return true;
    return false;
}
}  // namespace

std::optional<Vec2> PlayScript::elementCentre(Object* element, const std::string& what, std::string& why) {
    UiRect* rect = element ? element->get<UiRect>() : nullptr;
    // Leaves `why` empty, so the caller reports a plain missing target.
    if (!rect) return std::nullopt;
    Vec2 at = rect->screenRect().center();
    char where[64];
    std::snprintf(where, sizeof where, "(%.0f, %.0f)", double(at.x), double(at.y));
    if (at.x < 0 || at.y < 0 || at.x >= float(world_.config().screenWidth) ||
        at.y >= float(world_.config().screenHeight)) {
        why = what + " is off the screen at " + where;
        return std::nullopt;
    }
    // What a press there would land on: a higher layer over the element takes it.
    Object* hit = world_.pointerEvents().uiAt(at);
    // A hit on the element itself, on something inside it or on one of its ancestors is accepted,
    // and so is one whose sort order is no higher.
    if (hit && !within(hit, element) && !within(element, hit) &&
        UiRect::sortOrderOf(*hit) > UiRect::sortOrderOf(*element)) {
        why = what + " is hidden at " + where + " behind " + hit->path();
        return std::nullopt;
    }
    return at;
}

// The text up to the first colon picks the kind. If no kind has that prefix, the whole text, colon
// included, is tried as an object's name. `why` is filled only when an element was found but
// cannot be pressed.
std::optional<Vec2> PlayScript::target(const std::string& what, std::string& why) {
    why.clear();
    auto colon = what.find(':');
    if (colon != std::string::npos) {
        std::string prefix = what.substr(0, colon);
        std::string rest = what.substr(colon + 1);
        if (prefix == "ui") return elementCentre(world_.find(rest), what, why);
        if (prefix == "px") {
            float x = 0, y = 0;
            // `px:120,340` is taken as it stands, with no test against the screen's edges.
            if (std::sscanf(rest.c_str(), "%f,%f", &x, &y) != 2) return std::nullopt;
            return Vec2(x, y);
        }
        auto kind = targetKinds().find(prefix);
        if (kind != targetKinds().end()) return elementCentre(kind->second(world_, rest), what, why);
    }
    // An object: where its collider's centre shows on the screen.
    Object* o = world_.find(what);
    Camera* camera = Camera::main(world_);
    if (!o || !camera) return std::nullopt;
    Collider* collider = o->get<Collider>();
    // An object without a collider is aimed at by its own position.
    Vec3 centre = collider ? collider->shape().center : o->transform().position();
    Vec3 screen = camera->worldToScreenPoint(centre);
    return Vec2(screen.x, screen.y);
}

// The pointer is the first finger, as on the phone; a touch's first frame has no movement,
// so a press does not turn the camera.
void PlayScript::pointerDown(Vec2 p) {
    // Remembered because pointerUp is given no point and lifts the finger at the last one.
    pointer_ = p;
    world_.input().injectTouch(0, TouchPhase::Began, p);
    world_.step();
}

void PlayScript::pointerMove(Vec2 p) {
    pointer_ = p;
    world_.input().injectTouch(0, TouchPhase::Moved, p);
    world_.step();
}

void PlayScript::pointerUp() {
    world_.input().injectTouch(0, TouchPhase::Ended, pointer_);
    world_.step();
}

void PlayScript::glide(Vec2 from, Vec2 to, double seconds) {
    // At least one move, so a glide of 0 seconds jumps to the end in a single frame.
    long frames = std::max(1L, long(std::lround(seconds / world_.config().fixedDelta)));
    // Starts at 1 because the press already happened at `from`; the last step has a fraction of 1
    // and reaches `to`. Over 25 frames the first move covers 1/25 of the way.
    for (long i = 1; i <= frames; ++i) pointerMove(from + (to - from) * (float(i) / float(frames)));
}

bool PlayScript::touch(int id, const std::string& phase, Vec2 p) {
    TouchPhase kind = TouchPhase::Moved;
    // An unknown phase returns before anything is injected or stepped. pointer_ is not updated
    // here, even for finger 0.
    if (phase == "down") kind = TouchPhase::Began;
    else if (phase == "up") kind = TouchPhase::Ended;
    else if (phase != "move") return false;
    world_.input().injectTouch(id, kind, p);
    world_.step();
    return true;
}

// Does not step, unlike the pointer methods; callers step after each change so that the game gets
// a frame with it.
void PlayScript::key(const std::string& name, bool down) { world_.input().injectKey(name, down); }
