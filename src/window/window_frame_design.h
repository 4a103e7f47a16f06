// The design values of the main window's frame: sizes and places in twips (times DpiRatio
// where they are laid out), and the limits of its states.
#pragma once

namespace FrameDesign {

struct Place
{
    double left, top, width, height;
};

// The window buttons, from the right edge: exit, maximise (restore in the same place),
// minimise. Left comes from the size-change handler.
inline constexpr Place ExitCommand{0, 0, 645, 315};
inline constexpr Place MaxCommand{0, 0, 465, 315};
inline constexpr Place NormalCommand{0, 15, 465, 300};
inline constexpr Place MiniCommand{0, 0, 465, 315};
// The title band (FaceImage(0)), above the mode tabs; stretched to the window's width.
inline constexpr Place TitleBand{0, 0, 12255, 1230};
inline constexpr Place EdgePiece{0, 0, 15, 405};   // Image9(2), top right
inline constexpr Place CornerGrip{0, 0, 375, 465}; // Image9(1), bottom right
inline constexpr double BorderWidth = 15;          // Image8 (left), Image14 (right) and Image5 (bottom) tiles
inline constexpr double LeftBorderTop = 405;       // Image8(0): the left border starts under the title
inline constexpr Place CornerPiece{0, 0, 240, 495}; // Image9(0), bottom left
// The separator strip Image6 at the right edge of the left pane: 225 twips inside the
// video area's right edge (its design Left 120 and Width 2955), down to 400 twips above
// the window's bottom.
inline constexpr double SeparatorLeft = 120 + 2955 - 225;
inline constexpr double SeparatorWidth = 330;
inline constexpr double SeparatorFoot = 400;
inline constexpr double RightStripWidth = 90;      // Label1(237)
inline constexpr double BottomStripHeight = 120;   // Label1(238)
inline constexpr double OptionStripWidth = 1170;   // Picture7(7), left of the buttons
inline constexpr double OptionStripHeight = 360; // the strip of the "迷你" and "语音" links, at the top
inline constexpr double OptionStripGap = 1830;     // its right edge short of the window's

// Sizes of the states.
inline constexpr double MinWidth = 15090;
inline constexpr double MinHeight = 10440;
inline constexpr double DefaultWidth = 13890;
inline constexpr double DefaultHeight = 8880;
// The version label Label1(52) above the bottom edge, without and with "微软雅黑".
inline constexpr double VersionLabelRise = 290;
inline constexpr double VersionLabelRiseYaHei = 335;
// A grip drag never brings a side to this many twips or less (not scaled).
inline constexpr double GripLimit = 500;

// Colours of the frame drawn in code (red + 256 green + 65536 blue is not used here).
inline constexpr unsigned TitleTop = 0x2F6DB5;
inline constexpr unsigned TitleBottom = 0x1D4F8C;
inline constexpr unsigned Border = 0x1D4F8C;
inline constexpr unsigned Separator = 0xE3EAF3;
// The frames round the study panels' contents.
inline constexpr unsigned PanelFrame = 0xB8C8DC;

} // namespace FrameDesign
