/*
 * Checks how libraries are found, loaded, remembered and freed, and how an address is traced back
 * to its file. Copies of a probe library are planted in a scratch folder, and a registry is asked
 * for them by name or by export. Loading depends on the current folder of the process, so the
 * fixture moves into its own folder and the tests check that it is restored. The loader test at
 * the end frees the libraries through the exit cleanups and expects later requests to fail.
 */
#include "libs/TRovCore/loader/base/ExitCleanup.h"
#include "libs/TRovCore/loader/base/TRovModuleAddressMapC.h"
#include "libs/TRovCore/loader/library/Loader.h"
#include "libs/TRovCore/loader/library/mzComModuleRegistryC.h"
#include "libs/platform/Text.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

namespace ovarin {
namespace {

namespace fs = std::filesystem;
using platform::fromPath;
using platform::toPath;

/// Works in a folder of its own, with a copy of the probe library in its sub-folder "bin".
class Libraries : public testing::Test {
protected:
    Libraries()
    {
        fs::current_path(home);
        plant(bin / "Probe.dll");
    }

    // Steps out of the folder, since Windows does not delete one that is the current folder of a
    // process.
    ~Libraries() override { fs::current_path(home.parent_path()); }

    // copy_file throws if the target exists, so a file must not be planted twice.
    static void plant(const fs::path& file)
    {
        fs::create_directories(file.parent_path());
        fs::copy_file(toPath(TRovGetThisModuleFileName()).replace_filename("probe_library.dll"), file);
    }

    // The cache must have been filled, and the registry that filled it must still be alive, or the
    // address leads nowhere.
    static int call(const ExportCache& cache) { return reinterpret_cast<int (*)()>(cache.load())(); }

    const fs::path home = test::scratchFolder();
    const fs::path bin = home / "bin";
};

TEST_F(Libraries, AreLoadedOnceFromInsideTheBinFolderAndFreedWithTheRegistry)
{
    // The file "loaded-here" gains an "x" with each load. Two requests to one registry leave a
    // single "x", and the second registry has to load again, as the first freed the library.
    for (const char* loads : {"x", "xx"}) {
        mzComModuleRegistryC registry(fromPath(bin));
        ExportCache one;
        ExportCache two;
        ExportCache missing;
        ASSERT_TRUE(registry.getProc(u"Probe", "probeOne", &one));
        ASSERT_TRUE(registry.getProc(u"Probe", "probeTwo", &two));
        EXPECT_FALSE(registry.getProc(u"Probe", "probeThree", &missing));
        // `one` already holds an address, so the unknown library name is not looked at.
        EXPECT_TRUE(registry.getProc(u"Nothing", "probeTwo", &one)) << "a filled cache is believed";

        EXPECT_EQ(call(one), 1);
        EXPECT_EQ(call(two), 2);
        EXPECT_EQ(test::readFile(bin / "loaded-here"), loads);
        EXPECT_EQ(fs::current_path(), home);
    }
}

TEST_F(Libraries, AFailedLoadIsRememberedForThatSpellingOnly)
{
    mzComModuleRegistryC registry(fromPath(bin));
    ExportCache cache;
    EXPECT_FALSE(registry.getProc(u"Late", "probeOne", &cache));
    EXPECT_EQ(fs::current_path(), home);

    plant(bin / "Late.dll");
    // The failure is stored under the name as it was given. "Late.dll" is another key and is
    // therefore tried afresh.
    EXPECT_FALSE(registry.getProc(u"Late", "probeOne", &cache));
    EXPECT_TRUE(registry.getProc(u"Late.dll", "probeOne", &cache));
}

TEST_F(Libraries, GetTheirExtensionUnlessItsFirstOccurrenceEndsTheName)
{
    // The search for ".dll" respects case, so "Upper.DLL" gets a second extension. In
    // "Twice.dll.dll" the first match is not at the end, so a third is added. "Probe.dll" stays as
    // it is.
    plant(bin / "Upper.DLL.dll");
    plant(bin / "Twice.dll.dll.dll");
    const mzComModuleRegistryC registry(fromPath(bin));
    for (const std::u16string_view name : {u"Probe", u"Probe.dll", u"Upper.DLL", u"Twice.dll.dll"})
        EXPECT_TRUE(registry.load(name)) << platform::toUtf8(name);
    EXPECT_FALSE(registry.load(u""));
}

TEST_F(Libraries, AreNeverTakenFromBelowTheCurrentFolder)
{
    // None of these is an absolute folder, the last because its variable is not expanded.
    for (const std::u16string folder : {u"", u".", u"relative", u"$KORVIDA/bin"}) {
        // Also where it would be looked for once the relative folder has been made the current one.
        for (const fs::path& place : {home / toPath(folder), home / toPath(folder) / toPath(folder)}) {
            // For "" and "." both places are the same folder, and a second copy would throw.
            if (!fs::exists(place / "Planted.dll"))
                plant(place / "Planted.dll");
        }
        EXPECT_FALSE(mzComModuleRegistryC(folder).load(u"Planted")) << platform::toUtf8(folder);
        EXPECT_EQ(fs::current_path(), home);
    }
}

TEST_F(Libraries, TheAddressMapLearnsOfALibraryThatIsLoadedLater)
{
    TRovModuleAddressMapC& map = TRovModuleAddressMapC::instance();
    // This lookup lets the map take in the modules before the probe library is loaded.
    EXPECT_EQ(map.fileOfAddress(1), u"");

    // The registry is gone at the end of this line, and the returned Library keeps the module
    // loaded.
    const platform::Library library = mzComModuleRegistryC(fromPath(bin)).load(u"Probe");
    const auto address = reinterpret_cast<std::uintptr_t>(library.find("probeOne"));
    // With false the map answers from what it already knows. The next call lets it look at the
    // loaded modules again.
    EXPECT_EQ(map.fileOfAddress(address, false), u"");
    const std::u16string file = map.fileOfAddress(address);
    EXPECT_EQ(toPath(file), bin / "Probe.dll");

    for (const platform::ModuleImage& image : platform::loadedModules()) {
        // The subtraction is unsigned: an address below the base wraps to a huge number, so one
        // comparison checks both ends.
        const bool isProbe = address - image.base < image.size;
        EXPECT_EQ(map.fileOfAddress(image.base) == file, isProbe);
        EXPECT_EQ(map.fileOfAddress(image.base + image.size - 1) == file, isProbe);
        EXPECT_FALSE(isProbe && map.fileOfAddress(image.base + image.size) == file);
    }

    // A size of 0 writes nothing. A size of 4 leaves room for three characters and the terminator,
    // and the fifth character stays "?".
    std::u16string buffer = u"?????";
    TRovGetModuleFileNameOfAddress(address, buffer.data(), 0);
    EXPECT_EQ(buffer, u"?????");
    TRovGetModuleFileNameOfAddress(address, buffer.data(), 4);
    EXPECT_EQ(buffer, file.substr(0, 3) + u'\0' + u'?');
}

TEST(Loader, FindsTheInstallationAndLeadsNowhereOnceItIsFreed)
{
    test::MessageBoxRecorder boxes;
    ExportCache cache;
    ASSERT_TRUE(mzComGetCoreProc("getStringService", &cache));
    TRovFatalStartupError("broken");
    EXPECT_EQ(boxes.take(), (std::vector<test::ShownBox>{{0, "Fatal TROV Startup Error", "broken"}}));

    TRovRunExitCleanups();
    EXPECT_TRUE(mzComLibrariesAreFreed());
    // The cache is still filled from above, but its address belongs to a freed library, so it is
    // no longer believed.
    EXPECT_FALSE(mzComGetCoreProc("getStringService", &cache));
    EXPECT_FALSE(mzComGetModuleProc(u"TRovCore", "getStringService", &cache));
    TRovFatalStartupError("too late");
    EXPECT_TRUE(boxes.shown().empty());
}

} // namespace
} // namespace ovarin
