/*
 * Keeps a scene object's place in the hierarchy and its components, and tells the world what
 * changes there. Activity flows downward: setActive and setParent both end in refreshActive, which
 * works out the effective flag from the parent's and hands it on to the children. Components enter
 * through attach, which sets their owner and slot before the world hears of them.
 */
#include "engine/Object.h"

#include <algorithm>

#include "engine/World.h"

Object::Object(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this), anchor_(this) {}

Object::~Object() = default;

void Object::setTag(std::string tag) {
    tag_ = std::move(tag);
    world_.camerasChanged();
}

void Object::setActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Walks the subtree after a change of an active flag, waking and enabling what became
// active and disabling what went inactive, parents before children.
void Object::refreshActive(bool parentActive) {
    bool now = active_ && parentActive && !destroyed_;
    bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    if (changed) world_.camerasChanged();
    // Until the object is live only the flag is kept, and the world is not asked to run hooks.
    if (changed && live_) {
        if (now) world_.objectBecameActive(*this);
        else world_.objectBecameInactive(*this);
    }
    // A child list may change while hooks run; walk a copy.
    std::vector<Object*> kids = children_;
    // A child that a hook moved to another parent is skipped; its own setParent has already
    // refreshed it.
    for (Object* c : kids)
        if (c->parent_ == this) c->refreshActive(now);
}

void Object::setParent(Object* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this) return;
    // Taken while the old parent still applies; after the relink the pose would be worked out
    // through the new one.
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    Vec3 scale = transform_.lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    transform_.changed();
    if (keepWorldPose) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3::one();
        // A parent scale of 0 cannot be divided out, so that axis keeps the world scale: 6 under a
        // parent of 2 gives 3, under 0 it stays 6.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.setLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

Object* Object::child(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    // Without a slash the position is npos, and substr takes the whole name.
    std::string_view first = nameOrPath.substr(0, slash);
    for (Object* c : children_) {
        if (c->destroyed_ || c->name_ != first) continue;
        if (slash == std::string_view::npos) return c;
        // A dead end goes on to the next sibling: for "a/b" with two children named a, the second
        // is searched when the first has no b.
        if (Object* deeper = c->child(nameOrPath.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

Object* Object::childAt(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[index];
}

int Object::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

Component* Object::get(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->destroyed_ && c->typeName() == typeName) return c.get();
    return nullptr;
}

Component* Object::add(std::string_view typeName) {
    const Registry::Entry* entry = registry().find(typeName);
    if (!entry) return nullptr;
    auto component = entry->make();
    // Set before attach, which may hand the component to the world at once.
    component->table_ = &entry->table;
    Component* raw = component.get();
    attach(std::move(component));
    return raw;
}

void Object::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    // The slot is the component's index in the list, so it is read before the push.
    component->slot_ = int(components_.size());
    Component* raw = component.get();
    components_.push_back(std::move(component));
    world_.camerasChanged();
    if (live_) world_.componentAttached(*raw);
}

void Object::sendMessage(std::string_view method, const Value& arg) {
    // Receivers may add components; index, not iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->destroyed_) c->call(method, arg);
    }
}
