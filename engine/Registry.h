#pragma once
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/Bind.h"

class Component;

// Every component class known by its type name, with its bind table and a factory.
class Registry {
public:
    struct Entry {
        BindTable table;
        std::function<std::unique_ptr<Component>()> make;
    };

    template <class T>
    void add(const char* typeName) {
        // The first registration of a type or a name stands; a later one would leave the
        // other lookup pointing at a replaced entry.
        if (byType_.count(typeid(T)) || byName_.count(typeName)) return;
        auto entry = std::make_unique<Entry>();
        entry->table.typeName = typeName;
        Binder<T> binder(entry->table);
        T::bind(binder);
        entry->table.sort();
        entry->table.hooks = hooksOf<T>();
        entry->make = [] { return std::make_unique<T>(); };
        byType_[typeid(T)] = entry.get();
        byName_[typeName] = std::move(entry);
    }

    const Entry* find(std::string_view typeName) const;
    template <class T>
    const Entry& of() const {
        auto it = byType_.find(typeid(T));
        if (it == byType_.end()) {
            std::fprintf(stderr, "component type %s is not registered\n", typeid(T).name());
            std::abort();
        }
        return *it->second;
    }

private:
    template <class T>
    static unsigned hooksOf() {
        unsigned h = 0;
        if (!std::is_same_v<decltype(&T::update), void (Component::*)()>) h |= HookUpdate;
        if (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) h |= HookLateUpdate;
        if (!std::is_same_v<decltype(&T::start), void (Component::*)()>) h |= HookStart;
        return h;
    }
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> byName_;
    std::map<std::type_index, Entry*> byType_;
};

Registry& registry();
