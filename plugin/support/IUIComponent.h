#pragma once

namespace ovarin {

/// An element that the plug-in adds to the host's user interface. Destroying it takes it off again.
class IUIComponent {
public:
    virtual ~IUIComponent() = default;

    /// Whether the element was built and not terminated since. The user may have removed it meanwhile.
    virtual bool IsInitialized() const = 0;

    /// Builds and shows the element, unless it is initialised. While the catalogue has no title for it, or the host no
    /// menu group, nothing happens. A failing host call raises a `ComError`. Either way a later call tries again.
    virtual void Initialize() = 0;

    /// Takes the element off the host, if it is initialised. Failures of the host are ignored.
    virtual void Terminate() = 0;
};

} // namespace ovarin
