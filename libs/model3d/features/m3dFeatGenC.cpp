/*
 * Holds what features have in common: finding the patterns that repeat a feature, passing scale
 * and transform on to annotations and history, and dispatching the other operations by node key. A
 * dispatched method gives its own member pointer and arguments to `dispatch`, and falls back on a
 * default when no value comes back. Since features refer to each other by name, searching and
 * renaming compare names and not nodes.
 */
#include "libs/model3d/features/m3dFeatGenC.h"

#include "libs/model/core/KeyDispatch.h"
#include "libs/model3d/annotations/AnnotationSets.h"
#include "libs/model3d/features/FeatureIndex.h"
#include "libs/model3d/patterns/m3dFeatPatternC.h"

namespace ovarin {

m3dFeatAlternateHistoryC m3dFeatGenC::getAlternateHistory() const
{
    return child<m3dFeatAlternateHistoryC>();
}

m3dFeatureBaseCollectionC m3dFeatGenC::getOwnerList() const
{
    return m3dFeatureBaseCollectionC(getParent());
}

std::vector<m3dFeatPatternC> m3dFeatGenC::findPatternsOf() const
{
    const mzComStringC name = getName();
    std::vector<m3dFeatPatternC> patterns;
    for (const m3dFeatPatternC& pattern : getOwnerList().children<m3dFeatPatternC>(m3dFeatPatternC::classKey())) {
        if (pattern.getBaseFeatureRef().getName() == name)
            patterns.push_back(pattern);
    }
    return patterns;
}

m3dFeatPatternC m3dFeatGenC::findPatternOf() const
{
    const std::vector<m3dFeatPatternC> patterns = findPatternsOf();
    // Without a pattern the result is a default-constructed wrapper, so callers have to test it
    // before use.
    return patterns.empty() ? m3dFeatPatternC() : patterns.front();
}

bool m3dFeatGenC::scale(double factor) const
{
    existingChild<m3dAnnotationSetsC>().scale(factor);
    existingChild<m3dFeatAlternateHistoryC>().scale(factor);
    return true;
}

bool m3dFeatGenC::transform(const Matrix4x4& matrix) const
{
    existingChild<m3dAnnotationSetsC>().transform(matrix);
    existingChild<m3dFeatAlternateHistoryC>().transform(matrix);
    return true;
}

std::int32_t m3dFeatGenC::collectAxes(m3dFeatureAxisListT& axes) const
{
    // The index is built for this one call. Code that walks a whole list should build it once and
    // call `appendAxes` itself.
    return appendAxes(axes, FeatureIndex(getOwnerList()));
}

std::int32_t m3dFeatGenC::appendAxes(m3dFeatureAxisListT& axes, const FeatureIndex& siblings) const
{
    return dispatch(*this, &m3dFeatGenC::appendAxes, axes, siblings).value_or(0);
}

BodyKind m3dFeatGenC::getBodyKind() const
{
    return dispatch(*this, &m3dFeatGenC::getBodyKind).value_or(BodyKind::none);
}

bool m3dFeatGenC::expand()
{
    // A feature that no class answers for has nothing to expand, which counts as success.
    return dispatch(*this, &m3dFeatGenC::expand).value_or(true);
}

bool m3dFeatGenC::getReferencedFeatures(FeatureNames& names) const
{
    return dispatch(*this, &m3dFeatGenC::getReferencedFeatures, names).value_or(true);
}

std::int32_t m3dFeatGenC::renameReferencedFeature(const mzComStringC& oldName, const mzComStringC& newName) const
{
    // The feature's class has seen to the history. A second pass would double the work with every nested history.
    if (const auto renamed = dispatch(*this, &m3dFeatGenC::renameReferencedFeature, oldName, newName))
        return *renamed;
    return renameInHistory(oldName, newName);
}

std::int32_t m3dFeatGenC::renameInHistory(const mzComStringC& oldName, const mzComStringC& newName) const
{
    // Needs its name: an unnamed temporary would end before the next statement, and the level
    // would not span the renaming inside nested histories.
    const NestingLevel level;
    return existingChild<m3dFeatAlternateHistoryC>().renameReferencedFeature(oldName, newName);
}

} // namespace ovarin
