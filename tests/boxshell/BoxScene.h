#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Store.h"
#include "engine/UiRect.h"
#include "engine/World.h"
#include "shell/HintController.h"
#include "shell/ImageFade.h"
#include "shell/InventoryScript.h"

class ZellOrbitCam;

// Stands in for a box controller that is not built yet: it records what the shell hands it
// and places the one item it was told to accept.
template <int Id>
class StandInBox : public Component {
public:
    std::string accepts;
    int nextHint = 0;
    std::vector<std::string> drops;
    std::vector<std::string> focused;
    std::vector<std::string> removed;
    int camAnims = 0;

    void CheckItemAndSlot(std::string item) {
        drops.push_back(item);
        if (item != accepts) return;
        if (Object* gui = world().find("GUI"))
            if (auto* fade = gui->get<ImageFade>())
                if (fade->Inventory) fade->Inventory->get<InventoryScript>()->UseItemFromInventory(item);
        if (Object* hints = world().find("HINTS")) hints->get<HintController>()->ShowHint = nextHint;
    }
    void FocusOnElement(Object* point) { focused.push_back(point ? point->name() : "null"); }
    void callCamAnim() { ++camAnims; }
    void RemoveFromSlot(std::string elect) { removed.push_back(elect); }

    static void bind(Binder<StandInBox>& b) {
        b.method("CheckItemAndSlot", &StandInBox::CheckItemAndSlot);
        b.method("FocusOnElement", &StandInBox::FocusOnElement);
        b.method("callCamAnim", &StandInBox::callCamAnim);
        b.method("RemoveFromSlot", &StandInBox::RemoveFromSlot);
    }
};

void registerBoxSceneComponents();

// The real box scene, opened on a stored box, driven by injected input.
class BoxScene : public ::testing::Test {
protected:
    BoxScene();

    // Opens "baseScene" as a player coming back to box `box` would.
    void open(int box, float audio = 1);

    // A stand-in under a controller's name, when the real controller is not there yet.
    template <int Id>
    StandInBox<Id>* standIn(const char* controller, const char* root) {
        if (!registry().find(controller)) registry().add<StandInBox<Id>>(controller);
        Object* o = world.findAny(root);
        Component* c = o ? o->get(controller) : nullptr;
        if (!c) c = o ? o->add(controller) : nullptr;
        return dynamic_cast<StandInBox<Id>*>(c);
    }

    ImageFade& fade();
    InventoryScript& inventory();
    Object& obj(const std::string& path);
    std::vector<std::string> slots();

    // One row of a box's focus table as a test expects it.
    struct FocusCase {
        const char* name;
        bool moves;  // false: a name the table does not have
        float zoom, yaw, pitch;
    };
    // Renames `point`, focuses it through the controller and checks the steps every
    // FocusOnElement takes: the name recorded, the point's collider off, the minimum zoom 1,
    // and the camera focused when the table has the name.
    void expectFocusSteps(Object& point, const char* name, bool moves,
                          const std::function<void(Object*)>& focusOnElement,
                          const std::function<std::string()>& currentFocus);
    // The same for each case of a table, and where the camera is sent.
    void expectFocusTable(Object& point, std::span<const FocusCase> cases,
                          const std::function<void(Object*)>& focusOnElement,
                          const std::function<std::string()>& currentFocus);

    // What box tests read: the orbit camera, the hint now set, a box collider's switch.
    ZellOrbitCam& camera();
    int hint();
    bool colliderOn(const std::string& path);

    // Input as the player gives it.
    void pointerAt(Vec2 p);    // the mouse moved there, one frame
    void button(bool down);    // the mouse button, one frame
    Vec2 centreOf(const std::string& path);
    void click(const std::string& path);
    Vec2 screenPointOf(Object& object);  // a 3D object's centre through the main camera
    void tap(Object& object);
    void doubleTap(Object& object);  // two quick taps, as a focus point wants them
    void clickAt(Vec2 p);
    void drag(Vec2 from, Vec2 to);
    void key(const std::string& name);
    void frames(int n);

    // A loader as the menu leaves it: "Loader" with its stage title "Stage_Info".
    Object& makeLoader();
    std::string loaderTitle(Object& loader);

    bool blocked();
    float panelX(const std::string& path);
    float panelY(const std::string& path);

    World world;
    int W = 1280, H = 720;
};
