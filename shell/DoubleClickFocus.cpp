/*
 * Pairs pointer releases by world time and passes a close pair to Box as a FocusOnElement message
 * carrying this object.
 */
#include "shell/DoubleClickFocus.h"

#include "engine/Object.h"
#include "engine/World.h"

void DoubleClickFocus::onPointerUpAsButton() {
    double t = world().time();
    // Releases at 5.0 and 5.2 pair; at 5.0 and 5.4 the second starts a new wait.
    if (t - doubleClickStart < 0.3) {
        OnDoubleClick();
        doubleClickStart = -1;  // a third release must not pair with the second
    } else {
        doubleClickStart = float(t);
    }
}

void DoubleClickFocus::OnDoubleClick() {
    world().log().write("Double Clicked!");
    if (Box) Box->sendMessage("FocusOnElement", &object());
}

void DoubleClickFocus::bind(Binder<DoubleClickFocus>& b) {
    b.field("Box", &DoubleClickFocus::Box);
    b.field("doubleClickStart", &DoubleClickFocus::doubleClickStart);
    b.method("OnDoubleClick", &DoubleClickFocus::OnDoubleClick);
}
