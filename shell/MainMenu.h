#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"

class Sprite;
class UiImage;

// The 3D menu: sprite buttons that dissolve in and out while the orbit camera turns to the
// side of the menu object that each screen sits on.
class MainMenu : public Component {
public:
    ObjectRef TapStart;
    ObjectRef StartBut, OptBut, ExitBut;  // main group
    ObjectRef SoundBut, BackBut, fbBut;   // options group
    ObjectRef YesBut, NoBut, qText;       // exit group
    ObjectRef pBut;                       // hidden while play fades in
    std::vector<Sprite*> soundOpt;        // 0 sound on, 1 off
    Ref<UiImage> LoadingImg;
    ObjectRef LoadTxt;
    std::string linkAddress;  // the players' web page, set by the scene

    std::string MenuState = "TAP";
    bool mainON = false;
    bool optsON = false;
    bool exit = false;
    int Audio = 0;
    bool Music = true;

    // The transition clock, shared by every menu for the whole run, so a later visit finds
    // the tap sign already whole.
    static inline float t = 0;

    void update() override;

    void ButtonClicked(std::string but);
    void FocusOnSide(float zoom, float hor, float vert);
    void Invoked();
    void Nextlevel();
    void QuitApp();
    Routine FadeImage(bool fadeAway);

    static void bind(Binder<MainMenu>& b);

private:
    void applyAudio();
    void runTransitions();
    void cleanUp();
    void backToMain();

    float amount(const ObjectRef& button) const;
    void setAmount(const ObjectRef& button, float from, float to);
    void setEffect(const ObjectRef& button, bool on);
    void setCollider(const ObjectRef& button, bool on);
    void setActive(const ObjectRef& button, bool on);

    using Group = std::array<const ObjectRef*, 3>;
    Group mainGroup() const { return {&StartBut, &OptBut, &ExitBut}; }
    Group optionsGroup() const { return {&SoundBut, &fbBut, &BackBut}; }
    Group exitGroup() const { return {&YesBut, &NoBut, &qText}; }
    void setAmounts(const Group& group, float from, float to);
    void setEffects(const Group& group, bool on);
    void setColliders(const Group& group, bool on);
    void setActive(const Group& group, bool on);
};
