#pragma once
#include <string>

#include "engine/Component.h"

// The main menu: four buttons sliding in from the right, six panels sliding between the
// middle of the screen and above it, the sound switch, and play handed over to the loader.
class MenuScr : public Component {
public:
    ObjectRef StartButton, SettingsButton, MoreGamesButton, ExitButton;
    ObjectRef Settings, ResetData, Exit, About, Privacy, Privacy2;
    ObjectRef sfx, music;  // carry the switch labels
    bool Audio = true;
    bool Music = true;

    void start() override;

    void HideMainButs(std::string param);
    void HideSettings(std::string param);
    void HideReset();
    void HideExit(std::string param);
    void ShowPrivacy2();
    void HidePrivacy2();
    void HidePrivacy();
    void AudioToggle();
    void MusicToggle();
    void PrivacyText2() {}
    void Nextlevel();
    void ShowMainButs();
    void ShowSettings();
    void ShowReset();
    void ShowExit();
    void ShowPrivacy();
    void QuitGame();
    void CheckGuiAnimState(bool param);
    void AudioCheck();

    static void bind(Binder<MenuScr>& b);

private:
    void slideButton(const ObjectRef& button, int x, float time, float delay, bool last);
    void slidePanel(const ObjectRef& panel, int y);
    void click();
    void titleFadeOut();
    void titleFadeIn();
    void setLabel(const ObjectRef& holder, int labelID);
};
