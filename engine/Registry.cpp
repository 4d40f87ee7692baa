/*
 * Looks up entries by type name, null when unknown, in one program-wide registry built on first
 * use.
 */
#include "engine/Registry.h"

const Registry::Entry* Registry::find(std::string_view typeName) const {
    auto it = byName_.find(typeName);
    return it == byName_.end() ? nullptr : it->second.get();
}

Registry& registry() {
    static Registry instance;
    return instance;
}
