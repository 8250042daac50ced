#include "libs/host/mechanical/Structure.h"

namespace ovarin {
namespace {

// Fixed arguments. What they mean is the host's affair.
constexpr std::int32_t kAttributeKind = 7;
constexpr std::int32_t kAttributeScope = 1;
constexpr std::int32_t kValueField = 1;
constexpr std::int32_t kContainmentMode = 0;
constexpr std::int32_t kPickFilter = 11;

constexpr int kSignificantDigits = 15;

Variant orOmitted(const IDispatchPtr& object)
{
    return object ? Variant(object.dispatch()) : Variant::missing();
}

ComPtr<IUnknown> identityOf(const IDispatchPtr& object)
{
    ComPtr<IUnknown> identity;
    ComPtr<IDispatch>(object.dispatch()).query(IID_IUnknown, identity);
    return identity;
}

} // namespace

IMcadFolderOwnerPtr IMcadFolderPtr::GetOwner() const
{
    return get<IMcadFolderOwnerPtr>(u"Owner");
}

bool IMcadFolderPtr::IsContainedIn(const IMcadFolderPtr& parent) const
{
    return call<bool>(u"IsContainedIn", parent, kContainmentMode);
}

bool IMcadFolderPtr::isSameAs(const IMcadFolderPtr& other) const
{
    const ComPtr<IUnknown> identity = identityOf(*this);
    return identity && identity == identityOf(other);
}

mzComStringC IMcadAttributePtr::GetName() const
{
    const auto field = get<Variant>(u"Field", Variant(u"Name"));
    if (const auto number = field.toDouble()) {
        return mzComStringC::number(*number, 'g', kSignificantDigits);
    }
    mzComStringC name;
    throwIfFailed(field.isEmpty() ? S_OK : detail::fromHost(field, name));
    return name;
}

void IMcadAttributePtr::SetValue(const mzComStringC& value) const
{
    VARIANT field{};
    field.vt = VT_INT;
    field.lVal = kValueField;
    call<Variant>(u"SetField", Variant::copyOf(field), value);
}

IMcadComponentDefinitionPtr IMcadComponentPtr::GetComponentDefinition() const
{
    return get<IMcadComponentDefinitionPtr>(u"ComponentDefinition");
}

HRESULT IMcadComponentDefinitionPtr::AddAttribute(const IMcadAttributePtr& attribute) const
{
    return tryCall(u"AddAttribute", attribute, kAttributeScope);
}

IMcadComponentViewDefinitionPtr IMcadComponentDefinitionPtr::FindViewDefinition(const mzComStringC& name) const
{
    IMcadComponentViewDefinitionPtr definition;
    return call<bool>(u"FindViewDefinition", name, out(definition)) ? definition : IMcadComponentViewDefinitionPtr();
}

IMcadComponentDefinitionPtr IMcadStructureMgrPtr::FindDefinition(const mzComStringC& name) const
{
    IMcadComponentDefinitionPtr definition;
    call<bool>(u"FindDefinition", name, out(definition));
    return definition;
}

IMcadComponentViewPtr IMcadStructureMgrPtr::AddView(const IMcadComponentPtr& component, const IGeMatrixPtr& placement,
                                                    const ObjectIdList& entities, const IMcadFolderPtr& parent,
                                                    const mzComStringC& name) const
{
    IMcadComponentViewDefinitionPtr definition;
    return call<IMcadComponentViewPtr>(u"AddView", component, placement, kOmitted, Variant::arrayOf(entities),
                                       orOmitted(parent), name, out(definition));
}

IMcadComponentViewPtr IMcadStructureMgrPtr::AddViewFromDefinition(const IMcadComponentViewDefinitionPtr& definition,
                                                                  const IMcadComponentPtr& component,
                                                                  const IGeMatrixPtr& placement,
                                                                  const IMcadFolderPtr& parent) const
{
    return call<IMcadComponentViewPtr>(u"AddViewFromDefinition", definition, component, placement, orOmitted(parent));
}

IMcadAttributePtr IMcadUtilityPtr::CreateAttribute(const mzComStringC& name) const
{
    return call<IMcadAttributePtr>(u"CreateAttribute", name, kAttributeKind);
}

IDispatchPtr IMcadUtilityPtr::Pick(const mzComStringC& prompt) const
{
    const Variant noKeywords(u"");
    const detail::Argument chosenKeyword{.value = Variant(u""), .byReference = true};
    return call<IDispatchPtr>(u"Pick", prompt, kPickFilter, false, false, noKeywords, chosenKeyword, kOmitted,
                              kOmitted);
}

} // namespace ovarin
