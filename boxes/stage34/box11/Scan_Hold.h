#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class MeshRenderer;

// The safe's scanner: held, it tells the keypad so and pulses between two colours.
class Scan_Hold : public Component {
public:
    ObjectRef Keypad;
    ObjectRef Scaner;
    float duration = 0.5f;  // half the pulse period, seconds
    Color colorStart;
    Color colorEnd;
    bool scanPressed = false;
    float lerp = 0;

    void start() override;
    void update() override;

    void OnPDown();
    void OnPUp();

    static void bind(Binder<Scan_Hold>& b);

private:
    void setScanerColour(Color colour);
    void setKeypadPressed(bool on);

    Ref<MeshRenderer> scanerRenderer;
};
