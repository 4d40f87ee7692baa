#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

class Log;
class Texture;

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top down
};

// The pixels of a texture: its "file" (a PNG under the data folder), else its "paint"
// description, else dataDir/pictures/NAME.png, else the description dataDir/pictures/NAME.json;
// empty when there is none of them or a description paints nothing.
Image loadPicture(const Texture& texture, const std::string& dataDir);

// GL textures made from the data's textures on first use. One without pixels is a flat
// placeholder in its colour, and the log says `missing picture: NAME` once per name.
class Pictures {
public:
    struct Picture {
        unsigned texture = 0;
        Color tint = Color::white();  // the placeholder's colour; white for real pixels
        int width = 1, height = 1;
    };

    explicit Pictures(std::string dataDir);
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    const Picture& of(const Texture* texture, Log& log);  // null: plain white
    unsigned white() const { return white_.texture; }

private:
    std::string dataDir_;
    Picture white_;
    std::unordered_map<const Texture*, Picture> made_;
};
