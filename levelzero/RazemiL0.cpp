/*
 * Runs a wiring board on which the player picks sockets one after another and neighbouring picks
 * are joined by a wire. pick fills nodes, showTracers turns the wires between them on, and
 * showLamps reads those wires back to choose a lamp pattern. The active state of the tracer
 * objects is therefore the record of what is connected. One pair of wires also powers the HiboxL0
 * on "hidBox1". Once nodes is full, the next press on a socket clears the board.
 */
#include "levelzero/RazemiL0.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/MeshRenderer.h"
#include "engine/World.h"
#include "levelzero/HiboxL0.h"
#include "levelzero/PointerRay.h"

namespace {
struct Pair {
    int a, b;
};
// Tracer index by socket pair; 1-3 and 2-4 have no wire.
const Pair tracerPairs[] = {{1, 2}, {1, 4}, {1, 5}, {2, 3}, {2, 5}, {3, 4}, {3, 5}, {4, 5}};
const int lampCount = 5;

// The socket number of "raz1".."raz5", or 0.
int socketNumber(const Object* socket) {
    if (!socket) return 0;
    const std::string& name = socket->name();
    if (name.size() != 4 || name.compare(0, 3, "raz") != 0 || name[3] < '1' || name[3] > '5') return 0;
    return name[3] - '0';
}

// The order of the ends does not matter: 4 and 1 give index 1, as 1 and 4 do. Pairs with no wire,
// such as 1 and 3, and the 0 of an unknown socket give -1.
int tracerIndex(int a, int b) {
    for (int i = 0; i < int(std::size(tracerPairs)); ++i)
        if ((tracerPairs[i].a == a && tracerPairs[i].b == b) || (tracerPairs[i].a == b && tracerPairs[i].b == a))
            return i;
    return -1;
}

void setActive(Object* object, bool on) {
    if (object) object->setActive(on);
}
}  // namespace

void RazemiL0::update() {
    Input& input = world().input();
    if (input.mouseButtonDown(0)) mdown = true;
    if (input.mouseButtonUp(0)) {
        mdown = false;
        // Releasing the button is what allows the next pick.
        nodeSelected = false;
    }
    // Lamps are read before tracers are updated and before picking, so a new pick shows its wire
    // one frame later and affects the lamps the frame after that.
    showLamps();
    showTracers();
    pick();
}

Object* RazemiL0::nodeAt(int index) const {
    return index < int(nodes.size()) ? nodes[index].get() : nullptr;
}

Object* RazemiL0::razemiAt(int index) const {
    return index < int(razemi.size()) ? razemi[index].get() : nullptr;
}

Object* RazemiL0::tracerOf(Object* a, Object* b) const {
    int i = tracerIndex(socketNumber(a), socketNumber(b));
    return i >= 0 && i < int(tracers.size()) ? tracers[i].get() : nullptr;
}

bool RazemiL0::connected(int a, int b) const {
    int i = tracerIndex(a, b);
    return i >= 0 && i < int(tracers.size()) && tracers[i] && tracers[i]->activeInHierarchy();
}

// The first matching branch wins, so the order of the tests matters. Picking 4, 3, 5 shows wires
// 3-4 and 3-5, which lights every lamp, shows codeObj and powers the box. A single wire matches no
// branch and leaves the lamps off.
void RazemiL0::showLamps() {
    auto c = [this](int a, int b) { return connected(a, b); };
    if (c(3, 4) && c(3, 5)) {
        setEveryLamp(true);
        setActive(codeObj.get(), true);
        if (Object* hidden = world().find("hidBox1"))
            if (auto* box = hidden->get<HiboxL0>()) box->powered = true;
    } else if ((c(4, 5) && c(2, 5)) || (c(1, 5) && c(4, 5)) || (c(1, 4) && c(4, 5)) || (c(1, 4) && c(1, 5))) {
        setLamps("11011");
    } else if (c(2, 3) && c(3, 4)) {
        setLamps("11110");
    } else if (c(1, 2) && c(1, 4)) {
        setLamps("11010");
    } else if (c(1, 2) && c(2, 3)) {
        setLamps("11100");
    } else if (c(1, 4) && c(3, 4)) {
        setLamps("11110");
    } else if ((c(1, 5) && c(3, 5)) || (c(2, 3) && c(3, 5)) || (c(2, 3) && c(2, 5)) || (c(3, 5) && c(2, 5))) {
        setLamps("11101");
    } else if ((c(1, 2) && c(2, 5)) || (c(1, 2) && c(1, 5)) || (c(2, 5) && c(1, 5))) {
        setLamps("11001");
    } else {
        setEveryLamp(false);
    }
}

void RazemiL0::setLamp(Object* lamp, bool on) {
    int material = on ? 1 : 0;
    // If the material list is too short, the lamp keeps the material it has.
    if (!lamp || material >= int(powerMats.size())) return;
    if (auto* renderer = lamp->get<MeshRenderer>()) renderer->setSharedMaterial(powerMats[material]);
}

// Rows 2 to 8: the five lamps' materials only; their lights stay as they are.
void RazemiL0::setLamps(const char* pattern) {
    // The pattern holds five characters, so lamps past the fifth are left untouched: "11011"
    // lights all of the first five but the third.
    for (int i = 0; i < lampCount && i < int(lamps.size()); ++i) setLamp(lamps[i].get(), pattern[i] == '1');
}

// Rows 1 and 9: every lamp of the list, with its light.
void RazemiL0::setEveryLamp(bool on) {
    for (const ObjectRef& lamp : lamps) {
        setLamp(lamp.get(), on);
        if (lamp && lamp->childCount() > 0) lamp->childAt(0)->setActive(on);
    }
}

// The second pick is the shared end of both wires. This only turns wires on; reset turns them off.
void RazemiL0::showTracers() {
    if (nodeAt(0) && nodeAt(1)) setActive(tracerOf(nodeAt(0), nodeAt(1)), true);
    if (nodeAt(1) && nodeAt(2)) setActive(tracerOf(nodeAt(1), nodeAt(2)), true);
}

// Refuses a socket that would pair razemi entries 0 and 2, or 1 and 3, with the second pick, in
// either order.
bool RazemiL0::refusedThird(Object* socket) const {
    Object* second = nodeAt(1);
    auto is = [&](Object* a, int i, Object* b, int j) { return a == razemiAt(i) && b == razemiAt(j); };
    return is(socket, 2, second, 0) || is(socket, 0, second, 2) || is(socket, 3, second, 1) || is(socket, 1, second, 3);
}

void RazemiL0::pick() {
    auto hit = hitUnderPointer(world(), 100);
    if (!hit) return;
    const std::string name = hit->collider->object().name();
    // mdown stays true while the button is held, so dragging onto a socket picks it too, not just
    // clicking on it.
    if (name.find("raz") == std::string::npos || !mdown) return;
    // Without this, one held press could pick a socket in each frame as the pointer moves across
    // the board.
    if (nodeSelected) return;
    // The press that finds the list full only clears the board; it does not pick the socket under
    // the pointer.
    if (node >= int(nodes.size())) {
        reset();
        return;
    }
    nodeObj = object().child(name);
    Object* socket = nodeObj.get();
    // The socket must be found as a child of this object, so another object with "raz" in its name
    // is ignored.
    if (!socket || refusedThird(socket)) return;
    for (int i = 0; i < 3; ++i)
        if (nodeAt(i) == socket) return;
    nodes[node] = world().find(name);
    node = node + 1;
    if (auto* source = get<AudioSource>()) source->play();
    setActive(socket->child("sh"), true);
    nodeSelected = true;
}

void RazemiL0::reset() {
    for (ObjectRef& entry : nodes) entry = ObjectRef();
    for (const ObjectRef& plug : shtekery) setActive(plug.get(), false);
    // Hiding the wires also clears the connections, so the lamps go dark at the next showLamps.
    for (const ObjectRef& tracer : tracers) setActive(tracer.get(), false);
    node = 0;
    // The press that caused the reset is still held, so picking stays blocked until the button is
    // released.
    nodeSelected = true;
}
