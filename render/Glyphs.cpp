#include "render/Glyphs.h"

#include <algorithm>

namespace {
constexpr int atlasSize = 2048;
}  // namespace

Glyphs::Glyphs() : atlas_{atlasSize, atlasSize, std::vector<std::uint8_t>(std::size_t(atlasSize) * atlasSize * 4, 0)} {
    cache_.reserve(1024);
    lines_.reserve(16);
}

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
        if (f.width > 0 && f.height > 0 && f.coverage && place(f.width, f.height, x, y)) {
            g.width = f.width;
            g.height = f.height;
            for (int r = 0; r < g.height; ++r)
                for (int c = 0; c < g.width; ++c) {
                    std::uint8_t* p = &atlas_.rgba[((std::size_t(y) + r) * atlasSize + x + c) * 4];
                    p[0] = p[1] = p[2] = 255;
                    p[3] = f.coverage[r * g.width + c];
                }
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

void Glyphs::breakLines(std::string_view text, int pixelSize, float boxWidth) {
    lines_.clear();
    Line line{0, 0, 0};
    std::size_t lastBreak = std::string_view::npos;  // where the line may end, before a space
    float widthAtBreak = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t at = i;
        char32_t c = utf8::next(text, i);
        if (c == '\n') {
            line.end = at;
            lines_.push_back(line);
            line = {i, i, 0};
            lastBreak = std::string_view::npos;
            continue;
        }
        float advance = glyph(c, pixelSize).advance;
        if (c == ' ') {
            lastBreak = at;
            widthAtBreak = line.width;
        } else if (boxWidth > 0 && line.width + advance > boxWidth && at > line.begin) {
            if (lastBreak != std::string_view::npos) {
                lines_.push_back({line.begin, lastBreak, widthAtBreak});
                // The next line starts after the space; measure what was already passed.
                line = {lastBreak + 1, lastBreak + 1, 0};
                for (std::size_t k = line.begin; k < at;) line.width += glyph(utf8::next(text, k), pixelSize).advance;
            } else {
                // No space to break at (one long word, or CJK text): break before this glyph.
                lines_.push_back({line.begin, at, line.width});
                line = {at, at, 0};
            }
            lastBreak = std::string_view::npos;
        }
        line.width += advance;
        line.end = i;
    }
    line.end = text.size();
    lines_.push_back(line);
}

int Glyphs::fittingSize(std::string_view text, int maxSize, float boxWidth, float boxHeight) {
    int size = maxSize;
    for (; size > 8; size -= size > 24 ? 2 : 1) {
        breakLines(text, size, boxWidth);
        float widest = 0;
        for (const Line& l : lines_) widest = l.width > widest ? l.width : widest;
        if (widest <= boxWidth && lineHeight(size) * lines_.size() <= boxHeight) break;
    }
    return size;
}
