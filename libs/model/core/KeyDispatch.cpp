#include "libs/model/core/KeyDispatch.h"

#include "libs/platform/Guard.h"

#include <stdexcept>

namespace ovarin {
namespace {

thread_local int nestingLevels = 0;

} // namespace

NestingLevel::NestingLevel()
{
    if (nestingLevels == kDeepest)
        throw std::length_error("the document is nested too deeply");
    ++nestingLevels;
}

NestingLevel::~NestingLevel()
{
    --nestingLevels;
}

// The previous node is set aside together with its ownership: the call that is interrupted may have taken it over.
prototypeBinding::prototypeBinding(metaObjectC& prototype, metaTreePtrT node)
    : prototype_(prototype), previousOwnership_(prototype.ownership()), previousNode_(prototype.disown())
{
    prototype.attach(node);
}

prototypeBinding::~prototypeBinding()
{
    guarded([this] {
        prototype_.attach({});
        prototype_.attach(previousNode_, previousOwnership_);
    });
}

} // namespace ovarin
