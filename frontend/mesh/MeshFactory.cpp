/*
 * Builds unit-sized meshes from flat quads and from profiles turned around the Y axis. A shape
 * method lists its profile points, Revolve makes a ring of vertices for each and joins
 * neighbouring rings, and AddDisc closes flat ends. AddTriangle settles the winding from the
 * vertex normals, so corners may come in either order, but the normals must point outward and the
 * vertices must be added before the triangles that use them.
 */
#include "frontend/mesh/MeshFactory.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace frontend {
namespace {

// A point of a profile revolved around the Y axis: its radius, height, outward normal in the
// (radius, height) plane and texture row.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;
    float v;
};

// Returns the new vertex's index. The normal may have any length except zero, which cannot be
// normalised.
std::uint32_t AddVertex(MeshData& mesh, glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
    mesh.vertices.push_back({position, glm::normalize(normal), uv});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// Adds the triangle wound counter-clockwise as seen from the side its normals face; drops
// triangles of no area (the poles of revolved shapes).
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const glm::vec3 pa = mesh.vertices[a].position;
    const glm::vec3 face = glm::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa);
    // The cross product is twice the area long, and this compares its square: areas below about
    // 0.0000005 are dropped.
    if (glm::dot(face, face) < 1e-12f) {
        return;
    }
    const glm::vec3 outward = mesh.vertices[a].normal + mesh.vertices[b].normal + mesh.vertices[c].normal;
    if (glm::dot(face, outward) < 0.0f) {
        std::swap(b, c);
    }
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// The axes are whole edges, not directions. Each quad gets four vertices of its own, so faces that
// meet at an edge keep separate normals and stay sharp.
void AddQuad(MeshData& mesh, glm::vec3 corner, glm::vec3 uAxis, glm::vec3 vAxis, glm::vec3 normal) {
    const auto i0 = AddVertex(mesh, corner, normal, {0, 0});
    const auto i1 = AddVertex(mesh, corner + uAxis, normal, {1, 0});
    const auto i2 = AddVertex(mesh, corner + uAxis + vAxis, normal, {1, 1});
    const auto i3 = AddVertex(mesh, corner + vAxis, normal, {0, 1});
    AddTriangle(mesh, i0, i1, i2);
    AddTriangle(mesh, i0, i2, i3);
}

// Around the Y axis; u = 0.5 faces +Z and u grows towards -X, so a texture reads unmirrored
// from the front.
glm::vec3 AroundY(float u, float radius, float y) {
    // u = 0 and u = 1 both land on -Z, which puts the texture seam at the back; u = 0.75 lands on
    // -X.
    const float angle = glm::two_pi<float>() * u - glm::pi<float>();
    return {-radius * std::sin(angle), y, radius * std::cos(angle)};
}

void Revolve(MeshData& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // One column more than there are segments: the first and last share a position but carry u = 0
    // and u = 1, so the texture does not run backwards across the last segment.
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    for (const ProfilePoint& point : profile) {
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 ring = AroundY(u, 1.0f, 0.0f);
            const glm::vec3 normal{ring.x * point.normal.x, point.normal.y, ring.z * point.normal.x};
            AddVertex(mesh, AroundY(u, point.radius, point.y), normal, {u, point.v});
        }
    }
    for (std::uint32_t row = 0; row + 1 < profile.size(); ++row) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // With 8 segments there are 9 columns, so row 1, s = 2 gives a = first + 11 and b =
            // first + 20, straight below it in the next row.
            const std::uint32_t a = first + row * columns + s;
            const std::uint32_t b = a + columns;
            AddTriangle(mesh, a, b, b + 1);
            AddTriangle(mesh, a, b + 1, a + 1);
        }
    }
}

// The rim gets new vertices instead of sharing the side's, because its normals point up or down
// where the side's point outward.
void AddDisc(MeshData& mesh, float y, float radius, float normalY, int segments) {
    const auto centre = AddVertex(mesh, {0, y, 0}, {0, normalY, 0}, {0.5f, 0.5f});
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        const float u = static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 p = AroundY(u, radius, y);
        // Maps -radius..radius to 0..1, so with radius 0.5 a point at x = 0.5 gets u = 1. The
        // radius must not be zero.
        AddVertex(mesh, p, {0, normalY, 0}, {0.5f + p.x / (2 * radius), 0.5f + p.z / (2 * radius)});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        AddTriangle(mesh, centre, first + s, first + s + 1);
    }
}

// Rows of a half ellipsoid (horizontal radius `radius`, vertical `height`) centred at
// `centreY`, from its pole to its equator.
void AddCapRows(std::vector<ProfilePoint>& profile, float radius, float height, float centreY, bool top,
                int rows, float vFrom, float vTo) {
    for (int r = 0; r <= rows; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rows);
        const float polar = glm::half_pi<float>() * t; // 0 at the pole
        const float sign = top ? 1.0f : -1.0f;
        // An ellipsoid's normal divides by each half-axis instead of multiplying. Halfway down a
        // cap of radius 0.5 and height 0.25 it is about (0.45, 0.89), steeper than the 45 degrees
        // of a sphere.
        const glm::vec2 normal =
            glm::normalize(glm::vec2(std::sin(polar) / radius, sign * std::cos(polar) / height));
        profile.push_back({radius * std::sin(polar), centreY + sign * height * std::cos(polar), normal,
                           vFrom + (vTo - vFrom) * t});
    }
}

int RoundSegments(int segments) {
    // Fewer than three steps enclose no volume, and zero would divide by zero in Revolve.
    return std::max(segments, 3);
}

} // namespace

MeshData MeshFactory::Build(MeshShape shape, int segments) {
    switch (shape) {
    case MeshShape::Box:
        return Box();
    case MeshShape::Sphere:
        return Sphere(segments);
    case MeshShape::Cylinder:
        return Cylinder(segments);
    case MeshShape::Capsule:
        return Capsule(segments);
    case MeshShape::Cone:
        return Cone(segments);
    case MeshShape::Plane:
        return Plane();
    case MeshShape::Quad:
        return Quad();
    }
    // Reached only by a value outside the enumerators.
    return Box();
}

MeshData MeshFactory::Box() {
    MeshData mesh;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        const glm::vec3 n = axes[a];
        // Taking the axes in cyclic order gives each face the two edges that are perpendicular to
        // its normal.
        const glm::vec3 u = axes[(a + 1) % 3];
        const glm::vec3 v = axes[(a + 2) % 3];
        AddQuad(mesh, 0.5f * (n - u - v), u, v, n);
        AddQuad(mesh, 0.5f * (-n - u - v), u, v, -n);
    }
    return mesh;
}

MeshData MeshFactory::Sphere(int segments) {
    const int around = RoundSegments(segments);
    // A quarter of the steps around makes the steps from pole to equator about as wide: 16 around
    // gives 4 rows, 22.5 degrees either way.
    const int rows = std::max(around / 4, 2);
    std::vector<ProfilePoint> profile;
    AddCapRows(profile, 0.5f, 0.5f, 0.0f, true, rows, 1.0f, 0.5f);
    std::vector<ProfilePoint> lower;
    AddCapRows(lower, 0.5f, 0.5f, 0.0f, false, rows, 0.0f, 0.5f);
    // The lower half was built from its pole up, so it is appended in reverse. The + 1 skips its
    // equator, which the upper half already ends with.
    profile.insert(profile.end(), lower.rbegin() + 1, lower.rend());
    MeshData mesh;
    Revolve(mesh, profile, around);
    return mesh;
}

MeshData MeshFactory::Cylinder(int segments) {
    const int around = RoundSegments(segments);
    MeshData mesh;
    Revolve(mesh, {{0.5f, 0.5f, {1, 0}, 1.0f}, {0.5f, -0.5f, {1, 0}, 0.0f}}, around);
    AddDisc(mesh, 0.5f, 0.5f, 1.0f, around);
    AddDisc(mesh, -0.5f, 0.5f, -1.0f, around);
    return mesh;
}

MeshData MeshFactory::Capsule(int segments) {
    const int around = RoundSegments(segments);
    const int rows = std::max(around / 4, 2);
    std::vector<ProfilePoint> profile;
    AddCapRows(profile, 0.5f, 0.25f, 0.25f, true, rows, 1.0f, 0.75f);
    std::vector<ProfilePoint> lower;
    AddCapRows(lower, 0.5f, 0.25f, -0.25f, false, rows, 0.0f, 0.25f);
    // Both equators stay here, unlike in Sphere: they lie at y = 0.25 and y = -0.25, and the band
    // between them is the straight middle.
    profile.insert(profile.end(), lower.rbegin(), lower.rend());
    MeshData mesh;
    Revolve(mesh, profile, around);
    return mesh;
}

MeshData MeshFactory::Cone(int segments) {
    const int around = RoundSegments(segments);
    // The side runs along (0.5, -1) in radius and height; its dot product with (1, 0.5) is 0, so
    // the two are perpendicular.
    const glm::vec2 slant = glm::normalize(glm::vec2(1.0f, 0.5f)); // side normal for radius 0.5, height 1
    MeshData mesh;
    // The apex is a whole ring of vertices at one point, each with the normal of its own
    // direction.
    Revolve(mesh, {{0.0f, 0.5f, slant, 1.0f}, {0.5f, -0.5f, slant, 0.0f}}, around);
    AddDisc(mesh, -0.5f, 0.5f, -1.0f, around);
    return mesh;
}

MeshData MeshFactory::Plane() {
    MeshData mesh;
    // Starts at +X with u running towards -X, the same direction in which AroundY's u grows.
    AddQuad(mesh, {0.5f, 0, -0.5f}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    return mesh;
}

MeshData MeshFactory::Quad() {
    MeshData mesh;
    // These edges wind towards +Z, so AddTriangle flips both triangles to face the -Z normal.
    AddQuad(mesh, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
    return mesh;
}

} // namespace frontend
