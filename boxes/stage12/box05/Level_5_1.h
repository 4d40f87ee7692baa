#pragma once
#include <string>
#include <vector>

#include "boxes/stage12/box05/NamedArrayAttribute.h"
#include "engine/Component.h"

class Collider;

// Box 5 ("b5_1"): a nixie code opens a wire door, three electrodes in a ring of sockets light
// the beams, and a second code opens the front keeper over the lamp.
class Level_5_1 : public Component {
public:
    ObjectRef RedElectrode;
    ObjectRef GreenElectrode;
    ObjectRef BlueElectrode;
    ObjectRef NixiesScr;
    std::vector<ObjectRef> lightBeams;  // green-red, blue-red, and the one that needs both
    std::vector<std::string> nodes;     // per socket, the item placed in it
    std::vector<ObjectRef> nodesObj;
    ObjectRef FocusFront;
    ObjectRef FocusBack;
    ObjectRef FocusUp;
    ObjectRef FocusLeft;
    ObjectRef FocusRight;
    ObjectRef FocusHint1;
    ObjectRef FocusHint2;
    ObjectRef LampItem;
    ObjectRef Krishka;
    ObjectRef Krishka2;
    bool boxOpened = false;
    bool boxPreOpened = false;
    std::string CurrentFocus;
    bool DoorOpened = false;
    bool KeeperOpened = false;
    std::string DraggedItem;
    Ref<Collider> DraggedToSlot;
    ObjectRef Inventory;
    ObjectRef HintController;

    // The editor's labels of `nodes` and `nodesObj`; socket i is the object "raz" + label i.
    inline static const NamedArrayAttribute socketLabels{{"N", "NE", "E", "SE", "S", "SW", "W", "NW"}};

    void start() override;
    void update() override;

    void FocusOnElement(Object* focus);
    void CheckItemAndSlot(std::string item);
    void RemoveFromSlot(std::string item);
    void checkBeam(std::string socket, std::string item);
    void SendHint(int label);
    void unFocus();
    void EnableBoxCollider(Object* obj);
    void DisableBoxCollider(Object* obj);
    void BoxPreOpen();
    void BoxOpen();
    void PressOnBut();
    void ReleaseButton();
    void Focus();

    static void bind(Binder<Level_5_1>& b);

private:
    void gateColliders();
    Object* electrodeFor(const std::string& item) const;
    const std::string& node(int i) const;
    bool beamOn(int i) const;
    void lightBeam(int i);
};
