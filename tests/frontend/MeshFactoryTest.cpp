/*
 * Judges generated meshes by their geometry instead of comparing vertex lists. Closed shapes are
 * measured by the volume they enclose, flat ones by their area towards the expected side, and
 * every shape by whether its triangles agree with their normals. A last test checks that more
 * segments bring round shapes closer to the smooth form. The expected sizes assume shapes that fit
 * a box of side 1 around the origin.
 */
#include "frontend/mesh/MeshFactory.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using frontend::MeshData;
using frontend::MeshFactory;
using frontend::MeshShape;

namespace {

// Signed volume by the divergence theorem: positive when every triangle winds counter-clockwise
// seen from outside.
float Volume(const MeshData& mesh) {
    float volume = 0.0f;
    // Takes three indices at a time, so their count must be a multiple of three or the last round
    // would read past the end.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        // The triangle and the origin span a tetrahedron with this signed volume. Over a closed
        // mesh the parts lying outside cancel out, so the origin may be anywhere.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    return volume;
}

// A shape and the volume it should have. Flat facets cut inside the curve, so round shapes come
// out a little small: a 24-sided cylinder fills about 98.9% of the round one.
struct ClosedCase {
    MeshShape shape;
    float volume;    // of the smooth shape
    float tolerance; // relative, at 24 segments
};

constexpr float pi = std::numbers::pi_v<float>;

class ClosedShapes : public ::testing::TestWithParam<ClosedCase> {};

} // namespace

TEST_P(ClosedShapes, EncloseTheirVolumeWoundOutwardInsideTheUnitBox) {
    const ClosedCase c = GetParam();
    const MeshData mesh = MeshFactory::Build(c.shape, 24);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    EXPECT_NEAR(Volume(mesh), c.volume, c.volume * c.tolerance);
    for (const auto& vertex : mesh.vertices) {
        // Measures how far a vertex sticks out of the box and gives zero inside it. A vertex at
        // (0.6, 0.2, 0) would give (0.1, 0, 0), a length of 0.1.
        EXPECT_LE(glm::length(glm::max(glm::abs(vertex.position) - glm::vec3(0.5f), glm::vec3(0.0f))), 1e-5f);
        EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
    }
}

// With radius 0.5 and height 1, the cylinder holds pi/4, the cone a third of that and the sphere
// pi/6. The capsule is a cylinder of height 0.5 with two flattened caps, each 0.25 high, that fill
// two thirds of their height: pi/4 * 0.833, about 0.654.
INSTANTIATE_TEST_SUITE_P(Meshes, ClosedShapes,
                         ::testing::Values(ClosedCase{MeshShape::Box, 1.0f, 1e-5f},
                                           ClosedCase{MeshShape::Sphere, pi / 6.0f, 0.03f},
                                           ClosedCase{MeshShape::Cylinder, pi / 4.0f, 0.03f},
                                           ClosedCase{MeshShape::Capsule,
                                                      pi / 4.0f * (0.5f + 2.0f / 3.0f * 0.5f), 0.03f},
                                           ClosedCase{MeshShape::Cone, pi / 12.0f, 0.03f}));

TEST(MeshFactory, EveryTriangleFacesTheWayItsNormalsPoint) {
    for (int shape = 0; shape < frontend::meshShapeCount; ++shape) {
        // Three segments is the coarsest case here, where the facets stray furthest from the
        // smooth normals.
        for (const int segments : {3, 10, 24}) {
            const MeshData mesh = MeshFactory::Build(static_cast<MeshShape>(shape), segments);
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                // An assertion, so that a bad index stops the test before it is used to read a
                // vertex.
                ASSERT_LT(std::max({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}),
                          mesh.vertices.size());
                const auto& a = mesh.vertices[mesh.indices[i]];
                const auto& b = mesh.vertices[mesh.indices[i + 1]];
                const auto& c = mesh.vertices[mesh.indices[i + 2]];
                const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
                // The sum of the three normals stands for the triangle's average direction. A
                // triangle without area has a zero cross product and fails too, because the
                // comparison is strict.
                EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f)
                    << "shape " << shape << " segments " << segments << " triangle " << i / 3;
            }
        }
    }
}

TEST(MeshFactory, FlatShapesAreUnitSquaresFacingTheirSide) {
    struct Flat {
        MeshShape shape;
        glm::vec3 normal;
    };
    for (const Flat flat : {Flat{MeshShape::Plane, {0, 1, 0}}, Flat{MeshShape::Quad, {0, 0, -1}}}) {
        const MeshData mesh = MeshFactory::Build(flat.shape, 8);
        float area = 0.0f;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
            const glm::vec3 face = glm::cross(mesh.vertices[mesh.indices[i + 1]].position - a,
                                              mesh.vertices[mesh.indices[i + 2]].position - a);
            // The cross product is twice the triangle's area, hence the half. Taking its part
            // along the expected normal makes triangles that face away count as negative, so a
            // total of 1 checks size and side together.
            area += glm::dot(face, flat.normal) * 0.5f;
        }
        EXPECT_NEAR(area, 1.0f, 1e-5f);
    }
}

TEST(MeshFactory, MoreSegmentsGiveSmootherRoundShapes) {
    for (const MeshShape shape :
         {MeshShape::Sphere, MeshShape::Cylinder, MeshShape::Capsule, MeshShape::Cone}) {
        // Only the sizes are compared here, so the sign that winding gives the volume is dropped.
        const float coarse = std::abs(Volume(MeshFactory::Build(shape, 8)));
        const float fine = std::abs(Volume(MeshFactory::Build(shape, 32)));
        EXPECT_LT(coarse, fine) << static_cast<int>(
            shape); // inscribed polygons grow towards the smooth shape
        EXPECT_LT(MeshFactory::Build(shape, 8).TriangleCount(),
                  MeshFactory::Build(shape, 32).TriangleCount());
    }
}
