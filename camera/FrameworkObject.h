#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

// Validation texts, in the order they were found.
struct MessageList {
    std::vector<std::string> messages;
    void add(std::string text) { messages.push_back(std::move(text)); }
    bool empty() const { return messages.empty(); }
};

// Base of the camera package's components: each one is listed in the package registry when
// it wakes, then gets its own wake-up hook.
class FrameworkObject : public Component {
public:
    void awake() override;
    void onDestroy() override;
    virtual void onWake() {}

    // The live registered objects, in wake order.
    static std::vector<FrameworkObject*> registered();

private:
    // Every object woken, in wake order; entries of destroyed ones are dropped as found.
    static std::vector<ComponentRef>& wakeOrder();
    static void forget(const FrameworkObject* object);
};
