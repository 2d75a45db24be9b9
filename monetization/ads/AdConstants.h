#pragma once
// Process-wide ad flags. They live in the preference store (or, for connectivity, with the
// device); this class keeps no state of its own.

class AdConstants {
public:
    AdConstants() = delete;

    // The device reports some network reachability. The desktop and headless builds have no
    // connectivity source yet and count as online.
    [[nodiscard]] static bool InternetAvailable() { return true; }
};
