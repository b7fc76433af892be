#pragma once

#include <string>

// The message shown once at start, in English and Bulgarian, that explains the game.
std::string StartupMessage();
