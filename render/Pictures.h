#pragma once
#include <unordered_map>

struct Picture;

// GL textures of the pictures a draw list samples, each made the first time it is seen.
class Pictures {
public:
    Pictures();
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    unsigned textureOf(const Picture* picture);  // null: plain white
    // Rows [from, to) of a picture already made changed (the glyph atlas grows).
    void refreshRows(const Picture& picture, int from, int to);

private:
    unsigned white_ = 0;
    std::unordered_map<const Picture*, unsigned> made_;
};
