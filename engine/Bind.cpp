/*
 * Finds bindings by name with a binary search over sorted lists. sort() must run after the last
 * entry is added and before the first lookup, or existing names may be missed.
 */
#include "engine/Bind.h"

namespace {
template <class B>
const B* findByName(const std::vector<B>& list, std::string_view name) {
    auto it = std::lower_bound(list.begin(), list.end(), name,
                               [](const B& b, std::string_view n) { return b.name < n; });
    // lower_bound gives the first name not less than the one sought, which may be a different name
    // or the end.
    return it != list.end() && it->name == name ? &*it : nullptr;
}
template <class B>
void sortByName(std::vector<B>& list) {
    // Stable, so of two entries with one name the first registered stays first and is the one
    // found.
    std::stable_sort(list.begin(), list.end(), [](const B& a, const B& b) { return a.name < b.name; });
}
}  // namespace

const FieldBinding* BindTable::field(std::string_view name) const { return findByName(fields, name); }
const MethodBinding* BindTable::method(std::string_view name) const { return findByName(methods, name); }
const RoutineBinding* BindTable::routine(std::string_view name) const { return findByName(routines, name); }

void BindTable::sort() {
    sortByName(fields);
    sortByName(methods);
    sortByName(routines);
}

bool argumentFits(Value::Kind param, const Value& arg) {
    if (arg.kind() == param) return true;
    // One way only: a Float argument is refused for an Int parameter, since it could lose its
    // fraction.
    return param == Value::Kind::Float && arg.kind() == Value::Kind::Int;
}
