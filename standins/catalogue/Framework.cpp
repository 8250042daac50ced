#include "standins/catalogue/Framework.h"

#include "libs/TRovCore/api/mzIComFramework.h"

#include <algorithm>
#include <array>

namespace ovarin::standin {
namespace {

/// In the order in which they are emitted.
constexpr std::array kSignals{"commandLineInitialized()", "guiInitialized()", "scriptingInitialized()",
                              "applicationInitialized()"};

class Framework final : public CatalogueObjectWith<mzIComFramework, mzIComAppMessageIface, mzIComAppMessageIfaceExt> {
public:
    explicit Framework(CatalogueState& state) : CatalogueObjectWith(state, "Framework")
    {
        method("connectsignal", [&state](const std::string& signal, const Dispatch& receiver, const std::string& slot) {
            if (std::find(kSignals.begin(), kSignals.end(), signal) == kSignals.end())
                throw std::runtime_error("no such signal");
            state.slots.push_back({signal, receiver, slot});
            return true;
        });
    }

    mzStatus setApplicationInfo(const mzComStringC& name, const mzComStringC& version, const mzComStringC& vendor,
                                const mzComStringC& group, const mzComStringC& configName) override
    {
        if (!admit("setApplicationInfo", {name, version, vendor, group, configName}))
            return kStatusFailed;
        state().applicationInfo["name"] = textOf(name);
        state().applicationInfo["version"] = textOf(version);
        return kStatusOk;
    }

    mzStatus registerApplicationObject(mzIUnknown* object, std::uint32_t flags) override
    {
        if (!admit("registerApplicationObject", {object, static_cast<int>(flags)}))
            return kStatusFailed;
        const Dispatch application{mzComPtrC(object)};
        if (flags != kWithdraw) {
            state().application = application;
            return application ? kStatusOk : kStatusFailed;
        }
        if (application.iface() == state().application.iface()) {
            state().slots.clear();
            state().application.detach();
        }
        return kStatusOk;
    }

    mzStatus getDispatch(mzComPtrC& out) override
    {
        if (!admit("getDispatch"))
            return kStatusFailed;
        return queryInterface(mzIDispatch::kId, out);
    }

    mzStatus initApplication(std::int32_t flags) override
    {
        if (!admit("initApplication", {flags}))
            return kStatusFailed;
        state().applicationInfo["started"] = true;
        if (state().setting("signalsAtStart") == true) {
            for (const char* signal : kSignals)
                emitFrameworkSignal(state(), signal);
        }
        return kStatusOk;
    }

    mzStatus setDialogParent(void* window) override
    {
        // Handles differ from run to run, so the log only tells whether there is one.
        if (!admit("setDialogParent", {window != nullptr}))
            return kStatusFailed;
        state().applicationInfo["dialogParent"] = reinterpret_cast<std::intptr_t>(window);
        return kStatusOk;
    }

    mzStatus showMessageBox(const mzComStringC& text, std::int32_t buttons, std::int32_t& reply) override
    {
        const auto display = applicationDisplay();
        if (!admit("showMessageBox", {text, buttons}) || !display)
            return kStatusFailed;
        return display->showMessageBox(text, buttons, reply);
    }

    mzStatus showWindowMessage(const mzComStringC& text) override
    {
        if (!admit("showWindowMessage", {text}))
            return kStatusFailed;
        state().note("messages", textOf(text));
        const auto display = applicationDisplay();
        return display ? display->showWindowMessage(text) : kStatusOk;
    }

    mzStatus showException(const mzComPtrT<mzIException>& exception, const mzComStringC& text) override
    {
        if (!admit("showException", {exception, text}))
            return kStatusFailed;
        state().note("errors", describe(exception));
        return kStatusOk;
    }

private:
    mzComPtrT<mzIComAppMessageIface> applicationDisplay() const
    {
        return mzComPtrT<mzIComAppMessageIface>(mzComPtrC(state().application));
    }
};

} // namespace

CatalogueObjectPtr makeFramework(CatalogueState& state)
{
    return makeComObject<Framework>(state).get();
}

void emitFrameworkSignal(CatalogueState& state, const std::string& signal)
{
    // A slot may connect or withdraw others.
    const std::vector<Slot> slots = state.slots;
    for (const Slot& slot : slots) {
        try {
            if (slot.signal == signal)
                invoke(slot.receiver, slot.method);
        } catch (const std::exception& error) {
            state.note("errors", error.what());
        }
    }
}

} // namespace ovarin::standin
