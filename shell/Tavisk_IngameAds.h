#pragma once
#include "engine/Component.h"

// Advert glue on the box scene's main camera: rewarded video before a hint, interstitial between boxes.
class Tavisk_IngameAds : public Component {
public:
    void VideoAd(int box);
    void ShowHint(int box);
    void AdRefused();
    void CallInterstitial();

    static void bind(Binder<Tavisk_IngameAds>& b);
};
