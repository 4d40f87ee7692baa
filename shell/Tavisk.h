#pragma once
#include <string>

#include "engine/Component.h"

// Starts the advertising service and offers its more-games screen and interstitial to buttons.
class Tavisk : public Component {
public:
    bool initialized = false;
    std::string userInfo;

    void start() override;
    void ShowMoreGame();
    void CallInterstitial();

    static void bind(Binder<Tavisk>& b);
};
