/*
 * Reads a whole body into memory from a local file or over HTTP, picking the reader by the address
 * prefix. Both readers enforce the same size limit and report failure as an empty body with a
 * message, never a partial body. The HTTP reader blocks its thread until the transfer ends or
 * times out.
 */
#include "sdk/RemoteFetch.h"

#include "sdk/CurlLibrary.h"

#include <fstream>

namespace sdk {
namespace {

constexpr long maxRedirects = 3;

struct Sink {
    std::string body;
    std::size_t maxBytes;
    bool tooLarge = false;
};

std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    const std::size_t bytes = size * count;
    // A body of exactly maxBytes passes. With a limit of 65536 and 60000 bytes held, a chunk of
    // 16384 would make 76384, so it is refused whole.
    if (sink.body.size() + bytes > sink.maxBytes) {
        sink.tooLarge = true;
        return 0; // stops the transfer
    }
    sink.body.append(data, bytes);
    return bytes;
}

FetchedBody FetchFile(const std::string& path, std::size_t maxBytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {std::nullopt, "cannot read " + path};
    }
    std::string body;
    char buffer[4096];
    // The last read usually comes up short and fails, yet gcount still holds its bytes: a
    // 5000-byte file gives 4096, then 904, then 0, which ends the loop.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        body.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (body.size() > maxBytes) {
            return {std::nullopt, "body over " + std::to_string(maxBytes) + " bytes"};
        }
    }
    return {body, ""};
}

FetchedBody FetchHttp(const std::string& address, std::size_t maxBytes, double timeoutSeconds) {
    const CurlLibrary* http = CurlLibrary::Get();
    CURL* curl = http ? http->easyInit() : nullptr;
    if (!curl) {
        return {std::nullopt, "no HTTP client"};
    }
    Sink sink{{}, maxBytes};
    http->easySetopt(curl, CURLOPT_URL, address.c_str());
    http->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    http->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    http->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    http->easySetopt(curl, CURLOPT_MAXREDIRS, maxRedirects);
    // Limits the whole transfer, redirects included; 10.0 seconds become 10000 ms.
    http->easySetopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000.0));
    http->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    http->easySetopt(curl, CURLOPT_WRITEFUNCTION, Append);
    http->easySetopt(curl, CURLOPT_WRITEDATA, &sink);
    const CURLcode result = http->easyPerform(curl);
    long status = 0;
    http->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    http->easyCleanup(curl);
    // Checked before the result, because stopping in Append also makes curl report a write error,
    // which would hide the real reason.
    if (sink.tooLarge) {
        return {std::nullopt, "body over " + std::to_string(maxBytes) + " bytes"};
    }
    if (result != CURLE_OK) {
        return {std::nullopt, http->easyStrerror(result)};
    }
    // Curl counts an HTTP error page as a successful transfer, so the status needs its own check.
    if (status >= 400) {
        return {std::nullopt, "HTTP " + std::to_string(status)};
    }
    return {std::move(sink.body), ""};
}

} // namespace

FetchedBody FetchBody(const std::string& address, std::size_t maxBytes, double timeoutSeconds) {
    constexpr std::string_view filePrefix = "file://";
    if (address.starts_with(filePrefix)) {
        return FetchFile(address.substr(filePrefix.size()), maxBytes);
    }
    if (address.starts_with("http://") || address.starts_with("https://")) {
        return FetchHttp(address, maxBytes, timeoutSeconds);
    }
    return {std::nullopt, "not an http(s) or file address"};
}

} // namespace sdk
