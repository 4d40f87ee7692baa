#pragma once
#include <functional>
#include <string>
#include <vector>

class World;

// Our stand-in for the device's advertising service. Every notification waits in a queue
// and reaches its listener in deliver(), at the start of a frame, on the main thread.
// Tests and scripts choose how the service answers and read what was asked of it.
class Ads {
public:
    struct InitListener {
        std::function<void(const std::string& userInfo)> initialized;
        std::function<void(const std::string& message)> failed;
    };
    struct RewardedListener {
        std::function<void()> loaded;
        std::function<void()> completed;  // the player watched the whole video
        std::function<void()> refused;    // no video, or closed before its end
    };

    // Succeed: initialised, or a rewarded video loaded and completed.
    // Fail: initialisation failed, or no video at all.
    // Deny: initialisation refused, or the video loaded but the player closed it early.
    enum class Outcome { Succeed, Fail, Deny };

    struct Counts {
        int initialiseRequested = 0;
        int interstitialsShown = 0;
        int moreGamesShown = 0;
        int rewardedRequested = 0;
        int rewardedCompleted = 0;  // completed notifications delivered
    };

    explicit Ads(World& world);

    void initialise(InitListener listener);
    void showInterstitial();
    void showMoreGames();
    void showRewardedVideo(RewardedListener listener);

    void deliver();  // queued notifications, at the start of a frame

    // How requests made from now on are answered. By default they succeed at the next frame.
    void setOutcome(Outcome outcome) { outcome_ = outcome; }
    void setDelayFrames(int frames);       // 1: the next frame
    void setDelaySeconds(double seconds);  // at the first frame this much game time later; needs setClock
    void setClock(const double& gameTime) { clock_ = &gameTime; }

    const Counts& counts() const { return counts_; }
    int pending() const { return int(queue_.size()); }

private:
    struct Request {
        long dueFrame;
        double dueTime;
        std::function<void()> answer;
    };
    void enqueue(std::function<void()> answer);
    double now() const { return clock_ ? *clock_ : 0.0; }

    Outcome outcome_ = Outcome::Succeed;
    int delayFrames_ = 1;
    double delaySeconds_ = 0;
    const double* clock_ = nullptr;
    long frame_ = 0;  // deliver() calls so far
    std::vector<Request> queue_;
    Counts counts_;
};
