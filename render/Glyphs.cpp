/*
 * Measures, wraps and sizes UTF-8 text, and draws each glyph into one shared RGBA atlas the first
 * time its advance is asked for. Measuring therefore has side effects: wrapping goes through the
 * glyph lookup, which may fill the cache, take atlas space and widen the range of changed rows
 * that the texture's owner collects afterwards. Line breaks are byte offsets into the text, kept
 * in a single member vector that the next wrapping overwrites. The size search wraps the text
 * again for every size it tries.
 */
#include "render/Glyphs.h"

#include <algorithm>
#include <string_view>

namespace {
constexpr int atlasSize = 2048;
constexpr std::size_t none = std::string_view::npos;

// Han, kana, hangul and the full-width forms: a line may break between any two of them.
bool ideographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// No line starts with these: they close what comes before them.
bool closing(char32_t c) {
    constexpr std::u32string_view marks = U",.!?:;)]}%…、。，．！？：；）」』】》〉〕］｝〗〙”’・ー々～";
    return marks.find(c) != std::u32string_view::npos;
}

// No line ends with these: they open what comes after them.
bool opening(char32_t c) {
    constexpr std::u32string_view marks = U"([{「『【《〈〔［｛（〖〘“‘";
    return marks.find(c) != std::u32string_view::npos;
}

// Whether a line may end between two characters that no space parts.
bool breakBetween(char32_t before, char32_t after) {
    // Checked first because many of these marks also lie in the ideographic ranges. So 字、字 may
    // break after the comma but not before it, and two Latin letters never part here.
    if (closing(after) || opening(before)) return false;
    return ideographic(before) || ideographic(after);
}

bool character(char32_t c) { return ideographic(c) && !closing(c) && !opening(c); }
}  // namespace

Glyphs::Glyphs() : atlas_{atlasSize, atlasSize, std::vector<std::uint8_t>(std::size_t(atlasSize) * atlasSize * 4, 0)} {
    cache_.reserve(1024);
    lines_.reserve(16);
}

// Hands over the half-open range of rows touched since the last call and empties it, so a second
// caller would miss them. Equal ends mean nothing changed.
void Glyphs::takeChangedRows(int& from, int& to) {
    from = changedFrom_;
    to = changedTo_;
    changedFrom_ = changedTo_ = 0;
}

bool Glyphs::covers(std::string_view text) const {
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = utf8::next(text, i);
        if (c == '\n' || c == ' ') continue;
        if (!faces_.has(c)) return false;
    }
    return true;
}

// Packs glyphs left to right on shelves as tall as their tallest glyph, with a pixel between
// neighbours. At x 2040 a glyph 10 wide would need 2051 columns, so a new shelf opens below. False
// means no room is left for that height.
bool Glyphs::place(int width, int height, int& x, int& y) {
    if (shelfX_ + width + 1 > atlasSize) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + 1 > atlasSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + 1;
    if (height > shelfHeight_) shelfHeight_ = height;
    return true;
}

const Glyphs::Glyph& Glyphs::glyph(char32_t code, int pixelSize) {
    // The size takes the low 16 bits, the character those above: 'A' (0x41) at 20 pixels is
    // 0x410014.
    std::uint64_t key = (std::uint64_t(code) << 16) | std::uint64_t(pixelSize & 0xFFFF);
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    Glyph g;
    FontFaces::Glyph f;
    g.missing = !faces_.render(code, float(pixelSize), false, f) && code != '\n';
    g.advance = f.advance;
    if (!g.missing) {
        g.left = f.left;
        g.top = f.top;
        int x = 0, y = 0;
        // A glyph without a bitmap or without room still keeps its advance, and is cached that
        // way, so it is not tried again.
        if (f.width > 0 && f.height > 0 && f.coverage && place(f.width, f.height, x, y)) {
            g.width = f.width;
            g.height = f.height;
            for (int r = 0; r < g.height; ++r)
                for (int c = 0; c < g.width; ++c) {
                    std::uint8_t* p = &atlas_.rgba[((std::size_t(y) + r) * atlasSize + x + c) * 4];
                    // White with the coverage as alpha, so the vertex colour alone tints the text.
                    p[0] = p[1] = p[2] = 255;
                    p[3] = f.coverage[r * g.width + c];
                }
            // An empty range starts at this glyph. Otherwise a glyph at rows 300 to 320 would
            // stretch 0..0 into 0..320.
            if (changedFrom_ == changedTo_) changedFrom_ = changedTo_ = y;
            changedFrom_ = std::min(changedFrom_, y);
            changedTo_ = std::max(changedTo_, y + g.height);
            // Atlas rows hold the bitmap top row first: v0 is the glyph's top.
            g.u0 = float(x) / atlasSize;
            g.v0 = float(y) / atlasSize;
            g.u1 = float(x + g.width) / atlasSize;
            g.v1 = float(y + g.height) / atlasSize;
        }
    }
    return cache_.emplace(key, g).first->second;
}

float Glyphs::widthOf(std::string_view text, std::size_t begin, std::size_t end, int pixelSize) {
    float width = 0;
    for (std::size_t k = begin; k < end;) width += glyph(utf8::next(text, k), pixelSize).advance;
    return width;
}

const std::vector<Glyphs::Line>& Glyphs::breakLines(std::string_view text, int pixelSize, float boxWidth,
                                                    bool breakWords) {
    lines_.clear();
    Line line{0, 0, 0};
    std::size_t lastBreak = none;  // where the line may end
    std::size_t resume = 0;        // and where the next would then start: past the spaces
    float widthAtBreak = 0;
    char32_t previous = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t at = i;
        char32_t c = utf8::next(text, i);
        if (c == '\n') {
            line.end = at;
            lines_.push_back(line);
            line = {i, i, 0};
            lastBreak = none;
            previous = 0;
            continue;
        }
        float advance = glyph(c, pixelSize).advance;
        if (c == ' ') {
            // Only the first space of a run sets the break, so a wrapped line ends before the run,
            // while resume moves past it: "ab  cd" ends at 2 and resumes at 4.
            if (previous != ' ') {
                lastBreak = at;
                widthAtBreak = line.width;
            }
            resume = i;
        } else {
            if (at > line.begin && previous != ' ' && breakBetween(previous, c)) {
                lastBreak = resume = at;
                widthAtBreak = line.width;
            }
            // A box width of zero or less turns wrapping off, and a line takes at least one
            // character however narrow the box.
            if (boxWidth > 0 && line.width + advance > boxWidth && at > line.begin) {
                if (lastBreak != none && lastBreak > line.begin) {
                    lines_.push_back({line.begin, lastBreak, widthAtBreak});
                    // What followed the break moves down and is measured anew. With advances of 10
                    // and a box of 50, "abc def" overflows at e: the line closes as "abc", 30
                    // wide, and the next starts with d's 10.
                    line = {resume, resume, widthOf(text, resume, at, pixelSize)};
                    lastBreak = none;
                } else if (breakWords) {
                    lines_.push_back({line.begin, at, line.width});
                    line = {at, at, 0};
                    lastBreak = none;
                }
            }
        }
        line.width += advance;
        line.end = i;
        previous = c;
    }
    // The last line is added even when empty, so empty text gives one line and "a\n" two.
    line.end = text.size();
    lines_.push_back(line);
    keepCharactersTogether(text, pixelSize, boxWidth);
    return lines_;
}

// A line that holds a single Chinese character takes the one before it along, where it fits.
void Glyphs::keepCharactersTogether(std::string_view text, int pixelSize, float boxWidth) {
    for (std::size_t n = 1; n < lines_.size(); ++n) {
        Line& before = lines_[n - 1];
        Line& alone = lines_[n];
        if (before.end != alone.begin) continue;  // parted by a space or a new line
        int characters = 0;
        for (std::size_t k = alone.begin; k < alone.end;) characters += character(utf8::next(text, k));
        if (characters != 1) continue;
        // The last place in the line before where it may break, short of its start.
        std::size_t cut = none;
        char32_t previous = 0;
        for (std::size_t k = before.begin; k < before.end;) {
            std::size_t at = k;
            char32_t c = utf8::next(text, k);
            // The cut lies past the line's start, so the line before is never emptied. Five
            // characters 20 wide in a box of 80 wrap as four and one, and become three and two.
            if (at > before.begin && at < before.end && previous != ' ' && c != ' ' && breakBetween(previous, c))
                cut = at;
            previous = c;
        }
        if (cut == none) continue;
        float moved = widthOf(text, cut, before.end, pixelSize);
        if (boxWidth > 0 && alone.width + moved > boxWidth) continue;
        alone.width += moved;
        before.width -= moved;
        alone.begin = before.end = cut;
    }
}

Glyphs::Fit Glyphs::fit(std::string_view text, float boxWidth, float boxHeight) {
    int largest = std::max(int(std::min(boxHeight * 0.6f, 44.0f)), 9);
    auto fits = [&](int size, bool breakWords) {
        float widest = 0;
        for (const Line& l : breakLines(text, size, boxWidth, breakWords)) widest = std::max(widest, l.width);
        return widest <= boxWidth && lineHeight(size) * float(lines_.size()) <= boxHeight;
    };
    auto smaller = [](int size) { return size - (size > 24 ? 2 : 1); };
    // A low box may start below the readable size, and then that start is the floor, so it is
    // still tried with whole words.
    int floor = std::min(largest, smallestReadable);
    for (int size = largest; size >= floor; size = smaller(size))
        if (fits(size, false)) return {size, false};
    for (int size = floor; size > 8; size = smaller(size))
        if (fits(size, true)) return {size, true};
    // The last resort is not measured: the text may overflow, and lines_ does not hold its lines.
    return {8, true};
}
