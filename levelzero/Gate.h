#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"

// The shield over the level-zero key: both sliders held apart at their ends for four seconds,
// counted on three lamps, bring the shield down.
class Gate : public Component {
public:
    int leftBstate = 0;
    int rightBstate = 0;
    bool lbsel = false;
    bool rbsel = false;
    Vec3 stposLB;
    Vec3 stposRB;
    bool actionDone = false;
    bool timerOn = false;
    std::vector<ObjectRef> lamps;
    std::vector<Material*> powerMats;  // [0] off, [1] on
    int timerA = 0;
    ObjectRef powerShield;

    void start() override;
    void update() override;

    void pressBut(int but);
    void releaseBut(int but);
    void AnimEnded(bool anim);
    Routine WaitTimer();
    void timerEnd();
    void fadeShield();

    static void bind(Binder<Gate>& b) {
        b.field("leftBstate", &Gate::leftBstate);
        b.field("rightBstate", &Gate::rightBstate);
        b.field("lbsel", &Gate::lbsel);
        b.field("rbsel", &Gate::rbsel);
        b.field("stposLB", &Gate::stposLB);
        b.field("stposRB", &Gate::stposRB);
        b.field("actionDone", &Gate::actionDone);
        b.field("timerOn", &Gate::timerOn);
        b.field("lamps", &Gate::lamps);
        b.field("powerMats", &Gate::powerMats);
        b.field("timerA", &Gate::timerA);
        b.field("powerShield", &Gate::powerShield);
        b.method("pressBut", &Gate::pressBut);
        b.method("releaseBut", &Gate::releaseBut);
        b.method("AnimEnded", &Gate::AnimEnded);
        b.method("timerEnd", &Gate::timerEnd);
        b.method("fadeShield", &Gate::fadeShield);
        b.routine("WaitTimer", &Gate::WaitTimer);
    }

private:
    void followTouches();
    void lightLamp(int index, int material);
    void lampsOff();

    Routine waitTimer_;  // the one instance: a restart resumes it
};
