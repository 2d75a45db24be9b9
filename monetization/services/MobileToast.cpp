/*
 * Forwards the message and its length choice to the engine's Android toast module.
 */
#include "monetization/services/MobileToast.h"

#include "engine/Engine.h"
#include "sdk/AndroidToasts.h"

void MobileToast::Show(const std::string& message, bool isLong) {
    engine::Engine::Current().Module<sdk::AndroidToasts>().Show(message, isLong);
}
