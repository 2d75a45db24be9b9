#pragma once
// A message box for a run that cannot start, so a player who opened the game from a desktop
// (and sees no terminal) learns why. Without a display it does nothing.

#include <string>

namespace frontend {

void ShowStartError(const std::string& title, const std::string& message);

} // namespace frontend
