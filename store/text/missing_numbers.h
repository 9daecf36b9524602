#pragma once

#include <cstdint>

// The system-missing values stored in numeric fields of the case table, and the value the display shows
// them as. The number routines of store/text give MissingFloat for a text that reads as no number.
inline constexpr std::int32_t MissingInteger = -214748364;
inline constexpr double MissingFloat = -1.66E308;
inline constexpr double MissingMarkValue = -9999;
