// Every clip the scenes name has a sound of its own making, as long as its record says and as
// long as it rings.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/AudioClip.h"
#include "engine/Synth.h"
#include "engine/World.h"

namespace {

namespace fs = std::filesystem;

// Clip names a scene file uses: its audio records, its sources' clips, the stage music lists.
void namedClips(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_array()) {
        for (auto& n : node) namedClips(n, out);
    } else if (node.is_object()) {
        std::string type = node.value("type", "");
        if (type == "AudioSource" && node.contains("clip")) out.insert(node["clip"].get<std::string>());
        if (type == "MusicController")
            if (auto music = node.find("StageMusic"); music != node.end())
                for (auto& name : *music) out.insert(name.get<std::string>());
        for (auto& [key, value] : node.items()) namedClips(value, out);
    }
}

TEST(ClipData, EveryClipTheScenesNameIsHeard) {
    World world;
    std::set<std::string> names;
    std::map<std::string, std::string> kinds;
    fs::path root = BOXWORK_SOURCE_DIR;
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(root / "data/scenes")) files.push_back(e.path());
    for (auto& e : fs::recursive_directory_iterator(root / "boxes"))
        if (e.path().string().ends_with(".scene.json")) files.push_back(e.path());
    for (const fs::path& file : files) {
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
        if (doc.contains("assets")) {
            world.assets().addRecords(doc["assets"]);
            nlohmann::json audio = doc["assets"].value("audio", nlohmann::json::object());
            for (auto& [name, record] : audio.items()) {
                names.insert(name);
                kinds[name] = record.value("synth", "");
            }
        }
        namedClips(doc.value("objects", nlohmann::json::array()), names);
    }
    ASSERT_GT(names.size(), 60u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const AudioClip& clip = *world.assets().get<AudioClip>(name);
        const synth::Sound& sound = clip.sound();
        ASSERT_FALSE(sound.takes.empty());
        const std::vector<float>& samples = sound.takes[0];
        std::size_t whole = std::size_t(std::lround(clip.length * sound.rate));
        EXPECT_LE(samples.size(), whole);
        float peak = 0;
        for (float v : samples) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.05f);
        if (sound.repeats || kinds[name] == "slide") continue;  // a slide is shaped to its length
        // A struck sound is as long as it rings: by its last 50 ms it has died to -40 dB.
        std::size_t tail = std::size_t(0.05 * sound.rate);
        float end = 0;
        for (std::size_t i = whole > tail ? whole - tail : 0; i < samples.size(); ++i)
            end = std::max(end, std::abs(samples[i]));
        EXPECT_LT(end, 0.01f * peak) << "rings past its length of " << clip.length << " s";
    }
}

// The five pieces are a minute or more each, and no two share a key or a tempo.
TEST(ClipData, TheMusicOfTheMenuAndEachStageIsItsOwn) {
    World world;
    fs::path root = BOXWORK_SOURCE_DIR;
    nlohmann::json menu = nlohmann::json::parse(std::ifstream(root / "data/scenes/MainMenu.json"));
    world.assets().addRecords(menu["assets"]);
    std::set<std::string> keys;
    std::set<double> tempi;
    int pieces = 0;
    for (auto& [name, record] : menu["assets"]["audio"].items()) {
        if (record.value("synth", "") != "music") continue;
        SCOPED_TRACE(name);
        ++pieces;
        const AudioClip& clip = *world.assets().get<AudioClip>(name);
        EXPECT_GE(clip.period() / clip.rate(), 64);
        keys.insert(std::to_string(record.value("root", 0)) + record.value("mode", ""));
        tempi.insert(record.value("tempo", 0.0));
    }
    EXPECT_EQ(pieces, 5);
    EXPECT_EQ(keys.size(), 5u);
    EXPECT_EQ(tempi.size(), 5u);
}

}  // namespace
