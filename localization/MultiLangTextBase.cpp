/*
 * Fetches a label's text from the language service, puts it in upper case if asked, and hands it
 * to the subclass to show. The case change decodes UTF-8 to code points, maps each one and encodes
 * it again.
 */
#include "localization/MultiLangTextBase.h"

#include "localization/LanguageManager.h"

namespace Varnel {

void MultiLangTextBase::Refresh() {
    std::string s = LanguageManager::GetString(world(), _labelID);
    VisualizeString(toUpper ? upperCase(s) : s);
}

namespace {

char32_t upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // Latin-1, not the division sign
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;             // а..я
    // This block lies 0x50 above its capitals, not 0x20: U+0451 becomes U+0401.
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;             // ѐ..џ
    return c;
}

void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

// The mapped letters keep their encoded length, so the reserved size suffices for valid text. For
// example, C3 A9 decodes to U+00E9, maps to U+00C9 and is written as C3 89.
std::string MultiLangTextBase::upperCase(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length; 0 marks a byte that cannot start one.
        int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        bool whole = length > 0 && i + length <= text.size();
        for (int k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole) {  // not UTF-8: keep the byte as it is
            out += text[i++];
            continue;
        }
        // The mask strips the length bits: for two bytes 0x7F >> 2 is 0x1F, so C3 leaves 3.
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        append(out, upper(c));
        i += length;
    }
    return out;
}

}  // namespace Varnel
