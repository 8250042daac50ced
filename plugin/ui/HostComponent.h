#pragma once

#include "libs/host/Application.h"
#include "plugin/support/IUIManager.h"

namespace ovarin {

/// What the menu and the toolbar share: each shows the commands of one environment in the host's first menu group,
/// and is found there again by its title. A derived class calls `Terminate` in its destructor.
class HostComponent : public IUIComponent {
public:
    HostComponent(const HostComponent&) = delete;
    HostComponent& operator=(const HostComponent&) = delete;

    bool IsInitialized() const final;
    void Initialize() final;
    void Terminate() final;

protected:
    HostComponent(IUIManager& uiManager, IAcadApplicationPtr application, const char* environment);

    /// The LISP text that an entry or a button runs.
    static mzComStringC macroOf(const UICommand& command);

    /// The first menu or toolbar of the collection with exactly that name; empty when there is none.
    template <class Collection>
    static auto findByTitle(const Collection& collection, const mzComStringC& title)
    {
        for (std::int32_t i = 0; i < collection.GetCount(); ++i) {
            auto item = collection.Item(i);
            if (item.GetName() == title)
                return item;
        }
        return decltype(collection.Item(0))();
    }

private:
    /// False when the group has no place for the element.
    virtual bool show(const IAcadMenuGroupPtr& group, const mzComStringC& title,
                      const std::vector<UICommand>& commands) = 0;
    virtual void takeOff(const IAcadMenuGroupPtr& group, const mzComStringC& title) = 0;

    /// Empty when the host has none.
    IAcadMenuGroupPtr firstMenuGroup() const;

    IAcadApplicationPtr application_;
    IUIManager& uiManager_;
    const char* environment_;
    bool initialized_ = false;
};

} // namespace ovarin
