/*
 * Runs the game world: one step moves the clock and takes components through start, physics,
 * pointer events, update, delayed calls, routines, tweens and late update. Objects are owned in
 * one list and mirrored as raw pointers in others sorted by scene order, which is the order of
 * joining. Destroying only sets flags; the end of the frame runs the hooks, empties the raw lists
 * and frees the memory last. A scene change waits for the same point, so code inside a pass can
 * destroy objects or ask for a scene without pulling memory from under the loop.
 */
#include "engine/World.h"

#include <algorithm>
#include <cmath>

#include "engine/Ads.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/EngineComponents.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/PointerEvents.h"
#include "engine/SceneLoader.h"
#include "engine/Scheduler.h"
#include "engine/Store.h"
#include "engine/Tweens.h"

namespace {
unsigned long nextSerial() {
    static unsigned long last = 0;
    return ++last;
}
}  // namespace

// Members are built in the order the header declares them: the log before the store that takes it,
// then the services one by one. A service's constructor gets the world before the later services
// exist, so it must not reach for those.
World::World(WorldConfig config)
    : config_(std::move(config)),
      serial_(nextSerial()),
      log_(time_),
      store_(std::make_unique<Store>(config_.saveDir, log_)),
      scheduler_(std::make_unique<Scheduler>(*this)),
      app_(std::make_unique<Application>(*this, config_.language)),
      input_(std::make_unique<Input>(*this)),
      physics_(std::make_unique<Physics>(*this)),
      tweens_(std::make_unique<Tweens>(*this)),
      pointerEvents_(std::make_unique<PointerEvents>(*this)),
      ads_(std::make_unique<Ads>(*this)),
      audio_(std::make_unique<Audio>(*this)) {
    ads_->setClock(time_);
    registerEngineComponents();
}

World::~World() {
    // Components may reach services while they go; objects leave first.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) (*it)->live_ = false;
    // The raw pointers go before their owners. Clearing both here matters: left to the members'
    // own destruction, which runs in reverse of declaration, the services would be gone before the
    // objects.
    objects_.clear();
    owned_.clear();
}

// ---- time and the frame

void World::step() { step(config_.fixedDelta); }

void World::setScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) return;  // a minimised window keeps the last size
    config_.screenWidth = width;
    config_.screenHeight = height;
}

// Clock and frame number move first, so hooks see the time at the frame's end: the first step of
// 1/64 runs with time 0.015625 and frame 1.
void World::step(float delta) {
    delta_ = delta;
    time_ += delta;
    ++frame_;
    frame();
}

void World::advance(double seconds) {
    // Rounds up to whole frames: at 1/64 a frame, 0.1 s is 6.4 and runs 7 frames, 1 s runs exactly
    // 64. The small subtraction keeps a rounding error just above a whole number from costing an
    // extra frame.
    long frames = long(std::ceil(seconds / config_.fixedDelta - 1e-9));
    for (long i = 0; i < frames; ++i) step();
}

void World::frame() {
    input_->beginFrame();
    ads_->deliver();
    startPass();
    physics_->step(delta_);
    pointerEvents_->dispatch();
    updatePass(HookUpdate);
    scheduler_->runDelayedCalls();
    scheduler_->runRoutines();
    tweens_->step(delta_);
    updatePass(HookLateUpdate);
    audio_->endFrame();
    endOfFrame();
}

void World::startPass() {
    // Only what was waiting when the pass began; what a start adds waits for the next frame.
    std::size_t count = startQueue_.size();
    // Those still inactive or disabled wait here with startQueued_ left on, so enabling them again
    // does not queue them twice. With A and B queued, B inactive and A's start adding C, the next
    // queue is B, C.
    std::vector<ComponentRef> keep;
    // By index, and read afresh each time, because a start may append to the queue and move its
    // storage.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = startQueue_[i].get();
        if (!c || c->started_) continue;
        if (c->isActiveAndEnabled() && !c->object().destroyed()) {
            c->started_ = true;
            c->startQueued_ = false;
            // Listed before start runs, so the component gets its first update in this same frame;
            // if start disables it, updatePass skips it.
            startedHooks(*c);
            c->start();
        } else {
            keep.push_back(startQueue_[i]);
        }
    }
    for (std::size_t i = count; i < startQueue_.size(); ++i) keep.push_back(startQueue_[i]);
    startQueue_ = std::move(keep);
}

// Components start in any order; the lists keep frame order. Most joiners are new and go last.
bool World::inSceneOrder(const Component* a, const Component* b) {
    if (a->object_->order_ != b->object_->order_) return a->object_->order_ < b->object_->order_;
    return a->slot_ < b->slot_;
}

// Puts a component at its sorted place among the updaters: one on object 3 that starts late still
// lands between those of objects 2 and 5. Only startPass calls this, so the lists do not grow
// while updatePass walks them.
void World::startedHooks(Component& c) {
    for (auto* list : {&updaters_, &lateUpdaters_}) {
        unsigned hook = list == &updaters_ ? HookUpdate : HookLateUpdate;
        if (!(c.table_->hooks & hook)) continue;
        list->insert(std::upper_bound(list->begin(), list->end(), &c, inSceneOrder), &c);
    }
}

void World::updatePass(unsigned hook) {
    const std::vector<Component*>& list = hook == HookUpdate ? updaters_ : lateUpdaters_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        Object* o = c->object_;
        // Checked at the moment of the call, since an earlier component in this pass may have
        // disabled, deactivated or destroyed this one. Reading a destroyed one is possible because
        // its memory stays until endOfFrame.
        if (!c->enabled_ || c->destroyed_ || o->destroyed_ || !o->activeInHierarchy_) continue;
        if (hook == HookUpdate) c->update();
        else c->lateUpdate();
    }
}

void World::endOfFrame() {
    if (anyDestroyed_) removeDestroyed();
    if (!pendingScene_.empty() && frame_ >= pendingSceneFrame_) {
        std::string name = std::move(pendingScene_);
        // Emptied before the scene is replaced, so that a loadScene called from the new scene's
        // awake is kept for a later frame.
        pendingScene_.clear();
        replaceScene(name);
    }
    // Last, so it also covers what destroy hooks and the new scene's wake-up put in the store.
    store_->flush();
}

// ---- objects

Object* World::create(std::string name, Object* parent, bool active) {
    auto object = std::make_unique<Object>(*this, std::move(name));
    Object* raw = object.get();
    raw->active_ = active;
    owned_.push_back(std::move(object));
    join(raw);
    raw->live_ = true;
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(raw);
    }
    // A root counts as having an active parent, so its own flag alone decides.
    raw->refreshActive(parent ? parent->activeInHierarchy_ : true);
    return raw;
}

void World::join(Object* object) {
    // Numbers only grow, across scenes too, so appending keeps objects_ sorted, as objectAt's
    // binary search needs. The number must be set before listByType, which sorts by it.
    object->order_ = nextOrder_++;
    objects_.push_back(object);
    for (auto& c : object->components_) listByType(*c);
}

// Objects join in scene order, so most go last; a component added later goes after its
// object's others.
void World::listByType(Component& c) {
    std::vector<Component*>& list = byType_[c.table_];
    list.insert(std::upper_bound(list.begin(), list.end(), &c, inSceneOrder), &c);
}

const std::vector<Component*>& World::componentsWith(const BindTable& table) const {
    // Lets a type with no components yet return a reference like the others, without adding an
    // entry to the map.
    static const std::vector<Component*> none;
    auto it = byType_.find(&table);
    return it == byType_.end() ? none : it->second;
}

Object* World::objectAt(long order) const {
    auto it = std::lower_bound(objects_.begin(), objects_.end(), order,
                               [](const Object* o, long at) { return o->order_ < at; });
    return it != objects_.end() && (*it)->order_ == order ? *it : nullptr;
}

// Marks the object and everything below it; no hook runs here. Null or an already marked object
// does nothing, so replaceScene may call it for parent and child alike.
void World::destroy(Object* object) {
    if (!object || object->destroyed_) return;
    camerasChanged();
    std::vector<Object*> stack{object};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        for (auto& c : o->components_) c->destroyed_ = true;
        for (Object* c : o->children_) stack.push_back(c);
    }
    anyDestroyed_ = true;
}

// The flag sits on the root alone; replaceScene climbs from each object to its root to find it, so
// children are kept with it.
void World::keepAcrossScenes(Object* object) {
    if (object && !object->parent_) object->persistent_ = true;
}

// All components get onDisable before the first gets onDestroy. One that never awoke gets neither,
// but its scheduled work is stopped all the same.
void World::finishDestroy(Object& o) {
    if (o.live_) {
        for (auto& c : o.components_) {
            if (o.activeInHierarchy_ && c->enabled_ && c->awoken_) c->onDisable();
        }
        for (auto& c : o.components_) {
            if (c->awoken_) c->onDestroy();
            scheduler_->stopOwnedBy(*c);
            scheduler_->cancelInvoke(*c, "");
        }
        tweens_->stopAll(o);
    }
    o.live_ = false;
    o.destroyed_ = true;
    for (auto& c : o.components_) c->anchor_.clear();
    o.anchor_.clear();
}

void World::removeDestroyed() {
    anyDestroyed_ = false;
    // Hooks first (they may still look at their neighbours), then the memory.
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]->destroyed_ && objects_[i]->live_) finishDestroy(*objects_[i]);
    for (Object* o : objects_) {
        // Only the top of a destroyed subtree needs unlinking from its parent; deeper objects go
        // together with theirs.
        if (!o->destroyed_ || !o->parent_ || o->parent_->destroyed_) continue;
        auto& siblings = o->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
    }
    auto dying = [](Component* c) { return c->destroyed_ || c->object_->destroyed_; };
    std::erase_if(updaters_, dying);
    std::erase_if(lateUpdaters_, dying);
    for (auto& [table, list] : byType_) std::erase_if(list, dying);
    std::erase_if(objects_, [](Object* o) { return o->destroyed_; });
    // Must come after the other lists are purged: their tests read the flags through pointers into
    // the memory freed here.
    std::erase_if(owned_, [](const std::unique_ptr<Object>& o) { return o->destroyed_; });
    // Hooks above may have destroyed more.
    if (anyDestroyed_) removeDestroyed();
}

namespace {
// A plain name matches at any depth, but a path starts at a root: for "Canvas/Panel/Title" the
// head is "Canvas" and child() gets "Panel/Title". If that fails under one root, the next root of
// the same name is tried.
Object* findPath(const std::vector<Object*>& objects, std::string_view path, bool activeOnly) {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Object* o : objects) {
        if (o->destroyed() || (activeOnly && !o->activeInHierarchy())) continue;
        if (slash != std::string_view::npos && o->parent()) continue;
        if (o->name() != head) continue;
        if (slash == std::string_view::npos) return o;
        Object* found = o->child(path.substr(slash + 1));
        if (found && (!activeOnly || found->activeInHierarchy())) return found;
    }
    return nullptr;
}
}  // namespace

Object* World::find(std::string_view nameOrPath) const { return findPath(objects_, nameOrPath, true); }
Object* World::findAny(std::string_view nameOrPath) const { return findPath(objects_, nameOrPath, false); }

Object* World::findWithTag(std::string_view tag) const {
    for (Object* o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) return o;
    return nullptr;
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    for (Object* o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) found.push_back(o);
    return found;
}

Camera* World::mainCamera() {
    // A null result is remembered too, so a scene without a main camera is not searched again on
    // every call.
    if (mainCameraKnown_) return mainCamera_;
    mainCamera_ = nullptr;
    for (Object* o : objects_) {
        if (o->destroyed_ || !o->activeInHierarchy_ || o->tag_ != "MainCamera") continue;
        for (auto& c : o->components_)
            if (auto* camera = dynamic_cast<Camera*>(c.get()); camera && camera->enabled()) {
                mainCamera_ = camera;
                break;
            }
        if (mainCamera_) break;
    }
    mainCameraKnown_ = true;
    return mainCamera_;
}

std::vector<Object*> World::roots() const {
    std::vector<Object*> r;
    for (Object* o : objects_)
        if (!o->destroyed_ && !o->parent_) r.push_back(o);
    return r;
}

// ---- lifecycle

void World::objectBecameActive(Object& o) {
    // By index, since awake may add components and move the array.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (c->destroyed_) continue;
        if (!c->awoken_) {
            // Set before the call, so that awake code which comes back here cannot run awake a
            // second time.
            c->awoken_ = true;
            c->awake();
        }
        if (!o.activeInHierarchy_) return;  // awake deactivated it
        if (c->enabled_) {
            c->onEnable();
            if (!c->started_ && !c->startQueued_) {
                c->startQueued_ = true;
                startQueue_.emplace_back(c);
            }
        }
    }
}

// A queued start is not withdrawn: startPass holds it until the object is active again. Delayed
// calls are not cancelled here either, only in finishDestroy.
void World::objectBecameInactive(Object& o) {
    for (auto& c : o.components_) {
        if (c->awoken_ && c->enabled_ && !c->destroyed_) c->onDisable();
        scheduler_->stopOwnedBy(*c);
    }
    tweens_->stopAll(o);
}

// On an active object awake and onEnable run at once, while start waits for the next startPass. On
// an inactive one the component is only listed, and objectBecameActive wakes it later.
void World::componentAttached(Component& c) {
    listByType(c);
    if (!c.object().activeInHierarchy_) return;
    c.awoken_ = true;
    c.awake();
    // Asked again because awake may have disabled the component or deactivated its object.
    if (c.enabled_ && c.object().activeInHierarchy_) {
        c.onEnable();
        c.startQueued_ = true;
        startQueue_.emplace_back(&c);
    }
}

void World::componentEnabled(Component& c, bool on) {
    if (!c.awoken_ || !c.object().activeInHierarchy_ || c.destroyed_) return;
    if (on) {
        c.onEnable();
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.emplace_back(&c);
        }
    } else {
        c.onDisable();
    }
}

// ---- scenes

void World::loadScene(const std::string& name, bool async) {
    pendingScene_ = name;
    // Called in frame 10, an asynchronous load is applied at the end of frame 11, an immediate one
    // at the end of 10. A later call before then replaces the name.
    pendingSceneFrame_ = async ? frame_ + 1 : frame_;
}

bool World::openScene(const std::string& name) {
    if (anyDestroyed_) removeDestroyed();
    return replaceScene(name);
}

bool World::replaceScene(const std::string& name) {
    SceneLoader loader(*this);
    std::vector<std::unique_ptr<Object>> built;
    // Built apart from the running scene, so a failed load leaves the current objects untouched.
    if (!loader.load(config_.dataDir + "/scenes/" + name + ".json", built)) {
        for (const std::string& e : loader.errors()) log_.error("Scene error: " + e);
        sceneError_ = true;
        return false;
    }
    for (Object* o : objects_)
        if (!o->persistent_) {
            Object* root = o;
            while (root->parent_) root = root->parent_;
            if (!root->persistent_) destroy(o);
        }
    removeDestroyed();
    sceneName_ = name;
    // What stayed lies before this index, the new scene's objects from here on.
    std::size_t first = objects_.size();
    for (auto& o : built) {
        join(o.get());
        owned_.push_back(std::move(o));
    }
    camerasChanged();
    // Objects that wake-up code creates are woken by create itself; only the built ones here.
    std::size_t end = objects_.size();
    // All are live before the first awake, so one that another's awake destroys still goes through
    // finishDestroy.
    for (std::size_t i = first; i < end; ++i) objects_[i]->live_ = true;
    for (std::size_t i = first; i < end; ++i) {
        Object* o = objects_[i];
        if (o->activeInHierarchy_ && !o->destroyed_) objectBecameActive(*o);
    }
    return true;
}
