// The browser build's fonts: subsets of the desktop's fonts packed with the data (see
// web/fonts.sh), rasterised by stb_truetype.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "render/FontFaces.h"

namespace {
// `info` points into the bytes of `file` and holds no copy, so they must stay in place as long as
// the face is used; a copied Face would still point at the first one's bytes.
struct Face {
    std::vector<unsigned char> file;
    stbtt_fontinfo info{};
    bool ok = false;

    explicit Face(const char* path) {
        std::ifstream in(path, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), {});
        // The empty test comes first, as the calls after it read the font's header from the data.
        ok = !file.empty() && stbtt_InitFont(&info, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0));
    }
    bool has(char32_t c) const { return ok && stbtt_FindGlyphIndex(&info, int(c)) != 0; }
    // Sizes the em square, as FT_Set_Pixel_Sizes does on the desktop, but keeps fractions of a
    // pixel.
    float scale(float pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&info, std::max(1.0f, pixelSize)); }
};
}  // namespace

struct FontFaces::Faces {
    Face regular{"/fonts/DejaVuSans.ttf"};
    Face bold{"/fonts/DejaVuSans-Bold.ttf"};
    Face chinese{"/fonts/NotoSansCJK-SC.otf"};

    const Face* faceFor(char32_t c, bool wantBold) const {
        const Face& first = wantBold && bold.ok ? bold : regular;
        if (first.has(c)) return &first;
        if (chinese.has(c)) return &chinese;
        return nullptr;
    }
};

FontFaces::FontFaces() : faces_(std::make_unique<Faces>()) {}

FontFaces::~FontFaces() = default;

bool FontFaces::loaded() const { return faces_->regular.ok || faces_->chinese.ok; }

bool FontFaces::has(char32_t c) const { return faces_->faceFor(c, false) != nullptr; }

float FontFaces::advance(char32_t c, float pixelSize, bool bold) {
    const Face* f = faces_->faceFor(c, bold);
    // An unknown character takes the width of the regular face's missing-glyph mark.
    if (!f) f = &faces_->regular;
    if (!f->ok) return 0;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&f->info, int(c), &advance, &bearing);
    // The metrics come in font units: with 2048 to the em, 1024 at 20 pixels gives 10.
    return advance * f->scale(pixelSize);
}

bool FontFaces::render(char32_t c, float pixelSize, bool bold, Glyph& out) {
    out = {};
    // Set before the face is tested, so a false return still leaves an advance.
    out.advance = advance(c, pixelSize, bold);
    const Face* f = faces_->faceFor(c, bold);
    if (!f) return false;
    float scale = f->scale(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&f->info, int(c), scale, scale, &x0, &y0, &x1, &y1);
    out.width = std::max(0, x1 - x0);
    out.height = std::max(0, y1 - y0);
    out.left = x0;
    // The box's y runs down from the baseline: y0 = -12 means 12 rows above it, so top is 12.
    out.top = -y0;
    bitmap_.assign(std::size_t(out.width) * out.height, 0);
    // A space has an empty box: nothing is drawn, yet the call succeeds with a 0 by 0 glyph.
    if (out.width > 0 && out.height > 0)
        stbtt_MakeCodepointBitmap(&f->info, bitmap_.data(), out.width, out.height, out.width, scale, scale, int(c));
    out.coverage = bitmap_.data();
    return true;
}
