// The store's file as found on disk: any bytes give defaults or what they hold, never a crash,
// and what the store writes back it reads again.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/Store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A folder in memory where there is one: the store syncs each write to the disk.
    static const std::string folder =
        ((std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path()) /
         ("boxwork-fuzz-store-" + std::to_string(::getpid())))
            .string();
    static const int removedAtExit = std::atexit([] { std::filesystem::remove_all(folder); });
    (void)removedAtExit;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/prefs.json", std::ios::binary).write(reinterpret_cast<const char*>(data), long(size));
    double clock = 0;
    Log log(clock);
    {
        Store store(folder, log);
        store.getInt("CurrentBox");
        store.getFloat("Volume");
        store.getString("Language");
        store.setInt("Touched", int(size));
        store.flush();
    }
    Store again(folder, log);
    if (again.getInt("Touched", -1) != int(size)) __builtin_trap();  // a written store reads back
    return 0;
}
