#include "libs/model/core/metaTreePtrT.h"

#include "libs/TRovCore/loader/library/Loader.h"
#include "libs/TRovCore/loader/values/Services.h"
#include "libs/platform/Guard.h"

#include <atomic>
#include <new>
#include <type_traits>

namespace ovarin {
namespace {

using Api = IMetaTreeApi;
using Node = IMetaTreeApi::Node;

constinit std::atomic<IMetaTreeApi*> boundApi = nullptr;

IMetaTreeApi* bindApi()
{
    IMetaTreeApi* api = nullptr;
    ExportCache exported = nullptr;
    if (runtimeOwnsStrings() && mzComGetModuleProc(kMetaTreeLibrary, kMetaTreeExport, &exported))
        reinterpret_cast<GetMetaTreeApiFunction>(exported.load())(&api);
    if (api)
        boundApi = api;
    else
        reportMissingService(kMetaTreeExport);
    return api;
}

template <class Argument>
bool isNoNode(const Argument& argument)
{
    if constexpr (std::is_same_v<Argument, Node>)
        return argument == nullptr;
    else
        return false;
}

/// Runs an operation of the library, unless the library or one of the nodes is missing. Returns whether it ran.
template <class Operation, class... Arguments>
bool call(Operation operation, Arguments&&... arguments)
{
    if ((isNoNode(arguments) || ...))
        return false;
    IMetaTreeApi* const api = getMetaTreeApi();
    if (api)
        (api->*operation)(arguments...);
    return api != nullptr;
}

/// The same for an operation with a result, which is zero when the library gives none.
template <class Result, class Operation, class... Arguments>
Result ask(Operation operation, Arguments... arguments)
{
    Result result{};
    if (IMetaTreeApi* const api = (isNoNode(arguments) || ...) ? nullptr : getMetaTreeApi())
        (api->*operation)(arguments..., result);
    return result;
}

template <class Operation, class... Arguments>
metaTreePtrT askNode(Operation operation, Arguments... arguments)
{
    return metaTreePtrT(ask<Node>(operation, arguments...));
}

metaTextS toText(std::u16string_view text)
{
    return {text.data(), text.size()};
}

std::u16string_view toView(metaTextS text)
{
    return {text.data, text.length};
}

/// Appends to a string. No exception may pass through the library, so a failure is kept until the call has returned.
class TextBuffer final : public IMetaTextBuffer {
public:
    explicit TextBuffer(std::u16string& text) : text_(text) {}

    void append(metaTextS text) noexcept override
    {
        complete_ = complete_ && guarded([&] { text_ += toView(text); });
    }

    void requireComplete() const
    {
        if (!complete_)
            throw std::bad_alloc();
    }

private:
    std::u16string& text_;
    bool complete_ = true;
};

} // namespace

IMetaTreeApi* getMetaTreeApi()
{
    if (mzComLibrariesAreFreed())
        return nullptr;
    IMetaTreeApi* const api = boundApi;
    return api ? api : bindApi();
}

bool metaTreePtrT::isKeyed() const
{
    return ask<bool>(&Api::isKeyed, node_);
}

bool metaTreePtrT::isText() const
{
    return ask<bool>(&Api::isText, node_);
}

bool metaTreePtrT::isNumber() const
{
    return ask<bool>(&Api::isNumber, node_);
}

bool metaTreePtrT::isKind(NodeKey key) const
{
    return keyView() == key && (!key.empty() || isKeyed());
}

NodeKey metaTreePtrT::keyView() const
{
    return toView(ask<metaTextS>(&Api::getKey, node_));
}

std::u16string_view metaTreePtrT::textView() const
{
    return toView(ask<metaTextS>(&Api::getText, node_));
}

mzComStringC metaTreePtrT::getKey() const
{
    return mzComStringC(keyView());
}

mzComStringC metaTreePtrT::getString() const
{
    return mzComStringC(textView());
}

double metaTreePtrT::getNumber() const
{
    return ask<double>(&Api::getNumber, node_);
}

void metaTreePtrT::setKey(NodeKey key) const
{
    call(&Api::setKeyValue, node_, toText(key));
}

void metaTreePtrT::setString(const mzComStringC& text) const
{
    call(&Api::setText, node_, toText(text.toU16String()));
}

void metaTreePtrT::setNumber(double value) const
{
    call(&Api::setDouble, node_, value);
}

void metaTreePtrT::setInteger(std::int32_t value) const
{
    call(&Api::setInteger, node_, value);
}

void metaTreePtrT::copyKeyFrom(metaTreePtrT source) const
{
    call(&Api::copyKey, source.node_, node_);
}

metaTreePtrT metaTreePtrT::parent() const
{
    return askNode(&Api::parent, node_);
}

metaTreePtrT metaTreePtrT::nextSibling() const
{
    return askNode(&Api::nextSibling, node_);
}

metaTreePtrT metaTreePtrT::firstChild() const
{
    return askNode(&Api::firstChild, node_);
}

metaTreePtrT metaTreePtrT::stepSiblings(std::int32_t steps) const
{
    return steps < 0 ? metaTreePtrT() : askNode(&Api::stepSiblings, node_, steps);
}

std::int32_t metaTreePtrT::countSiblings() const
{
    return ask<std::int32_t>(&Api::countSiblings, node_);
}

std::uintptr_t metaTreePtrT::id() const
{
    return ask<std::uintptr_t>(&Api::nodeId, node_);
}

std::uint32_t metaTreePtrT::identity() const
{
    return ask<std::uint32_t>(&Api::identity, node_);
}

bool metaTreePtrT::isEqual(metaTreePtrT other, TreeScope scope) const
{
    return ask<bool>(&Api::compare, node_, other.node_, scope);
}

metaTreePtrT metaTreePtrT::findMatchingChild(metaTreePtrT pattern) const
{
    return askNode(&Api::findMatchingChild, node_, pattern.node_, TreeScope::nodeOnly);
}

metaTreePtrT metaTreePtrT::copy(TreeScope scope) const
{
    return askNode(scope == TreeScope::nodeOnly ? &Api::copySubtree : &Api::copyWithSiblings, node_);
}

metaTreePtrT metaTreePtrT::copyWithoutChildren() const
{
    return askNode(&Api::copyWithoutChildren, node_);
}

bool metaTreePtrT::append(metaTreePtrT chain) const
{
    return isKeyed() && call(&Api::appendChild, node_, chain.node_);
}

bool metaTreePtrT::addValue(metaTreePtrT value) const
{
    return isKeyed() && call(&Api::addValue, node_, value.node_);
}

bool metaTreePtrT::insertBefore(metaTreePtrT chain) const
{
    return parent() && call(&Api::insertBefore, node_, chain.node_);
}

bool metaTreePtrT::insertAfter(metaTreePtrT chain) const
{
    return parent() && call(&Api::insertAfter, node_, chain.node_);
}

void metaTreePtrT::linkSibling(metaTreePtrT next) const
{
    call(&Api::linkSibling, node_, next.node_);
}

metaTreePtrT metaTreePtrT::unlink() const
{
    return askNode(&Api::detach, node_);
}

void metaTreePtrT::release() const
{
    call(&Api::release, unlink().node_);
}

void metaTreePtrT::removeChildren() const
{
    call(&Api::removeChildren, node_);
}

namespace metaTreeApi {

metaTreePtrT createKeyedNode(NodeKey key)
{
    return askNode(&Api::createKeyed, toText(key));
}

metaTreePtrT createKeyValueNode(NodeKey key)
{
    return askNode(&Api::createKeyValue, toText(key));
}

metaTreePtrT createTextNode(const mzComStringC& text)
{
    return askNode(&Api::createText, toText(text.toU16String()));
}

metaTreePtrT createNumberNode(double value)
{
    return askNode(&Api::createDouble, value);
}

metaTreePtrT createIntegerNode(std::int32_t value)
{
    return askNode(&Api::createInteger, value);
}

metaTreePtrT createEmptyNode()
{
    return askNode(&Api::createEmpty);
}

std::uint32_t changeCounter()
{
    return ask<std::uint32_t>(&Api::changeCounter);
}

metaTreePtrT load(const mzComStringC& file)
{
    return askNode(&Api::load, toText(file.toU16String()));
}

std::int32_t save(metaTreePtrT node, const mzComStringC& file, TreeScope scope, TreeLayout layout)
{
    return ask<std::int32_t>(&Api::save, node.raw(), toText(file.toU16String()), scope, layout);
}

std::u16string serialize(metaTreePtrT node, TreeScope scope, TreeLayout layout)
{
    std::u16string text;
    TextBuffer buffer(text);
    call(&Api::serialize, node.raw(), scope, layout, buffer);
    buffer.requireComplete();
    return text;
}

void appendNodeText(metaTreePtrT node, std::u16string& text)
{
    TextBuffer buffer(text);
    call(&Api::appendNodeText, node.raw(), buffer);
    buffer.requireComplete();
}

} // namespace metaTreeApi

} // namespace ovarin
