/*
 * Checks the translations of the sample, first as data and then through the running engine. The
 * catalogues are read straight from the embedded bundle and compared with the English one. The
 * other tests start the engine, look texts up by language and set, and stop it again. Where
 * nothing fits, or no engine runs, the source text must come back.
 */
#include "libs/TRovCore/loader/engine/Engine.h"
#include "libs/TRovCore/loader/resources/mzComAutoResource.h"
#include "libs/TRovCore/loader/values/mzComStringC.h"
#include "libs/platform/Text.h"
#include "standins/runtime/QmFile.h"
#include "standins/runtime/ResourceBundle.h"
#include "standins/runtime/RuntimeAccess.h"

#include <gtest/gtest.h>

namespace ovarin {

// Declared outside the unnamed namespace, since inside it these would be different functions with
// no definition to link to.
int sampleresourceinitfunc();
int sampletranslatorinitfunc();

namespace {

using platform::toUtf8;
using standin::runtimeControl;

// The included file supplies the bytes as an initialiser list. They are constexpr so that the
// bundle below can be worked out from them at compile time.
constexpr unsigned char kRccFile[] = {
#include "sample_translations/bundle.inc"
};
constexpr mzResourceBundleS kBundle = bundleInRccFile(kRccFile);

// Sets the language anew for each lookup, and it stays set afterwards.
std::string translated(const char16_t* text, const char* language, const char* set = "sample")
{
    runtimeControl().setLanguage(language);
    return toUtf8(mzComStringC::translate(text, set).toU16String());
}

TEST(Translations, EveryLanguageTranslatesTheSameSourceTexts)
{
    const auto files = standin::filesOf(kBundle);
    // at() throws for a missing file, so a language without a catalogue fails the test.
    const auto catalogueOf = [&](const std::u16string& language) {
        return standin::readQmFile(files.at(u"translations/sample_" + language + u".qm"));
    };
    const auto english = catalogueOf(u"en");
    // English and the twelve languages of the loop below make 13.
    EXPECT_EQ(files.size(), 13U);
    EXPECT_EQ(english.size(), 35U);

    for (const std::u16string language :
         {u"cz", u"de", u"es", u"fr", u"it", u"ja", u"ko", u"pl", u"pt", u"ru", u"tr", u"zh"}) {
        SCOPED_TRACE(toUtf8(language));
        const auto catalogue = catalogueOf(language);
        EXPECT_EQ(catalogue.size(), language == u"de" ? 24U : 35U);
        for (const auto& [source, translation] : catalogue) {
            EXPECT_TRUE(english.contains(source)) << toUtf8(source);
            // The source texts are German, so German entries must equal their source, and those of
            // the other languages must differ from it.
            EXPECT_EQ(translation == source, language == u"de") << toUtf8(source);
        }
    }
}

TEST(Translations, ReachTheRuntimeWhileTheEngineRuns)
{
    EXPECT_EQ(translated(u"Ansicht", "en"), "Ansicht");

    // The second run shows that the translations are registered again after a stop.
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(mzComInitialize(1), 0);
        EXPECT_EQ(translated(u"Ansicht", "en"), "View");
        EXPECT_EQ(translated(u"Bitte wählen Sie einen Block oder einen 3D-Körper aus.", "en"),
                  "Please Select a Block or a 3dSolid. ");
        EXPECT_EQ(translated(u"Basispunkt wählen", "ja"), "基点を選択");
        // An unknown text, an unknown language and a foreign set each fall back to the source
        // text.
        EXPECT_EQ(translated(u"Kein Eintrag", "en"), "Kein Eintrag");
        EXPECT_EQ(translated(u"Ansicht", "xx"), "Ansicht");
        EXPECT_EQ(translated(u"Ansicht", "en", "another"), "Ansicht");

        mzComUninitialize();
        EXPECT_EQ(translated(u"Ansicht", "en"), "Ansicht");
    }
}

TEST(Translations, ABundleIsRegisteredOnceAndAtOnceWhenTheEngineRuns)
{
    ASSERT_EQ(mzComInitialize(1), 0);
    // Counted after the start, when the sample's own bundle is already registered. The two init
    // functions must not add to it, so the count below rises by one, for `late` alone.
    const std::size_t before = runtimeControl().liveCounts().registrations;
    EXPECT_EQ(sampleresourceinitfunc(), 0);
    EXPECT_EQ(sampletranslatorinitfunc(), 0);
    {
        const mzComAutoResource late(&kBundle);
        EXPECT_EQ(runtimeControl().liveCounts().registrations, before + 1);
    }
    EXPECT_EQ(runtimeControl().liveCounts().registrations, before);
    mzComUninitialize();
}

TEST(Translations, AnEngineWithoutRegistriesLeavesTheSourceTexts)
{
    // The fault is set before the start, which must succeed all the same, as must the stop.
    runtimeControl().setFault(standin::Fault::Registries, true);
    ASSERT_EQ(mzComInitialize(1), 0);
    EXPECT_EQ(translated(u"Ansicht", "en"), "Ansicht");
    EXPECT_EQ(mzComUninitialize(), 0);
    runtimeControl().reset();
}

} // namespace
} // namespace ovarin
