#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class Collider;
class Material;
class Sprite;

// Box 13 ("b11"), the last box: a code pad opens the first leaf over a maze of turning gates,
// the maze opens the second leaf over a colour mixer, the mixer drives a melting machine
// that casts the key, and the key in its slot plays the ending of the game.
class Level_11 : public Component {
public:
    ObjectRef HintController;
    ObjectRef Inventory;
    ObjectRef FocusKey;
    ObjectRef FocusPuzzle;
    ObjectRef FocusMelt;
    ObjectRef FocusSens;
    ObjectRef FocusSlot;
    ObjectRef FocusRoundSlot;
    ObjectRef FocusMeltCut;
    ObjectRef FocusSlotCut;
    ObjectRef FocusFinalCut;
    ObjectRef MainPad;
    ObjectRef PageOne;
    ObjectRef PageTwo;
    ObjectRef FirstPageShadow;
    std::vector<ObjectRef> Planets;
    std::vector<Sprite*> RusPlanets;
    std::vector<Sprite*> EngPlanets;
    std::vector<Sprite*> ChinPlanets;
    ObjectRef MainDot;
    ObjectRef HoloBut;
    ObjectRef MeltedKey;
    ObjectRef Melt_Cube;
    ObjectRef TechKey;
    std::vector<int> valid_code;
    std::vector<int> code;
    std::vector<ObjectRef> codeButs;
    std::string CurrentFocus;
    Ref<Collider> DraggedToSlot;
    std::string DraggedItem;
    int num = 0;
    bool animBut = false;
    bool validInput = false;
    ObjectRef lastButton;
    float PageOpened = 0;
    std::vector<ObjectRef> Gates;
    std::vector<bool> isHorizontal;
    std::vector<bool> isHorizontalCur;
    bool CanBeReset = false;
    Vec3 mainDotStartPos;
    bool CubePlaced = false;
    bool TechKeyPlaced = false;

    // The colour mixer, the melting machine and the ending.
    std::vector<ObjectRef> CButs;
    std::vector<Material*> ButsColors;
    std::vector<std::string> BColors;
    float MeltState = 1;
    Color Cblue = Color::white();
    Color Cwhite = Color::white();
    ObjectRef Melt_Liquid;
    ObjectRef MeltStream;
    ObjectRef Filler;
    ObjectRef porshen;
    std::vector<ObjectRef> MeltChannels;
    ObjectRef MeltSlot;
    ObjectRef LightPortal;
    ObjectRef UIHolder;
    std::vector<ObjectRef> Disable;

    void start() override;
    void update() override;

    void FocusOnElement(Object* focus);
    void CheckItemAndSlot(std::string item);
    void SensButtonIn(Object* but);
    void SensButtonOut(Object* but);
    void SetCode(int value);
    void PressOnBut(Object* button);
    void ReleaseButton(Object* button);
    void Flip(std::string gname);
    void OpenPageOne();
    void OpenPageTwo();
    void OpenSound();
    void StopOpeningSound();
    void SendHint();
    void ReelsFirstPos();
    void BoxPreOpen();
    void BoxOpen();
    void unFocus();
    void EnableBoxCollider(Object* obje);
    void DisableBoxCollider(Object* obje);
    static bool ArrayContains(const std::vector<ObjectRef>& array, const Object* g);

    // One sensor's light change over a second; `state` is "State1" to "State4".
    Routine SensAnimFadeInOut(Object* but, std::string state);
    Routine SensAnimFadeOut(Object* but);
    Routine SensAnimFade(Object* but);

    void ColorChange(Object* but);
    void CheckColorMix();
    void Melting();
    void changeStateOne();
    void disableCube();
    void changeStateTwo();
    void LiftMelt();
    void RunMeltStream();
    void FillerAnim();
    void MeltFlow();
    void EndFlow();
    void endStream();
    void OpenMeltSlot();
    void CallMeltChannels();
    void HideMeltChannels();
    void FinalCutScene();
    void callLightPortal();
    void callWhite();
    void FadeOverText();
    Routine FadeWhite();
    Routine FadeGameOver(bool fadeAway);

    static void bind(Binder<Level_11>& b);

private:
    bool endingRuns = false;  // the light portal has opened

    void gateColliders();
    void showHint(int labelID);
    void showPlanets();
    void setMaterial(Object* target, int colourIndex);
    void tintHolo(Color colour);
    void setHoloCollider(bool step1, bool step2, bool step3);
    void moveChannels(const float (&heights)[5], const float (&delays)[5]);
};
