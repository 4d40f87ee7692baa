/*
 * Drives the ad service the way a game does: a request hands over callbacks, nothing is heard
 * inside the call, and a later deliver() sends the answer. The fixture's listeners write each
 * notification as a line into one shared list, so a test compares which callbacks ran as well as
 * their order. The fixture tests call deliver() by hand where a frame should pass, and the last
 * test lets World::step() do it.
 */
#include "engine/Ads.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/World.h"

namespace {

class AdsService : public ::testing::Test {
protected:
    Ads::InitListener initListener() {
        return {[this](const std::string& user) { heard.push_back("initialized " + user); },
                [this](const std::string& message) { heard.push_back("failed " + message); }};
    }
    Ads::RewardedListener rewardedListener() {
        return {[this] { heard.push_back("loaded"); }, [this] { heard.push_back("completed"); },
                [this] { heard.push_back("refused"); }};
    }

    World world;
    // The world of this fixture is never stepped, so answers come only from the explicit deliver()
    // calls.
    Ads ads{world};
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

TEST_F(AdsService, EachOutcomeGivesItsNotificationsAtTheNextFrame) {
    struct Case {
        Ads::Outcome outcome;
        Heard init;
        Heard rewarded;
    };
    // Fail refuses before a load is reported, while Deny reports the load and then refuses;
    // Succeed alone reaches "completed".
    const Case cases[] = {
        {Ads::Outcome::Succeed, {"initialized stand-in user"}, {"loaded", "completed"}},
        {Ads::Outcome::Fail, {"failed initialisation failed"}, {"refused"}},
        {Ads::Outcome::Deny, {"failed initialisation refused"}, {"loaded", "refused"}},
    };
    // One service runs through all three outcomes, so its counts add up over the loop: three
    // requests of each kind but a single completed video.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.outcome));
        ads.setOutcome(c.outcome);
        heard.clear();
        ads.initialise(initListener());
        EXPECT_TRUE(heard.empty());  // never inside the call
        ads.deliver();
        EXPECT_EQ(heard, c.init);

        heard.clear();
        ads.showRewardedVideo(rewardedListener());
        EXPECT_TRUE(heard.empty());
        ads.deliver();
        EXPECT_EQ(heard, c.rewarded);
        ads.deliver();
        EXPECT_EQ(heard, c.rewarded);  // once only
        EXPECT_EQ(ads.pending(), 0);
    }
    EXPECT_EQ(ads.counts().initialiseRequested, 3);
    EXPECT_EQ(ads.counts().rewardedRequested, 3);
    EXPECT_EQ(ads.counts().rewardedCompleted, 1);
}

TEST_F(AdsService, CountsWhatWasAsked) {
    ads.showInterstitial();
    ads.showInterstitial();
    ads.showMoreGames();
    ads.deliver();
    EXPECT_EQ(ads.counts().interstitialsShown, 2);
    EXPECT_EQ(ads.counts().moreGamesShown, 1);
    EXPECT_EQ(ads.counts().rewardedRequested, 0);
    EXPECT_EQ(ads.pending(), 0);  // nothing comes back from these
}

TEST_F(AdsService, LateAnswersKeepTheOutcomeOfTheirRequest) {
    // Delay and outcome are fixed when a request is made. The first request is due at the third
    // deliver() and succeeds, the second is due at the first and fails, so the later request is
    // answered first.
    ads.setDelayFrames(3);
    ads.showRewardedVideo(rewardedListener());
    ads.setOutcome(Ads::Outcome::Fail);  // only for later requests
    ads.setDelayFrames(1);
    ads.showRewardedVideo(rewardedListener());

    ads.deliver();
    EXPECT_EQ(heard, Heard{"refused"});
    ads.deliver();
    EXPECT_EQ(heard, Heard{"refused"});
    ads.deliver();
    EXPECT_EQ(heard, (Heard{"refused", "loaded", "completed"}));
}

TEST_F(AdsService, AnswerAfterSecondsOfGameTime) {
    double clock = 10;
    // The service reads this variable again at each deliver(), so the assignments below move its
    // time. A request at 10 with a delay of 2 is due at 12: 11.9 is too early, exactly 12 is
    // enough.
    ads.setClock(clock);
    ads.setDelaySeconds(2);
    ads.showRewardedVideo(rewardedListener());
    clock = 11.9;
    ads.deliver();
    EXPECT_TRUE(heard.empty());
    clock = 12;
    ads.deliver();
    EXPECT_EQ(heard, (Heard{"loaded", "completed"}));
}

TEST_F(AdsService, DelayInSecondsWithoutAClockIsRefused) {
    EXPECT_THROW(ads.setDelaySeconds(1), std::logic_error);
}

TEST_F(AdsService, RequestFromANotificationWaitsForTheNextFrame) {
    Ads::RewardedListener asksAgain;
    // Only this callback is set, so the load leaves no line. The request it makes while deliver()
    // is running must wait for the next deliver(), or a listener that keeps asking would hold the
    // frame forever.
    asksAgain.completed = [this] {
        heard.push_back("completed");
        ads.showRewardedVideo(rewardedListener());
    };
    ads.showRewardedVideo(asksAgain);
    ads.deliver();
    EXPECT_EQ(heard, Heard{"completed"});
    ads.deliver();
    EXPECT_EQ(heard, (Heard{"completed", "loaded", "completed"}));
}

TEST_F(AdsService, ListenerWithoutCallbacksIsFine) {
    // Unset callbacks are skipped, yet the video still counts as completed.
    ads.initialise({});
    ads.showRewardedVideo({});
    ads.deliver();
    EXPECT_EQ(ads.counts().rewardedCompleted, 1);
}

TEST(AdsInWorld, NotificationsArriveWithTheNextWorldFrame) {
    World world;
    bool initialised = false;
    Ads::InitListener listener;
    listener.initialized = [&](const std::string&) { initialised = true; };
    world.ads().initialise(listener);
    EXPECT_FALSE(initialised);
    world.step();
    EXPECT_TRUE(initialised);
}

}  // namespace
