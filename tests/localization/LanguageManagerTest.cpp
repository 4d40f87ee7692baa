/*
 * Checks how the current language is chosen, announced to listeners and used to look up texts, and
 * how a label stores those texts. The fixture supplies a fresh world with an English device and a
 * small table; most tests then start the service and act through static calls that take the world.
 * The chosen language and the table are reset by calls that take no world, so a test that wants
 * another choice or table resets first and then builds a second World. Detection happens in the
 * step after the service is added, not on adding it.
 */
#include <gtest/gtest.h>

#include "engine/Object.h"
#include "localization/Extensions.h"
#include "localization/MultiLangTextUI.h"
#include "tests/localization/LocalizationFixture.h"

using Varnel::Language;
using Varnel::LanguageManager;

using LanguageManagerTest = LocalizationFixture;

// German ends at Russian through the service's default language, as the next test shows by
// changing that default.
TEST_F(LanguageManagerTest, DeviceLanguageChoosesTheDisplayLanguage) {
    const std::pair<const char*, Language> cases[] = {
        {"English", Language::English},          {"Russian", Language::Russian},
        {"Ukrainian", Language::Russian},        {"Belarusian", Language::Russian},
        {"Chinese", Language::Chinese},          {"ChineseSimplified", Language::Chinese},
        {"ChineseTraditional", Language::Chinese}, {"German", Language::Russian},
        {"Bulgarian", Language::Russian},        {"Unknown", Language::Russian},
    };
    for (auto& [device, expected] : cases) {
        SCOPED_TRACE(device);
        // Forgets the language chosen by the previous case. A new World alone is no substitute,
        // because this state is not tied to a world.
        LanguageManager::resetRun();
        World w;
        w.app().setSystemLanguage(device);
        w.create("Service")->add<LanguageManager>();
        w.step();
        EXPECT_EQ(LanguageManager::currentLang(w), expected);
        EXPECT_TRUE(w.log().contains("LanguageManager: initialized. Current language: " + Varnel::name(expected)));
    }
}

TEST_F(LanguageManagerTest, UnknownDeviceLanguageGivesTheServicesDefault) {
    world->app().setSystemLanguage("German");
    auto* service = world->create("Service")->add<LanguageManager>();
    // Set after adding the component but before the step, which is when the service reads it. With
    // the same German device, the language is now English instead of Russian.
    service->defaultLanguage = Language::English;
    world->step();
    EXPECT_EQ(current(), Language::English);

    LanguageManager::resetRun();
    World w;
    w.app().setSystemLanguage("English");
    auto* fixed = w.create("Service")->add<LanguageManager>();
    // With detection off, the English device is ignored and the default, Chinese, is taken as it
    // stands.
    fixed->autoDetectLanguage = false;
    fixed->defaultLanguage = Language::Chinese;
    w.step();
    EXPECT_EQ(LanguageManager::currentLang(w), Language::Chinese);
}

TEST_F(LanguageManagerTest, TheServiceCreatesItselfAndLivesAcrossScenes) {
    // Asking for the language is what creates the service object found on the next line. Until its
    // first step the answer is Russian, even on this English device.
    EXPECT_EQ(current(), Language::Russian);  // nothing started yet
    Object* holder = world->find("LanguageManager");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->persistent());
    world->step();
    EXPECT_EQ(current(), Language::English);
    // The lookup returns the component that the first question created, not a second one.
    EXPECT_EQ(LanguageManager::instance(*world), holder->get<LanguageManager>());
}

TEST_F(LanguageManagerTest, EverySetFiresTheEventAndLogs) {
    startService();
    Object* o = world->create("Listener");
    int calls = 0;
    auto* owner = o->add<Varnel::MultiLangTextUI>();
    LanguageManager::subscribe(*owner, [&] { ++calls; });
    // English is already current here, so the count of 1 shows that the event follows the set
    // itself, not a difference in value.
    LanguageManager::setCurrentLang(*world, Language::English);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(world->log().contains("LanguageManager: language English"));
    // Calls the method by its name. It selects Chinese, whose numeric value is 3.
    LanguageManager::instance(*world)->call("SetKazakhLang");
    EXPECT_EQ(current(), Language::Chinese);
    EXPECT_EQ(int(current()), 3);
    EXPECT_EQ(calls, 2);
}

TEST_F(LanguageManagerTest, ListenersJoiningOrLeavingDuringAChangeTakePartFromTheNext) {
    startService();
    auto* a = world->create("A")->add<Varnel::MultiLangTextUI>();
    auto* b = world->create("B")->add<Varnel::MultiLangTextUI>();
    std::vector<std::string> order;
    int lateCalls = 0;
    // While the change is being announced, this listener removes b's callback and gives b a new
    // one. The old callback still runs and the new one waits, so the order is a, b and lateCalls
    // stays 0.
    LanguageManager::subscribe(*a, [&] {
        order.push_back("a");
        LanguageManager::unsubscribe(*b);
        LanguageManager::subscribe(*b, [&] { ++lateCalls; });
    });
    LanguageManager::subscribe(*b, [&] { order.push_back("b"); });
    LanguageManager::setCurrentLang(*world, Language::Russian);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(lateCalls, 0);
    // Now the replacement is on the list when the change begins, so it runs once. Listener a swaps
    // it again during this change, and that newest callback again has to wait.
    LanguageManager::setCurrentLang(*world, Language::Russian);
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(LanguageManagerTest, ASecondServiceReappliesTheLanguageWithoutTakingOver) {
    startService();
    LanguageManager::setCurrentLang(*world, Language::Chinese);
    LanguageManager* first = LanguageManager::instance(*world);
    auto* listener = world->create("L")->add<Varnel::MultiLangTextUI>();
    int calls = 0;
    // Subscribed after the switch to Chinese, so the one call counted below comes from the second
    // service's start.
    LanguageManager::subscribe(*listener, [&] { ++calls; });
    auto* second = world->create("Second")->add<LanguageManager>();
    world->step();
    EXPECT_EQ(LanguageManager::instance(*world), first);
    EXPECT_EQ(current(), Language::Chinese);
    // The second service keeps Russian in its own field, while the shared answer remains Chinese
    // from the first.
    EXPECT_EQ(second->_currentLang, Language::Russian);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(second->object().destroyed());
}

TEST_F(LanguageManagerTest, LookupsAnswerWithTheFirstLabelOrTheDefault) {
    startService();
    // Without a language argument the lookup uses the current one, English here.
    EXPECT_EQ(LanguageManager::GetString(*world, 1), "play");
    EXPECT_EQ(LanguageManager::GetString(*world, 1, Language::Chinese), "开始");
    EXPECT_EQ(LanguageManager::GetString(*world, 2), "first");  // duplicate id: the earlier one
    // An id that is not in the table is answered by the default label, whose id is -1, in the
    // requested language.
    EXPECT_EQ(LanguageManager::GetString(*world, 99), "?");
    EXPECT_EQ(LanguageManager::GetString(*world, 99, Language::Russian), "?ru");
    EXPECT_EQ(LanguageManager::GetLabel(*world, 99).id(), -1);
}

TEST_F(LanguageManagerTest, AMissingTextIsMarkedOnceAndKept) {
    // Index 1 is the first label with id 2. It has English and Russian texts but no Chinese one.
    Varnel::Label& label = LanguageManager::labels(*world)[1];
    // The lookup itself adds the marker as a third translation. The second lookup finds that
    // entry, so the size stays at 3. The marker ends with a space.
    EXPECT_EQ(LanguageManager::GetString(*world, 2, Language::Chinese), "not translated ");
    EXPECT_EQ(label.translations.size(), 3u);
    EXPECT_EQ(LanguageManager::GetString(*world, 2, Language::Chinese), "not translated ");
    EXPECT_EQ(label.translations.size(), 3u);
}

TEST_F(LanguageManagerTest, AMissingTableGivesAnEmptyOneAndItsLogLine) {
    // Drops the table installed by SetUp, so that the next request has to load one through the new
    // world's data folder.
    Varnel::LabelsData::resetInstance();
    WorldConfig c;
    c.dataDir = "/nonexistent";
    World w(c);
    EXPECT_TRUE(Varnel::LabelsData::labels(w).empty());
    EXPECT_EQ(Varnel::LabelsData::defaultLabel(w).id(), -1);
    EXPECT_EQ(LanguageManager::GetString(w, 16, Language::English), "");
    EXPECT_TRUE(w.log().contains("LabelsData: loaded instance from resources is null, created instance"));
}

TEST(LabelTest, TextsByLanguage) {
    Varnel::Label label(7);
    // A label made from an id alone already has three entries with empty texts, in this order.
    EXPECT_EQ(label.ToString(), "Label (id:7). English:, Russian:, Chinese:");
    label.Set(Language::Russian, "да");
    // Adds a second Russian entry behind the first, which Set does not do. Get returns the earlier
    // text and Keys lists Russian once.
    label.translations.emplace_back(Language::Russian, "нет");
    EXPECT_EQ(label.Get(Language::Russian), "да");
    EXPECT_EQ(label.Keys(), (std::vector<Language>{Language::English, Language::Russian, Language::Chinese}));
    Varnel::Label copy = label.CopyWithOtherId(8);
    EXPECT_EQ(copy.id(), 8);
    EXPECT_EQ(copy.Get(Language::Russian), "нет");  // the later duplicate wins in a copy
    EXPECT_EQ(copy.translations.size(), 3u);

    // Given its translations, a label holds just those; the three empty entries are not added.
    Varnel::Label fromData(3, {Varnel::Translation(Language::Chinese, "好")});
    EXPECT_EQ(fromData.translations.size(), 1u);
    EXPECT_EQ(fromData.Keys(), std::vector<Language>{Language::Chinese});
}

TEST(ExtensionsTest, LinesCount) {
    // The count is the number of newlines plus one, so a trailing newline opens another line: two
    // newlines give 3. Empty text and a null pointer are the exceptions, with 0.
    const std::pair<const char*, int> cases[] = {{"a", 1}, {"a\nb", 2}, {"a\n", 2}, {"", 0}, {"\n\n", 3}};
    for (auto& [text, lines] : cases) {
        std::string s = text;
        EXPECT_EQ(Varnel::Extensions::LinesCount(&s), lines) << text;
    }
    EXPECT_EQ(Varnel::Extensions::LinesCount(nullptr), 0);
}
