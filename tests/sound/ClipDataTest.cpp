// Every clip the scenes name has a sound of its own making, as long as its record says.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/AudioClip.h"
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
            for (auto& [name, record] : audio.items()) names.insert(name);
        }
        namedClips(doc.value("objects", nlohmann::json::array()), names);
    }
    ASSERT_GT(names.size(), 60u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const AudioClip& clip = *world.assets().get<AudioClip>(name);
        ASSERT_FALSE(clip.samples.empty());
        EXPECT_LE(clip.samples.size(), std::size_t(std::lround(clip.length * AudioClip::sampleRate)));
        float peak = 0;
        for (float v : clip.samples) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.05f);
    }
}

}  // namespace
