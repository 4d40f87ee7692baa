/*
 * Keeps the state of a box puzzle and publishes it by name: bind registers each public field and
 * the four public methods that are not overrides, while the private steps that take a frame time
 * stay internal. Power comes from outside, as RazemiL0 looks up the object "hidBox1" and sets
 * powered on its HiboxL0 directly.
 */
#pragma once
#include <vector>

#include "engine/Component.h"

// The hidden box inside the level-zero box: three rotary switches open its drawer, and once the
// wiring board powers it, a bolt pushed up and a lever slid across open the box itself.
class HiboxL0 : public Component {
public:
    Vec3 stposZap;
    Vec3 stposRich;
    // The start positions are full vectors, but each end position is one number, so a limit is
    // stored for a single axis only.
    float endposZap = 1.66f;
    float endposRich = 0.52f;
    ObjectRef Zapor;
    ObjectRef Richag;
    ObjectRef Gear;
    ObjectRef hidBox2;
    bool usedRich = false;
    bool usedZapor = false;
    bool h1BoxOpened = false;
    bool mdown = false;
    bool swQuestComplete = false;
    // Switch positions 1..5; only the first combination opens the drawer.
    std::vector<int> comb1{3, 1, 4};
    std::vector<int> comb2{2, 5, 1};
    std::vector<int> comb3{4, 4, 2};
    std::vector<int> comb4{1, 3, 5};
    std::vector<int> comb5{5, 2, 3};
    std::vector<int> comb6{2, 2, 4};
    // RazemiL0 sets this while wires 3-4 and 3-5 both show. It never sets it back, so the box
    // stays powered after the wiring board is reset.
    bool powered = false;
    // Starts empty, unlike the three-entry combinations, so it must be filled before it is
    // indexed.
    std::vector<int> swpos;

    void start() override;
    void update() override;

    void unFocus();
    void AnimGear(Object* gear);
    void RotateSwitch(Object* switchObject);
    void checkSwComb(Object* switchObject);

    // A field or method added to the class stays unknown to the binder until it is also listed
    // here.
    static void bind(Binder<HiboxL0>& b) {
        b.field("stposZap", &HiboxL0::stposZap);
        b.field("stposRich", &HiboxL0::stposRich);
        b.field("endposZap", &HiboxL0::endposZap);
        b.field("endposRich", &HiboxL0::endposRich);
        b.field("Zapor", &HiboxL0::Zapor);
        b.field("Richag", &HiboxL0::Richag);
        b.field("Gear", &HiboxL0::Gear);
        b.field("hidBox2", &HiboxL0::hidBox2);
        b.field("usedRich", &HiboxL0::usedRich);
        b.field("usedZapor", &HiboxL0::usedZapor);
        b.field("h1BoxOpened", &HiboxL0::h1BoxOpened);
        b.field("mdown", &HiboxL0::mdown);
        b.field("swQuestComplete", &HiboxL0::swQuestComplete);
        b.field("comb1", &HiboxL0::comb1);
        b.field("comb2", &HiboxL0::comb2);
        b.field("comb3", &HiboxL0::comb3);
        b.field("comb4", &HiboxL0::comb4);
        b.field("comb5", &HiboxL0::comb5);
        b.field("comb6", &HiboxL0::comb6);
        b.field("powered", &HiboxL0::powered);
        b.field("swpos", &HiboxL0::swpos);
        b.method("unFocus", &HiboxL0::unFocus);
        b.method("AnimGear", &HiboxL0::AnimGear);
        b.method("RotateSwitch", &HiboxL0::RotateSwitch);
        b.method("checkSwComb", &HiboxL0::checkSwComb);
    }

private:
    void slideDrawer(float dt);
    void returnReleasedParts(float dt);
    void openWhenUnlocked(float dt);
    void dragUnderPointer(float dt);
};
