#pragma once
#include <string>
#include <string_view>

#include "engine/Bind.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Value.h"

class Object;
class Transform;
class World;
class Collider;
struct Collision;

// Behaviour attached to an object. Hooks are optional; the engine skips them while the
// component is disabled, but calls by name and direct calls still reach it.
class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    const BindTable& bindTable() const { return *table_; }
    const std::string& typeName() const { return table_->typeName; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* get() const;

    // Delayed call of a method by name; many may be pending under one name.
    void invoke(std::string_view method, double seconds);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;

    // Routines run with this component as owner; they end when its object goes inactive.
    Routine startRoutine(Routine routine);
    Routine startRoutine(std::string_view name, const Value& arg = {});
    void stopRoutine(const Routine& routine);
    void stopRoutine(std::string_view name);
    void stopAllRoutines();

    // Calls a bound method by name at once. False when there is no such method or the
    // argument does not fit (that is logged).
    bool call(std::string_view method, const Value& arg = {});

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Pointer hooks on this object's collider (primary pointer).
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}
    virtual void onPointerUpAsButton() {}

    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    virtual void onCollisionEnter(const Collision& collision) {}

private:
    friend class Object;
    friend class World;
    friend struct SceneBuild;
    Object* object_ = nullptr;
    const BindTable* table_ = nullptr;
    Anchor<Component> anchor_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    int slot_ = 0;  // place on its object

public:
    const std::shared_ptr<Component*>& anchorCell() const { return anchor_.cell(); }
};
