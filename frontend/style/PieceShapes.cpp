/*
 * Models each dress style as a short list of scaled primitives placed around its slot's anchor
 * rather than in the character's space. P makes one part, Pair mirrors a part to both sides, and
 * small helpers supply torsos, sleeves and hips shared by several styles. A part names a palette
 * role instead of a colour, so one shape serves many themes, and a limb tag makes it swing with an
 * arm or leg. The sizes depend on the body's measurements: clothes are slightly wider than what
 * they cover, and trim sits a few thousandths in front of the cloth.
 */
#include "frontend/style/PieceShapes.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace frontend {
namespace {

using S = MeshShape;
using R = PaletteRole;

// The defaults suit the commonest part: main colour, no turn, fixed to the body. The braces fill
// StylePart by position, so the order must follow its fields.
StylePart P(S shape, glm::vec3 offset, glm::vec3 scale, R role = R::Primary, glm::vec3 euler = {},
            Limb limb = Limb::None) {
    return {shape, offset, scale, role, euler, limb};
}

// A part on each side: `offset.x` for the left one, mirrored for the right; limbs follow the side.
void Pair(StyleParts& parts, S shape, glm::vec3 offset, glm::vec3 scale, R role, glm::vec3 euler = {},
          bool onArms = false, bool onLegs = false) {
    // Positive x is the character's left, the side of the left shoulder and hip. If both flags
    // were set, the arms would win.
    const Limb left = onArms ? Limb::LeftArm : onLegs ? Limb::LeftLeg : Limb::None;
    const Limb right = onArms ? Limb::RightArm : onLegs ? Limb::RightLeg : Limb::None;
    parts.push_back(P(shape, offset, scale, role, euler, left));
    // Mirroring across x = 0 keeps the turn about X and reverses those about Y and Z, so a left
    // horn at -55 degrees becomes a right horn at +55.
    parts.push_back(
        P(shape, {-offset.x, offset.y, offset.z}, scale, role, {euler.x, -euler.y, -euler.z}, right));
}

// Spheres along a circle around the neck (necklaces, leis), in accessory space.
void Beads(StyleParts& parts, int count, float radius, float size, bool colourful) {
    const R roles[] = {R::Primary, R::Secondary, R::Accent};
    for (int i = 0; i < count; ++i) {
        // Angle 0 is the front of the neck. There a bead sits at height 0 and at the back it sits
        // at 0.1, so the string hangs lower on the chest. A count of 0 adds nothing, as the
        // division is inside the loop.
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
        const glm::vec3 at{radius * std::sin(angle), 0.05f - 0.05f * std::cos(angle),
                           -0.17f + radius * 0.9f * std::cos(angle)};
        // Colours repeat every three beads, so a count one above a multiple of three would put two
        // Primary beads side by side where the ring closes. The lei's 14 beads end on Secondary.
        parts.push_back(P(S::Sphere, at, glm::vec3(size), colourful ? roles[i % 3] : R::Primary));
    }
}

// Torso of a garment, in clothes space (anchor at the chest's middle).
void Torso(StyleParts& parts, R role) {
    // Wider and deeper than the body's own 0.4 by 0.24 torso, which it hides. Its front lies at z
    // = 0.145, the depth chest trim has to clear.
    parts.push_back(P(S::Capsule, {0, 0, 0}, {0.45f, 0.58f, 0.29f}, role));
}

// The sleeve is 0.18 long and ends at height 1.47, the shoulder pivot, so it turns with the arm
// without coming loose.
void ShortSleeves(StyleParts& parts, R role) {
    Pair(parts, S::Capsule, {0.27f, 0.13f, 0}, {0.15f, 0.18f, 0.15f}, role, {}, true);
}

void LongSleeves(StyleParts& parts, R role) {
    // Reaches from the shoulder down to height 0.97, which leaves the hand at 0.92 bare.
    Pair(parts, S::Capsule, {0.27f, -0.03f, 0}, {0.145f, 0.5f, 0.145f}, role, {}, true);
}

// Legs of trousers, in bottoms space (anchor between the thighs, hips 0.2 above it).
void Hips(StyleParts& parts, R role) {
    // Fixed to the body and not to a leg. It overlaps the tops of the trouser legs, which hides
    // the joint while they swing.
    parts.push_back(P(S::Box, {0, 0.15f, 0}, {0.38f, 0.16f, 0.26f}, role));
}

} // namespace

// The anchor is at height 1.75, so the head's centre is at -0.03 here and its top at 0.14. The
// body's hair is drawn under every style, and hats have to be wide enough to sit over it.
StyleParts PieceShapes::Head(HeadStyle style) {
    StyleParts parts;
    switch (style) {
    case HeadStyle::Cap:
        parts.push_back(P(S::Sphere, {0, 0.06f, 0}, {0.37f, 0.24f, 0.37f}));
        parts.push_back(P(S::Box, {0, 0.03f, 0.2f}, {0.3f, 0.025f, 0.2f}, R::Secondary, {-8, 0, 0}));
        parts.push_back(P(S::Sphere, {0, 0.18f, 0}, glm::vec3(0.05f), R::Accent));
        break;
    case HeadStyle::TopHat:
        // The crown spans 0.13 to 0.41 and so stands on the brim. The band is 0.005 wider than the
        // crown; at equal width the two surfaces would flicker against each other.
        parts.push_back(P(S::Cylinder, {0, 0.27f, 0}, {0.27f, 0.28f, 0.27f}));
        parts.push_back(P(S::Cylinder, {0, 0.13f, 0}, {0.44f, 0.024f, 0.44f}));
        parts.push_back(P(S::Cylinder, {0, 0.17f, 0}, {0.275f, 0.06f, 0.275f}, R::Accent));
        break;
    case HeadStyle::Crown:
        parts.push_back(P(S::Cylinder, {0, 0.13f, 0}, {0.31f, 0.1f, 0.31f}, R::Gold));
        // Six spikes stand 60 degrees apart, sunk 0.01 into the ring. The gems lie on the ring's
        // own radius, 0.155, and since six is even their two colours alternate all the way round.
        for (int i = 0; i < 6; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 6.0f;
            parts.push_back(P(S::Cone, {0.135f * std::sin(a), 0.22f, 0.135f * std::cos(a)},
                              {0.07f, 0.1f, 0.07f}, R::Gold));
            parts.push_back(P(S::Sphere, {0.155f * std::sin(a), 0.13f, 0.155f * std::cos(a)},
                              glm::vec3(0.04f), i % 2 ? R::Primary : R::Accent));
        }
        break;
    // No part has the Primary or Hair role, so a painted colour does not change this style; it
    // shows the theme's Secondary and Accent.
    case HeadStyle::Helmet:
        parts.push_back(P(S::Sphere, {0, 0.0f, -0.01f}, {0.41f, 0.4f, 0.41f}, R::Secondary));
        parts.push_back(P(S::Box, {0, -0.02f, 0.185f}, {0.28f, 0.2f, 0.04f}, R::Dark));
        // Turned 90 degrees about X so that the cylinder's flat end faces forward.
        parts.push_back(P(S::Cylinder, {0, -0.01f, 0.21f}, {0.07f, 0.02f, 0.07f}, R::Accent, {90, 0, 0}));
        break;
    case HeadStyle::Beanie:
        parts.push_back(P(S::Sphere, {0, 0.05f, -0.01f}, {0.38f, 0.32f, 0.38f}));
        parts.push_back(P(S::Cylinder, {0, 0.0f, -0.01f}, {0.385f, 0.07f, 0.385f}, R::Secondary));
        parts.push_back(P(S::Sphere, {0, 0.22f, -0.01f}, glm::vec3(0.11f), R::Accent));
        break;
    case HeadStyle::WitchHat:
        parts.push_back(P(S::Cylinder, {0, 0.11f, 0}, {0.56f, 0.024f, 0.56f}));
        // The cone starts at 0.11, the height of the brim, and its tip leans backward.
        parts.push_back(P(S::Cone, {0, 0.34f, -0.02f}, {0.3f, 0.46f, 0.3f}, R::Primary, {-10, 0, 0}));
        parts.push_back(P(S::Cylinder, {0, 0.14f, 0}, {0.29f, 0.06f, 0.29f}, R::Secondary));
        break;
    case HeadStyle::Ears:
        Pair(parts, S::Sphere, {0.14f, 0.2f, 0}, {0.17f, 0.17f, 0.05f}, R::Dark, {0, 0, -15});
        parts.push_back(P(S::Cylinder, {0, 0.1f, 0}, {0.36f, 0.04f, 0.36f}, R::Dark));
        // Turned on their sides with the tips toward the middle, the two cones form a bow.
        Pair(parts, S::Cone, {0.05f, 0.18f, 0.04f}, {0.08f, 0.1f, 0.06f}, R::Secondary, {0, 0, 90});
        break;
    case HeadStyle::HardHat:
        parts.push_back(P(S::Sphere, {0, 0.07f, 0}, {0.38f, 0.3f, 0.38f}));
        parts.push_back(P(S::Cylinder, {0, 0.04f, 0.02f}, {0.46f, 0.04f, 0.48f}));
        parts.push_back(P(S::Box, {0, 0.2f, 0}, {0.05f, 0.06f, 0.3f}, R::Accent));
        break;
    case HeadStyle::StrawHat:
        parts.push_back(P(S::Cylinder, {0, 0.1f, 0}, {0.64f, 0.028f, 0.64f}));
        parts.push_back(P(S::Cylinder, {0, 0.17f, 0}, {0.3f, 0.14f, 0.3f}));
        parts.push_back(P(S::Cylinder, {0, 0.13f, 0}, {0.305f, 0.05f, 0.305f}, R::Secondary));
        break;
    case HeadStyle::Beret:
        // Both parts share the same tilt, so the stalk stays upright on the cap.
        parts.push_back(P(S::Sphere, {0.02f, 0.13f, -0.02f}, {0.43f, 0.12f, 0.43f}, R::Primary, {0, 0, -12}));
        parts.push_back(
            P(S::Cylinder, {0.04f, 0.2f, -0.02f}, {0.03f, 0.04f, 0.03f}, R::Primary, {0, 0, -12}));
        break;
    case HeadStyle::Veil:
        parts.push_back(P(S::Cylinder, {0, 0.11f, 0}, {0.33f, 0.05f, 0.33f}, R::Gold, {-15, 0, 0}));
        // Hangs behind the head and uses Light, so paint on the piece does not colour the cloth.
        parts.push_back(P(S::Box, {0, -0.14f, -0.17f}, {0.38f, 0.55f, 0.02f}, R::Light, {10, 0, 0}));
        Pair(parts, S::Sphere, {0.1f, 0.14f, 0.05f}, glm::vec3(0.06f), R::Secondary);
        break;
    case HeadStyle::Headband:
        parts.push_back(P(S::Cylinder, {0, 0.05f, 0}, {0.37f, 0.07f, 0.37f}));
        parts.push_back(P(S::Box, {0, 0.05f, -0.18f}, glm::vec3(0.06f), R::Accent));
        // The tails lie just behind the knot and spread apart from it.
        Pair(parts, S::Box, {0.03f, -0.03f, -0.19f}, {0.03f, 0.14f, 0.01f}, R::Primary, {0, 0, 15});
        break;
    case HeadStyle::PillboxHat:
        // Each part turns about its own centre, so the band needs the same tilt as the hat as well
        // as an offset of its own.
        parts.push_back(
            P(S::Cylinder, {0.04f, 0.17f, 0.01f}, {0.24f, 0.12f, 0.24f}, R::Primary, {-8, 0, -10}));
        parts.push_back(
            P(S::Cylinder, {0.04f, 0.14f, 0.01f}, {0.245f, 0.04f, 0.245f}, R::Accent, {-8, 0, -10}));
        break;
    case HeadStyle::ConicalHat:
        parts.push_back(P(S::Cone, {0, 0.22f, 0}, {0.72f, 0.22f, 0.72f}));
        parts.push_back(P(S::Cylinder, {0, 0.13f, 0}, {0.2f, 0.02f, 0.2f}, R::Secondary));
        break;
    case HeadStyle::Mohawk:
        // The cones run from back to front, z = -0.13 to 0.13. They are 0.065 apart and 0.08 deep,
        // so they overlap into one crest, and the middle one stands 0.02 higher than the ends.
        for (int i = 0; i < 5; ++i) {
            parts.push_back(P(S::Cone,
                              {0, 0.2f - 0.01f * std::abs(i - 2), -0.13f + 0.065f * static_cast<float>(i)},
                              {0.05f, 0.17f, 0.08f}, R::Secondary));
        }
        break;
    case HeadStyle::Bun:
        // Takes the Hair role, so it matches the wearer's hair unless the piece is painted.
        parts.push_back(P(S::Sphere, {0, 0.17f, -0.08f}, glm::vec3(0.17f), R::Hair));
        parts.push_back(P(S::Cylinder, {0, 0.18f, -0.08f}, {0.015f, 0.24f, 0.015f}, R::Accent, {0, 0, 70}));
        break;
    case HeadStyle::Feathers:
        parts.push_back(P(S::Cylinder, {0, 0.05f, 0}, {0.37f, 0.09f, 0.37f}, R::Accent));
        // Five feathers fan out behind the head, each about 26 degrees from the next and leaning
        // further outward toward the sides.
        for (int i = -2; i <= 2; ++i) {
            const float a = 0.45f * static_cast<float>(i);
            // For negative odd i the remainder is -1, which still counts as true, so the colours
            // are the same on both sides of the middle.
            const R role = i % 2 ? R::Secondary : R::Primary;
            parts.push_back(P(S::Sphere, {0.17f * std::sin(a), 0.25f, -0.12f * std::cos(a)},
                              {0.08f, 0.36f, 0.025f}, role,
                              {0, glm::degrees(a), -12.0f * static_cast<float>(i)}));
        }
        break;
    case HeadStyle::Hood:
        // Set back by 0.05 so its front reaches z = 0.165, just behind the face decal at 0.174;
        // further forward it would cover the face.
        parts.push_back(P(S::Sphere, {0, 0.01f, -0.05f}, {0.43f, 0.43f, 0.43f}));
        parts.push_back(P(S::Box, {0, -0.24f, -0.14f}, {0.36f, 0.12f, 0.14f}));
        break;
    case HeadStyle::GradCap:
        parts.push_back(P(S::Cylinder, {0, 0.1f, 0}, {0.31f, 0.1f, 0.31f}, R::Primary));
        // The 45 degree turn points a corner of the board forward. The tassel below hangs from
        // under it on the left side only.
        parts.push_back(P(S::Box, {0, 0.16f, 0}, {0.46f, 0.02f, 0.46f}, R::Primary, {0, 45, 0}));
        parts.push_back(P(S::Cylinder, {0.16f, 0.08f, 0.1f}, {0.015f, 0.16f, 0.015f}, R::Gold));
        break;
    case HeadStyle::HornHelmet:
        parts.push_back(P(S::Sphere, {0, 0.06f, 0}, {0.4f, 0.32f, 0.4f}));
        // The tips lean out and up.
        Pair(parts, S::Cone, {0.22f, 0.16f, 0}, {0.08f, 0.22f, 0.08f}, R::Light, {0, 0, -55});
        parts.push_back(P(S::Box, {0, -0.03f, 0.19f}, {0.03f, 0.14f, 0.02f}, R::Gold));
        break;
    case HeadStyle::Fedora:
        parts.push_back(P(S::Cylinder, {0, 0.1f, 0}, {0.47f, 0.024f, 0.47f}));
        parts.push_back(P(S::Cylinder, {0, 0.18f, 0}, {0.28f, 0.16f, 0.28f}));
        parts.push_back(P(S::Cylinder, {0, 0.13f, 0}, {0.285f, 0.05f, 0.285f}, R::Dark));
        break;
    case HeadStyle::CowboyHat:
        parts.push_back(P(S::Cylinder, {0, 0.1f, 0}, {0.62f, 0.028f, 0.52f}));
        // The outer edges rise by 35 degrees, which gives the flat brim its rolled sides.
        Pair(parts, S::Box, {0.27f, 0.14f, 0}, {0.1f, 0.014f, 0.4f}, R::Primary, {0, 0, 35});
        parts.push_back(P(S::Capsule, {0, 0.2f, 0}, {0.28f, 0.14f, 0.24f}));
        parts.push_back(P(S::Cylinder, {0, 0.13f, 0}, {0.29f, 0.05f, 0.25f}, R::Accent));
        break;
    case HeadStyle::Shako:
        parts.push_back(P(S::Cylinder, {0, 0.24f, 0}, {0.29f, 0.32f, 0.29f}));
        parts.push_back(P(S::Box, {0, 0.09f, 0.16f}, {0.26f, 0.02f, 0.12f}, R::Dark, {-10, 0, 0}));
        // The plume starts at 0.39, just inside the top of the hat at 0.40, so no gap shows.
        parts.push_back(P(S::Sphere, {0, 0.5f, 0.05f}, {0.08f, 0.22f, 0.08f}, R::Light));
        parts.push_back(P(S::Cylinder, {0, 0.24f, 0.145f}, {0.08f, 0.01f, 0.08f}, R::Gold, {90, 0, 0}));
        break;
    // Not a style, so it gives an empty list. Naming it instead of using a default lets a compiler
    // warn about a style that has no case.
    case HeadStyle::count:
        break;
    }
    return parts;
}

// The anchor is at height 1.25, in the middle of the chest. Sleeves follow the arms; parts without
// a limb stay with the torso.
StyleParts PieceShapes::Clothes(ClothesStyle style) {
    StyleParts parts;
    switch (style) {
    case ClothesStyle::Tee:
        Torso(parts, R::Primary);
        ShortSleeves(parts, R::Primary);
        parts.push_back(P(S::Box, {0, 0.06f, 0.145f}, {0.16f, 0.12f, 0.01f}, R::Accent));
        break;
    case ClothesStyle::Jacket:
        Torso(parts, R::Primary);
        LongSleeves(parts, R::Primary);
        // Lapels at 0.148 lie in front of the shirt at 0.146, which lies in front of the cloth at
        // 0.145. Equal depths would make the layers flicker.
        parts.push_back(P(S::Box, {0, 0.05f, 0.146f}, {0.11f, 0.42f, 0.01f}, R::Light));
        Pair(parts, S::Box, {0.07f, 0.12f, 0.148f}, {0.05f, 0.2f, 0.01f}, R::Secondary, {0, 0, 20});
        break;
    case ClothesStyle::Dress:
        parts.push_back(P(S::Capsule, {0, 0.06f, 0}, {0.43f, 0.44f, 0.28f}));
        parts.push_back(P(S::Cone, {0, -0.44f, 0}, {0.78f, 0.6f, 0.62f}));
        // The belt covers the joint where the bodice ends at -0.16 and the skirt's tip begins at
        // -0.14.
        parts.push_back(P(S::Cylinder, {0, -0.14f, 0}, {0.44f, 0.06f, 0.3f}, R::Accent));
        Pair(parts, S::Box, {0.12f, 0.26f, 0}, {0.05f, 0.04f, 0.26f}, R::Primary);
        break;
    case ClothesStyle::Hoodie:
        Torso(parts, R::Primary);
        LongSleeves(parts, R::Primary);
        parts.push_back(P(S::Sphere, {0, 0.27f, -0.14f}, {0.32f, 0.2f, 0.16f}));
        parts.push_back(P(S::Box, {0, -0.15f, 0.145f}, {0.26f, 0.11f, 0.02f}, R::Secondary));
        Pair(parts, S::Box, {0.05f, 0.14f, 0.15f}, {0.015f, 0.14f, 0.01f}, R::Accent);
        break;
    case ClothesStyle::Jersey:
        Torso(parts, R::Primary);
        parts.push_back(P(S::Box, {0, 0.02f, 0.146f}, {0.13f, 0.17f, 0.01f}, R::Accent));
        // The side panels belong to the torso and carry no limb, while the sleeves on the next
        // line swing.
        Pair(parts, S::Box, {0.215f, -0.02f, 0}, {0.03f, 0.46f, 0.24f}, R::Secondary);
        Pair(parts, S::Capsule, {0.27f, 0.14f, 0}, {0.13f, 0.12f, 0.13f}, R::Secondary, {}, true);
        break;
    case ClothesStyle::Uniform:
        Torso(parts, R::Primary);
        LongSleeves(parts, R::Primary);
        parts.push_back(P(S::Cylinder, {0, -0.22f, 0}, {0.46f, 0.06f, 0.3f}, R::Dark));
        // The badge is on the left of the chest only, hence a single part and not a pair.
        parts.push_back(P(S::Box, {0.09f, 0.12f, 0.15f}, {0.06f, 0.07f, 0.01f}, R::Accent));
        Pair(parts, S::Box, {0.21f, 0.25f, 0}, {0.12f, 0.03f, 0.14f}, R::Accent);
        break;
    case ClothesStyle::Cape:
        Torso(parts, R::Primary);
        LongSleeves(parts, R::Primary);
        // Hangs behind the torso, whose back is at -0.145, and the 6 degree tilt carries the hem
        // away from the legs.
        parts.push_back(P(S::Box, {0, -0.28f, -0.17f}, {0.56f, 1.0f, 0.03f}, R::Secondary, {6, 0, 0}));
        parts.push_back(P(S::Cylinder, {0, 0.27f, -0.02f}, {0.36f, 0.12f, 0.31f}, R::Light));
        parts.push_back(P(S::Sphere, {0, 0.24f, 0.14f}, glm::vec3(0.06f), R::Gold));
        break;
    case ClothesStyle::Vest:
        // Torso and sleeves are the shirt and take Secondary, so a painted colour changes only the
        // vest panels over it.
        Torso(parts, R::Secondary);
        LongSleeves(parts, R::Secondary);
        // Each panel covers x from 0.015 to 0.205, leaving a strip 0.03 wide in the middle where
        // the shirt shows.
        Pair(parts, S::Box, {0.11f, 0, 0.137f}, {0.19f, 0.5f, 0.025f}, R::Primary);
        parts.push_back(P(S::Box, {0, 0, -0.137f}, {0.42f, 0.5f, 0.025f}, R::Primary));
        Pair(parts, S::Box, {0.12f, -0.14f, 0.152f}, {0.08f, 0.06f, 0.01f}, R::Accent);
        break;
    case ClothesStyle::Tracksuit:
        Torso(parts, R::Primary);
        LongSleeves(parts, R::Primary);
        // Set at the outer edge of the sleeve, about 0.34 from the middle, and tied to the arm so
        // it does not slide off during a swing.
        Pair(parts, S::Box, {0.34f, -0.03f, 0}, {0.012f, 0.44f, 0.04f}, R::Light, {}, true);
        parts.push_back(P(S::Box, {0, 0.02f, 0.147f}, {0.012f, 0.5f, 0.01f}, R::Light));
        parts.push_back(P(S::Box, {0.1f, 0.1f, 0.148f}, {0.1f, 0.07f, 0.01f}, R::Accent));
        break;
    case ClothesStyle::Kimono:
        Torso(parts, R::Primary);
        Pair(parts, S::Box, {0.31f, -0.06f, 0}, {0.15f, 0.36f, 0.22f}, R::Primary, {}, true);
        parts.push_back(P(S::Cylinder, {0, -0.12f, 0}, {0.47f, 0.14f, 0.31f}, R::Secondary));
        // The turn brings the lower ends together at the middle, near x = 0, and spreads the upper
        // ones into a V neck.
        Pair(parts, S::Box, {0.05f, 0.14f, 0.147f}, {0.04f, 0.26f, 0.01f}, R::Accent, {0, 0, -25});
        break;
    case ClothesStyle::Coat:
        Torso(parts, R::Primary);
        LongSleeves(parts, R::Primary);
        // The lower part of the coat starts at -0.24, above the torso's end at -0.29, so the two
        // overlap. It is fixed to the body and does not part when the legs swing.
        parts.push_back(P(S::Box, {0, -0.44f, 0}, {0.46f, 0.4f, 0.3f}));
        for (int i = 0; i < 3; ++i) {
            // Three rows of two buttons, at heights 0.12, -0.04 and -0.2.
            Pair(parts, S::Sphere, {0.06f, 0.12f - 0.16f * static_cast<float>(i), 0.148f}, glm::vec3(0.035f),
                 R::Accent);
        }
        parts.push_back(P(S::Cylinder, {0, 0.27f, 0}, {0.34f, 0.12f, 0.3f}, R::Secondary));
        break;
    case ClothesStyle::Armor:
        Torso(parts, R::Secondary);
        LongSleeves(parts, R::Secondary);
        // At 0.32 deep the plate stands out 0.015 from the cloth both front and back.
        parts.push_back(P(S::Box, {0, 0.07f, 0}, {0.45f, 0.32f, 0.32f}));
        // The shoulder plates turn with the arms, as the sleeves beneath them do.
        Pair(parts, S::Sphere, {0.27f, 0.22f, 0}, {0.19f, 0.13f, 0.19f}, R::Primary, {}, true);
        parts.push_back(P(S::Cylinder, {0, -0.2f, 0}, {0.46f, 0.08f, 0.31f}, R::Gold));
        break;
    case ClothesStyle::count:
        break;
    }
    return parts;
}

// The anchor is at height 0.75, so the hip pivot is at 0.2 here. Trouser legs carry leg tags;
// skirts carry none and stay still while the legs move beneath them.
StyleParts PieceShapes::Bottoms(BottomsStyle style) {
    StyleParts parts;
    switch (style) {
    case BottomsStyle::Trousers:
        Hips(parts, R::Primary);
        // The legs end at 0.19, just below the hip pivot, and at 0.17 wide they cover the body's
        // 0.15.
        Pair(parts, S::Capsule, {0.1f, -0.22f, 0}, {0.17f, 0.82f, 0.17f}, R::Primary, {}, false, true);
        parts.push_back(P(S::Box, {0, 0.22f, 0}, {0.39f, 0.03f, 0.27f}, R::Dark));
        break;
    case BottomsStyle::Shorts:
        Hips(parts, R::Primary);
        Pair(parts, S::Capsule, {0.1f, 0.0f, 0}, {0.19f, 0.3f, 0.19f}, R::Primary, {}, false, true);
        Pair(parts, S::Box, {0.19f, 0.04f, 0}, {0.012f, 0.22f, 0.05f}, R::Accent);
        break;
    case BottomsStyle::Skirt:
        parts.push_back(P(S::Cone, {0, -0.02f, 0}, {0.58f, 0.5f, 0.44f}));
        // The cone is about 0.55 wide at this height and the trim 0.57, so the trim shows all
        // round.
        parts.push_back(P(S::Cylinder, {0, -0.24f, 0}, {0.57f, 0.04f, 0.43f}, R::Accent));
        break;
    case BottomsStyle::WideTrousers:
        Hips(parts, R::Primary);
        Pair(parts, S::Cylinder, {0.11f, -0.22f, 0}, {0.24f, 0.4f, 0.24f}, R::Primary, {}, false, true);
        Pair(parts, S::Cylinder, {0.11f, -0.6f, 0}, {0.2f, 0.06f, 0.2f}, R::Accent, {}, false, true);
        break;
    case BottomsStyle::Overalls:
        Hips(parts, R::Primary);
        Pair(parts, S::Capsule, {0.1f, -0.22f, 0}, {0.17f, 0.82f, 0.17f}, R::Primary, {}, false, true);
        // The bib reaches up into the chest area. Its front is at 0.155, ahead of a garment's
        // 0.145, so it shows over a shirt.
        parts.push_back(P(S::Box, {0, 0.42f, 0.145f}, {0.3f, 0.26f, 0.02f}));
        Pair(parts, S::Box, {0.12f, 0.62f, 0.14f}, {0.04f, 0.22f, 0.02f}, R::Primary);
        parts.push_back(P(S::Box, {0, 0.44f, 0.157f}, {0.12f, 0.08f, 0.01f}, R::Accent));
        break;
    case BottomsStyle::Gown:
        parts.push_back(P(S::Cone, {0, -0.2f, 0}, {0.84f, 0.82f, 0.72f}));
        parts.push_back(P(S::Cylinder, {0, -0.58f, 0}, {0.8f, 0.08f, 0.68f}, R::Accent));
        break;
    case BottomsStyle::count:
        break;
    }
    return parts;
}

// The anchor is 0.08 above the ground, so soles end near -0.08. Every part is tied to a leg, as
// the bare foot is, or shoes would stay behind in a step.
StyleParts PieceShapes::Feet(FeetStyle style) {
    StyleParts parts;
    switch (style) {
    case FeetStyle::Sneakers:
        // Longer and wider than the foot, which is 0.11 by 0.22, so no skin shows through.
        Pair(parts, S::Box, {0.1f, -0.02f, 0.04f}, {0.13f, 0.09f, 0.26f}, R::Primary, {}, false, true);
        Pair(parts, S::Box, {0.1f, -0.065f, 0.04f}, {0.14f, 0.03f, 0.27f}, R::Light, {}, false, true);
        Pair(parts, S::Box, {0.167f, -0.015f, 0.04f}, {0.01f, 0.03f, 0.14f}, R::Accent, {}, false, true);
        break;
    case FeetStyle::Boots:
        Pair(parts, S::Box, {0.1f, -0.02f, 0.04f}, {0.14f, 0.1f, 0.26f}, R::Primary, {}, false, true);
        // The shaft rises from 0 to 0.26 around the lower leg, centred on the leg and not on the
        // foot, which sits further forward.
        Pair(parts, S::Cylinder, {0.1f, 0.13f, 0}, {0.16f, 0.26f, 0.16f}, R::Primary, {}, false, true);
        Pair(parts, S::Box, {0.1f, -0.07f, 0.04f}, {0.15f, 0.025f, 0.27f}, R::Dark, {}, false, true);
        break;
    case FeetStyle::Heels:
        Pair(parts, S::Box, {0.1f, -0.0f, 0.06f}, {0.1f, 0.06f, 0.18f}, R::Primary, {-12, 0, 0}, false, true);
        Pair(parts, S::Cylinder, {0.1f, -0.05f, -0.04f}, {0.03f, 0.07f, 0.03f}, R::Primary, {}, false, true);
        Pair(parts, S::Box, {0.1f, 0.04f, 0.0f}, {0.11f, 0.02f, 0.03f}, R::Accent, {}, false, true);
        break;
    case FeetStyle::Sandals:
        Pair(parts, S::Box, {0.1f, -0.07f, 0.04f}, {0.13f, 0.025f, 0.26f}, R::Primary, {}, false, true);
        Pair(parts, S::Box, {0.1f, -0.04f, 0.09f}, {0.14f, 0.02f, 0.03f}, R::Accent, {}, false, true);
        Pair(parts, S::Box, {0.1f, -0.04f, -0.02f}, {0.14f, 0.02f, 0.03f}, R::Accent, {}, false, true);
        break;
    case FeetStyle::Loafers:
        // The capsule's length is its y scale, 0.24; the quarter turn about X lays it along the
        // foot.
        Pair(parts, S::Capsule, {0.1f, -0.025f, 0.04f}, {0.13f, 0.24f, 0.09f}, R::Primary, {90, 0, 0}, false,
             true);
        Pair(parts, S::Box, {0.1f, -0.07f, 0.04f}, {0.13f, 0.02f, 0.25f}, R::Dark, {}, false, true);
        Pair(parts, S::Sphere, {0.1f, 0.02f, 0.12f}, glm::vec3(0.03f), R::Accent, {}, false, true);
        break;
    case FeetStyle::count:
        break;
    }
    return parts;
}

// The anchor is on the chest, 0.18 in front of the body's axis, so the middle of the neck and head
// is at z = -0.18. A z of -0.03 is 0.15 from the axis, just clear of a garment's front.
StyleParts PieceShapes::Accessory(AccessoryStyle style) {
    StyleParts parts;
    switch (style) {
    case AccessoryStyle::Necklace:
        for (int i = -3; i <= 3; ++i) {
            const float x = 0.035f * static_cast<float>(i);
            parts.push_back(P(S::Sphere, {x, 0.07f - 4.0f * x * x, -0.03f}, glm::vec3(0.03f), R::Gold));
        }
        parts.push_back(P(S::Sphere, {0, -0.02f, -0.025f}, glm::vec3(0.05f), R::Primary));
        break;
    case AccessoryStyle::Glasses:
        // At 0.3 the lenses are at height 1.75, level with the face, and their centres lie just in
        // front of the face decal. The quarter turn makes the discs face forward.
        Pair(parts, S::Cylinder, {0.065f, 0.3f, -0.005f}, {0.085f, 0.016f, 0.085f}, R::Dark, {90, 0, 0});
        parts.push_back(P(S::Box, {0, 0.31f, -0.005f}, {0.05f, 0.012f, 0.012f}, R::Accent));
        Pair(parts, S::Box, {0.14f, 0.31f, -0.09f}, {0.01f, 0.012f, 0.17f}, R::Accent);
        break;
    case AccessoryStyle::BowTie:
        // Each cone lies sideways with its tip toward the knot, so its y scale of 0.07 becomes its
        // width.
        Pair(parts, S::Cone, {0.045f, 0.07f, -0.03f}, {0.08f, 0.07f, 0.035f}, R::Primary, {0, 0, 90});
        parts.push_back(P(S::Sphere, {0, 0.07f, -0.02f}, glm::vec3(0.035f), R::Accent));
        break;
    case AccessoryStyle::Bag:
        // The strap crosses the chest at 35 degrees. The bag has no limb tag, so it rests at the
        // left hip while the arm swings.
        parts.push_back(P(S::Box, {0.02f, -0.06f, -0.03f}, {0.03f, 0.62f, 0.015f}, R::Dark, {0, 0, 35}));
        parts.push_back(P(S::Box, {0.25f, -0.42f, -0.18f}, {0.08f, 0.18f, 0.22f}));
        parts.push_back(P(S::Box, {0.25f, -0.36f, -0.18f}, {0.085f, 0.04f, 0.222f}, R::Accent));
        break;
    case AccessoryStyle::Scarf:
        parts.push_back(P(S::Cylinder, {0, 0.09f, -0.17f}, {0.3f, 0.1f, 0.29f}));
        parts.push_back(P(S::Box, {0.07f, -0.07f, -0.02f}, {0.075f, 0.28f, 0.02f}));
        parts.push_back(P(S::Box, {0.07f, -0.2f, -0.015f}, {0.077f, 0.03f, 0.022f}, R::Accent));
        break;
    case AccessoryStyle::Medal:
        Pair(parts, S::Box, {0.04f, 0.02f, -0.03f}, {0.025f, 0.16f, 0.01f}, R::Secondary, {0, 0, 20});
        parts.push_back(P(S::Cylinder, {0, -0.08f, -0.02f}, {0.09f, 0.02f, 0.09f}, R::Gold, {90, 0, 0}));
        break;
    case AccessoryStyle::Headphones:
        // The cups are centred on the head's depth, and the turn points their flat sides at the
        // ears.
        Pair(parts, S::Cylinder, {0.185f, 0.29f, -0.18f}, {0.12f, 0.06f, 0.12f}, R::Primary, {0, 0, 90});
        parts.push_back(P(S::Box, {0, 0.48f, -0.18f}, {0.3f, 0.03f, 0.05f}, R::Dark));
        Pair(parts, S::Box, {0.175f, 0.4f, -0.18f}, {0.03f, 0.16f, 0.05f}, R::Dark, {0, 0, -20});
        break;
    case AccessoryStyle::Lei:
        Beads(parts, 14, 0.16f, 0.06f, true);
        break;
    case AccessoryStyle::Tie:
        parts.push_back(P(S::Box, {0, 0.07f, -0.03f}, {0.05f, 0.04f, 0.02f}));
        parts.push_back(P(S::Box, {0, -0.1f, -0.03f}, {0.06f, 0.28f, 0.012f}, R::Primary, {0, 0, 2}));
        // Moved 0.005 forward so the stripe shows on the blade.
        parts.push_back(P(S::Box, {0, -0.1f, -0.025f}, {0.061f, 0.02f, 0.012f}, R::Accent));
        break;
    case AccessoryStyle::Balloon:
        // The string ends at 0.52, inside the balloon, whose underside is at 0.48.
        parts.push_back(P(S::Cylinder, {0.3f, 0.02f, -0.14f}, {0.01f, 1.0f, 0.01f}, R::Light));
        parts.push_back(P(S::Sphere, {0.32f, 0.66f, -0.12f}, {0.3f, 0.36f, 0.3f}, R::Secondary));
        break;
    case AccessoryStyle::Shield:
        // Turned so that the disc faces sideways, and tied to the right arm, so it swings as if
        // held.
        parts.push_back(P(S::Cylinder, {-0.34f, -0.35f, -0.18f}, {0.46f, 0.04f, 0.46f}, R::Primary,
                          {0, 0, 90}, Limb::RightArm));
        parts.push_back(P(S::Sphere, {-0.36f, -0.35f, -0.18f}, glm::vec3(0.1f), R::Gold, {}, Limb::RightArm));
        break;
    case AccessoryStyle::Umbrella:
        // The pole's lower end is near the left hand and its top runs into the canopy. Both parts
        // carry the same limb, or they would separate as the arm swings.
        parts.push_back(
            P(S::Cylinder, {0.3f, -0.1f, -0.15f}, {0.02f, 0.92f, 0.02f}, R::Dark, {}, Limb::LeftArm));
        parts.push_back(
            P(S::Cone, {0.3f, 0.45f, -0.15f}, {0.85f, 0.25f, 0.85f}, R::Secondary, {}, Limb::LeftArm));
        break;
    case AccessoryStyle::Lantern:
        // The top of the lantern is at height 0.92, level with the hand, so it hangs below it.
        parts.push_back(
            P(S::Sphere, {0.3f, -0.62f, -0.12f}, {0.22f, 0.18f, 0.22f}, R::Secondary, {}, Limb::LeftArm));
        parts.push_back(
            P(S::Cylinder, {0.3f, -0.5f, -0.12f}, {0.03f, 0.06f, 0.03f}, R::Dark, {}, Limb::LeftArm));
        parts.push_back(P(S::Box, {0.3f, -0.62f, -0.01f}, {0.08f, 0.03f, 0.01f}, R::Dark, {}, Limb::LeftArm));
        break;
    case AccessoryStyle::count:
        break;
    }
    return parts;
}

// Modelled around its own origin, without a slot anchor or limb. The screen stands 0.0035 out from
// the case.
StyleParts PieceShapes::Phone() {
    return {P(S::Box, {0, 0, 0}, {0.07f, 0.13f, 0.015f}, R::Primary),
            P(S::Box, {0, 0.005f, 0.009f}, {0.058f, 0.105f, 0.004f}, R::Light)};
}

// The clasp reaches z = 0.047, past the bag's front at 0.04, so it stays visible.
StyleParts PieceShapes::Handbag() {
    return {P(S::Box, {0, 0, 0}, {0.22f, 0.16f, 0.08f}, R::Primary),
            P(S::Cylinder, {0, 0.11f, 0}, {0.12f, 0.02f, 0.02f}, R::Dark, {90, 0, 0}),
            P(S::Box, {0, 0.02f, 0.042f}, {0.05f, 0.03f, 0.01f}, R::Gold)};
}

// The half turn puts the cone's wide end on top to make the cup, and the stem overlaps both cup
// and base. All but the base is Primary, so paint recolours the metal and leaves the foot dark.
StyleParts PieceShapes::Trophy() {
    return {P(S::Box, {0, -0.12f, 0}, {0.14f, 0.05f, 0.14f}, R::Dark),
            P(S::Cylinder, {0, -0.05f, 0}, {0.04f, 0.1f, 0.04f}, R::Primary),
            P(S::Cone, {0, 0.07f, 0}, {0.2f, 0.18f, 0.2f}, R::Primary, {180, 0, 0}),
            P(S::Cylinder, {0.1f, 0.09f, 0}, {0.06f, 0.02f, 0.06f}, R::Primary, {0, 0, 90}),
            P(S::Cylinder, {-0.1f, 0.09f, 0}, {0.06f, 0.02f, 0.06f}, R::Primary, {0, 0, 90})};
}

StyleParts PieceShapes::Arrow() {
    return {P(S::Box, {0, 0.02f, -0.25f}, {0.28f, 0.04f, 0.6f}, R::Primary),
            P(S::Cone, {0, 0.02f, 0.3f}, {0.7f, 0.5f, 0.04f}, R::Primary, {90, 0, 0})};
}

} // namespace frontend
