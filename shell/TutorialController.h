#pragma once
#include <string>

#include "engine/Component.h"

class UiImage;
class UiText;

// On "Tutorials": the tips of the first two boxes (turn the view, focus, the lock, leaving a
// focus, the inventory), each fading in to half opacity and out again.
class TutorialController : public Component {
public:
    std::string ShowTip;
    std::string CurrentFocus;
    bool beenFocused = false;
    bool boxPreopened = false;
    bool invTipActive = true;
    bool f_tip_show = true;  // on while the focus tip is faded away

    ObjectRef CameraTip;
    Ref<UiImage> CameraTip0, CameraTip1, CameraTip2;
    Ref<UiText> CameraTip3;
    ObjectRef FocusTip;
    Ref<UiImage> FocusTip0, FocusTip1, FocusTip2;
    Ref<UiText> FocusTip3;
    ObjectRef UnlockTip;
    Ref<UiImage> UnlockTip0, UnlockTip1, UnlockTip2;
    Ref<UiText> UnlockTip3;
    ObjectRef UnfocusTip;
    Ref<UiImage> UnfocusTip0, UnfocusTip1, UnfocusTip2;
    Ref<UiText> UnfocusTip3;
    ObjectRef InvTip;
    Ref<UiImage> InvBack;
    Ref<UiText> InvText;
    Ref<UiImage> UnfocusBut;  // the unfocus tip is placed by its rect

    void start() override;
    void update() override;

    void CallTipCameraMove();
    void HideCameraMoveTip();
    void CallFocusTip();
    void ShowFocusTip();
    void HideFocusTip();
    void ShowHintTip();
    void HideUnfocusTip();
    void CallInvTip();
    void HideInvTip();

    Routine FadeCameraTip(bool fadeAway);
    Routine FadeFocusTip(bool fadeAway);
    Routine UnlockHintTip(bool fadeAway);
    Routine UnfocusCameraTip(bool fadeAway);
    Routine InventTip(bool fadeAway);

    static void bind(Binder<TutorialController>& b);

private:
    enum class Tip { Camera, Focus, Unlock, Unfocus, Inventory };
    Routine fadeTip(Tip tip, bool fadeAway);
    void colourTip(Tip tip, float alpha);
    void tipFadedIn(Tip tip);
    void tipFadedOut(Tip tip);
    void showUnfocusTip();
    void placeUnfocusTip();
};
