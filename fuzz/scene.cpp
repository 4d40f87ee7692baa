// A scene file as people edit it by hand: its objects, the engine's components, their fields
// and the asset records (synth sounds, meshes and their parts, animations, materials, sprites,
// textures). Any bytes give a scene or a list of errors, never a crash; a scene that loads
// plays a few frames.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/World.h"

namespace {
// Sounds are held to a second here so that each input is quick: what is fuzzed is the
// records' numbers, not how long the synth may run. (Music, a minute-long piece whatever its
// length, is left to its own tests for the same reason.)
void shorten(nlohmann::json& node) {
    if (node.is_array()) {
        for (auto& n : node) shorten(n);
        return;
    }
    if (!node.is_object()) return;
    for (auto& [key, value] : node.items()) {
        if (key == "length" && value.is_number()) value = std::min(value.get<double>(), 1.0);
        else shorten(value);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("boxwork-fuzz-scene-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f / "scenes");
        return f.string();
    }();
    static const int removedAtExit = std::atexit([] { std::filesystem::remove_all(folder); });
    (void)removedAtExit;
    std::ofstream file(folder + "/scenes/Fuzz.json", std::ios::binary);
    nlohmann::json scene = nlohmann::json::parse(data, data + size, nullptr, false);
    if (scene.is_discarded()) {
        file.write(reinterpret_cast<const char*>(data), long(size));
    } else {
        shorten(scene);
        file << scene.dump();
    }
    file.close();
    WorldConfig config;
    config.dataDir = folder;
    World world(config);
    if (world.openScene("Fuzz"))
        for (int i = 0; i < 3; ++i) world.step();
    return 0;
}
