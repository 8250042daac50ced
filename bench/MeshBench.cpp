// Transforming a mesh takes time in proportion to its points.

#include "bench/Ratios.h"
#include "libs/model3d/meshes/mMeshPartC.h"

namespace ovarin::bench {
namespace {

void transformMesh(benchmark::State& state)
{
    const auto mesh = metaObjectC::create<mMeshPartC>();

    // First all points, then all normals, as loading a file lays them out in memory.
    for (std::int64_t i = 0; i < state.range(0); ++i)
        mesh.getPoints().add().set({static_cast<double>(i), 1, 2});
    for (std::int64_t i = 0; i < state.range(0); ++i)
        mesh.getNormals().add().set({0, 0, 1});
    if (mesh.getPoints().count() != state.range(0))
        return state.SkipWithError("the mesh cannot be built");

    const Matrix4x4 turn = rotationMatrixAboutLine({1, 2, 3}, {1, 1, 0}, 30);
    for ([[maybe_unused]] auto iteration : state)
        mesh.transform(turn);
}

const LinearCase transforming("mesh/transform", transformMesh);

} // namespace
} // namespace ovarin::bench
