#include "plugin/shell/AppEventsHandler.h"

#include "libs/platform/Variant.h"
#include "standins/host/Host.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ovarin {
namespace {

using Texts = std::vector<std::string>;

class AppEventsHandlerTest : public testing::Test {
public:
    void onWorkspace(const mzComStringC& text) { heard.push_back("workspace " + text.toStdString()); }
    void onCommand(const mzComStringC& text) { heard.push_back("command " + text.toStdString()); }
    void raise(const mzComStringC&) { throw ComError(E_FAIL); }

protected:
    using Self = AppEventsHandlerTest;

    HRESULT invoke(DISPID event, DISPPARAMS* arguments)
    {
        return sink->Invoke(event, IID_NULL, 0, DISPATCH_METHOD, arguments, nullptr, nullptr, nullptr);
    }

    standin::Host host;
    ComPtr<AppEventsHandler> sink = ComPtr<AppEventsHandler>::adopt(
        new AppEventsHandler(IDispatchPtr(host.application()).as<IAcadApplicationPtr>()));
    VisualStyleChangedEventHandler<Self> workspaceListener{this, &Self::onWorkspace};
    EndCommandEventHandler<Self> commandListener{this, &Self::onCommand};
    Texts heard;
};

TEST_F(AppEventsHandlerTest, PassesOnTwoEventsOnceEachWhileConnected)
{
    sink->AddVisualStyleChangedEventHandler(&workspaceListener);
    sink->AddEndCommandEventHandler(&commandListener);
    host.endCommand("TOO_EARLY");
    sink->SetEventHandlingState(true);
    sink->SetEventHandlingState(true);

    host.setVariable("WSCURRENT", "Drafting");
    host.setVariable("WSCURRENT", "");
    host.setVariable("CLAYER", "0");
    host.endCommand("LINE");
    sink->RemoveEndCommandEventHandler(&commandListener);
    host.endCommand("UNHEARD");
    sink->SetEventHandlingState(false);
    host.setVariable("WSCURRENT", "Too late");

    EXPECT_EQ(heard, (Texts{"workspace Drafting", "command LINE"}));
    sink.reset();
    EXPECT_EQ(host.liveObjects(), 0U);
}

TEST_F(AppEventsHandlerTest, GoesOnAfterAListenerThatRaises)
{
    EndCommandEventHandler<Self> raising(this, &Self::raise);
    sink->AddEndCommandEventHandler(&raising);
    sink->AddEndCommandEventHandler(&commandListener);

    const Variant name(std::u16string_view(u"LINE"));
    VARIANT argument = name.get();
    DISPPARAMS arguments{&argument, nullptr, 1, 0};
    EXPECT_EQ(invoke(18, &arguments), S_OK);
    EXPECT_EQ(heard, Texts{"command LINE"});
}

TEST_F(AppEventsHandlerTest, IgnoresWhatItDoesNotUnderstand)
{
    sink->AddVisualStyleChangedEventHandler(&workspaceListener);
    sink->AddEndCommandEventHandler(&commandListener);

    VARIANT number = Variant(std::int32_t{7}).get();
    DISPPARAMS arguments{&number, nullptr, 1, 0};
    EXPECT_EQ(invoke(1, &arguments), S_OK);
    EXPECT_EQ(invoke(18, &arguments), S_OK);
    EXPECT_EQ(invoke(5, &arguments), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(invoke(18, nullptr), DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(heard, Texts{});
}

TEST(AppEventsHandler, WithoutAHostConnectingRaisesButEndingDoesNot)
{
    auto sink = ComPtr<AppEventsHandler>::adopt(new AppEventsHandler({}));
    EXPECT_THROW(sink->SetEventHandlingState(true), ComError);
    EXPECT_EQ(sink.detach()->Release(), 0U);
}

} // namespace
} // namespace ovarin
