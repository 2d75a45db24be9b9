#pragma once
// The shapes a piece of each slot can take. A theme picks one per slot (ThemeLooks); the
// shape library builds each from primitives (PieceShapes).

namespace frontend {

enum class HeadStyle {
    Cap,
    TopHat,
    Crown,
    Helmet,
    Beanie,
    WitchHat,
    Ears,
    HardHat,
    StrawHat,
    Beret,
    Veil,
    Headband,
    PillboxHat,
    ConicalHat,
    Mohawk,
    Bun,
    Feathers,
    Hood,
    GradCap,
    HornHelmet,
    Fedora,
    CowboyHat,
    Shako,
    count
};

enum class ClothesStyle {
    Tee,
    Jacket,
    Dress,
    Hoodie,
    Jersey,
    Uniform,
    Cape,
    Vest,
    Tracksuit,
    Kimono,
    Coat,
    Armor,
    count
};

enum class BottomsStyle { Trousers, Shorts, Skirt, WideTrousers, Overalls, Gown, count };

enum class FeetStyle { Sneakers, Boots, Heels, Sandals, Loafers, count };

enum class AccessoryStyle {
    Necklace,
    Glasses,
    BowTie,
    Bag,
    Scarf,
    Medal,
    Headphones,
    Lei,
    Tie,
    Balloon,
    Shield,
    Umbrella,
    Lantern,
    count
};

} // namespace frontend
