#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"

// The wiring board: sockets "raz1".."raz5" tapped in turn plug a wire between each new socket
// and the one before; two connections set the lamps, and the right two power the hidden box.
class RazemiL0 : public Component {
public:
    bool mdown = false;
    std::vector<ObjectRef> nodes;     // sockets picked so far
    std::vector<ObjectRef> shtekery;  // the plugs
    std::vector<ObjectRef> razemi;    // sockets 1..4: the refused third picks
    std::vector<ObjectRef> tracers;   // wires: 1-2 1-4 1-5 2-3 2-5 3-4 3-5 4-5
    int node = 0;
    ObjectRef nodeObj;
    ObjectRef codeObj;
    bool nodeSelected = false;
    std::vector<ObjectRef> lamps;
    std::vector<Material*> powerMats;  // [0] off, [1] on

    void update() override;

    static void bind(Binder<RazemiL0>& b) {
        b.field("mdown", &RazemiL0::mdown);
        b.field("nodes", &RazemiL0::nodes);
        b.field("shtekery", &RazemiL0::shtekery);
        b.field("razemi", &RazemiL0::razemi);
        b.field("tracers", &RazemiL0::tracers);
        b.field("node", &RazemiL0::node);
        b.field("nodeObj", &RazemiL0::nodeObj);
        b.field("codeObj", &RazemiL0::codeObj);
        b.field("nodeSelected", &RazemiL0::nodeSelected);
        b.field("lamps", &RazemiL0::lamps);
        b.field("powerMats", &RazemiL0::powerMats);
    }

private:
    void showLamps();
    void showTracers();
    void pick();
    void reset();
    bool refusedThird(Object* socket) const;
    bool connected(int a, int b) const;
    void setLamp(Object* lamp, bool on);
    void setLamps(const char* pattern);
    void setEveryLamp(bool on);
    Object* nodeAt(int index) const;
    Object* razemiAt(int index) const;
    Object* tracerOf(Object* a, Object* b) const;
};
