/*
 * Prepares the world, label table and device language that the localization tests share, and
 * clears the run's state before and after each test. SetUp leaves the service uncreated; a test
 * either calls startService or lets its first question or text create it.
 */
#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/World.h"
#include "localization/LabelsData.h"
#include "localization/LanguageManager.h"
#include "localization/LocalizationComponents.h"

// A fresh run: no language chosen yet, no service, no table, a small label table.
class LocalizationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        registerLocalizationComponents();
        Varnel::LanguageManager::resetRun();
        // config() is called here rather than in a constructor, so a derived fixture's override
        // takes effect.
        world = std::make_unique<World>(config());
        // The member is read once, at this point. Changing it in a test body has no effect on the
        // world; a test calls setSystemLanguage instead.
        world->app().setSystemLanguage(deviceLanguage);
        std::string error;
        Varnel::LabelsData table;
        // A parse failure ends SetUp, and the test body is then not run. The table deliberately
        // holds id 2 twice, with no Chinese text, for the duplicate and missing-text tests.
        ASSERT_TRUE(Varnel::LabelsData::parse(R"({
            "defaultLabel": {"id": -1, "translations": [["English", "?"], ["Russian", "?ru"], ["Chinese", "?zh"]]},
            "labels": [
                {"id": 1, "translations": [["English", "play"], ["Russian", "играть"], ["Chinese", "开始"]]},
                {"id": 2, "translations": [["English", "first"], ["Russian", "первый"]]},
                {"id": 2, "translations": [["English", "second"]]}
            ]})", table, error)) << error;
        Varnel::LabelsData::instance(*world) = std::move(table);
    }
    void TearDown() override {
        // The world goes first, so its components are destroyed before the shared language state
        // is cleared.
        world.reset();
        Varnel::LanguageManager::resetRun();
    }
    virtual WorldConfig config() { return {}; }

    // The service made and started, as the first text of a scene would do.
    void startService() {
        // Called for its effect: it creates the service if there is none. The step then starts it,
        // which is when it picks the language.
        Varnel::LanguageManager::instance(*world);
        world->step();
    }

    // Not a pure read: when no service exists yet, asking creates one.
    Varnel::Language current() { return Varnel::LanguageManager::currentLang(*world); }

    std::string deviceLanguage = "English";
    std::unique_ptr<World> world;
};
