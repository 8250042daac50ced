#include "libs/TRovCore/loader/values/mzComExceptionC.h"

#include "libs/TRovCore/loader/component/mzComObjPtrT.h"

namespace ovarin {
namespace {

/// Chains come from the engine, too, and one that leads back into itself must not hang us.
constexpr int kMaxChainLength = 1000;

} // namespace

mzComExceptionC::mzComExceptionC(mzComStringC source, mzComStringC description, mzComPtrT<mzIException> next)
    : description_(std::move(description)), source_(std::move(source)), next_(std::move(next))
{}

mzStatus mzComExceptionC::getSource(mzComStringC& source)
{
    source = source_;
    return kStatusOk;
}

mzStatus mzComExceptionC::getDescription(mzComStringC& description)
{
    description = description_;
    return kStatusOk;
}

mzStatus mzComExceptionC::getNext(mzComPtrT<mzIException>& next)
{
    next = next_;
    return kStatusOk;
}

mzStatus mzComExceptionC::appendNext(const mzComPtrT<mzIException>& exception)
{
    if (next_)
        next_->appendNext(exception);
    else if (exception)
        exception->queryInterface(mzIException::kId, next_);
    return kStatusOk;
}

mzComPtrT<mzIException> mzComCreateException(const mzComStringC& source, const mzComStringC& description,
                                             const mzComPtrT<mzIException>& next)
{
    return makeComObject<mzComExceptionC>(source, description, next);
}

mzComStringC mzComFormatException(const mzComPtrT<mzIException>& exception, const mzComStringC& separator)
{
    mzComStringC text;
    mzComPtrT<mzIException> link = exception;
    for (int count = 0; link && count < kMaxChainLength; ++count) {
        mzComStringC source;
        mzComStringC description;
        mzComPtrT<mzIException> next;
        link->getSource(source);
        link->getDescription(description);
        link->getNext(next);
        text += separator + source + separator + description;
        link = next;
    }
    return text;
}

} // namespace ovarin
