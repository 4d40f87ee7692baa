/*
 * A trailing line feed counts as opening one more line, so "a\n" gives 2.
 */
#include "localization/Extensions.h"

#include <algorithm>

namespace Varnel {

int Extensions::LinesCount(const std::string* str) {
    if (!str || str->empty()) return 0;
    return 1 + int(std::count(str->begin(), str->end(), '\n'));
}

}  // namespace Varnel
