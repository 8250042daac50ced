#include "libs/host/LateBinding.h"

#include "libs/platform/Bstr.h"
#include "libs/platform/ComError.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ovarin::detail {
namespace {

constexpr std::size_t kMostArguments = 12;

/// Frees the texts of `exception` and gives the code that the host meant.
HRESULT fail(HRESULT code, EXCEPINFO& exception, OnFailure onFailure)
{
    if (code == DISP_E_EXCEPTION && exception.pfnDeferredFillIn) {
        exception.pfnDeferredFillIn(&exception);
    }
    const Bstr source = Bstr::adopt(exception.bstrSource);
    const Bstr description = Bstr::adopt(exception.bstrDescription);
    const Bstr helpFile = Bstr::adopt(exception.bstrHelpFile);
    if (code == DISP_E_EXCEPTION && FAILED(exception.scode)) {
        code = exception.scode;
    }
    if (onFailure == OnFailure::Raise) {
        throw ComError(code, std::u16string(description.view()), std::u16string(source.view()));
    }
    return code;
}

/// Numbers come from delivered documents, and one that is not finite would spoil the drawing that stores it.
bool isFinite(const Argument& argument)
{
    const auto finite = [](double number) { return std::isfinite(number); };
    return finite(argument.value.toDouble().value_or(0.0)) && std::ranges::all_of(argument.value.doubles(), finite);
}

} // namespace

HRESULT lookUp(IDispatch& object, MemberName member, DISPID& id)
{
    const Bstr name(member);
    LPOLESTR names = name.get();
    return object.GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id);
}

HRESULT DispatchIds::find(IDispatch& object, MemberName member, DISPID& id)
{
    for (Entry& entry : entries_) {
        if (!entry.member) {
            const HRESULT code = lookUp(object, member, id);
            if (SUCCEEDED(code)) {
                entry = {member, id};
            }
            return code;
        }
        if (entry.member == member) {
            id = entry.id;
            return S_OK;
        }
    }
    return lookUp(object, member, id);
}

HRESULT invoke(IDispatch& object, DispatchIds* ids, const Request& request, std::span<Argument> arguments,
               Variant& result)
{
    std::array<VARIANT, kMostArguments> lastFirst{};
    std::size_t place = arguments.size();
    for (Argument& argument : arguments) {
        lastFirst.at(--place) = argument.byReference ? argument.value.reference() : argument.value.get();
    }
    const bool isPut = request.access == Access::Put;
    DISPID newValue = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{lastFirst.data(), isPut ? &newValue : nullptr, static_cast<UINT>(arguments.size()),
                          isPut ? 1U : 0U};

    // The host may call back during the call, and that may release the caller's reference.
    const ComPtr<IDispatch> held(&object);
    EXCEPINFO exception{};
    if (!std::ranges::all_of(arguments, isFinite)) {
        return fail(E_INVALIDARG, exception, request.onFailure);
    }
    DISPID id = DISPID_UNKNOWN;
    HRESULT code = ids ? ids->find(object, request.member, id) : lookUp(object, request.member, id);
    if (SUCCEEDED(code)) {
        code = object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, static_cast<WORD>(request.access), &parameters,
                             isPut ? nullptr : result.put(), &exception, nullptr);
    }
    return SUCCEEDED(code) ? code : fail(code, exception, request.onFailure);
}

} // namespace ovarin::detail
