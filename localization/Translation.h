#pragma once
#include <string>

#include "localization/Language.h"

namespace Varnel {

// One text of a label in one language.
struct Translation {
    Language key = Language::English;
    std::string value;

    explicit Translation(Language key_) : key(key_) {}
    Translation(Language key_, std::string value_) : key(key_), value(std::move(value_)) {}

    std::string ToString() const { return name(key) + ":" + value; }
};

}  // namespace Varnel
