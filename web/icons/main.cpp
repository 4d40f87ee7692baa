// boxwork_icons: paints the page's icons (home screen, install, favicon) from one drawing
// description, each size averaged down from the full picture so that thin lines stay smooth.
// usage: boxwork_icons DESCRIPTION OUT_DIR SIZE... (writes OUT_DIR/icon-SIZE.png)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "paint/Painter.h"
#include "paint/PictureFiles.h"

namespace {

// Each target pixel is the mean of the source area it covers, alpha-weighted so that clear
// pixels lend no colour.
Picture shrink(const Picture& from, int side) {
    Picture to{side, side, std::vector<std::uint8_t>(std::size_t(side) * side * 4)};
    const double sx = double(from.width) / side, sy = double(from.height) / side;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            double sum[4] = {}, area = 0;
            for (int v = int(y * sy); v < std::min(from.height, int((y + 1) * sy + 0.999)); ++v)
                for (int u = int(x * sx); u < std::min(from.width, int((x + 1) * sx + 0.999)); ++u) {
                    double w = (std::min(u + 1.0, (x + 1) * sx) - std::max(double(u), x * sx)) *
                               (std::min(v + 1.0, (y + 1) * sy) - std::max(double(v), y * sy));
                    const std::uint8_t* p = &from.rgba[(std::size_t(v) * from.width + u) * 4];
                    double a = w * p[3];
                    for (int c = 0; c < 3; ++c) sum[c] += a * p[c];
                    sum[3] += a;
                    area += w;
                }
            std::uint8_t* q = &to.rgba[(std::size_t(y) * side + x) * 4];
            for (int c = 0; c < 3; ++c) q[c] = sum[3] > 0 ? std::uint8_t(sum[c] / sum[3] + 0.5) : 0;
            q[3] = area > 0 ? std::uint8_t(sum[3] / area + 0.5) : 0;
        }
    return to;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::puts("usage: boxwork_icons DESCRIPTION OUT_DIR SIZE...");
        return 2;
    }
    std::ifstream file(argv[1]);
    Painter painter;
    Picture full = painter.paint(nlohmann::json::parse(file, nullptr, false));
    if (full.width == 0) {
        std::fprintf(stderr, "cannot paint %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        int side = std::atoi(argv[i]);
        if (side <= 0) {
            std::fprintf(stderr, "not a size: %s\n", argv[i]);
            return 2;
        }
        Picture icon = side == full.width && side == full.height ? full : shrink(full, side);
        std::string png = std::string(argv[2]) + "/icon-" + argv[i] + ".png";
        if (std::string error = writePng(png, icon); !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
