#pragma once
#include <string>
#include <utility>
#include <vector>

// Labels for the entries of a list field, for the scene editor; nothing at run time reads it.
struct NamedArrayAttribute {
    explicit NamedArrayAttribute(std::vector<std::string> names) : names(std::move(names)) {}
    std::vector<std::string> names;
};
