/*
 * Keeps two lists against the world's clock: delayed method calls, and coroutines between waits.
 * Each run phase first copies what it will work on into a second list, because the code it runs
 * may add to or cancel from the main one. Owners and targets are held as references that may turn
 * up empty, so they are looked up right before use.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/World.h"

// A negative delay counts as zero. order breaks ties: two calls due at 12.0 run in the order they
// were made.
void Scheduler::invoke(Component& target, const MethodBinding& method, double seconds) {
    calls_.push_back({world_.time() + std::max(0.0, seconds), nextOrder_++, ComponentRef(&target), &method});
}

void Scheduler::cancelInvoke(const Component& target, std::string_view method) {
    std::erase_if(calls_, [&](const Call& c) {
        return c.target.get() == &target && (method.empty() || c.method->name == method);
    });
}

bool Scheduler::isInvoking(const Component& target, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.target.get() == &target && c.method->name == method; });
}

void Scheduler::runDelayedCalls() {
    // Calls made while these run wait for a later frame, so a zero delay never loops.
    double now = world_.time();
    firing_.clear();
    std::erase_if(calls_, [&](const Call& c) {
        if (!c.target.get()) return true;
        if (c.due > now) return false;
        firing_.push_back(c);
        return true;
    });
    std::sort(firing_.begin(), firing_.end(),
              [](const Call& a, const Call& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    // An earlier call in this batch may have destroyed the target, so it is looked up once more.
    for (const Call& c : firing_)
        if (Component* target = c.target.get()) target->call(c.method->name);
    firing_.clear();
}

void Scheduler::start(Component& owner, const Routine& routine) {
    auto state = routine.state();
    if (!state || state->done()) return;
    state->owner = ComponentRef(&owner);
    if (!state->running) {
        state->running = true;
        // A routine stopped this frame may still be listed.
        if (std::find(routines_.begin(), routines_.end(), state) == routines_.end()) routines_.push_back(state);
    }
    resume(*state);
}

void Scheduler::resume(Routine::State& state) {
    // The old wait is wiped before resuming; otherwise a routine that ends after waitSeconds would
    // still look like a timed one below. A new wait of 2 seconds begun at time 10 is due at 12.
    state.handle.promise().wait = Routine::Wait::None;
    state.handle.promise().awaited.reset();
    state.handle.resume();
    state.waitFrame = world_.frameCount();
    if (state.handle.promise().wait == Routine::Wait::Seconds)
        state.due = world_.time() + state.handle.promise().seconds;
    if (state.done()) state.running = false;
}

bool Scheduler::due(const Routine::State& state) const {
    // A wait never ends in the frame it began.
    if (world_.frameCount() <= state.waitFrame) return false;
    const auto& p = state.handle.promise();
    switch (p.wait) {
        case Routine::Wait::Seconds: return world_.time() >= state.due;
        // A routine that was stopped rather than finished also releases the one waiting on it.
        case Routine::Wait::Routine: return !p.awaited || p.awaited->done() || !p.awaited->running;
        default: return true;
    }
}

// Only the flag changes; runRoutines drops the entry later, and whoever still holds the routine
// keeps its suspended coroutine, ready to be started again.
void Scheduler::stop(const Routine& routine) {
    if (routine.state()) routine.state()->running = false;
}

void Scheduler::stopNamed(const Component& owner, std::string_view name) {
    for (auto& s : routines_)
        if (s->owner.get() == &owner && s->name == name) s->running = false;
}

void Scheduler::stopOwnedBy(const Component& owner) {
    for (auto& s : routines_)
        if (s->owner.get() == &owner) s->running = false;
}

void Scheduler::runRoutines() {
    // Routines started while these run are resumed from the next frame on.
    resuming_.assign(routines_.begin(), routines_.end());
    for (auto& s : resuming_) {
        if (!s->running) continue;
        Component* owner = s->owner.get();
        // A routine whose owner is gone or inactive is stopped, not paused; it takes a new start
        // to go on.
        if (!owner || !owner->object().activeInHierarchy()) {
            s->running = false;
            continue;
        }
        if (due(*s)) resume(*s);
    }
    resuming_.clear();
    std::erase_if(routines_, [](const std::shared_ptr<Routine::State>& s) { return !s->running; });
}
