/*
 * Passes messages to the support class at three levels and turns exceptions into readable text for
 * the error level.
 */
#include "monetization/services/MonetizationLogger.h"

#include "engine/Engine.h"
#include "sdk/BVMonetization.h"

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

// The support class of the running engine (m_logger).
sdk::BVMonetization& m_logger() {
    return engine::Engine::Current().Module<sdk::BVMonetization>();
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns malloc'd memory, hence std::free as the deleter; if it fails, the raw
    // type name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

} // namespace

void MonetizationLogger::Log(const std::string& message) {
    m_logger().logMessage(message);
}

void MonetizationLogger::LogWarning(const std::string& message) {
    m_logger().logWarning(message);
}

void MonetizationLogger::LogError(const std::string& message) {
    m_logger().logError(message);
}

std::string MonetizationLogger::TraceText(const std::exception& exception) {
    // typeid on a reference to a polymorphic class gives the thrown object's real type, so a
    // std::runtime_error("x") reads "std::runtime_error: x".
    return TypeName(typeid(exception)) + ": " + exception.what();
}

void MonetizationLogger::LogException(const std::string& message, const std::exception& exception) {
    LogError(message);
    LogError(TraceText(exception));
}
