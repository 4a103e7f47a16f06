// DictationRows: the places of the dictation panels' command rows in practice and test mode.
#pragma once

#include <array>
#include <optional>

namespace DictationRows {

// What the rows are laid out from; lengths in twips.
struct Input
{
    bool test = false;           // WriteTestMode is 1
    double r = 1;                // DpiRatio
    bool write5Enabled = false;  // WriteCommand(5), the fill-in button, may be used
    double back3Left = 0;        // BackModeCommand(3), the replay button, stays where it is
    double back3Width = 0;
    double back7Width = 0;
    double back4Width = 0;
};

// The places, in twips: WriteCommand(0..9) lefts and widths; whether WriteCommand(4)
// shows (unset: left as it is); the lefts of BackModeCommand 7, 4 and 5.
struct Places
{
    std::array<double, 10> writeLeft{};
    std::array<double, 10> writeWidth{};
    std::optional<bool> write4Visible;
    double back7Left = 0;
    double back4Left = 0;
    double back5Left = 0;
};

Places compute(const Input &in);

// Stacking orders of the rows, topmost first: where two buttons share a place the upper
// one covers the lower one.
inline constexpr std::array<int, 10> WriteStacking{8, 9, 3, 7, 0, 4, 5, 6, 2, 1};
inline constexpr std::array<int, 8> BackStacking{4, 5, 1, 3, 0, 2, 6, 7};

} // namespace DictationRows
