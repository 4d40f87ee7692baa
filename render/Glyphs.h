#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "paint/FontFaces.h"
#include "paint/Picture.h"
#include "paint/Utf8.h"

// The game's font glyphs, rasterised on first use into one RGBA atlas picture (white,
// coverage in alpha), which GlDraw keeps as a texture.
class Glyphs {
public:
    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // in the atlas
        int width = 0, height = 0, left = 0, top = 0;
        float advance = 0;
        bool missing = false;  // no font has it
    };
    // One glyph placed on the text box: pixels, y up.
    struct Quad {
        float x0, y0, x1, y1;
        const Glyph* glyph;
    };
    enum class Align { Left, Center, Right };

    Glyphs();
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;

    bool loaded() const { return faces_.loaded(); }
    const Glyph& glyph(char32_t code, int pixelSize);
    const Picture& atlas() const { return atlas_; }
    // The atlas rows [from, to) that changed since the last call; empty (from == to) when none.
    void takeChangedRows(int& from, int& to);
    float lineHeight(int pixelSize) const { return pixelSize * 1.25f; }
    // Whether every character of the text has a glyph in one of the fonts.
    bool covers(std::string_view utf8) const;

    // A size for a text in a box, and whether words had to be broken to fit it.
    struct Fit {
        int size;
        bool breakWords;
    };
    // Below this a text is hard to read on the game's 1280x720 screen.
    static constexpr int smallestReadable = 14;
    // The largest size at which the text, wrapped between words, fits the box. A word is
    // broken only where even the smallest readable size cannot hold it unbroken.
    Fit fit(std::string_view utf8, float boxWidth, float boxHeight);

    // One line of a wrapped text: bytes [begin, end) and its width in pixels.
    struct Line {
        std::size_t begin, end;
        float width;
    };
    // The text wrapped to the box width (none when 0): between words, and between Chinese or
    // Japanese characters where no closing mark would start a line nor an opening one end it,
    // and never leaving one such character alone on a line. Words are broken only with
    // `breakWords`, and only where one is wider than the box.
    const std::vector<Line>& breakLines(std::string_view utf8, int pixelSize, float boxWidth, bool breakWords);

    // Lays the text out wrapped to the box (0,0)-(width,height), centred vertically; calls
    // `emit(quad)` for each visible glyph.
    template <class Emit>
    void layout(std::string_view utf8, int pixelSize, float boxWidth, float boxHeight, bool breakWords, Align align,
                Emit emit);

private:
    float widthOf(std::string_view utf8, std::size_t begin, std::size_t end, int pixelSize);
    void keepCharactersTogether(std::string_view utf8, int pixelSize, float boxWidth);
    bool place(int width, int height, int& x, int& y);

    FontFaces faces_;
    std::unordered_map<std::uint64_t, Glyph> cache_;
    std::vector<Line> lines_;
    Picture atlas_;
    int changedFrom_ = 0, changedTo_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

template <class Emit>
void Glyphs::layout(std::string_view text, int pixelSize, float boxWidth, float boxHeight, bool breakWords, Align align,
                    Emit emit) {
    breakLines(text, pixelSize, boxWidth, breakWords);
    float lh = lineHeight(pixelSize);
    float total = lh * lines_.size();
    // The first baseline: the block centred in the box.
    float baseline = boxHeight / 2 + total / 2 - pixelSize * 0.95f;
    for (const Line& line : lines_) {
        float x = align == Align::Left ? 0 : align == Align::Center ? (boxWidth - line.width) / 2 : boxWidth - line.width;
        for (std::size_t i = line.begin; i < line.end;) {
            const Glyph& g = glyph(utf8::next(text, i), pixelSize);
            if (g.width > 0)
                emit(Quad{x + g.left, baseline + g.top - g.height, x + g.left + g.width, baseline + g.top, &g});
            x += g.advance;
        }
        baseline -= lh;
    }
}
