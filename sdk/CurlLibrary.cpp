#include "sdk/CurlLibrary.h"

#include <dlfcn.h>

namespace sdk {
namespace {

// The runtime name of the library (the unversioned name exists only with the -dev package).
constexpr const char* libraryName = "libcurl.so.4";

template <class Function> bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

} // namespace

const CurlLibrary* CurlLibrary::Get() {
    // Loaded once, thread-safely; a system without the library answers nullptr every time.
    static const CurlLibrary* const loaded = [] {
        static CurlLibrary library;
        return library.Load() ? &library : nullptr;
    }();
    return loaded;
}

bool CurlLibrary::Load() {
    void* library = ::dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        return false;
    }
    using GlobalInit = CURLcode (*)(long);
    GlobalInit globalInit = nullptr;
    const bool resolved = Resolve(library, "curl_global_init", globalInit) &&
                          Resolve(library, "curl_easy_init", easyInit) &&
                          Resolve(library, "curl_easy_setopt", easySetopt) &&
                          Resolve(library, "curl_easy_perform", easyPerform) &&
                          Resolve(library, "curl_easy_getinfo", easyGetinfo) &&
                          Resolve(library, "curl_easy_cleanup", easyCleanup) &&
                          Resolve(library, "curl_easy_strerror", easyStrerror);
    if (!resolved || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        ::dlclose(library);
        return false;
    }
    return true; // kept loaded for the rest of the process
}

} // namespace sdk
