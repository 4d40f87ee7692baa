/*
 * Measures and rasterises single characters with FreeType. faceFor chooses a face by which one has
 * the character, load puts its glyph into that face's only slot, and advance and render read the
 * slot at once, since the next load on the same face overwrites it. A font that does not open
 * leaves its pointer null and the others carry on.
 */
#include "render/FontFaces.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace {
const char* const regularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const chineseFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
}  // namespace

struct FontFaces::Faces {
    FT_Library library = nullptr;
    FT_Face regular = nullptr, bold = nullptr, chinese = nullptr;

    Faces() {
        if (FT_Init_FreeType(&library)) return;
        FT_New_Face(library, regularFont, 0, &regular);
        FT_New_Face(library, boldFont, 0, &bold);
        // The collection holds several CJK faces; simplified Chinese is the one named "SC".
        FT_Face probe = nullptr;
        // Index -1 opens the file only to learn how many faces it holds.
        if (FT_New_Face(library, chineseFont, -1, &probe) == 0) {
            long count = probe->num_faces;
            FT_Done_Face(probe);
            for (long i = 0; i < count && !chinese; ++i) {
                FT_Face f = nullptr;
                if (FT_New_Face(library, chineseFont, i, &f)) continue;
                std::string family = f->family_name ? f->family_name : "";
                if (family.find("SC") != std::string::npos && family.find("Mono") == std::string::npos) chinese = f;
                else FT_Done_Face(f);
            }
            // With no match by name, the collection's first face still serves.
            if (!chinese) FT_New_Face(library, chineseFont, 0, &chinese);
        }
    }
    ~Faces() {
        // Faces go before the library, which destroys those still open when it closes.
        for (FT_Face f : {regular, bold, chinese})
            if (f) FT_Done_Face(f);
        if (library) FT_Done_FreeType(library);
    }

    FT_Face faceFor(char32_t c, bool wantBold) const {
        FT_Face first = wantBold && bold ? bold : regular;
        // Glyph index 0 is the font's missing-glyph mark, so it counts as not having the
        // character.
        if (first && FT_Get_Char_Index(first, c)) return first;
        if (chinese && FT_Get_Char_Index(chinese, c)) return chinese;
        return nullptr;
    }

    // The character's glyph loaded into its face's slot, or null.
    FT_GlyphSlot load(char32_t c, float pixelSize, bool wantBold, FT_Int32 flags) {
        FT_Face f = faceFor(c, wantBold);
        // No face has the character: the first one's missing-glyph mark is loaded, so that it
        // still gets a width.
        if (!f) f = wantBold && bold ? bold : regular;
        // Sizes are whole pixels, at least 1: 14.9 loads at 14. A width of 0 means the same as the
        // height.
        if (!f || FT_Set_Pixel_Sizes(f, 0, FT_UInt(std::max(1.0f, pixelSize)))) return nullptr;
        if (FT_Load_Char(f, c, flags)) return nullptr;
        // The Chinese face has no bold file of its own: thicken its outline instead.
        if (wantBold && f == chinese && f->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_Outline_Embolden(&f->glyph->outline, FT_Pos(pixelSize * 2.5f));
        return f->glyph;
    }
};

FontFaces::FontFaces() : faces_(std::make_unique<Faces>()) {}

FontFaces::~FontFaces() = default;

bool FontFaces::loaded() const { return faces_->regular || faces_->chinese; }

bool FontFaces::has(char32_t c) const { return faces_->faceFor(c, false) != nullptr; }

float FontFaces::advance(char32_t c, float pixelSize, bool bold) {
    FT_GlyphSlot g = faces_->load(c, pixelSize, bold, FT_LOAD_DEFAULT);
    // The advance is in 64ths of a pixel: 640 is 10 pixels.
    return g ? g->advance.x / 64.0f : 0;
}

bool FontFaces::render(char32_t c, float pixelSize, bool bold, Glyph& out) {
    out = {};
    bool known = faces_->faceFor(c, bold) != nullptr;
    FT_GlyphSlot g = faces_->load(c, pixelSize, bold, FT_LOAD_DEFAULT);
    if (!g) return false;
    out.advance = g->advance.x / 64.0f;
    // An unknown character returns false, but with its advance already set for the layout.
    if (!known || FT_Render_Glyph(g, FT_RENDER_MODE_NORMAL)) return false;
    const FT_Bitmap& bm = g->bitmap;
    bitmap_.resize(std::size_t(bm.width) * bm.rows);
    // Source rows lie `pitch` bytes apart, which may be more than the width; the copy packs them
    // with no gaps.
    for (unsigned r = 0; r < bm.rows; ++r)
        std::copy_n(bm.buffer + std::ptrdiff_t(r) * bm.pitch, bm.width, bitmap_.data() + std::size_t(r) * bm.width);
    out.width = int(bm.width);
    out.height = int(bm.rows);
    out.left = g->bitmap_left;
    out.top = g->bitmap_top;
    // Points into bitmap_, so the next render call overwrites it: use or copy the pixels before
    // then.
    out.coverage = bitmap_.data();
    return true;
}
