// boxwork_pictures: paints every drawing description under DATA/pictures into OUT as PNGs,
// for looking at the pictures without playing to them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/AssetRecord.h"
#include "paint/Painter.h"
#include "paint/PictureFiles.h"

// Goes through one folder level, skipping files that don't end in .json, and paints and writes one
// picture at a time. A picture that can't be written is reported and counted while the others
// still get their turn. The exit code is 1 if a write failed and 2 for a wrong argument count.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::puts("usage: boxwork_pictures DATA_DIR OUT_DIR");
        return 2;
    }
    namespace fs = std::filesystem;
    fs::path in = fs::path(argv[1]) / "pictures", out = argv[2];
    fs::create_directories(out);
    Painter painter;
    int failed = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(in)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream file(e.path());
        // With exceptions turned off, malformed text gives a discarded value instead of a throw.
        nlohmann::json description = nlohmann::json::parse(file, nullptr, false);
        assetRecord::Check check;
        Picture p = painter.paint(description);
        for (const std::string& problem : check.problems) std::fprintf(stderr, "%s: %s\n", e.path().c_str(), problem.c_str());
        // Only the stem is kept: lamp.json becomes OUT_DIR/lamp.png.
        std::string png = (out / e.path().stem()).string() + ".png";
        if (std::string error = writePng(png, p); !error.empty()) {
            std::fprintf(stderr, "cannot paint %s: %s\n", e.path().c_str(), error.c_str());
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
