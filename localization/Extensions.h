#pragma once
#include <string>

namespace Varnel {

struct Extensions {
    // Lines of a text: 0 for a missing or empty one, else one more than its line feeds.
    static int LinesCount(const std::string* str);
};

}  // namespace Varnel
