/*
 * Reads pointer event bindings from scene data and carries them out as messages to their targets.
 * Reading happens in two stages: names and plain arguments are stored at once, while object
 * references are handed to the load context and filled in after the scene is built. Each binding
 * must therefore stay at its address until loading ends. Firing looks up the list for an event
 * kind and sends its messages in list order.
 */
#include "engine/EventBindings.h"

#include <nlohmann/json.hpp>

#include "engine/Object.h"

using nlohmann::json;

namespace {
std::string readArg(const json& j, Value& out, LoadContext& ctx) {
    // Whole numbers are tested before numbers in general, since JSON counts them as both: 3
    // becomes an int and 3.0 a float. A whole number beyond int range is an error and does not
    // fall back to float.
    if (j.is_null()) out = Value();
    else if (j.is_boolean()) out = Value(j.get<bool>());
    else if (j.is_number_integer()) {
        int n = 0;
        if (std::string err = PlainCodec<int>::read(j, n, ctx); !err.empty()) return err;
        out = Value(n);
    } else if (j.is_number()) {
        float n = 0;
        if (std::string err = PlainCodec<float>::read(j, n, ctx); !err.empty()) return err;
        out = Value(n);
    } else if (j.is_string()) out = Value(j.get<std::string>());
    else if (j.is_object() && j.size() == 1 && j.contains("object")) {
        // The lambda writes through a reference to out when references are resolved; until then
        // the argument keeps its earlier value.
        ctx.defer(j["object"], [&out](Object* o) { out = Value(o); return std::string(); });
    } else {
        return "an argument is a bool, a number, a string or {\"object\": path}";
    }
    return "";
}
}  // namespace

std::string FieldCodec<EventBinding>::read(const json& j, EventBinding& out, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("target") || !j.contains("method") || !j["method"].is_string())
        return "a binding is {\"target\": path, \"method\": name, \"arg\": value}";
    // Unknown keys are refused, so a misspelt "agr" is reported instead of quietly giving a call
    // without its argument.
    for (auto& [key, value] : j.items())
        if (key != "target" && key != "method" && key != "arg" && key != "args")
            return "a binding has no \"" + key + "\"";
    out.method = j["method"].get<std::string>();
    std::string err = FieldCodec<ObjectRef>::read(j["target"], out.target, ctx);
    if (!err.empty()) return "target: " + err;
    if (j.contains("arg") && j.contains("args")) return "a binding has \"arg\" or \"args\", not both";
    if (j.contains("args")) {
        const json& args = j["args"];
        if (!args.is_array() || args.empty()) return "\"args\" is a list of at least one argument";
        // Later arguments are neither passed nor checked.
        return readArg(args[0], out.arg, ctx);
    }
    return j.contains("arg") ? readArg(j["arg"], out.arg, ctx) : "";
}

std::string FieldCodec<EventBinding>::show(const EventBinding& v) {
    return (v.target ? v.target->name() : "null") + "." + v.method + "(" + v.arg.describe() + ")";
}

// These names match the field names in bind, so a new kind has to be added in both places.
const std::vector<EventBinding>* EventBindings::of(std::string_view kind) const {
    if (kind == "click") return &click;
    if (kind == "down") return &down;
    if (kind == "up") return &up;
    if (kind == "beginDrag") return &beginDrag;
    if (kind == "drag") return &drag;
    if (kind == "endDrag") return &endDrag;
    return nullptr;
}

void EventBindings::fire(std::string_view kind) const {
    const std::vector<EventBinding>* list = of(kind);
    if (!list) return;
    // A call may change the bindings (a scene load, a destroy); work on a copy.
    std::vector<EventBinding> calls = *list;
    // From here on only the local copy is used, so the loop survives calls that alter this
    // component. Each target is fetched just before its own call, and one that is null by then is
    // skipped.
    for (const EventBinding& b : calls)
        if (Object* target = b.target.get()) target->sendMessage(b.method, b.arg);
}
