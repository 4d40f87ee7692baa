#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

class Material;
class UiImage;
class UiText;

// The box scene's overlay on "GUI": the road through the fourteen boxes (start, completion,
// the white fade between boxes, stage titles) and the in-game panels and buttons.
class ImageFade : public Component {
public:
    std::vector<ObjectRef> Boxes;
    std::vector<Material*> SkyBoxes;
    int currentBox = 0;
    int nextBox = 0;
    bool lComplete = false;
    bool Audio = true;
    ObjectRef UIHolder;
    ObjectRef Inventory;
    Ref<UiImage> imgBack;
    ObjectRef completePanel;
    Ref<UiText> stageInfo;
    Ref<UiImage> stageFade;
    ObjectRef sfx;
    ObjectRef hintPanel;
    ObjectRef pausePanel;
    ObjectRef restartPanel;
    ObjectRef exitPanel;
    ObjectRef gameOver;
    ObjectRef TutBlock;
    Ref<UiText> loadText;

    void start() override;

    void AudioCheck();
    void ChangeSkyBox();
    void CallLevelComplete();
    void LevelComplete();
    void NextLevel();
    void NextBox();
    void LoadNextBox();
    Routine FadeImage(bool fadeAway, std::string state);
    Routine FadeStageInfo(bool fadeAway);
    void HideStageInfo();
    void disableColliders();
    void enableColliders();

    void OnButtonClick(std::string state);
    void TutSwitcher();
    void AudioToggle();
    void FinalButton(std::string but);
    void ToMainMenu();
    void RestartLevel();
    void GameOver();
    void GameOverScreen();
    void CallGameOver();
    void HideGameOver();
    void CallNext();
    void LoadBox(Object* root);
    void Nextlevel(std::string Level);

    static void bind(Binder<ImageFade>& b);

private:
    Object* box(int index) const;
    void setBlocker(bool blocked);
    void setSoundLabel(float volume);
    void panelY(const ObjectRef& panel, int y);
    void panelX(const ObjectRef& panel, int x);
    void setLoadingColour(float alpha);
    void closePlayPanel(const ObjectRef& panel);

    // A completion is on its way to the next box: a second one, or a second "NEXT", does nothing.
    bool completionPending = false;
    bool nextTaken = false;
};
