#pragma once

#include "libs/TRovCore/loader/values/mzComStringC.h"

namespace ovarin {

/// Told the name of the host's new workspace.
class IVisualStyleChangedEventHandler {
public:
    virtual void operator()(const mzComStringC& text) = 0;

protected:
    ~IVisualStyleChangedEventHandler() = default;
};

/// Told the name of a host command that has ended.
class IEndCommandEventHandler {
public:
    virtual void operator()(const mzComStringC& text) = 0;

protected:
    ~IEndCommandEventHandler() = default;
};

/// A listener that calls a member function of its target; nothing while either is null.
template <class Listener, class Target>
class MemberEventHandler final : public Listener {
public:
    using Member = void (Target::*)(const mzComStringC&);

    MemberEventHandler(Target* target, Member member) : target_(target), member_(member) {}

    void operator()(const mzComStringC& text) override
    {
        if (target_ && member_)
            (target_->*member_)(text);
    }

private:
    Target* target_;
    Member member_;
};

template <class Target>
using VisualStyleChangedEventHandler = MemberEventHandler<IVisualStyleChangedEventHandler, Target>;

template <class Target>
using EndCommandEventHandler = MemberEventHandler<IEndCommandEventHandler, Target>;

} // namespace ovarin
