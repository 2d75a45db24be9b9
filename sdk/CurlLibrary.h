#pragma once
// The HTTP client library, loaded on first use instead of at start: most runs never fetch an
// http(s) address, and loading it maps the library with its TLS stack (several MB resident).
// Safe to call from any thread; the library stays loaded once it is.

#include <curl/curl.h>

namespace sdk {

class CurlLibrary {
public:
    // The loaded library, or nullptr when it cannot be found on this system.
    [[nodiscard]] static const CurlLibrary* Get();

    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;

private:
    CurlLibrary() = default;
    [[nodiscard]] bool Load();
};

} // namespace sdk
