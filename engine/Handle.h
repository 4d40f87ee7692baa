#pragma once
#include <memory>

class Object;
class Component;

// A handle reads as null once what it points at has been destroyed. The owner keeps
// a shared anchor and clears it on destruction; handles only share the anchor.
template <class T>
class Anchor {
public:
    explicit Anchor(T* target) : cell_(std::make_shared<T*>(target)) {}
    ~Anchor() { *cell_ = nullptr; }
    Anchor(const Anchor&) = delete;
    Anchor& operator=(const Anchor&) = delete;
    void clear() { *cell_ = nullptr; }
    const std::shared_ptr<T*>& cell() const { return cell_; }

private:
    std::shared_ptr<T*> cell_;
};

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(Object* object);  // NOLINT: a plain object converts to its handle
    Object* get() const { return cell_ ? *cell_ : nullptr; }
    Object* operator->() const { return get(); }
    Object& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& o) const { return get() == o.get(); }
    bool operator==(const Object* o) const { return get() == o; }

private:
    std::shared_ptr<Object*> cell_;
};

class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(Component* component);  // NOLINT
    Component* get() const { return cell_ ? *cell_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::shared_ptr<Component*> cell_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* component) : ref_(component) {}  // NOLINT
    T* get() const { return static_cast<T*>(ref_.get()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* o) const { return get() == o; }

private:
    ComponentRef ref_;
};
