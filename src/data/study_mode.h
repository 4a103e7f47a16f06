// The study modes. Settings field 3 stores the mode as the number ModeIndex; code compares
// and dispatches on these names instead of bare numbers.
#pragma once

enum class StudyMode : int {
    None = 0,                  // before the settings are read
    FullText = 1,              // "全文浏览"
    SentenceStudy = 2,         // "句子学习"
    TextRecall = 3,            // "课文回想"
    WordOrderDictation = 4,    // dictation tab, WriteMode 2
    VideoPlay = 5,             // "视频播放" / "音频播放"
    WordBrowse = 6,            // "单词浏览"
    WriteWhatYouHear = 7,      // dictation tab, WriteMode 1
    ListeningRecall = 8,       // "听辨句子"
    SentenceFillIn = 9,        // "句子填空"
    Ordering = 10,             // "排序练习"
    FreeSentenceSpelling = 11, // dictation tab, WriteMode 5
    MiniWindow = 12,           // the mini window (no tab)
    PointReading = 13,         // "课文点读"
};

// The thirteen modes with a panel, in ModeIndex order.
inline constexpr StudyMode StudyModes[] = {
    StudyMode::FullText,           StudyMode::SentenceStudy,   StudyMode::TextRecall,
    StudyMode::WordOrderDictation, StudyMode::VideoPlay,       StudyMode::WordBrowse,
    StudyMode::WriteWhatYouHear,   StudyMode::ListeningRecall, StudyMode::SentenceFillIn,
    StudyMode::Ordering,           StudyMode::FreeSentenceSpelling, StudyMode::MiniWindow,
    StudyMode::PointReading,
};

// The mode a stored ModeIndex names (its whole part, as every comparison reads it).
constexpr StudyMode studyMode(double modeIndex) { return StudyMode(int(modeIndex)); }

// The stored ModeIndex of a mode.
constexpr double modeIndex(StudyMode mode) { return double(int(mode)); }

// The three panels that share the tab "听写练习".
constexpr bool isDictation(StudyMode mode)
{
    return mode == StudyMode::WordOrderDictation || mode == StudyMode::WriteWhatYouHear
        || mode == StudyMode::FreeSentenceSpelling;
}
