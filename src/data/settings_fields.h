// The 208 fields of the settings file by number, named after the member or control whose
// value each holds (fields 111 to 208 are the setting slots TM1 to TM99, without TM54).
#pragma once

// X(name, field number) for every field, in file order. A control's property is named by
// control and property (MainPictureTop is MainPicture.Top, Label1_172Caption the caption of
// Label1(172), Timer25_11Interval the interval of Timer25(11)); a menu check mark by its item
// (BackSetNum1 is Form2.BackSetNum(1), WordOrderTab0 is Form2.WordOrderTab(0)); field 48 is
// kept as read and has no other use.
#define QUORLEN_SETTINGS_FIELDS(X) \
    X(NodeIndex, 1) \
    X(SavedSen, 2) \
    X(ModeIndex, 3) \
    X(MainPictureTop, 4) \
    X(MoveImageTop, 5) \
    X(WindowsMode, 6) \
    X(AllChineseCheck, 7) \
    X(ClickMode, 8) \
    X(SetFraction, 9) \
    X(SenReadCount, 10) \
    X(Timer3Interval, 11) \
    X(WriteReadCount, 12) \
    X(Timer4Interval, 13) \
    X(AllReadCount, 14) \
    X(Timer5Interval, 15) \
    X(ClickReadCount, 16) \
    X(Timer6Interval, 17) \
    X(PenReadCount, 18) \
    X(Timer7Interval, 19) \
    X(SenChineseCheck, 20) \
    X(ClickChineseCheck, 21) \
    X(WordChineseCheck, 22) \
    X(WriteEnglishCheck, 23) \
    X(WriteChineseCheck, 24) \
    X(PlayMode, 25) \
    X(VideoEnglishCheck, 26) \
    X(VideoChineseCheck, 27) \
    X(WordColor, 28) \
    X(CurrentWordChinese, 29) \
    X(CurrentWordPron, 30) \
    X(CurrentWordEnglish, 31) \
    X(CurrentWordRead, 32) \
    X(WriteMode, 33) \
    X(PlayEngine, 34) \
    X(SenIndexShown, 35) \
    X(OrderReadCount, 36) \
    X(Timer9Interval, 37) \
    X(BackReadCount, 38) \
    X(Timer10Interval, 39) \
    X(SenColor, 40) \
    X(ShowLessonMode, 41) \
    X(WriteTestMode, 42) \
    X(MiniReadCount, 43) \
    X(Timer12Interval, 44) \
    X(MiniShowChinese, 45) \
    X(TreeStyle, 46) \
    X(StartCount, 47) \
    X(Reserved48, 48) \
    X(MiniNextLesson, 49) \
    X(RecordMode, 50) \
    X(CueChinese, 51) \
    X(CueFrist, 52) \
    X(CueRead, 53) \
    X(CuePron, 54) \
    X(CueWord, 55) \
    X(AutoCueMode, 56) \
    X(CurrentWordFrist, 57) \
    X(NoteBookIndex, 58) \
    X(GetChineseCheck, 59) \
    X(OrderChineseCheck, 60) \
    X(BackChineseCheck, 61) \
    X(CueOrderMode, 62) \
    X(WordStudyIndex, 63) \
    X(CloseWord, 64) \
    X(WriteReadWord, 65) \
    X(BackSetNum1, 66) \
    X(WordAutoMode, 67) \
    X(WordReadCount, 68) \
    X(Timer25_11Interval, 69) \
    X(RecordReadCount, 70) \
    X(RecordInterval, 71) \
    X(ViewIndex, 72) \
    X(AutoNextLesson, 73) \
    X(StudyTime, 74) \
    X(SpokenTime, 75) \
    X(SpokenNum, 76) \
    X(WordOrderTab0, 77) \
    X(ReadWordSen, 78) \
    X(Label1_172Caption, 79) \
    X(LastDate, 80) \
    X(Label1_201Caption, 81) \
    X(Label1_202Caption, 82) \
    X(Label1_200Caption, 83) \
    X(Label1_199Caption, 84) \
    X(TodayStudyTime, 85) \
    X(TodaySpokenTime, 86) \
    X(FristDay, 87) \
    X(AllWordTextPictureBackColor, 88) \
    X(AllWordTextLabelFontSize, 89) \
    X(AllWordTextLabelFontName, 90) \
    X(AllChineseLabelFontSize, 91) \
    X(AllChineseLabelFontName, 92) \
    X(SenWordLabelFontName, 93) \
    X(SenWordLabelFontSize, 94) \
    X(SenChineseLabelFontSize, 95) \
    X(SenChineseLabelFontName, 96) \
    X(Form15Label1FontSize, 97) \
    X(Form15Label1FontName, 98) \
    X(Form15Label2FontSize, 99) \
    X(Form15Label2FontName, 100) \
    X(MiniEnglishTextLabelFontSize, 101) \
    X(MiniEnglishTextLabelFontName, 102) \
    X(MiniChineseTextLabelFontSize, 103) \
    X(MiniChineseTextLabelFontName, 104) \
    X(ToolColor, 105) \
    X(CurrentVideoSize, 106) \
    X(Label1_220BackColor, 107) \
    X(Label1_221BackColor, 108) \
    X(DicIndex, 109) \
    X(GraLesson, 110) \
    X(TM1, 111) \
    X(TM2, 112) \
    X(TM3, 113) \
    X(TM4, 114) \
    X(TM5, 115) \
    X(TM6, 116) \
    X(TM7, 117) \
    X(TM8, 118) \
    X(TM9, 119) \
    X(TM10, 120) \
    X(TM11, 121) \
    X(TM12, 122) \
    X(TM13, 123) \
    X(TM14, 124) \
    X(TM15, 125) \
    X(TM16, 126) \
    X(TM17, 127) \
    X(TM18, 128) \
    X(TM19, 129) \
    X(TM20, 130) \
    X(TM21, 131) \
    X(TM22, 132) \
    X(TM23, 133) \
    X(TM24, 134) \
    X(TM25, 135) \
    X(TM26, 136) \
    X(TM27, 137) \
    X(TM28, 138) \
    X(TM29, 139) \
    X(TM30, 140) \
    X(TM31, 141) \
    X(TM32, 142) \
    X(TM33, 143) \
    X(TM34, 144) \
    X(TM35, 145) \
    X(TM36, 146) \
    X(TM37, 147) \
    X(TM38, 148) \
    X(TM39, 149) \
    X(TM40, 150) \
    X(TM41, 151) \
    X(TM42, 152) \
    X(TM43, 153) \
    X(TM44, 154) \
    X(TM45, 155) \
    X(TM46, 156) \
    X(TM47, 157) \
    X(TM48, 158) \
    X(TM49, 159) \
    X(TM50, 160) \
    X(TM51, 161) \
    X(TM52, 162) \
    X(TM53, 163) \
    X(TM55, 164) \
    X(TM56, 165) \
    X(TM57, 166) \
    X(TM58, 167) \
    X(TM59, 168) \
    X(TM60, 169) \
    X(TM61, 170) \
    X(TM62, 171) \
    X(TM63, 172) \
    X(TM64, 173) \
    X(TM65, 174) \
    X(TM66, 175) \
    X(TM67, 176) \
    X(TM68, 177) \
    X(TM69, 178) \
    X(TM70, 179) \
    X(TM71, 180) \
    X(TM72, 181) \
    X(TM73, 182) \
    X(TM74, 183) \
    X(TM75, 184) \
    X(TM76, 185) \
    X(TM77, 186) \
    X(TM78, 187) \
    X(TM79, 188) \
    X(TM80, 189) \
    X(TM81, 190) \
    X(TM82, 191) \
    X(TM83, 192) \
    X(TM84, 193) \
    X(TM85, 194) \
    X(TM86, 195) \
    X(TM87, 196) \
    X(TM88, 197) \
    X(TM89, 198) \
    X(TM90, 199) \
    X(TM91, 200) \
    X(TM92, 201) \
    X(TM93, 202) \
    X(TM94, 203) \
    X(TM95, 204) \
    X(TM96, 205) \
    X(TM97, 206) \
    X(TM98, 207) \
    X(TM99, 208)

namespace SettingsField {

enum : int {
#define QUORLEN_SETTINGS_FIELD_ENUM(name, number) name = number,
    QUORLEN_SETTINGS_FIELDS(QUORLEN_SETTINGS_FIELD_ENUM)
#undef QUORLEN_SETTINGS_FIELD_ENUM
};

// Number of fields in the file; fields FirstSlot to Count hold the setting slots.
constexpr int Count = 208;
constexpr int FirstSlot = TM1;

// The field's name as above ("NodeIndex", "TM57"); empty outside 1 to 208.
const char *name(int field);

} // namespace SettingsField
