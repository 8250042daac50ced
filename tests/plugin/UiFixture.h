#pragma once

#include "plugin/support/IAutoCadPlugin.h"
#include "plugin/ui/UIManager.h"
#include "tests/plugin/PluginFixture.h"

#include <stdexcept>

namespace ovarin::test {

/// Adds the UI manager, for which it plays the plug-in object as far as handing out the host and its drawing.
class UiFixture : public PluginFixture, private IAutoCadPlugin {
protected:
    ~UiFixture() override { UIManager::Teardown(); }

    /// Makes the manager at the first call, so set the host and the catalogue up before.
    UIManager& ui() { return *UIManager::InitInstance(this); }

private:
    IAcadApplicationPtr GetAutoCadHandle() override { return application(); }
    IAcadDocumentPtr GetCurrentDocument() override { return document(); }

    [[noreturn]] static void unexpected() { throw std::logic_error("unexpected call of the plug-in object"); }

    HRESULT ConvertFile(const mzComStringC&, const mzComStringC&, const mzComStringC&, bool) override { unexpected(); }
    IUIManager* GetUIManager() override { unexpected(); }
    ComPtr<AppEventsHandler> GetAppEvents() override { unexpected(); }
    HRESULT DisplayCommandWindowMessage(const mzComStringC&) override { unexpected(); }
    HRESULT DisplayBoxMessage(const mzComStringC&, const mzComStringC&) override { unexpected(); }
    HRESULT ImportAgain() override { unexpected(); }
    HRESULT Import() override { unexpected(); }
    HRESULT ImportNewView() override { unexpected(); }
    HRESULT Replace() override { unexpected(); }
    HRESULT LoadTR2() override { unexpected(); }
    HRESULT Export() override { unexpected(); }
    HRESULT OnImport(mzComStringC&, mzComStringC&) override { unexpected(); }
    bool IsImporting() const override { unexpected(); }
    HRESULT CallBack(std::int32_t) override { unexpected(); }
    HRESULT SelectPoint3D(const mzComStringC&, double&, double&, double&) override { unexpected(); }
    HRESULT AbortCommand() override { unexpected(); }
};

} // namespace ovarin::test
