/*
 * Measures and draws single characters with stb_truetype. The faces are loaded on first use and
 * shared by all FontFaces objects; each character is looked up in the regular or bold face first,
 * then in the Chinese one. The drawn pixels live in the object's own bitmap_, which the next
 * render call overwrites.
 */
#include "paint/FontFaces.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace {
// The browser's data holds the fonts cut down, and the Chinese face taken out of its collection.
#ifdef __EMSCRIPTEN__
const char* const regularFont = "/fonts/DejaVuSans.ttf";
const char* const boldFont = "/fonts/DejaVuSans-Bold.ttf";
const char* const chineseFont = "/fonts/NotoSansCJK-SC.otf";
constexpr int chineseIndex = 0;
#else
const char* const regularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const chineseFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr int chineseIndex = 2;  // the collection's simplified Chinese face
#endif

struct Face {
    // info points into these bytes, so they must stay unchanged as long as the face is used; a
    // copied Face would still point into the original's buffer.
    std::vector<unsigned char> file;
    stbtt_fontinfo info{};
    bool ok = false;

    Face(const char* path, int index) {
        std::ifstream in(path, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), {});
        // An unreadable file leaves no bytes; the -1 then keeps stb_truetype from being called on
        // them.
        int offset = file.empty() ? -1 : stbtt_GetFontOffsetForIndex(file.data(), index);
        ok = offset >= 0 && stbtt_InitFont(&info, file.data(), offset);
        // Said once for the process, which reads each face once: without it every text is blank.
        if (!ok) std::fprintf(stderr, "boxwork: the font %s cannot be loaded; texts in it stay blank\n", path);
    }
    // Glyph index 0 is the font's missing-character glyph, so it counts as not found.
    bool has(char32_t c) const { return ok && stbtt_FindGlyphIndex(&info, int(c)) != 0; }
    float scale(float pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&info, std::max(1.0f, pixelSize)); }
};

// Read once for the process: the Chinese collection alone is some 20 MB.
struct Faces {
    Face regular{regularFont, 0};
    Face bold{boldFont, 0};
    Face chinese{chineseFont, chineseIndex};

    const Face* faceFor(char32_t c, bool wantBold) const {
        // If the bold file failed to load, bold text falls back to the regular face.
        const Face& first = wantBold && bold.ok ? bold : regular;
        if (first.has(c)) return &first;
        if (chinese.has(c)) return &chinese;
        return nullptr;
    }
};

const Faces& faces() {
    static const Faces loaded;
    return loaded;
}
}  // namespace

bool FontFaces::loaded() const { return faces().regular.ok || faces().chinese.ok; }

bool FontFaces::has(char32_t c) const { return faces().faceFor(c, false) != nullptr; }

float FontFaces::advance(char32_t c, float pixelSize, bool bold) const {
    const Face* f = faces().faceFor(c, bold);
    // A character found in no face still takes up room: the regular face gives the width of its
    // missing-character glyph.
    if (!f) f = &faces().regular;
    if (!f->ok) return 0;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&f->info, int(c), &advance, &bearing);
    // The metric is in font units: with 2048 units to the em and 16 pixels, 1024 units become 8
    // pixels.
    return advance * f->scale(pixelSize);
}

// Returns false when no face has the character; out then has its advance but no bitmap. A space
// returns true with an empty box. The coverage pointer is valid only until the next render on this
// object.
bool FontFaces::render(char32_t c, float pixelSize, bool bold, Glyph& out) {
    out = {};
    out.advance = advance(c, pixelSize, bold);
    const Face* f = faces().faceFor(c, bold);
    if (!f) return false;
    float scale = f->scale(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&f->info, int(c), scale, scale, &x0, &y0, &x1, &y1);
    int width = std::max(0, x1 - x0), height = std::max(0, y1 - y0);
    // The Chinese face has no bold file of its own: each stroke is widened by a pixel instead.
    bool thicken = bold && f == &faces().chinese && width > 0;
    out.width = width + (thicken ? 1 : 0);
    out.height = height;
    out.left = x0;
    // The box's y axis points down from the baseline, so y0 = -12 becomes a top of 12.
    out.top = -y0;
    bitmap_.assign(std::size_t(out.width) * out.height, 0);
    // The row stride is out.width, which leaves the extra column of a thickened glyph at zero for
    // the pass below.
    if (width > 0 && height > 0)
        stbtt_MakeCodepointBitmap(&f->info, bitmap_.data(), width, height, out.width, scale, scale, int(c));
    // Runs from right to left so that each pixel takes its left neighbour's original value: 0 200
    // 0 0 becomes 0 200 200 0. The other direction would smear the stroke to the row's end.
    if (thicken)
        for (int r = 0; r < height; ++r)
            for (int x = out.width - 1; x > 0; --x) {
                std::uint8_t& p = bitmap_[std::size_t(r) * out.width + x];
                p = std::max(p, bitmap_[std::size_t(r) * out.width + x - 1]);
            }
    out.coverage = bitmap_.data();
    return true;
}
