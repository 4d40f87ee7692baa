#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

class Material;

// Ten glow lamps hiding five colours, each twice: lit two at a time, the player finds the pairs.
class GlowLampsPuz : public Component {
public:
    ObjectRef box;
    ObjectRef keyPad;
    std::vector<ObjectRef> buts;   // the lamps
    std::vector<Material*> mats;   // lit blue, green, yellow, red, violet; then unlit
    ObjectRef LampSound;
    ObjectRef PowerOffS;
    ObjectRef platform;
    std::string firstBut = "NULL";
    std::string secBut = "NULL";
    std::vector<bool> questSolved = std::vector<bool>(5, false);  // red, green, blue, yellow, violet
    int questCount = 0;
    bool waiter = false;
    bool completed = false;
    bool cellIn = true;

    void update() override;

    void AnimBut(Object* Obje, const std::string& bname);
    void returnNullColor();
    void PowerOff();
    void movePlatform();
    void switchColors();
    void switchColors1();
    void switchColors2();
    void switchColors3();

    static void bind(Binder<GlowLampsPuz>& b);

private:
    void showColour(Object& lamp);
    void checkPair();
    void unlight(Object* lamp);
    void setMaterial(Object* lamp, int index);
    void unlightNamed(std::initializer_list<const char*> names);
};
