#pragma once

namespace ovarin {

/// What sets one of the plug-in's libraries apart from the others. The table is in cmake/Deliverables.cmake.
struct Deliverable {
    /// Such as "ovarin2010_64".
    const char* name;
    /// The year of the host release that it is built for.
    int release;
    /// The set in which the native code translates its texts.
    const char* translationSet;
    /// Whether the host can merge the bill-of-materials rows of equal parts.
    bool mergesBomRows;
};

/// Defined once in each library. Safe to call during static initialisation.
const Deliverable& thisDeliverable();

} // namespace ovarin
