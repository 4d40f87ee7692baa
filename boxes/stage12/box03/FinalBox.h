#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

// The drawer of box 3: once the bolt is out, a held press in the drawer's focus pulls it to
// `target1`; from there it slides on to `target2` by itself and frees the magnet.
class FinalBox : public Component {
public:
    ObjectRef Box;
    ObjectRef Magnet;
    ObjectRef SoundOpen;
    ObjectRef FBox;
    ObjectRef target1;
    ObjectRef target2;
    bool mdown = false;
    float speed = 2.5f;
    bool actDone = false;
    bool fboxUnlocked = false;
    bool opened = false;
    Vec3 stpos;
    std::string CurrentFocus;

    void start() override;
    void update() override;

    void UnlockBox();

    static void bind(Binder<FinalBox>& b);

private:
    void moveToward(Vec3 goal, float step);
    void stopSound();
    void open();
};
