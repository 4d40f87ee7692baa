#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

#include "engine/Sprite.h"

// The loader's loading screen and every scene change of the live flow: menu to box scene,
// restart of the box scene, back to the menu; also the stage information of the stored box.
class Loading : public Component {
public:
    ObjectRef MainGear;
    int state = 0;           // 1 once the box scene has been loaded from the menu
    bool gameOver = false;   // the fades that bring the overlay in leave its colour alone
    bool LevelLoaded = false;  // the box scene has started; the next release hides the screen
    std::vector<Sprite*> stages;

    void start() override;
    void update() override;

    void ShowLoader();
    void HideLoader();
    void ShowLoaderRestart();
    void ToMenu();
    void HideMenuLoad();
    void RevertLoadText();
    void ChangeLoadText();
    void Nextlevel();
    void Thislevel();
    void changeStageInfo();
    void ActivateUI();

    Routine FadeLoadText(bool fadeAway);
    Routine FadeImage(bool fadeAway);
    Routine FadeRest(bool fadeAway);
    Routine FadeToMenu(bool fadeAway);

    static void bind(Binder<Loading>& b);

private:
    void setImage(const char* name, bool on);
    void setText(const char* name, bool on);
    void colourImage(const char* name, Color colour);
    void colourText(const char* name, Color colour);
    void setLabel(const char* name, int labelID);
    void bringOverlayIn(float t);  // one step of the new-game and restart fades
    void callLoaderMusic(const char* method, bool arg);
};
