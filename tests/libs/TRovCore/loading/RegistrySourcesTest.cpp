// Windows only.

#include "libs/TRovCore/loader/environment/Expansion.h"
#include "libs/platform/Text.h"
#include "libs/platform/win32/WideText.h"
#include "tests/support/Scratch.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace ovarin {
namespace {

const std::wstring kPathKey = L"Software\\KORVIDA\\PATH\\";
const std::wstring kRedirectedPathKey = L"Software\\Wow6432Node\\KORVIDA\\PATH\\";

/// Tests that run side by side share the registry, so each works on a variable of its own.
class RegistrySources : public testing::Test {
protected:
    ~RegistrySources() override
    {
        for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
            RegDeleteKeyW(root, (kPathKey + name).c_str());
            RegDeleteKeyW(root, (kRedirectedPathKey + name).c_str());
        }
        RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Environment", name.c_str());
        RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, machineEnvironment.c_str(), name.c_str());
    }

    static void store(HKEY root, const std::wstring& key, const std::wstring& valueName, const std::wstring& text,
                      DWORD type = REG_SZ)
    {
        const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
        ASSERT_EQ(RegSetKeyValueW(root, key.c_str(), valueName.c_str(), type, text.c_str(), bytes), ERROR_SUCCESS);
    }

    /// The variable's value with a "|" after it, or "unknown".
    std::string value(std::uint32_t flags = kFromAllSources) const
    {
        const std::u16string text = platform::fromWide(L'%' + name + L"%|");
        const std::u16string expanded = mzComExpandEnvironment(text, flags);
        return expanded == text ? "unknown" : platform::toUtf8(expanded);
    }

    const std::wstring name = test::scratchFolder().filename();
    const std::wstring machineEnvironment = L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
};

TEST_F(RegistrySources, EachPlaceOutranksThoseAfterIt)
{
    EXPECT_EQ(value(), "unknown");
    store(HKEY_LOCAL_MACHINE, kRedirectedPathKey + name, L"", L"7");
    EXPECT_EQ(value(), "7|");
    store(HKEY_LOCAL_MACHINE, kPathKey + name, L"", L"6");
    EXPECT_EQ(value(), "6|");
    store(HKEY_CURRENT_USER, kPathKey + name, L"", L"");
    store(HKEY_CURRENT_USER, kRedirectedPathKey + name, L"", L"5");
    EXPECT_EQ(value(), "5|");
    store(HKEY_CURRENT_USER, kPathKey + name, L"", L"4");
    EXPECT_EQ(value(), "4|");
    store(HKEY_LOCAL_MACHINE, machineEnvironment, name, L"3");
    EXPECT_EQ(value(), "3|");
    store(HKEY_CURRENT_USER, L"Environment", name, L"2");
    EXPECT_EQ(value(), "2|");
    test::setEnvironment(test::scratchFolder().filename().string(), "1");
    EXPECT_EQ(value(), "1|");

    EXPECT_EQ(value(kFromUserPathKeys), "4|");
    EXPECT_EQ(value(kFromMachinePathKeys), "6|");
}

TEST_F(RegistrySources, AnExpandableTextLosesItsTerminatorAndIsExpandedByUs)
{
    store(HKEY_CURRENT_USER, kPathKey + name, L"", L"C:\\%OSNAME%", REG_EXPAND_SZ);
    EXPECT_EQ(value(), "C:\\x86|");
}

TEST_F(RegistrySources, ATextOfMoreThan126CharactersIsAbsent)
{
    store(HKEY_CURRENT_USER, kPathKey + name, L"", std::wstring(126, L'x'));
    EXPECT_EQ(value(), std::string(126, 'x') + '|');
    store(HKEY_CURRENT_USER, kPathKey + name, L"", std::wstring(127, L'x'));
    EXPECT_EQ(value(), "unknown");
}

TEST(SystemFolders, StandInForMissingVariables)
{
    const std::u16string windows = mzComExpandEnvironment(u"$windir", kFromProcessEnvironment);
    test::setEnvironment("SystemRoot", "");
    EXPECT_EQ(mzComExpandEnvironment(u"$SystemRoot", kFromProcessEnvironment), windows);
    EXPECT_EQ(mzComExpandEnvironment(u"$UserAppData", kFromProcessEnvironment),
              mzComExpandEnvironment(u"$APPDATA", kFromProcessEnvironment));
}

} // namespace
} // namespace ovarin
