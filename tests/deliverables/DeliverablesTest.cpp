// Examines and runs the files that are shipped. The table is written apart from the build's own, to check it.

#include "libs/platform/Library.h"
#include "libs/platform/Text.h"
#include "standins/catalogue/Files.h"
#include "standins/scenario/Stage.h"

#include <gmock/gmock.h>

#include <set>

namespace ovarin {
namespace {

namespace fs = std::filesystem;
using namespace standin;

// 64 in a 64-bit test process (8 * 8), 32 in a 32-bit one. A process can load only libraries of
// its own width, so this picks the deliverables it can test.
constexpr int kBits = 8 * sizeof(void*);

// Names and paths all follow from the two numbers: {2009, 64} gives the folder ovarin2009_64 with
// the native library ovarinlib2009_64.dll, while {2008, 64} gives ovarin2008_64.dll, since a
// release before 2009 has no managed part.
struct Shipped {
    int release;
    int bits;

    bool isManaged() const { return release >= 2009; }
    std::string suffix() const { return std::to_string(release) + "_" + std::to_string(bits); }
    std::string name() const { return "ovarin" + suffix(); }
    // The path must be absolute with backslashes, as it also serves to look the module up by its
    // full name.
    fs::path folder() const { return fs::absolute(pathOf(OVARIN_DIST_FOLDER) / name()).make_preferred(); }
    fs::path nativeLibrary() const { return folder() / ((isManaged() ? "ovarinlib" + suffix() : name()) + ".dll"); }
};

std::vector<Shipped> deliverablesOfThisBuild()
{
    std::vector<Shipped> all{{2007, 32}, {2008, 32}, {2008, 64}, {2009, 32}, {2009, 64},
                             {2010, 32}, {2010, 64}, {2012, 64}, {2013, 32}, {2013, 64}};
    // Five of the ten entries remain for either width. Release 2007 is tested only by a 32-bit
    // build, 2012 only by a 64-bit one.
    std::erase_if(all, [](const Shipped& shipped) { return shipped.bits != kBits; });
    return all;
}

/// Whether the bytes hold an ASCII text as 8-bit or as 16-bit characters, in either byte order.
bool holds(const std::string& bytes, const std::string& text)
{
    // "ab" is spread to a, 0, b. Without the last zero it is found in the big-endian 0, a, 0, b as
    // well as in the little-endian a, 0, b, 0. The text must not be empty, since pop_back needs a
    // character.
    std::string spaced;
    for (const char character : text)
        spaced += {character, '\0'};
    spaced.pop_back();
    return bytes.find(text) != std::string::npos || bytes.find(spaced) != std::string::npos;
}

// The headers lie at the same offsets in a file and in a loaded module, so both may be passed. The
// structure has the width of this build, which fits because the deliverables are filtered by
// kBits.
const IMAGE_NT_HEADERS& headersOf(const char* image)
{
    return *reinterpret_cast<const IMAGE_NT_HEADERS*>(image +
                                                      reinterpret_cast<const IMAGE_DOS_HEADER*>(image)->e_lfanew);
}

// Takes only a loaded module: the addresses in the import table count from the loaded base and are
// not offsets in the file. An entry without a name ends the table. Names are lowered because their
// case varies between linkers.
std::vector<std::u16string> importedLibraries(const char* image)
{
    const DWORD table = headersOf(image).OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    std::vector<std::u16string> names;
    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(image + table); entry->Name != 0; ++entry)
        names.push_back(platform::toLower(platform::fromUtf8(image + entry->Name)));
    return names;
}

// The stage is gone when this returns, so callers may then check that the library has been
// unloaded.
std::vector<std::string> failuresOf(const Scenario& scenario, const Shipped& shipped)
{
    Stage stage(scenario, libraryDoor(shipped.nativeLibrary()));
    stage.run();
    return stage.failures();
}

class Deliverable : public testing::TestWithParam<Shipped> {};

TEST_P(Deliverable, CarriesWhatBelongsToItAndNothingElse)
{
    const Shipped& shipped = GetParam();
    // Sets make the order of the directory irrelevant. For a release that is not managed both
    // expected paths are the same and collapse into one; for 2009 there are two,
    // ovarinlib2009_64.dll and ovarin2009_64.dll.
    EXPECT_EQ((std::set<fs::path>{fs::directory_iterator(shipped.folder()), {}}),
              (std::set{shipped.nativeLibrary(), shipped.folder() / (shipped.name() + ".dll")}));

    const std::string bytes = readBytes(shipped.nativeLibrary());
    EXPECT_EQ(headersOf(bytes.data()).FileHeader.NumberOfSymbols, 0U);
    EXPECT_FALSE(holds(bytes, "standin"));
    // Comparing with the negated flag tests both ways: the names must be present before 2009 and
    // absent from then on.
    for (const char* nativeOnly : {"MESHPART", "OPTPAGEBATCHEXPORT", "cadPlacementManagerC", "cadPlacementStrategyC"})
        EXPECT_EQ(holds(bytes, nativeOnly), !shipped.isManaged()) << nativeOnly;

    for (const std::string language : {"cz", "de", "en", "es", "fr", "it", "ja", "ko", "pl", "pt", "ru", "tr", "zh"}) {
        const std::string ending = "_" + language + ".qm";
        EXPECT_TRUE(holds(bytes, shipped.name() + ending)) << language;
        // The second name leaves out the bits: for 2009 and 64 the pair is ovarin2009_64_cz.qm and
        // ovarinlib2009_cz.qm.
        EXPECT_EQ(holds(bytes, "ovarinlib" + std::to_string(shipped.release) + ending), shipped.isManaged())
            << language;
    }
}

TEST_P(Deliverable, HasItsOwnDoorAndNeedsOnlyTheSystem)
{
    const Shipped& shipped = GetParam();
    const platform::Library library(platform::fromPath(shipped.nativeLibrary()));
    ASSERT_TRUE(library);
    EXPECT_EQ(library.find("DllGetClassObject") != nullptr, !shipped.isManaged());
    EXPECT_EQ(library.find("ovarinCreate") != nullptr, shipped.isManaged());

    // This handle does not count as a reference, so it is good only as long as `library` keeps the
    // module loaded.
    const HMODULE module = GetModuleHandleW(shipped.nativeLibrary().c_str());
    for (const WORD language : {1031, 1033})
        EXPECT_TRUE(FindResourceExW(module, L"REGISTRY", MAKEINTRESOURCEW(1101), language)) << language;
    EXPECT_TRUE(FindResourceW(module, MAKEINTRESOURCEW(1), L"TYPELIB"));
    // A missing string leaves the zeroed buffer empty, and one that is too long is cut to 15
    // characters; either fails the comparison.
    char projectName[16] = {};
    LoadStringA(module, 1100, projectName, sizeof projectName);
    EXPECT_STREQ(projectName, "ovarin2d");

    const std::vector<std::u16string> system{u"advapi32.dll", u"kernel32.dll", u"msvcrt.dll", u"ole32.dll",
                                             u"oleaut32.dll", u"shell32.dll",  u"user32.dll"};
    // A module handle is the base address of the loaded image, which importedLibraries needs.
    // Importing fewer libraries than listed is fine; one outside the list, such as a compiler's
    // runtime, fails.
    EXPECT_THAT(importedLibraries(reinterpret_cast<const char*>(module)), testing::IsSubsetOf(system));
}

TEST_P(Deliverable, ReportsItsReleaseImportsAPartAndUnloads)
{
    // The English prompts come from its own translation set, and only the 3D model knows a "CENTER" item as a line.
    Scenario scenario;
    scenario.script = R"json({
        "language": "en",
        "catalogue": {"creationOptions": {"FileName": "Pin"}},
        "steps": [
            {"read": "CadVersion"},
            {"command": "GaldrixMgr2d"},
            {"deliver": "(FIGURE (FIGURITEMS (CENTER (POINT 0 0) (POINT 10 0))))", "picks": [{"point": [1, 2, 0]}]}
        ],
        "expect": {
            "host": {"Prompts": ["Please select insertion position:", "Choose part rotation:"]},
            "drawing": {
                "ModelSpace": [{"Name": "Pin_1", "InsertionPoint": [1, 2, 0]}],
                "Blocks": {"$includes": [{"Name": "Pin_1", "Entities": {"$includes": [{"EndPoint": [10, 0, 0]}]}}]}
            }
        }
    })json"_json;
    // The release is expected as a text, such as "2009", in the first step, the one that reads
    // CadVersion.
    scenario.script["steps"][0]["expect"]["reply"] = std::to_string(GetParam().release);

    EXPECT_THAT(failuresOf(scenario, GetParam()), testing::IsEmpty());
    // Null means that nobody holds the library any more. A reference leaked by an earlier test in
    // the same process would show up here too.
    EXPECT_EQ(GetModuleHandleW(GetParam().nativeLibrary().c_str()), nullptr);
}

TEST_P(Deliverable, MergesTheRowsOfEqualPartsExceptInRelease2007)
{
    Scenario scenario;
    scenario.script = R"json({
        "host": {"Edition": "Mechanical"},
        "catalogue": {"options": {"INTERFACE": {"UseBOM": "1"}}, "attributes": {"BOMNORMALATTR": [["NAME", "Pin"]]}},
        "steps": [
            {"deliver": "(FIGURE (FIGURITEMS (LINE (POINT 0 0) (POINT 10 0))))", "picks": [{"point": [0, 0, 0]}]},
            {"command": "InsertAgain", "picks": [{"point": [0, 5, 0]}]}
        ]
    })json"_json;
    // Indexing creates the missing levels of the JSON. The same part is inserted twice: 2007 keeps
    // two rows of quantity 1, the others one row of quantity 2.
    scenario.script["expect"]["drawing"]["BOM"]["Tables"][0]["Items"] =
        GetParam().release == 2007 ? R"([{"Quantity": 1}, {"Quantity": 1}])"_json : R"([{"Quantity": 2}])"_json;

    EXPECT_THAT(failuresOf(scenario, GetParam()), testing::IsEmpty());
}

// GoogleTest wants unique test names of letters, digits and underscores, which name() gives.
INSTANTIATE_TEST_SUITE_P(Dist, Deliverable, testing::ValuesIn(deliverablesOfThisBuild()),
                         [](const auto& test) { return test.param.name(); });

} // namespace
} // namespace ovarin
