// A picture description as people write them by hand: any bytes paint a picture, or none,
// with what is wrong said, never a crash. Pictures are held to 256 by 256 here so that each
// input is quick; what is fuzzed is the strokes' numbers, not the size of the canvas.
#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/AssetRecord.h"
#include "paint/Painter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Painter painter;
    nlohmann::json description = nlohmann::json::parse(data, data + size, nullptr, false);
    if (description.is_discarded()) return 0;
    if (description.is_object() && description.contains("size") && description["size"].is_array())
        for (auto& side : description["size"])
            if (side.is_number()) side = std::min(side.get<double>(), 256.0);
    assetRecord::Check check;
    painter.paint(description);
    return 0;
}
