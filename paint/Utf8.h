#pragma once
#include <cstddef>
#include <string_view>

namespace utf8 {
// The code point at `i`, moving `i` past it; bad bytes read as U+FFFD.
char32_t next(std::string_view s, std::size_t& i);
}
