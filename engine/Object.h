#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"
#include "engine/Value.h"

class World;

// A scene object: name, tag, layer, active flag, transform, components and children.
class Object {
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);
    bool destroyed() const { return destroyed_; }
    bool persistent() const { return persistent_; }
    // Its place in the world's scene order: unique, and larger for later objects.
    long order() const { return order_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    void setParent(Object* parent, bool keepWorldPose = true);
    // A direct child by name, or a path "a/b/c" below this object; inactive ones too.
    Object* child(std::string_view nameOrPath) const;
    Object* childAt(int index) const;
    int childCount() const { return int(children_.size()); }
    int siblingIndex() const;
    std::string path() const;  // "Root/Child/Leaf"

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    T* getInChildren() const;  // this object first, then its children depth first
    Component* get(std::string_view typeName) const;
    template <class T>
    T* add();
    Component* add(std::string_view typeName);  // by registered type name; null if unknown

    // Calls the method on every component that has it, enabled or not; children are not reached.
    void sendMessage(std::string_view method, const Value& arg = {});

    ObjectRef ref() { return ObjectRef(this); }
    const std::shared_ptr<Object*>& anchorCell() const { return anchor_.cell(); }

private:
    friend class World;
    friend struct SceneBuild;
    void attach(std::unique_ptr<Component> component);
    void refreshActive(bool parentActive);

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool persistent_ = false;
    bool live_ = false;  // part of the world: hooks may run
    long order_ = 0;     // place in scene order
    Transform transform_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Anchor<Object> anchor_;
};

template <class T>
T* Component::get() const {
    return object_->get<T>();
}

template <class T>
T* Object::getInChildren() const {
    if (T* t = get<T>()) return t;
    for (Object* c : children_)
        if (T* t = c->getInChildren<T>()) return t;
    return nullptr;
}

#include "engine/Registry.h"

template <class T>
T* Object::add() {
    const Registry::Entry& entry = registry().of<T>();
    auto component = entry.make();
    component->table_ = &entry.table;
    T* raw = static_cast<T*>(component.get());
    attach(std::move(component));
    return raw;
}
