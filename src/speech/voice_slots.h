// The setting slots of the two voices (SettingSlots::TM and setTM take them).
#pragma once

namespace Slot {

inline constexpr int EnglishVoice = 2;      // TM2: the English voice, its position in the voice list from 0
inline constexpr int EnglishVoiceRate = 3;  // TM3: the English voice's rate, -10 to 10
inline constexpr int ChineseVoice = 11;     // TM11: the Chinese voice, its position in the voice list from 0
inline constexpr int ChineseVoiceRate = 12; // TM12: the Chinese voice's rate, -10 to 10

} // namespace Slot
