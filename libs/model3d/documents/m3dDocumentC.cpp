#include "libs/model3d/documents/m3dDocumentC.h"

#include "libs/model/core/KeyDispatch.h"

namespace ovarin {

pageMemC<metaTreePtrT> m3dDocumentC::getPartDocuments() const
{
    return dispatch(*this, &m3dDocumentC::getPartDocuments).value_or(pageMemC<metaTreePtrT>());
}

pageMemC<metaTreePtrT> m3dDocumentC::getAllDocuments() const
{
    return dispatch(*this, &m3dDocumentC::getAllDocuments).value_or(pageMemC<metaTreePtrT>());
}

void m3dDocumentC::getViewCosmeticSketches(const Matrix4x4& view, const metaObjectC& output) const
{
    dispatch(*this, &m3dDocumentC::getViewCosmeticSketches, view, output);
}

void m3dDocumentC::getFeatureAxes(const Matrix4x4& view, m3dFeatureAxisListT& axes, AxisFilter filter) const
{
    dispatch(*this, &m3dDocumentC::getFeatureAxes, view, axes, filter);
}

void m3dDocumentC::setUnitBase(double unitBase, Embedded embedded) const
{
    dispatch(*this, &m3dDocumentC::setUnitBase, unitBase, embedded);
}

void m3dDocumentC::expandPatterns(Embedded embedded) const
{
    dispatch(*this, &m3dDocumentC::expandPatterns, embedded);
}

void m3dDocumentC::normalizeBodyFeatures(Embedded embedded) const
{
    dispatch(*this, &m3dDocumentC::normalizeBodyFeatures, embedded);
}

void m3dDocumentC::normalizeSweeps(Embedded embedded) const
{
    dispatch(*this, &m3dDocumentC::normalizeSweeps, embedded);
}

m3dDocAttrC m3dDocumentC::getAttributes() const
{
    return dispatch(*this, &m3dDocumentC::getAttributes).value_or(m3dDocAttrC());
}

m3dDocPrefsC m3dDocumentC::getPreferences() const
{
    return dispatch(*this, &m3dDocumentC::getPreferences).value_or(m3dDocPrefsC());
}

} // namespace ovarin
