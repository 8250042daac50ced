/*
 * Runs late-bound calls on the catalogue's objects. A call enters at `invokeByName`, which holds
 * the object and hands over to `run`. That asks the gate in the shared state, then looks for a
 * prepared answer in the settings, and only then searches the member table, where the `read`
 * overloads check and unpack the arguments. A std::exception thrown on the way comes back as a
 * failed status with a text. Constructor and destructor enter the object in the state's list and
 * take it out.
 */
#include "standins/catalogue/CatalogueObject.h"

#include "libs/TRovCore/loader/values/mzComExceptionC.h"

namespace ovarin::standin {
namespace {

/// Only the catalogue's own objects answer it.
constexpr mzIIDS kOwnObject{"standin.CatalogueObject"};

constexpr std::uint32_t kKindBits = kInvokeMethod | kInvokePropertyGet | kInvokePropertyPut;

// Integers 1 and 2 give "(1, 2)" for a method, and a put of 5 gives " = 5". A plain get without
// arguments adds nothing, while a method without arguments still gets "()".
std::string describeArguments(const mzComVariantArrayC& arguments, std::uint32_t kind)
{
    std::string list;
    for (int i = 0; i < arguments.size(); ++i) {
        const mzComVariantC argument = arguments[i];
        mzComPtrC object;
        const bool isObject = argument.asObject(object) == kStatusOk;
        list += (i > 0 ? ", " : "") + (isObject ? toJson(argument).get<std::string>() : toJson(argument).dump());
    }
    if (kind == kInvokePropertyPut)
        return " = " + list;
    return kind == kInvokePropertyGet && list.empty() ? list : "(" + list + ")";
}

} // namespace

CatalogueObject::CatalogueObject(CatalogueState& state, std::string className)
    : state_(state.shared_from_this()), className_(std::move(className))
{
    state_->addObject(this);
}

CatalogueObject::~CatalogueObject()
{
    // Waits for the state's lock, so a listing in progress can finish. `className_` is destroyed
    // only after this body, so that listing can still read it.
    state_->removeObject(this);
}

CatalogueObject* CatalogueObject::behind(const mzComPtrC& object)
{
    mzComPtrC own;
    if (!object || object->queryInterface(kOwnObject, own) != kStatusOk)
        return nullptr;
    // The query was answered through the mzIDispatch base, so this cast leads back to the whole
    // object. The result carries no reference of its own; the caller has to keep the object alive.
    return static_cast<CatalogueObject*>(own.iface());
}

mzStatus CatalogueObject::queryInterface(const mzIIDS& id, mzComPtrC& out)
{
    return answerQuery<mzIDispatch>(this, id == kOwnObject ? mzIDispatch::kId : id, out);
}

std::uint32_t CatalogueObject::addRef()
{
    return ++references_;
}

std::uint32_t CatalogueObject::release()
{
    const std::uint32_t remaining = --references_;
    if (remaining == 0)
        delete this;
    return remaining;
}

mzStatus CatalogueObject::invokeByName(const mzComStringC& name, std::uint32_t flags,
                                       const mzComVariantArrayC& arguments, mzComVariantC& result,
                                       mzComPtrT<mzIException>& exception)
{
    // The member may drop the last outside reference; without this one the object would be deleted
    // while its own code runs.
    const CatalogueObjectPtr keepAlive(this);
    const std::string member = textOf(name);
    try {
        result = run(member, flags & kKindBits, arguments);
        return kStatusOk;
    } catch (const std::exception& error) {
        exception =
            mzComCreateException(runtimeText(className_), runtimeText(className_ + "." + member + ": " + error.what()));
        return kStatusFailed;
    }
}

bool CatalogueObject::admit(const std::string& member, const mzComVariantArrayC& arguments, std::uint32_t kind) const
{
    return state_->calls.admit(className_ + "." + member, [&] { return describeArguments(arguments, kind); });
}

mzComVariantC CatalogueObject::run(const std::string& member, std::uint32_t kind,
                                   const mzComVariantArrayC& arguments) const
{
    if (!admit(member, arguments, kind))
        throw std::runtime_error("made to fail");

    // A prepared answer wins over the member and needs none to exist, but the gate has already
    // seen the call.
    const nlohmann::json& answers = state_->setting("answers");
    if (const auto answer = answers.find(className_ + "." + member); answer != answers.end())
        return toVariant(*answer);

    // A caller may set several flags at once. With method and get both set, a property misses as a
    // method and is found as a getter. A flag that is not set makes the kind 0, under which
    // nothing is stored.
    for (const std::uint32_t oneKind : {kInvokeMethod, kInvokePropertyGet, kInvokePropertyPut}) {
        if (const auto found = members_.find({member, kind & oneKind}); found != members_.end())
            return found->second(arguments);
    }
    throw std::runtime_error("no such member");
}

void CatalogueObject::read(const mzComVariantC& argument, std::string& out)
{
    mzComStringC text;
    if (argument.asString(text) != kStatusOk)
        throw std::runtime_error("an argument is no text");
    out = textOf(text);
}

void CatalogueObject::read(const mzComVariantC& argument, int& out)
{
    if (!argument.isInt() || argument.asInt(out) != kStatusOk)
        throw std::runtime_error("an argument is no integer");
}

void CatalogueObject::read(const mzComVariantC& argument, Dispatch& out)
{
    mzComPtrC object;
    // The status can be ignored, since `out` is tested below.
    argument.asObject(object);
    out = Dispatch(object);
    if (!out)
        throw std::runtime_error("an argument is no object");
}

CatalogueObjectPtr makeObject(CatalogueState& state, const std::string& className)
{
    return makeComObject<CatalogueObject>(state, className);
}

} // namespace ovarin::standin
