#pragma once
// Reads a remote configuration body from an address: file:// (a local file) or http(s):// (a GET
// through libcurl, following no more than a few redirects, with a time limit). A body over the
// limit, a read error, an HTTP status of 400 or more and a timeout are failures with a reason.
// Blocking: call it on the stand-in thread, never the main thread.

#include <cstddef>
#include <optional>
#include <string>

namespace sdk {

struct FetchedBody {
    std::optional<std::string> body; // nothing on failure
    std::string error;
};

[[nodiscard]] FetchedBody FetchBody(const std::string& address, std::size_t maxBytes, double timeoutSeconds);

} // namespace sdk
