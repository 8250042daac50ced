#pragma once

#include "plugin/entry/flat/Exports.h"
#include "plugin/shell/AppEventsHandler.h"

namespace ovarin {

/// For as long as it lives, passes the host's changes of workspace on to a function of the managed layer.
class VisualStyleChangedEventHandlerWrapper final : public IVisualStyleChangedEventHandler {
public:
    VisualStyleChangedEventHandlerWrapper(ComPtr<AppEventsHandler> sink, OvarinTextReceiver& listener)
        : sink_(std::move(sink)), listener_(listener)
    {
        sink_->AddVisualStyleChangedEventHandler(this);
    }
    VisualStyleChangedEventHandlerWrapper(const VisualStyleChangedEventHandlerWrapper&) = delete;
    VisualStyleChangedEventHandlerWrapper& operator=(const VisualStyleChangedEventHandlerWrapper&) = delete;
    ~VisualStyleChangedEventHandlerWrapper() { sink_->RemoveVisualStyleChangedEventHandler(this); }

    void operator()(const mzComStringC& text) override { listener_(text.toU16String().c_str()); }

    const ComPtr<AppEventsHandler>& sink() const { return sink_; }

private:
    ComPtr<AppEventsHandler> sink_;
    OvarinTextReceiver& listener_;
};

} // namespace ovarin
