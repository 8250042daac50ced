#include "libs/model3d/documents/m3dAsmC.h"

#include "libs/model/core/NodeChain.h"
#include "libs/model3d/sketches/CosmeticSketches.h"

namespace ovarin {

bool m3dAsmC::scale(double factor) const
{
    if (factor != 1.0) {
        getMembers().scale(factor);
        scaleAllButMembers(factor);
    }
    return true;
}

void m3dAsmC::scaleForUnitChange(double factor) const
{
    if (factor == 1.0)
        return;
    for (const m3dMemberC& member : getMembers())
        member.scalePlacement(factor);
    scaleAllButMembers(factor);
}

void m3dAsmC::scaleAllButMembers(double factor) const
{
    getMates().scale(factor);
    existingChild<m3dBoundingBoxC>().scale(factor);
    existingChild<m3dConnectionsC>().scale(factor);
}

bool m3dAsmC::transform(const Matrix4x4& matrix) const
{
    getMembers().transformPlacements(matrix);
    getMates().transform(matrix);
    existingChild<m3dBoundingBoxC>().transform(matrix);
    existingChild<m3dConnectionsC>().transform(matrix);
    return true;
}

pageMemC<metaTreePtrT> m3dAsmC::getPartDocuments() const
{
    pageMemC<metaTreePtrT> parts;
    for (const m3dMemberC& member : getMembers())
        parts.appendAll(member.getDocument().getPartDocuments());
    return parts;
}

pageMemC<metaTreePtrT> m3dAsmC::getAllDocuments() const
{
    pageMemC<metaTreePtrT> documents{getHandle()};
    for (const m3dMemberC& member : getMembers())
        documents.appendAll(member.getDocument().getAllDocuments());
    return documents;
}

void m3dAsmC::getViewCosmeticSketches(const Matrix4x4& view, const metaObjectC& output) const
{
    const auto ofMember = create<m3dCosmeticDrawsC>();
    NodeChain placed;
    for (const m3dMemberC& member : getMembers()) {
        const Matrix4x4 frame = member.getMatrix();
        member.getDocument().getViewCosmeticSketches(view * invertRigidMatrix(frame), ofMember);
        for (const m3dCosSketchC& sketch : ofMember) {
            sketch.setMatrix(sketch.getMatrix() * frame);
            placed.add(sketch.getHandle().unlink());
        }
    }
    placed.appendTo(output.getHandle());
}

void m3dAsmC::getFeatureAxes(const Matrix4x4& view, m3dFeatureAxisListT& axes, AxisFilter filter) const
{
    for (const m3dMemberC& member : getMembers()) {
        const Matrix4x4 frame = member.getMatrix();
        const std::size_t first = axes.size();
        member.getDocument().getFeatureAxes(view * invertRigidMatrix(frame), axes, filter);
        for (std::size_t i = first; i < axes.size(); ++i)
            transformAxisPoints(axes[i], frame);
    }
}

void m3dAsmC::setUnitBase(double unitBase, Embedded embedded) const
{
    if (unitBase == 0.0)
        return;

    const m3dAsmDocPrefsC preferences = getAsmPrefs();
    if (const double present = preferences.getEffectiveUnitBase(); present != unitBase) {
        scaleForUnitChange(present / unitBase);
        preferences.setUnitBase(unitBase);
    }
    if (embedded == Embedded::include) {
        for (const m3dMemberC& member : getMembers())
            member.getDocument().setUnitBase(unitBase, embedded);
    }
}

void m3dAsmC::expandPatterns(Embedded embedded) const
{
    rewriteMembers(&m3dDocumentC::expandPatterns, embedded);
}

void m3dAsmC::normalizeBodyFeatures(Embedded embedded) const
{
    rewriteMembers(&m3dDocumentC::normalizeBodyFeatures, embedded);
}

void m3dAsmC::normalizeSweeps(Embedded embedded) const
{
    rewriteMembers(&m3dDocumentC::normalizeSweeps, embedded);
}

void m3dAsmC::rewriteMembers(Rewrite rewrite, Embedded embedded) const
{
    if (embedded == Embedded::skip)
        return;
    for (const m3dMemberC& member : getMembers())
        (member.getDocument().*rewrite)(embedded);
}

} // namespace ovarin
