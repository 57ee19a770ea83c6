// The key texts that seal the program's two data files (file-format constants, not secrets).
#pragma once

#include <string_view>

// Seals the game-parameter file "main.dat".
inline constexpr std::string_view kParameterFileKey = "KWOLKWOL";

// Seals the settings file "quorvane.dat"; only its first eight characters form the cipher key.
inline constexpr std::string_view kSettingsFileKey = "PeRsImMoN";
