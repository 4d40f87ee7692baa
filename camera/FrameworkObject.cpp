/*
 * Keeps one shared list of component references in wake order: waking appends an object,
 * destruction takes it out, and readers skip entries that no longer resolve.
 */
#include "camera/FrameworkObject.h"

#include <algorithm>

std::vector<ComponentRef>& FrameworkObject::wakeOrder() {
    static std::vector<ComponentRef> objects;
    return objects;
}

void FrameworkObject::awake() {
    // A null argument matches no live object, so this only prunes dead entries before the list
    // grows.
    forget(nullptr);
    wakeOrder().push_back(ComponentRef(this));
    onWake();
}

void FrameworkObject::onDestroy() { forget(this); }

// Drops `object` and every entry whose object is gone.
void FrameworkObject::forget(const FrameworkObject* object) {
    auto& objects = wakeOrder();
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [object](const ComponentRef& r) { return !r || r.get() == object; }),
                  objects.end());
}

std::vector<FrameworkObject*> FrameworkObject::registered() {
    std::vector<FrameworkObject*> out;
    for (const ComponentRef& r : wakeOrder())
        if (r) out.push_back(static_cast<FrameworkObject*>(r.get()));
    return out;
}
