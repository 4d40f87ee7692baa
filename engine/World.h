#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Object.h"

class Store;
class Scheduler;
class Application;
class Input;
class Physics;
class Tweens;
class PointerEvents;
class Ads;
class Audio;
class Camera;

struct WorldConfig {
    std::string dataDir = "data";
    std::string saveDir;          // empty: the store lives in memory only
    int screenWidth = 1280;
    int screenHeight = 720;
    std::string language;         // device language; empty: from the environment
    float fixedDelta = 1.0f / 64;  // headless frame length
};

// The running game: every object of the scene and the persistent ones, the frame loop,
// and the services components reach through it.
class World {
public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const WorldConfig& config() const { return config_; }
    // Each world of the process has its own number, so that what is kept outside a world
    // (the offscreen renderer's pictures) can tell a new world from an old one at its address.
    unsigned long serial() const { return serial_; }
    // A window's drawable size, which follows the window as it is resized.
    void setScreenSize(int width, int height);

    // Time: game time never stops, pausing included.
    double time() const { return time_; }
    float deltaTime() const { return delta_; }
    long frameCount() const { return frame_; }
    void step();                  // one frame of the fixed length
    void step(float delta);       // one frame of a measured length
    void advance(double seconds);  // whole frames until that much time has passed

    // Objects. A new object is a root unless a parent is given.
    Object* create(std::string name, Object* parent = nullptr, bool active = true);
    void destroy(Object* object);  // leaves every lookup now, goes at the end of the frame
    void keepAcrossScenes(Object* object);  // roots only; a child is left as it is

    Object* find(std::string_view nameOrPath) const;  // active objects, first in scene order
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    // Any object of the current scene by name or path, inactive ones too (scene data, tests).
    Object* findAny(std::string_view nameOrPath) const;
    template <class T>
    T* findComponent() const {
        for (Object* o : objects_)
            if (!o->destroyed() && o->activeInHierarchy())
                if (T* t = o->get<T>()) return t;
        return nullptr;
    }
    const std::vector<Object*>& objects() const { return objects_; }  // scene order
    // Every component of a type in scene order (its object's, then its place on the object),
    // inactive and disabled ones too, so that a reader such as drawing need not look at all.
    template <class T>
    const std::vector<Component*>& componentsOfType() const {
        return componentsWith(registry().of<T>().table);
    }
    // The object whose scene-order place is `order` (see Object::order), or null.
    Object* objectAt(long order) const;
    std::vector<Object*> roots() const;

    // Scenes, by name from dataDir/scenes. An asynchronous load is applied at the end of the
    // next frame, an immediate one at the end of this frame.
    void loadScene(const std::string& name, bool async = true);
    // Replaces the scene now, outside the frame (start-up and tests). False on a loading error.
    bool openScene(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    bool sceneError() const { return sceneError_; }  // a load was refused; the run cannot go on

    Log& log() { return log_; }
    const Log& log() const { return log_; }
    Assets& assets() { return assets_; }  // made on first use
    const Assets& assets() const { return assets_; }
    Store& store() { return *store_; }
    Scheduler& scheduler() { return *scheduler_; }
    Application& app() { return *app_; }
    Input& input() { return *input_; }
    const Input& input() const { return *input_; }
    Physics& physics() { return *physics_; }
    Tweens& tweens() { return *tweens_; }
    PointerEvents& pointerEvents() { return *pointerEvents_; }
    Ads& ads() { return *ads_; }
    Audio& audio() { return *audio_; }

    // The first enabled camera on an active object tagged "MainCamera", in scene order;
    // kept until a camera, a tag, an active flag or the scene changes.
    Camera* mainCamera();

    // Engine internals, called by Object and Component.
    void camerasChanged() { mainCameraKnown_ = false; }
    void objectBecameActive(Object& object);
    void objectBecameInactive(Object& object);
    void componentAttached(Component& component);
    void componentEnabled(Component& component, bool on);

private:
    void frame();
    void startPass();
    void updatePass(unsigned hook);
    void endOfFrame();
    void removeDestroyed();
    void finishDestroy(Object& object);
    bool replaceScene(const std::string& name);
    void join(Object* object);
    void listByType(Component& component);
    static bool inSceneOrder(const Component* a, const Component* b);
    const std::vector<Component*>& componentsWith(const BindTable& table) const;
    void startedHooks(Component& component);

    WorldConfig config_;
    unsigned long serial_;
    double time_ = 0;
    float delta_ = 0;
    long frame_ = 0;

    std::vector<std::unique_ptr<Object>> owned_;
    std::vector<Object*> objects_;  // scene order
    long nextOrder_ = 0;            // the place in scene order of the next object to join
    // Started components with an update or late-update hook, in frame order: the scene order
    // of their objects, then their order on the object.
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::map<const BindTable*, std::vector<Component*>> byType_;
    Camera* mainCamera_ = nullptr;
    bool mainCameraKnown_ = false;
    std::vector<ComponentRef> startQueue_;
    bool anyDestroyed_ = false;

    std::string sceneName_;
    std::string pendingScene_;
    long pendingSceneFrame_ = -1;
    bool sceneError_ = false;

    Log log_;
    Assets assets_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<PointerEvents> pointerEvents_;
    std::unique_ptr<Ads> ads_;
    std::unique_ptr<Audio> audio_;
};
