#pragma once
#include <cstdint>
#include <vector>

// The game's fonts: DejaVu Sans (regular and bold) for Latin and Cyrillic, Noto Sans CJK
// (simplified Chinese) for the rest, each character from the first face that has it. One
// rasteriser (stb_truetype) on the desktop and in the browser, so glyphs are the same in both;
// the browser reads subsets of the same fonts packed with its data (see web/fonts.sh).
class FontFaces {
public:
    // One rendered glyph: 8-bit coverage, rows from the top; the pen moves by `advance`.
    struct Glyph {
        int width = 0, height = 0;
        int left = 0, top = 0;  // from the pen on the baseline to the bitmap's top-left, y up
        float advance = 0;
        const std::uint8_t* coverage = nullptr;  // valid until the next render
    };

    bool loaded() const;
    bool has(char32_t c) const;
    float advance(char32_t c, float pixelSize, bool bold) const;
    // False when no face has the character; `out` then holds its advance only.
    bool render(char32_t c, float pixelSize, bool bold, Glyph& out);

private:
    std::vector<std::uint8_t> bitmap_;
};
