#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class Light;

// The two-winged gate of box 8: both wings held apart by two fingers for a few seconds,
// with the RA disc in place, open the second door pair.
class rearGate : public Component {
public:
    ObjectRef box;  // the root with Level_eb2
    ObjectRef WingLeft;
    ObjectRef WingRight;
    ObjectRef RA;  // the disc: material 2 glows, its sound marks success
    Ref<Light> RaLight;
    Color startRAcolor;
    Color endRAcolor;
    int leftBstate = 0;
    int rightBstate = 0;

    Vec3 stposLB;
    Vec3 stposRB;
    bool lbsel = false;
    bool rbsel = false;
    bool timerOn = false;
    int timerA = 0;  // seconds counted
    bool actionDone = false;
    bool blmove = false;
    bool brmove = false;

    void start() override;
    void update() override;

    Routine WaitTimer();
    void timerEnd();
    void fadeShield();
    void pressBut(int but);
    void releaseBut(int but);
    void AnimEnded(int anim);

    static void bind(Binder<rearGate>& b);

private:
    void glow();
    void followTouches();
    void pullWing(Object& wing, float dx, float minX, float maxX);
    void springBack(Object* wing, Vec3 start);
    bool raOnScarab() const;

    Routine counting_;  // made once; a restart resumes it
};
