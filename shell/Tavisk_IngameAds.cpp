#include "shell/Tavisk_IngameAds.h"

#include "engine/Ads.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "shell/HintController.h"

void Tavisk_IngameAds::VideoAd(int box) {
    // The answer may come after the box scene is gone; the handle then reads null.
    Ref<Tavisk_IngameAds> self(this);
    World& w = world();
    Ads::RewardedListener listener;
    listener.loaded = [&w] { w.log().write("onAdsLoad"); };
    listener.completed = [self, box] {
        if (self) self->ShowHint(box);
    };
    listener.refused = [self] {
        if (self) self->AdRefused();
    };
    w.ads().showRewardedVideo(std::move(listener));
}

void Tavisk_IngameAds::ShowHint(int box) {
    Object* hints = world().find("HINTS");
    if (!hints) return;
    if (auto* controller = hints->get<HintController>()) controller->GetHint(box);
}

// No video watched: the hint panel says so for a while.
void Tavisk_IngameAds::AdRefused() {
    Object* hints = world().find("HINTS");
    if (!hints) return;
    if (auto* controller = hints->get<HintController>()) controller->AdDenied();
}

void Tavisk_IngameAds::CallInterstitial() { world().ads().showInterstitial(); }

void Tavisk_IngameAds::bind(Binder<Tavisk_IngameAds>& b) {
    b.method("VideoAd", &Tavisk_IngameAds::VideoAd);
    b.method("ShowHint", &Tavisk_IngameAds::ShowHint);
    b.method("AdRefused", &Tavisk_IngameAds::AdRefused);
    b.method("CallInterstitial", &Tavisk_IngameAds::CallInterstitial);
}
