#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Value.h"

// One call a pointer event makes: the method by name on every component of the target.
// Scene form: {"target": path, "method": name, "arg": value}. The argument is absent, a bool,
// a whole number, a number, a string, or {"object": path}. "args": [a, b, ...] is accepted
// for methods the data lists with several arguments; only the first is passed.
struct EventBinding {
    ObjectRef target;
    std::string method;
    Value arg;
};

template <>
struct FieldCodec<EventBinding> {
    static std::string read(const nlohmann::json& j, EventBinding& out, LoadContext& ctx);
    static std::string show(const EventBinding& v);
};

// The pointer events of this object (a screen element, or a 3D object with a collider) and
// the calls each one makes.
class EventBindings : public Component {
public:
    std::vector<EventBinding> click, down, up, beginDrag, drag, endDrag;

    // The list of an event kind by its scene name; null for an unknown kind.
    const std::vector<EventBinding>* of(std::string_view kind) const;
    void fire(std::string_view kind) const;

    static void bind(Binder<EventBindings>& b) {
        b.field("click", &EventBindings::click);
        b.field("down", &EventBindings::down);
        b.field("up", &EventBindings::up);
        b.field("beginDrag", &EventBindings::beginDrag);
        b.field("drag", &EventBindings::drag);
        b.field("endDrag", &EventBindings::endDrag);
    }
};
