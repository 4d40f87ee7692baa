#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Bind.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class World;
class Component;

// Delayed calls by name and running routines.
class Scheduler {
public:
    explicit Scheduler(World& world) : world_(world) {}

    void invoke(Component& target, const MethodBinding& method, double seconds);
    void cancelInvoke(const Component& target, std::string_view method);  // empty: every name
    bool isInvoking(const Component& target, std::string_view method) const;

    // Runs the routine at once up to its first wait, then lists it.
    void start(Component& owner, const Routine& routine);
    void stop(const Routine& routine);
    void stopNamed(const Component& owner, std::string_view name);
    void stopOwnedBy(const Component& owner);

    void runDelayedCalls();  // the frame's delayed-call phase
    void runRoutines();      // the frame's routine phase
    std::size_t pendingCalls() const { return calls_.size(); }
    std::size_t runningRoutines() const { return routines_.size(); }

private:
    struct Call {
        double due;
        long order;
        ComponentRef target;
        const MethodBinding* method;
    };
    void resume(Routine::State& state);
    bool due(const Routine::State& state) const;

    World& world_;
    std::vector<Call> calls_;
    std::vector<Call> firing_;
    long nextOrder_ = 0;
    std::vector<std::shared_ptr<Routine::State>> routines_;  // in start order
    std::vector<std::shared_ptr<Routine::State>> resuming_;
};
