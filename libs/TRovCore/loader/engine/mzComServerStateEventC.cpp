#include "libs/TRovCore/loader/engine/mzComServerStateEventC.h"

#include "libs/TRovCore/loader/base/mzCriticalSectionObjectC.h"

namespace ovarin {
namespace {

constinit mzComModuleStateS moduleState;
/// Guards the chain and every listener's links.
constinit mzCriticalSectionObjectC listLock;

} // namespace

mzComModuleStateS& mzComModuleState()
{
    return moduleState;
}

mzComServerStateEventC::mzComServerStateEventC(std::uint32_t priority) : mzComListenerLinkC(priority)
{
    link();
}

mzComServerStateEventC& mzComServerStateEventC::operator=(const mzComServerStateEventC& other)
{
    if (this != &other) {
        const mzComCriticalSectionLock lock(listLock);
        unlink();
        priority_ = other.priority_;
        link();
    }
    return *this;
}

mzComServerStateEventC::~mzComServerStateEventC()
{
    unlink();
}

void mzComServerStateEventC::init()
{
    if (moduleState.state > 0)
        serverInit();
}

void mzComServerStateEventC::link()
{
    const mzComCriticalSectionLock lock(listLock);
    older_ = moduleState.last;
    newer_ = nullptr;
    (older_ != nullptr ? older_->newer_ : moduleState.first) = this;
    moduleState.last = this;
}

void mzComServerStateEventC::unlink()
{
    const mzComCriticalSectionLock lock(listLock);
    (older_ != nullptr ? older_->newer_ : moduleState.first) = newer_;
    (newer_ != nullptr ? newer_->older_ : moduleState.last) = older_;
    older_ = nullptr;
    newer_ = nullptr;
}

} // namespace ovarin
