// A scene file as people edit it by hand: its objects, the engine's components, their fields
// and the asset records (synth sounds, meshes and their parts, animations, materials, sprites,
// textures). Any bytes give a scene or a list of errors, never a crash; a scene that loads
// plays a few frames.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("boxwork-fuzz-scene-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f / "scenes");
        return f.string();
    }();
    static const int removedAtExit = std::atexit([] { std::filesystem::remove_all(folder); });
    (void)removedAtExit;
    std::ofstream(folder + "/scenes/Fuzz.json", std::ios::binary).write(reinterpret_cast<const char*>(data), long(size));
    WorldConfig config;
    config.dataDir = folder;
    World world(config);
    if (world.openScene("Fuzz"))
        for (int i = 0; i < 3; ++i) world.step();
    return 0;
}
