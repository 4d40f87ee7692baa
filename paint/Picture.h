#pragma once
#include <cstdint>
#include <vector>

// RGBA pixels, 8 bits a channel, straight alpha, rows from the top (as a PNG keeps them).
// Empty (0 by 0) when there is nothing to show.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool tiles = false;  // made to repeat: drawn wrapped round, with its smaller copies for the distance
};
