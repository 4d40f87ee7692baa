/*
 * Decodes one code point a call from UTF-8 text; the caller keeps `i` below the text's size.
 */
#include "paint/Utf8.h"

char32_t utf8::next(std::string_view s, std::size_t& i) {
    unsigned char c = s[i++];
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t code = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence stays unread, so the next call starts at it.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) >> 6) != 2) return 0xFFFD;
        code = (code << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return code;
}
