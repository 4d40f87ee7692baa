// A play script: any text is played or refused line by line on a small scene, never a crash;
// a frame limit keeps each input short.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/PlayScript.h"
#include "engine/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::FILE* out = std::fopen("/dev/null", "w");
    WorldConfig config;
    config.dataDir = std::string(BOXWORK_SOURCE_DIR) + "/tests/data";
    World world(config);
    if (!world.openScene("MainMenu")) __builtin_trap();
    PlayScript play(world, out);
    play.setFrameLimit(2000);
    play.run(std::string(reinterpret_cast<const char*>(data), size), "fuzz.play");
    return 0;
}
