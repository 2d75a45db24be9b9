#include "sdk/BVMonetization.h"

#include "engine/Engine.h"
#include "sdk/StandInHost.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <unistd.h>

namespace sdk {
namespace {

// One SplitMix64 step: the state advances by a fixed odd constant and the result is a scrambled
// copy of it, so successive calls on one state give a repeatable sequence.
std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A version-4 UUID text from 128 bits.
std::string UuidText(std::uint64_t high, std::uint64_t low) {
    // Bits 12 to 15 become 4, the version digit that opens the third group. The next line sets the
    // top two bits of the other half to 10, so the fourth group begins with 8, 9, a or b.
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    // 32 hex digits, 4 dashes and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

// Checks only the length, the dash positions and the hex digits; either letter case and any
// version digit pass.
bool LooksLikeUuid(const std::string& text) {
    if (text.size() != 36) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

void AppendWhole(const std::filesystem::path& file, const std::string& line) {
    // O_APPEND makes the write land at the current end of the file, even if the file has grown
    // since it was opened.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    ssize_t written;
    do {
        written = ::write(fd, line.data(), line.size());
    } while (written < 0 && errno == EINTR);
    ::close(fd);
}

} // namespace

ConfigKey BVMonetization::ConfigSection() {
    return {"android",
            ConfigRule::Object({
                {"advertisingId", ConfigRule::Bool(), true,
                 "getAdvertisingId answers (headless derived from the seed); false: it gives nothing"},
            }),
            nlohmann::json::object(), "the Android support class"};
}

BVMonetization::BVMonetization(engine::Engine& engine)
    : engine::EngineModule(engine), host(engine.Module<StandInHost>()),
      logFile(host.DataDir() / "monetization.log") {}

// Must run with the mutex held. With 1048570 bytes in the log, a 6-byte line still fits at exactly
// 1048576, while a 7-byte line rotates first.
void BVMonetization::RotateIfFull(std::uintmax_t incoming) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(logFile, error);
    // A log that does not exist yet sets the error, and there is nothing to rotate.
    if (error || size + incoming <= rotateAtBytes) {
        return;
    }
    // Works from the oldest file down: .1 replaces .2, then the log becomes .1. The reverse order
    // would overwrite .1 before it had been moved on.
    for (int i = keptFiles - 1; i >= 1; --i) {
        const auto older = logFile.string() + "." + std::to_string(i);
        const auto newer = i == 1 ? logFile.string() : logFile.string() + "." + std::to_string(i - 1);
        std::filesystem::rename(newer, older, error);
    }
}

void BVMonetization::Append(char level, std::string_view method, std::string_view message) {
    const double t = host.Now();
    host.Call("android", method, {{"class", className}, {"message", message}});
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f %c ", t, level);
    const std::string line = stamp + std::string(message) + "\n";
    // Held over the size check, the renames and the write, so two threads cannot both rotate for
    // the same full file.
    std::lock_guard lock(mutex);
    std::error_code ignored;
    std::filesystem::create_directories(logFile.parent_path(), ignored);
    RotateIfFull(line.size());
    AppendWhole(logFile, line);
}

std::string BVMonetization::AdvertisingIdFromSeed(std::uint64_t seed) {
    std::uint64_t state = seed ^ 0xA5A5A5A55A5A5A5Aull;
    // Drawn in its own statement so that the first output is always the high half.
    const std::uint64_t high = SplitMix(state);
    return UuidText(high, SplitMix(state));
}

std::string BVMonetization::InstallAdvertisingId() {
    const auto file = host.DataDir() / "advertising-id";
    std::string kept;
    // A missing file, or a first line that is not UUID-shaped, falls through to making and storing
    // a new identifier.
    if (std::ifstream in(file); in && std::getline(in, kept) && LooksLikeUuid(kept)) {
        return kept;
    }
    std::random_device device;
    const std::uint64_t high = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    const std::uint64_t low = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    const std::string made = UuidText(high, low);
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream(file) << made << "\n";
    return made;
}

std::optional<std::string> BVMonetization::getAdvertisingId() {
    std::optional<std::string> id;
    if (host.Config().Value("android.advertisingId").get<bool>()) {
        // Keeps two first calls from each making an identifier and returning different ones.
        std::lock_guard lock(mutex);
        id = host.Mode() == StandInMode::Headless ? AdvertisingIdFromSeed(host.Seed())
                                                  : InstallAdvertisingId();
    }
    host.Call(
        "android", "getAdvertisingId",
        {{"class", className}, {"result", id ? nlohmann::ordered_json(*id) : nlohmann::ordered_json()}});
    return id;
}

} // namespace sdk
