/*
 * Answers ad requests from a queue rather than at once. Each request wraps its listener and the
 * outcome set at that moment into a closure, enqueue() stamps it with a due frame and time, and
 * deliver() runs those that are due. Interstitials and the more-games page have no listener and
 * are only counted.
 */
#include "engine/Ads.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

Ads::Ads(World&) {}

void Ads::initialise(InitListener listener) {
    ++counts_.initialiseRequested;
    enqueue([listener = std::move(listener), outcome = outcome_] {
        if (outcome == Outcome::Succeed) {
            if (listener.initialized) listener.initialized("stand-in user");
        } else if (listener.failed) {
            listener.failed(outcome == Outcome::Fail ? "initialisation failed" : "initialisation refused");
        }
    });
}

void Ads::showInterstitial() { ++counts_.interstitialsShown; }

void Ads::showMoreGames() { ++counts_.moreGamesShown; }

void Ads::showRewardedVideo(RewardedListener listener) {
    ++counts_.rewardedRequested;
    enqueue([this, listener = std::move(listener), outcome = outcome_] {
        // Deny calls loaded and then refused; Fail goes straight to refused.
        if (outcome != Outcome::Fail && listener.loaded) listener.loaded();
        if (outcome != Outcome::Succeed) {
            if (listener.refused) listener.refused();
            return;
        }
        ++counts_.rewardedCompleted;
        if (listener.completed) listener.completed();
    });
}

void Ads::setDelayFrames(int frames) { delayFrames_ = std::max(1, frames); }

void Ads::setDelaySeconds(double seconds) {
    if (!clock_ && seconds > 0) throw std::logic_error("Ads: a delay in seconds needs setClock");
    delaySeconds_ = std::max(0.0, seconds);
}

void Ads::enqueue(std::function<void()> answer) {
    // Both limits must be met. Asked at frame 5 with a delay of 1, the answer is due at frame 6;
    // without a clock the times are all 0, so the frame alone decides.
    queue_.push_back({frame_ + delayFrames_, now() + delaySeconds_, std::move(answer)});
}

void Ads::deliver() {
    ++frame_;
    // Take the due ones out first: a listener may ask again, and that answer waits for a later frame.
    std::vector<Request> due, waiting;
    for (Request& r : queue_)
        (r.dueFrame <= frame_ && r.dueTime <= now() ? due : waiting).push_back(std::move(r));
    queue_ = std::move(waiting);
    for (Request& r : due) r.answer();
}
