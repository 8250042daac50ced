/*
 * Drives a simulated CAD host through wrappers that look members up by name, and checks calls,
 * errors, conversions, references and events. Each test builds its own fixture, some from a JSON
 * drawing, and then reads the host's counters or log to see what the wrappers really asked for.
 * Creating methods return a status, while property access and simple methods throw an error that
 * carries it. A stack-based sink receives events between connecting and disconnecting.
 */
#include "libs/host/Events.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

namespace ovarin {
namespace {

using test::HostFixture;
using Texts = std::vector<std::string>;

// The entities are addressed by position in the tests: 0 is the line, 1 the block reference and 2
// the solid. The reference takes its attribute from the definition in the block of the same name.
const auto kMixedDrawing = R"({"Drawing": {
    "Blocks": [{"Name": "Nut", "Entities": [{"ObjectName": "AcDbAttributeDefinition", "TagString": "Size"}]}],
    "ModelSpace": [
        {"ObjectName": "AcDbLine", "StartPoint": [0, 0, 0], "EndPoint": [1, 2, 0]},
        {"ObjectName": "AcDbBlockReference", "Name": "Nut"},
        {"ObjectName": "AcDb3dSolid", "Position": [1, 2, 3]}]}})"_json;

/// Reaches members in ways that no real wrapper does.
struct Probe : IDispatchPtr {
    using IDispatchPtr::tryCall;
    using IDispatchPtr::tryGet;
};

// Returns the error that the action throws, or one with S_OK when it throws none, so a missing
// failure shows up as a wrong code. Exceptions of other types pass through.
template <class Action>
ComError errorOf(Action action)
{
    try {
        action();
    } catch (const ComError& error) {
        return error;
    }
    return ComError(S_OK);
}

TEST(LateBinding, ALineCostsTwoCallsAndNoLookUpOnceItsClassIsKnown)
{
    HostFixture cad;
    // ASSERT_EQ leaves just this lambda when it fails, and the test goes on after it.
    const auto drawLineAndCircle = [&] {
        IAcadEntityPtr entity;
        ASSERT_EQ(cad.modelSpace.AddLine({0, 0}, {1, 1}, entity), S_OK);
        entity.PutLayer("0");
        ASSERT_EQ(cad.modelSpace.AddCircle({0, 0}, 1, entity), S_OK);
        entity.PutLayer("0");
    };
    // The first round lets the wrappers learn the identifiers for both classes. The count is taken
    // afterwards, so the second round must add nothing to it.
    drawLineAndCircle();
    const std::size_t lookUps = cad.host.nameLookups();
    cad.host.startLog();
    drawLineAndCircle();
    EXPECT_EQ(cad.host.loggedCalls(), (Texts{"Block.AddLine", "Line.Layer=", "Block.AddCircle", "Circle.Layer="}));
    EXPECT_EQ(cad.host.nameLookups(), lookUps);
}

TEST(LateBinding, ItemsOfDifferentClassesDoNotShareIdentifiers)
{
    HostFixture cad(kMixedDrawing);
    std::vector<mzComStringC> names;
    for (std::int32_t index = 0; index < cad.modelSpace.GetCount(); ++index) {
        names.push_back(cad.modelSpace.Item(index).GetObjectName());
    }
    // The three items come through the same wrapper type but have different classes. An identifier
    // remembered for the line and reused on the solid could reach the wrong member.
    EXPECT_EQ(names, (std::vector<mzComStringC>{"AcDbLine", "AcDbBlockReference", "AcDb3dSolid"}));
}

TEST(LateBinding, AFailureCarriesTheHostsOwnCode)
{
    HostFixture cad(kMixedDrawing);
    IAcadEntityPtr entity = cad.modelSpace.Item(0);
    // The drawing has no such layer, so the host refuses. The thrown error keeps its code and a
    // description that names the layer.
    const ComError error = errorOf([&] { entity.PutLayer("Nowhere"); });
    EXPECT_EQ(error.code(), E_INVALIDARG);
    EXPECT_NE(error.description().find(u"Nowhere"), std::u16string::npos);
    EXPECT_STREQ(error.what(), "COM error 0x80070057");

    // Makes the next call fail. AddPoint reports that by its return value and empties the entity,
    // which held the line until now, so the calls after it throw E_POINTER.
    cad.host.failCall(1, E_ABORT);
    EXPECT_EQ(cad.modelSpace.AddPoint({0, 0}, entity), E_ABORT);
    EXPECT_FALSE(entity);
    EXPECT_EQ(errorOf([&] { entity.Delete(); }).code(), E_POINTER);
    EXPECT_EQ(errorOf([&] { entity.GetObjectName(); }).code(), E_POINTER);
}

TEST(LateBinding, AResultOfTheWrongKindIsAFailureThatChangesNothing)
{
    HostFixture cad;
    const Probe application{cad.application};
    std::int32_t number = 5;
    Point3d point(1, 2, 3);
    IDispatchPtr object;
    // The caption is a text. Reading it as a number or an object is a type mismatch, while a point
    // is refused as an invalid argument.
    EXPECT_EQ(application.tryGet(u"Caption", number), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(application.tryGet(u"Caption", point), E_INVALIDARG);
    EXPECT_EQ(application.tryGet(u"Caption", object), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(application.tryCall(u"NoSuchMember"), DISP_E_UNKNOWNNAME);

    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold. Cutting it down would
    // give 0, so the narrow read must fail and leave the 5, while the wrapper's own getter returns
    // the full number.
    HostFixture wide(R"({"HWND": 4294967296})"_json);
    EXPECT_EQ(Probe{wide.application}.tryGet(u"HWND", number), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(wide.application.GetHWND(), 4294967296);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(point, Point3d(1, 2, 3));
}

TEST(LateBinding, AQueryKeepsNoApartFromFailed)
{
    HostFixture cad(kMixedDrawing);
    const IDispatchPtr line = cad.host.entity(0);
    const IDispatchPtr reference = cad.host.entity(1);
    EXPECT_EQ(reference.as<IAcadBlockReferencePtr>().GetName(), "Nut");
    EXPECT_EQ(IDispatchPtr(cad.host.entity(2)).as<IAcad3DSolidPtr>().GetPosition(), Point3d(1, 2, 3));
    EXPECT_TRUE(line.as<IAcadEntityPtr>());
    // A wrapper type that does not fit gives an empty pointer without throwing, and so does asking
    // an empty pointer.
    EXPECT_FALSE(line.as<IAcadBlockReferencePtr>());
    EXPECT_FALSE(line.as<IAcadApplicationPtr>());
    EXPECT_FALSE(cad.document.as<IAcadBlockReferencePtr>());
    EXPECT_FALSE(cad.modelSpace.as<IAcadEntityPtr>());
    EXPECT_FALSE(IDispatchPtr().as<IAcadEntityPtr>());

    // The query reads ObjectName to learn the class. When that read fails the answer is unknown,
    // so query returns the host's code and as throws it, where a plain no would give an empty
    // pointer.
    cad.host.failMember("ObjectName", 0, E_ABORT);
    IAcadBlockReferencePtr result;
    EXPECT_EQ(reference.query(result), E_ABORT);
    EXPECT_EQ(errorOf([&] { reference.as<IAcadBlockReferencePtr>(); }).code(), E_ABORT);
}

TEST(LateBinding, OutArgumentsAndArraysArriveAndLeaveNoReferenceBehind)
{
    HostFixture cad(kMixedDrawing);
    // Taken before the inner scope, whose end releases the wrappers made in it, so the two counts
    // can be compared.
    const std::size_t held = cad.host.liveObjects();
    {
        cad.host.pick({{"entity", 1}});
        IDispatchPtr picked;
        ASSERT_EQ(cad.document.GetUtility().GetEntity("Which?", picked), S_OK);
        // One pick was queued, so the second request fails. It leaves the first entity in place,
        // and the lines below still use it.
        EXPECT_EQ(cad.document.GetUtility().GetEntity("Which?", picked), E_FAIL);

        std::vector<IDispatchPtr> attributes;
        ASSERT_EQ(picked.as<IAcadBlockReferencePtr>().GetAttributes(attributes), S_OK);
        EXPECT_EQ(attributes.at(0).as<IAcadAttributeReferencePtr>().GetTagString(), "SIZE");

        IAcadObjectPtr same;
        ASSERT_EQ(cad.document.ObjectIdToObject(picked.as<IAcadObjectPtr>().GetObjectID(), same), S_OK);
        EXPECT_TRUE(same == picked);
        EXPECT_TRUE(same.GetDocument().GetApplication() == cad.application);
        // The two extra objects are the picked reference and its attribute. Looking the reference
        // up by its identifier gives the same object again and adds none.
        EXPECT_EQ(cad.host.liveObjects(), held + 2);
    }
    EXPECT_EQ(cad.host.liveObjects(), held);
}

/// Lives on the stack, and notes each event as its identifier and texts.
struct Sink final : IDispatch {
    IID eventInterface{};
    // Merely counted, since the sink is never deleted by a release. The test checks at the end
    // that it is back at 0.
    ULONG references = 0;
    Texts events;

    // Answers the one interface it was told and refuses others. Detaching passes the reference
    // taken by the smart pointer on to the caller, who has to release it.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        *object = id == eventInterface ? ComPtr<IDispatch>(this).detach() : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*,
                                     UINT*) override
    {
        events.push_back(std::to_string(id));
        // When the arguments cannot be read as texts the event is noted by its identifier alone.
        for (const mzComStringC& text : textArguments(*arguments).value_or(std::vector<mzComStringC>{})) {
            events.back() += " " + text.toStdString();
        }
        return S_OK;
    }
};

TEST(Events, ReachASinkThatAnswersTheHostsInterfaceUntilItDisconnects)
{
    // Declared before the host, so it is destroyed after it and the host cannot outlive a sink it
    // still points to.
    Sink sink;
    HostFixture cad;
    const ConnectionPoint point(cad.application);
    DWORD cookie = 0;
    // Refused, because the sink does not answer the point's interface until the next line tells it
    // which one that is.
    EXPECT_EQ(point.Advise(sink, cookie), CONNECT_E_CANNOTCONNECT);
    sink.eventInterface = point.eventInterface();
    ASSERT_EQ(point.Advise(sink, cookie), S_OK);

    cad.host.setVariable("WSCURRENT", "Drafting");
    cad.document.SendCommand("CMDDIA 0 ");
    EXPECT_EQ(point.Unadvise(cookie), S_OK);
    cad.host.endCommand("LINE");

    // The second event has no texts, so it is a bare "1". LINE is missing because it ended after
    // the disconnect.
    EXPECT_EQ(sink.events, (Texts{"1 WSCURRENT Drafting", "1", "18 CMDDIA"}));
    EXPECT_EQ(sink.references, 0U);
    // The document offers no connection point here, and the constructor throws just as it does for
    // an empty pointer.
    EXPECT_EQ(errorOf([&] { return ConnectionPoint(cad.document); }).code(), E_POINTER);
    EXPECT_EQ(errorOf([] { return ConnectionPoint(IDispatchPtr()); }).code(), E_POINTER);
}

} // namespace
} // namespace ovarin
