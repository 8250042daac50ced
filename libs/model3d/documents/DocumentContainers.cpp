/*
 * Scales and moves documents that are placed inside others. Scaling has to reach both the inner
 * document and the origin of its frame, or parts would grow while their distances stayed.
 */
#include "libs/model3d/documents/DocumentContainers.h"

#include "libs/model3d/documents/m3dAsmC.h"
#include "libs/model3d/documents/m3dPartC.h"

namespace ovarin {

m3dDocumentC m3dDocumentContainerC::getDocument() const
{
    const metaTreePtrT part = findChild(m3dPartC::classKey());
    return m3dDocumentC(part ? part : findChild(m3dAsmC::classKey()));
}

bool m3dDocumentContainerC::scale(double factor) const
{
    getDocument().scale(factor);
    scalePlacement(factor);
    return true;
}

bool m3dDocumentContainerC::transform(const Matrix4x4& matrix) const
{
    transformPlacement(matrix);
    return true;
}

bool m3dMembersC::scale(double factor) const
{
    // The members share their node with the assembly's other children, so the key keeps those out.
    scaleChildrenByKey(*this, factor, m3dMemberC::classKey());
    return true;
}

bool m3dMembersC::transformPlacements(const Matrix4x4& matrix) const
{
    for (const m3dMemberC& member : *this)
        member.transformPlacement(matrix);
    return true;
}

} // namespace ovarin
