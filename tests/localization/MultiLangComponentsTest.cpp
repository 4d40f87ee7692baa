/*
 * Checks the components that follow the current language: texts, object switchers, images, sounds,
 * videos and materials. A test usually starts the service, builds an inactive object, fills in the
 * component's translations and then activates it, which applies the current language at once.
 * Later calls to setCurrentLang reach enabled components through the language event. What happens
 * without an entry for the language differs by component, and the tests pin down each such case
 * they cover.
 */
#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"
#include "engine/VideoPlayer.h"
#include "localization/MultiLangAudio.h"
#include "localization/MultiLangImage.h"
#include "localization/MultiLangMaterial.h"
#include "localization/MultiLangObject.h"
#include "localization/MultiLangSimpleTextUI.h"
#include "localization/MultiLangTextUI.h"
#include "localization/MultiLangVideo.h"
#include "tests/localization/LocalizationFixture.h"

using Varnel::Language;
using Varnel::LanguageManager;

namespace {

class MultiLangComponentsTest : public LocalizationFixture {
protected:
    // A screen text labelled `id`, added to a new object (enabled at once).
    Varnel::MultiLangTextUI* labelled(int id, bool upper = false) {
        // Created inactive, so that the id and the upper-case flag are in place before activation
        // makes the component read its text.
        Object* o = world->create("Text", nullptr, false);
        // The member points to the text of the latest call; a second call in the same test would
        // replace it.
        text = o->add<UiText>();
        auto* label = o->add<Varnel::MultiLangTextUI>();
        label->_labelID = id;
        label->toUpper = upper;
        o->setActive(true);
        return label;
    }
    UiText* text = nullptr;
};

// The service is not started beforehand. Enabling the text creates it, and the language counts as
// Russian until the first step detects the English device and refreshes the text.
TEST_F(MultiLangComponentsTest, ATextCreatesTheServiceAndShowsRussianUntilItStarts) {
    labelled(1);
    EXPECT_NE(world->find("LanguageManager"), nullptr);
    EXPECT_EQ(text->text, "играть");
    world->step();
    EXPECT_EQ(text->text, "play");
    LanguageManager::setCurrentLang(*world, Language::Chinese);
    EXPECT_EQ(text->text, "开始");
}

TEST_F(MultiLangComponentsTest, WritingTheSameIdReadsTheTextAgain) {
    startService();
    auto* label = labelled(1);
    text->text = "stale";
    // The id is unchanged, yet the text is read again and replaces the stale one. Code may rely on
    // this to refresh a label.
    label->setLabelID(1);
    EXPECT_EQ(text->text, "play");
    // The same by method name, with an id that is not in the table: the default label's English
    // text appears.
    label->call("SetLabelId", 99);
    EXPECT_EQ(text->text, "?");
}

TEST_F(MultiLangComponentsTest, UpperCaseCoversCyrillic) {
    startService();
    LanguageManager::setCurrentLang(*world, Language::Russian);
    labelled(1, true);
    EXPECT_EQ(text->text, "ИГРАТЬ");
    // Covers letters that take two bytes in UTF-8, where changing case byte by byte would not
    // work. Characters without case, such as the Chinese ones, pass through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"play", "PLAY"}, {"ёжик щука", "ЁЖИК ЩУКА"}, {"café", "CAFÉ"}, {"开始 ok", "开始 OK"}, {"", ""}};
    for (auto& [in, out] : cases) EXPECT_EQ(Varnel::MultiLangTextBase::upperCase(in), out) << in;
}

TEST_F(MultiLangComponentsTest, ADisabledTextCatchesUpWhenEnabled) {
    startService();
    auto* label = labelled(1);
    label->setEnabled(false);
    // The disabled component misses this change, so its text remains English. Enabling it later
    // reads the current language anew.
    LanguageManager::setCurrentLang(*world, Language::Russian);
    EXPECT_EQ(text->text, "play");
    label->setEnabled(true);
    EXPECT_EQ(text->text, "играть");
}

TEST_F(MultiLangComponentsTest, InlineTextsFallBackToNotTranslated) {
    startService();
    Object* o = world->create("Inline", nullptr, false);
    auto* shown = o->add<UiText>();
    o->add<Varnel::MultiLangSimpleTextUI>()->translations = {{Language::English, "hello"}, {Language::Russian, "привет"}};
    o->setActive(true);
    EXPECT_EQ(shown->text, "hello");
    LanguageManager::setCurrentLang(*world, Language::Chinese);
    // The fallback for inline texts has no trailing space, unlike the marker that a label lookup
    // stores.
    EXPECT_EQ(shown->text, "not translated");
}

TEST_F(MultiLangComponentsTest, ObjectSwitcherFollowsTheLastEntryOfAnObject) {
    startService();
    Object* a = world->create("A");
    Object* b = world->create("B");
    Object* o = world->create("Switcher", nullptr, false);
    // Object a is listed twice on purpose. The entries act in order, each switching its object on
    // or off, so the last entry for an object decides.
    o->add<Varnel::MultiLangObject>()->translations = {{Language::English, a}, {Language::Russian, a}, {Language::Chinese, b}};
    o->setActive(true);
    // For English, a's first entry matches but its Russian entry then switches it off, so both
    // objects are off. For Russian the second entry matches and a stays on. For Chinese both
    // entries of a switch it off and b comes on.
    const std::tuple<Language, bool, bool> cases[] = {
        {Language::English, false, false}, {Language::Russian, true, false}, {Language::Chinese, false, true}};
    for (auto& [lang, aOn, bOn] : cases) {
        LanguageManager::setCurrentLang(*world, lang);
        EXPECT_EQ(a->activeSelf(), aOn) << Varnel::name(lang);
        EXPECT_EQ(b->activeSelf(), bOn) << Varnel::name(lang);
    }
}

TEST_F(MultiLangComponentsTest, SwitchersClearTheirTargetWithoutAnEntry) {
    startService();
    Sprite* flag = world->assets().get<Sprite>("flag_en");
    AudioClip* voice = world->assets().get<AudioClip>("voice_en");
    Object* o = world->create("Switched", nullptr, false);
    auto* image = o->add<UiImage>();
    auto* source = o->add<AudioSource>();
    o->add<Varnel::MultiLangImage>()->translations = {{Language::English, flag}};
    o->add<Varnel::MultiLangAudio>()->translations = {{Language::English, voice}};
    o->setActive(true);
    EXPECT_EQ(image->sprite, flag);
    EXPECT_EQ(source->clip, voice);
    // Enabling the switcher assigns the clip but does not start playback.
    EXPECT_FALSE(source->isPlaying());
    // Neither component has a Russian entry. Both set their target to null instead of leaving the
    // English flag and voice in place.
    LanguageManager::setCurrentLang(*world, Language::Russian);
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_EQ(source->clip, nullptr);
}

TEST_F(MultiLangComponentsTest, VideoPlaysFromItsLinkOnlyWithoutAClip) {
    startService();
    VideoClip* clip = world->assets().get<VideoClip>("intro_ru");
    Object* o = world->create("Video", nullptr, false);
    auto* player = o->add<VideoPlayer>();
    // This entry has a link but no clip, so the player is switched to the link. The Russian entry
    // below has both, and there the clip decides.
    Varnel::SwitchVideo english(Language::English, nullptr);
    english.url = "https://example.org/intro_en.mp4";
    Varnel::SwitchVideo russian(Language::Russian, clip);
    russian.url = "https://example.org/intro_ru.mp4";
    o->add<Varnel::MultiLangVideo>()->translations = {english, russian};
    o->setActive(true);
    EXPECT_EQ(player->source, VideoSource::Url);
    EXPECT_EQ(player->url, english.url);
    LanguageManager::setCurrentLang(*world, Language::Russian);
    EXPECT_EQ(player->source, VideoSource::Clip);
    EXPECT_EQ(player->clip, clip);
    // The link is still copied to the player, although the source is the clip.
    EXPECT_EQ(player->url, russian.url);
    LanguageManager::setCurrentLang(*world, Language::Chinese);  // no entry: left as it is
    EXPECT_EQ(player->clip, clip);
}

TEST_F(MultiLangComponentsTest, MaterialShowsChineseAfterItsStartForEveryUser) {
    startService();
    Material* shared = world->assets().get<Material>("sign");
    Texture* en = world->assets().get<Texture>("sign_en");
    Texture* zh = world->assets().get<Texture>("sign_zh");
    Object* other = world->create("OtherUser");
    other->add<MeshRenderer>()->setSharedMaterial(shared);
    Object* o = world->create("Sign", nullptr, false);
    o->add<MeshRenderer>()->setSharedMaterial(shared);
    auto* switcher = o->add<Varnel::MultiLangMaterial>();
    // Both entries write to the shared material itself, not to a copy, so the other object with
    // this material changes too.
    switcher->translations = {{Language::English, en}, {Language::Chinese, zh}};
    switcher->setEmission = false;
    o->setActive(true);
    // On activation the texture follows the current language, English.
    EXPECT_EQ(shared->texture("_MainTex"), en);
    // The component's first step puts the Chinese texture on the material although no language was
    // set in between. A later setCurrentLang brings the matching texture back.
    world->step();
    EXPECT_EQ(other->get<MeshRenderer>()->sharedMaterial()->texture("_MainTex"), zh);
    // With setEmission off, the emission texture is left unset.
    EXPECT_EQ(shared->texture("_EmissionMap"), nullptr);
    LanguageManager::setCurrentLang(*world, Language::English);
    EXPECT_EQ(shared->texture("_MainTex"), en);
}

}  // namespace
