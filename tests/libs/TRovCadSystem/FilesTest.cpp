/*
 * Runs the file functions on real files in the scratch folder and compares the trace that they
 * log. The log capture is opened before the calls, and the texts are compared in the order of
 * those calls.
 */
#include "libs/TRovCadSystem/Files.h"
#include "libs/platform/Text.h"
#include "standins/runtime/RuntimeAccess.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

namespace ovarin::TRovCadSystem {
namespace {

TEST(Files, ResolvesReferences)
{
    standin::runtimeControl().setVariable(u"POOL", u"parts");
    const standin::LogCapture log("korvida.codetrack", 5000);

    EXPECT_EQ(resolveEnvironment("$POOL/bolt.dwg"), "parts/bolt.dwg");
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"Resolve Input =$POOL/bolt.dwg", "Resolve Output=parts/bolt.dwg"}));
}

TEST(Files, CopiesAndDeletesAndTracesTheOutcome)
{
    const mzComStringC source = platform::fromPath(test::writeFile("source.dwg", "drawing"));
    const mzComStringC target = platform::fromPath(test::scratchFolder() / "target.dwg");
    const standin::LogCapture log("korvida.codetrack", 5000);

    EXPECT_TRUE(copyFile(source, target));
    EXPECT_TRUE(deleteFile(source));
    // The source is gone by now, so deleting it again and copying it both fail. The target keeps
    // the content of the first copy, which is read below.
    EXPECT_FALSE(deleteFile(source));
    EXPECT_FALSE(copyFile(source, target));

    EXPECT_EQ(test::readFile("target.dwg"), "drawing");
    const std::string copying = ("CopyFile:" + source + "->" + target).toStdString();
    const std::string deleting = ("deleteFile:" + source).toStdString();
    // The ending tells the outcome, 1 for success and 0 for failure, so the trace reads 1, 1, 0,
    // 0.
    EXPECT_EQ(log.texts(), (std::vector{copying + "=1", deleting + "=1", deleting + "=0", copying + "=0"}));
}

} // namespace
} // namespace ovarin::TRovCadSystem
