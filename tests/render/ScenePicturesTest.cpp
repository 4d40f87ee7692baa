// Every picture that a scene names has a file or a description: runs of the whole road, the
// second menu and the level-zero walkthroughs, drawn as they play, report no "missing picture:".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/GameComponents.h"
#include "engine/PlayScript.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "desktop/Shot.h"
#include "render/DrawReports.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

std::string source(const std::string& path) { return std::string(BOXWORK_SOURCE_DIR) + "/" + path; }

// The script with the screen drawn at the end of each wait, and every two seconds of a long one.
std::string drawnAsItPlays(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        double seconds = 0;
        if (std::sscanf(line.c_str(), "wait %lf", &seconds) != 1) {
            out << line << "\n";
            continue;
        }
        int steps = std::max(1, int(std::ceil(seconds / 2)));
        for (int i = 0; i < steps; ++i) out << "wait " << seconds / steps << "\nlook\n";
    }
    return out.str();
}

struct Run {
    const char* script;
};

class ScenePictures : public testing::TestWithParam<Run> {
protected:
    static void SetUpTestSuite() {
        registerGameComponents();
        PlayScript::addCommand("look", 0, [](World& world, const std::vector<std::string>&) {
            std::vector<std::uint8_t> rgba;
#if defined(__SANITIZE_ADDRESS__)
            // Mesa's software GL keeps a few blocks of its own for the process; they are not ours.
            __lsan::ScopedDisabler mesaKeepsItsOwn;
#endif
            return shot::capture(world, rgba);
        });
    }
};

TEST_P(ScenePictures, NoneIsMissing) {
    std::ifstream file(source(GetParam().script));
    ASSERT_TRUE(file) << GetParam().script;
    std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

    // The script's own header arguments: "# boxwork: --scene NAME --pref KEY=NUMBER".
    WorldConfig config;
    config.dataDir = source("data");
    config.language = "en";
    std::string scene = "MainMenu";
    std::vector<std::pair<std::string, int>> prefs;
    std::istringstream header(script.substr(0, script.find('\n')));
    std::string word;
    header >> word;
    if (word == "#" && (header >> word) && word == "boxwork:")
        while (header >> word) {
            std::string value;
            header >> value;
            if (word == "--scene") scene = value;
            if (auto eq = value.find('='); word == "--pref" && eq != std::string::npos)
                prefs.emplace_back(value.substr(0, eq), std::stoi(value.substr(eq + 1)));
        }

    World world(config);
    for (auto& [key, number] : prefs) world.store().setInt(key, number);
    ASSERT_TRUE(world.openScene(scene));
    PlayScript play(world, stdout);
    ASSERT_TRUE(play.run(drawnAsItPlays(script), GetParam().script));
    std::string missing;
    for (const std::string& line : shot::reports().said())
        if (line.find("missing picture:") != std::string::npos) missing += line + "\n";
    EXPECT_EQ(missing, "");
}

INSTANTIATE_TEST_SUITE_P(Runs, ScenePictures,
                         testing::Values(Run{"tests/road/whole.play"}, Run{"tests/menu/second_menu.play"},
                                         Run{"levelzero/level0.play"}, Run{"levelzero/level1.play"},
                                         Run{"levelzero/level2.play"}),
                         [](const testing::TestParamInfo<Run>& info) {
                             std::string name = info.param.script;
                             name = name.substr(name.rfind('/') + 1);
                             name = name.substr(0, name.find('.'));
                             return name;
                         });

}  // namespace
