/*
 * Starts the ad service, keeps the outcome that its callbacks report, and forwards two bound
 * methods to the same service.
 */
#include "shell/Tavisk.h"

#include "engine/Ads.h"
#include "engine/World.h"

void Tavisk::start() {
    // The callbacks capture this handle instead of the raw pointer, since the answer may come
    // after the component is gone.
    Ref<Tavisk> self(this);
    World& w = world();
    Ads::InitListener listener;
    listener.initialized = [self](const std::string& record) {
        if (!self) return;
        self->userInfo = record;
        self->initialized = true;
    };
    listener.failed = [self, &w](const std::string& message) {
        if (self) w.log().write(message);
    };
    w.ads().initialise(std::move(listener));
}

void Tavisk::ShowMoreGame() { world().ads().showMoreGames(); }

void Tavisk::CallInterstitial() { world().ads().showInterstitial(); }

void Tavisk::bind(Binder<Tavisk>& b) {
    b.field("initialized", &Tavisk::initialized);
    b.method("ShowMoreGame", &Tavisk::ShowMoreGame);
    b.method("CallInterstitial", &Tavisk::CallInterstitial);
}
