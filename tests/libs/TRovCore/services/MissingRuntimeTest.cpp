#include "libs/TRovCore/loader/engine/Engine.h"
#include "libs/TRovCore/loader/engine/mzIDispatchC.h"
#include "libs/TRovCore/loader/values/Services.h"
#include "libs/TRovCore/loader/values/mzComExceptionC.h"
#include "libs/TRovCore/loader/values/mzComPathC.h"
#include "libs/TRovCore/loader/values/mzComResolve.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

namespace ovarin {
namespace {

/// Made before main and destroyed after it, as the plug-in's static texts are.
const mzComStringC staticText = "made at load";

class MissingRuntime : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(boxes.take(), std::vector<test::ShownBox>{}); }

    /// Expects one box since the last look.
    void expectReport(const std::string& exportName)
    {
        const test::ShownBox box{0, "Fatal TROV Startup Error", "Error Load Service:" + exportName};
        EXPECT_EQ(boxes.take(), std::vector{box});
    }

    test::MessageBoxRecorder boxes;
};

TEST_F(MissingRuntime, TheBuiltInStringsCarryMessages)
{
    const mzComStringC text = "K\xE4se";
    EXPECT_EQ(text.toU16String(), u"Käse");
    EXPECT_EQ((text + u"\u0141").toStdString(), "K\xE4se\x41");
    EXPECT_EQ(staticText.mid(5, 2) + staticText.left(1) + staticText.right(2) + text.mid(9) + text.right(9),
              u"atmadKäse");
    EXPECT_EQ(mzComStringC::translate(text, "set").length(), 4);
    EXPECT_EQ(mzComStringC::number(-255, 16), "-255");
    EXPECT_EQ(mzComStringC("a").compare("A", mzCase::Insensitive), 1);
    EXPECT_EQ(mzComStringC("a").compare("z"), -1);
}

TEST_F(MissingRuntime, WhatTheBuiltInStringsCannotDoGivesNothing)
{
    mzComStringC text = " 12%1";
    bool ok = true;
    EXPECT_EQ(mzComStringC("12").toInt(&ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(text.indexOf("1"), -1);
    EXPECT_EQ(text.arg(1) + text.trimmed() + mzComStringC::number(1.5, 'g', 3), "");
    EXPECT_EQ(text.toLocal8Bit(), "");
    EXPECT_FALSE(text.at(1).isDigit());
    EXPECT_EQ(text.replace("1", "2").trim(), " 12%1");
}

TEST_F(MissingRuntime, TheBuiltInLoggerTakesEverything)
{
    mzLogChannelS channel{.name = "test"};
    EXPECT_EQ(logService().registerChannel(channel), kStatusOk);
    EXPECT_EQ(channel.level, mzLogChannelS::kUnregistered);
    EXPECT_EQ(logService().log(channel, 5000, "file", "signature", 1, staticText.handle()), kStatusOk);
}

TEST_F(MissingRuntime, EveryAttemptOnAValueIsReportedOnceAndFails)
{
    mzComVariantC variant = 5;
    expectReport("getVariantService");
    int integer = -1;
    EXPECT_EQ(variant.getInt(integer), kStatusFailed);
    EXPECT_EQ(integer, 0);
    expectReport("getVariantService");
    EXPECT_EQ(variant.setString("text"), kStatusFailed);
    expectReport("getVariantService");

    mzComVariantArrayC array;
    expectReport("getVariantArrayService");
    EXPECT_EQ(array.size(), 0);
    expectReport("getVariantArrayService");

    const mzComPathC path(".");
    expectReport("getPathService");
    EXPECT_FALSE(path.exists());
    expectReport("getPathService");

    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(mzComResolve("text", 63), "");
        expectReport("getResolverService");
    }
}

TEST_F(MissingRuntime, ValuesWithoutAHandleCanBePassedAround)
{
    {
        mzComVariantArrayC array{1, "text"};
        array[0] = array[1];
        mzComVariantC variant(array);
        variant = array[0].resolveSymbolRef().unwrapObject();
        EXPECT_TRUE(variant.isEmpty());
        mzComPathC path;
        const mzComPathC other = path.combine("a").directory();
        path = other;
        EXPECT_EQ(path.toString(), "");
        EXPECT_TRUE(mzIDispatchC()._invoke("Open", array).isEmpty());
        EXPECT_EQ(mzComFormatException(mzComGetLastError(), "|"), "|Dispatch Call|Empty Object");
    }
    boxes.take();
}

TEST_F(MissingRuntime, TheEngineFailsWithoutAWord)
{
    mzComPtrT<mzIComEngine> engine;
    mzComPtrC object;
    std::uint32_t cookie = 0;
    EXPECT_EQ(mzComGetEngine(engine), kStatusFailed);
    EXPECT_EQ(mzComInitialize(1), 1);
    EXPECT_EQ(mzComCreateInstanceByName("class", mzIUnknown::kId, object), kStatusFailed);
    EXPECT_EQ(mzComGetRunningObjectByName("object", mzIUnknown::kId, 0, object), kStatusFailed);
    EXPECT_EQ(mzComRegisterClassObject(mzComCreateException("", "").iface(), &cookie), kStatusFailed);
    EXPECT_EQ(mzComRevokeClassObject(cookie), kStatusFailed);
    EXPECT_EQ(mzComSetSystemMarshallerMode(1), kStatusOk);
    EXPECT_EQ(mzComUninitialize(), 1);
}

} // namespace
} // namespace ovarin
