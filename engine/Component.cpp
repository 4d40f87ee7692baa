/*
 * Connects a component to its object's world: enabling, delayed calls, routines and calls by name
 * all pass through here. Names are looked up in the bind table, and what has to run later goes to
 * the world's scheduler with this component as its owner. Refused requests are mostly logged
 * rather than thrown, so callers learn of them from the result or the log. The object and table
 * pointers start null, so nearly everything here needs a component already attached to an object.
 */
#include "engine/Component.h"

#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

Component::Component() : anchor_(this) {}
Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

// Setting the current value again does nothing, so the world hears of real changes only. The flag
// changes before the world is told, so code reached from these calls already reads the new state.
void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    world().camerasChanged();
    world().componentEnabled(*this, on);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy() && !destroyed_; }

void Component::invoke(std::string_view method, double seconds) {
    // The name is resolved now, not when the delay ends, so an unknown name is logged at once and
    // nothing is scheduled.
    const MethodBinding* binding = table_->method(method);
    if (!binding) {
        world().log().write("Trying to invoke method " + typeName() + "." + std::string(method) +
                            " couldn't be called.");
        return;
    }
    world().scheduler().invoke(*this, *binding, seconds);
}

void Component::cancelInvoke(std::string_view method) { world().scheduler().cancelInvoke(*this, method); }
void Component::cancelInvoke() { world().scheduler().cancelInvoke(*this, ""); }
bool Component::isInvoking(std::string_view method) const { return world().scheduler().isInvoking(*this, method); }

Routine Component::startRoutine(Routine routine) {
    // Only the object's activity and destruction matter here; a disabled component on an active
    // object can still start routines. A refused routine is handed back without being started.
    if (!object_->activeInHierarchy() || destroyed_) {
        world().log().write("Routine couldn't be started because " + object_->name() + " is inactive");
        return routine;
    }
    world().scheduler().start(*this, routine);
    return routine;
}

Routine Component::startRoutine(std::string_view name, const Value& arg) {
    const RoutineBinding* binding = table_->routine(name);
    if (!binding) {
        world().log().write("Routine " + typeName() + "." + std::string(name) + " couldn't be started");
        return {};
    }
    // A routine without a parameter takes any argument; the check applies only where one is
    // declared.
    if (binding->hasParam && !argumentFits(binding->param, arg)) {
        world().log().write("Routine " + typeName() + "." + std::string(name) + " takes " +
                            Value::kindName(binding->param) + ", not " + Value::kindName(arg.kind()));
        return {};
    }
    if (!object_->activeInHierarchy() || destroyed_) {
        world().log().write("Routine couldn't be started because " + object_->name() + " is inactive");
        return {};
    }
    // The routine is made only after every check has passed, so a refused start runs none of its
    // factory, and it gets its name before the scheduler receives it, as stopping by name needs
    // one.
    Routine routine = binding->make(*this, arg);
    routine.state()->name = binding->name;
    world().scheduler().start(*this, routine);
    return routine;
}

void Component::stopRoutine(const Routine& routine) { world().scheduler().stop(routine); }
void Component::stopRoutine(std::string_view name) { world().scheduler().stopNamed(*this, name); }
void Component::stopAllRoutines() { world().scheduler().stopOwnedBy(*this); }

// Runs the method immediately, whether or not the component is enabled or its object active. An
// unknown name returns false without a log line, while an argument of the wrong kind is logged as
// well.
bool Component::call(std::string_view method, const Value& arg) {
    const MethodBinding* binding = table_->method(method);
    if (!binding) return false;
    if (binding->hasParam && !argumentFits(binding->param, arg)) {
        world().log().write("Message " + std::string(method) + " to " + typeName() + " on " + object_->name() +
                            " skipped: it takes " + Value::kindName(binding->param) + ", not " +
                            Value::kindName(arg.kind()));
        return false;
    }
    binding->call(*this, arg);
    return true;
}
