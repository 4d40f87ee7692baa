#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

class Log;
class Texture;

// GL textures made from the data's textures on first use. One without pixels is a flat
// placeholder in its colour, and the log says `missing picture: NAME` once per name.
class Pictures {
public:
    struct Uploaded {
        unsigned texture = 0;
        Color tint = Color::white();  // the placeholder's colour; white for real pixels
        int width = 1, height = 1;
    };

    explicit Pictures(std::string dataDir);
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    const Uploaded& of(const Texture* texture, Log& log);  // null: plain white
    unsigned white() const { return white_.texture; }

private:
    std::string dataDir_;
    Uploaded white_;
    std::unordered_map<const Texture*, Uploaded> made_;
};
