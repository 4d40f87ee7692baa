/*
 * Plays scripts, written as lines of text, against a live World and checks both what run() returns
 * and what it prints. Scenes come from the test data folder, and HookLogger turns pointer hooks,
 * triggers and tween endings into log lines that the scripts then look for. One test plays a long
 * script that should succeed. The table-driven ones give a fresh PlayScript and temporary file to
 * each short script and compare the first line printed. HookLogger must be registered before a
 * scene is opened, which the fixture's constructor sees to.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/PlayScript.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace {

// Writes what reaches it to the debug log, so a script's expectations can see it.
class HookLogger : public Component {
public:
    // Bound by name below, so a script can read it with "expect field Knob HookLogger clicks 3".
    int clicks = 0;
    void onPointerDown() override { note("down"); }
    void onPointerDrag() override { dragged = true; }
    // However many drag calls a press brought, they give one "dragged" line, written before "up".
    // Clearing the flag keeps the next plain tap from reporting a drag.
    void onPointerUp() override {
        if (dragged) note("dragged");
        dragged = false;
        note("up");
    }
    void onPointerUpAsButton() override {
        ++clicks;
        note("button");
        // Each click swings the lid shut into the sensor.
        if (Object* lid = world().find("Lid"))
            world().tweens().rotateTo(*lid, {{"x", 90.0f}, {"time", 0.5f}, {"oncomplete", "Swung"},
                                             {"oncompletetarget", &object()}});
    }
    void onTriggerEnter(Collider& other) override { note("trigger " + other.object().name()); }
    // Reached by name when the tween completes. Rounding keeps small float errors out of the log
    // text: 89.9999 still reads "swung to 90".
    void Swung() {
        Vec3 e = world().find("Lid")->transform().eulerAngles();
        note("swung to " + std::to_string(int(std::lround(e.x))));
    }
    void Note(std::string what) { note(what); }
    // The object's name leads the line, so "Knob down" and "Sensor trigger Lid" can be told apart
    // in the one log.
    void note(const std::string& what) { world().log().write(object().name() + " " + what); }
    bool dragged = false;

    static void bind(Binder<HookLogger>& b) {
        b.field("clicks", &HookLogger::clicks);
        b.method("Swung", &HookLogger::Swung);
        b.method("Note", &HookLogger::Note);
    }
};

// The folder comes from a build-time macro, so scene names resolve against the source tree's test
// data.
WorldConfig testData() {
    WorldConfig c;
    c.dataDir = std::string(BOXWORK_SOURCE_DIR) + "/tests/data";
    return c;
}

struct PlayScriptTest : ::testing::Test {
    PlayScriptTest() {
        registry().add<HookLogger>("HookLogger");
        out = std::tmpfile();
    }
    ~PlayScriptTest() override { std::fclose(out); }
    // Reads the file from its start and leaves the position at its end. The character is held in
    // an int because EOF lies outside the values fgetc returns for real bytes.
    std::string printed() {
        std::rewind(out);
        std::string s;
        for (int c; (c = std::fgetc(out)) != EOF;) s += char(c);
        return s;
    }
    std::FILE* out;
    World world{testData()};
};

TEST_F(PlayScriptTest, InputReachesHooksBindingsTriggersAndTweens) {
    ASSERT_TRUE(world.openScene("Gestures"));
    PlayScript script(world, out);
    // The first click starts a 0.5 s swing, hence the wait of 0.6 before looking for its results.
    // One tap and one double tap make clicks 3; the drag adds none, and releasing the held knob
    // makes it 4. "nolog Knob button" can pass although such lines were logged earlier, because
    // the expectations before it have already gone past them.
    bool ok = script.run(R"(# taps and drags by object name
tap Knob
expect log Knob down
expect log Knob up
expect log Knob button
wait 0.6
expect log Sensor trigger Lid
expect log Knob swung to 90
doubletap Knob
expect log Knob button
expect log Knob button
expect field Knob HookLogger clicks 3
drag Knob 0 -200 0.5
expect log Knob dragged
expect nolog Knob button
# two fingers: the second one presses the screen button while the first holds the knob
touch 0 down Knob
touch 1 down ui:Panel
touch 1 up ui:Panel
touch 0 up Knob
expect log Logger panel clicked
expect log Knob up
expect field Knob HookLogger clicks 4
)",
                         "gestures.play");
    EXPECT_TRUE(ok) << printed();
}

TEST_F(PlayScriptTest, AFailedExpectationNamesItsLineAndWhatWasFound) {
    ASSERT_TRUE(world.openScene("Gestures"));
    PlayScript script(world, out);
    struct Case {
        const char* text;
        const char* printed;
    };
    // Comments and blank lines count towards the line number, so the expectation after "# note"
    // and an empty line is reported at 3. 1e39 is a valid double but exceeds the largest float,
    // about 3.4e38, and 99999999999 does not fit a 32-bit int.
    const Case cases[] = {
        {"frames 1\nexpect active Nothing\n", "t.play:2: expect active Nothing: found no active object Nothing"},
        {"expect field Knob HookLogger clicks 7\n", "t.play:1: expect field Knob HookLogger clicks 7: found clicks = 0"},
        {"# note\n\nexpect log never written\n", "t.play:3: expected a log line containing \"never written\""},
        {"tap Nowhere\n", "t.play:1: no target Nowhere"},
        {"jump 3\n", "t.play:1: cannot read: jump 3"},
        {"expect colour red\n", "t.play:1: no expect form colour"},
        // Numbers a line cannot mean: it would play for ever, or cast beyond its type.
        {"frames 1e300\n", "t.play:1: cannot read: frames 1e300"},
        {"wait -5\n", "t.play:1: cannot read: wait -5"},
        {"touch 99999999999 down px:1,1\n", "t.play:1: cannot read: touch 99999999999"},
        {"random 1 1e300\n", "t.play:1: cannot read: random 1 1e300"},
        {"drag px:1,1 1e39 0\n", "t.play:1: cannot read: drag px:1,1 1e39 0"},
        {"frames 30\nwait 1\n", "t.play:2: past the script's frame limit"},
    };
    for (const Case& c : cases) {
        std::FILE* mine = std::tmpfile();
        PlayScript run(world, mine);
        run.setFrameLimit(60);
        EXPECT_FALSE(run.run(c.text, "t.play")) << c.text;
        std::rewind(mine);
        // Zeroed so that a run that prints nothing leaves an empty string, which fails the search
        // below.
        char line[256] = {};
        std::fgets(line, sizeof line, mine);
        EXPECT_NE(std::string(line).find(c.printed), std::string::npos) << line;
        std::fclose(mine);
    }
}

// A screen element is pressed only where a player could press it: on the screen and not
// under an element of a higher layer; random play leaves such elements alone.
TEST_F(PlayScriptTest, ScreenElementsArePressedOnlyWhereAPlayerCould) {
    // Adds a target kind of the test's own before the scripts run, to show that the off-screen
    // check covers "named:Far" as well as "ui:Far".
    PlayScript::addTarget("named", [](World& w, const std::string& name) { return w.find(name); });
    ASSERT_TRUE(world.openScene("Covers"));
    struct Case {
        const char* text;
        const char* printed;  // "" when it plays through
    };
    // In the dragto case the start can be pressed and the end is covered, so both ends are
    // checked. Tapping OpenLabel must log Open's click.
    const Case cases[] = {
        {"tap ui:Open\nexpect log open clicked\n", ""},
        {"tap ui:OpenLabel\nexpect log open clicked\n", ""},
        {"tap ui:Cover\nexpect log cover clicked\n", ""},
        {"tap ui:Far\n", "t.play:1: ui:Far is off the screen at (640, 1000)"},
        {"drag named:Far 0 -500\n", "t.play:1: named:Far is off the screen at (640, 1000)"},
        {"tap ui:Under\n", "t.play:1: ui:Under is hidden at (640, 360) behind Cover"},
        {"dragto ui:Open ui:Under\n", "t.play:1: ui:Under is hidden at (640, 360) behind Cover"},
        {"random 5 3000\nexpect log cover clicked\nexpect nolog under clicked\nexpect nolog far clicked\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::FILE* mine = std::tmpfile();
        PlayScript run(world, mine);
        bool ok = run.run(c.text, "t.play");
        std::rewind(mine);
        char line[256] = {};
        std::fgets(line, sizeof line, mine);
        // An empty expectation stands for success, so run() must return true exactly when no
        // message is expected.
        EXPECT_EQ(ok, !*c.printed) << line;
        if (*c.printed) EXPECT_NE(std::string(line).find(c.printed), std::string::npos) << line;
        std::fclose(mine);
    }
}

}  // namespace
