// Names of the setting slots (SettingSlots::TM and setTM take them) by what each holds.
// The comment after each name gives its number as TMn, so a search for TM13 finds it.
#pragma once

namespace Slot {

// Self-built books.
inline constexpr int PickIndex = 1; // TM1: lesson of PickBook that receives added sentences
inline constexpr int PickBook = 4;  // TM4: self-built book that receives added sentences
inline constexpr int BatchLayout = 5; // TM5: the batch add's line order, "0" English first, other Chinese first
inline constexpr int NewBook1 = 6;  // TM6: title of self-built book 1
inline constexpr int NewBook2 = 7;  // TM7: title of self-built book 2
inline constexpr int NewBook3 = 8;  // TM8: title of self-built book 3
inline constexpr int NewBook4 = 38; // TM38: title of self-built book 4
inline constexpr int NewBook5 = 39; // TM39: title of self-built book 5
// TM62 to TM66: the lesson counts of self-built books 1 to 5; book k is NewBookLesson1 + k - 1.
inline constexpr int NewBookLesson1 = 62; // TM62: lesson count of self-built book 1
inline constexpr int NewBookLesson5 = 66; // TM66: lesson count of self-built book 5

// Playback, Chinese read-out and volume.
inline constexpr int ContinuousPlayEnd = 10;   // TM10: after continuous play ends, item 0 to 2 of ReadEnd
inline constexpr int ChineseReadTimes = 13;    // TM13: times the Chinese is read aloud, 1 to 5
inline constexpr int ChineseReadOut = 14;      // TM14: "1" Chinese read-out after the English plays, "0" off
inline constexpr int VolumeMode = 15;          // TM15: "0" volume by book, "1" manual
inline constexpr int LessonVolume = 16;        // TM16: manual volume of the lesson player, 0 to 100
inline constexpr int WordVolume = 17;          // TM17: manual volume of the word player, 0 to 100
inline constexpr int DownloadNoticeShown = 18; // TM18: "1" once the sound-download notice was shown
inline constexpr int ContinuousPlay = 24;      // TM24: "1" continuous sentence play in the full text
inline constexpr int AutoShowChinese = 23;     // TM23: "1" the Chinese shows while the Chinese voice reads it

// The main window at normal size, in twips ("0" while not set).
inline constexpr int WindowLeft = 19;   // TM19
inline constexpr int WindowTop = 20;    // TM20
inline constexpr int WindowWidth = 21;  // TM21
inline constexpr int WindowHeight = 22; // TM22

// Display and exercise options.
inline constexpr int KeySentenceDisplay = 25; // TM25: item of KeySenMode, "0" marker, "1" highlight, "2" none
inline constexpr int OrderRightRes = 26;      // TM26: completion standard of sentence ordering, percent
inline constexpr int RecallVariant = 27;      // TM27: listening-recall variant, item 0 to 2 of ClickModeNum
inline constexpr int ShowKeyMode = 28;        // TM28: new-word display, 1 marker, 2 highlight, 3 none
inline constexpr int VideoOff = 29;           // TM29: "1" while the video window is switched off
inline constexpr int LastWordColor = 30;      // TM30: new-word highlight colour kept in marker mode
inline constexpr int WordLoop = 31;           // TM31: "1" looped word repeat in listening recall (CueWordPlay)
inline constexpr int FillModeIndex = 32;      // TM32: fill mode of the word-order dictation
inline constexpr int TheFillIndex = 33;       // TM33: fill mode of the sentence fill-in
inline constexpr int ReadAfterWrite = 34;     // TM34: "1" read the word aloud after spelling it
inline constexpr int WordLoopInterval = 37;   // TM37: looped word's repeat interval, item 0 to 6 of CueReadInt
inline constexpr int WordListGrouping = 40;   // TM40: new-word selector, "0" by frequency stars, other by exam grade
inline constexpr int WordPassNum = 42;        // TM42: word pass mark
inline constexpr int FillInTestMode = 48;     // TM48: sentence fill-in, "0" practice, "1" test (SetTheMode)
inline constexpr int RecallWordLevel = 49;    // TM49: "1" word-level tag in listening recall (CueWordLevel)
inline constexpr int DictationWordLevel = 50; // TM50: "1" word-level tag strip in word-order dictation
inline constexpr int SpellingWordLevel = 51;  // TM51: "1" word-level tag strip in free sentence spelling
inline constexpr int ShowStudyCounts = 52;    // TM52: "1" study counts shown in the full text
inline constexpr int SentenceOrder = 57;      // TM57: sentence order, the item of LessonOrder
inline constexpr int SelectorOrder = 41;      // TM41: key-sentence selector order, "0" lesson order, other difficulty

// Counters.
inline constexpr int SentencesStudied = 35; // TM35: total of sentences studied, Label1(279)
inline constexpr int WordsStudied = 36;     // TM36: total of words studied, Label1(283)
inline constexpr int TodayWordCount = 43;   // TM43: words written in dictation today
inline constexpr int TodaySenCount = 44;    // TM44: sentences written in dictation today
inline constexpr int WriteWordCount = 45;   // TM45: words written in dictation in all
inline constexpr int WriteSenCount = 46;    // TM46: sentences written in dictation in all
inline constexpr int OrderPassCount = 47;   // TM47: pass count of the current lesson's ordering

// Lesson exam and score tables.
inline constexpr int TestNum = 53;           // TM53: running score of the lesson exam
inline constexpr int ExamMode = 55;          // TM55: "1" while the exam-mode bar is shown
inline constexpr int ExamSavedOptions = 56;  // TM56: options saved when the exam began, Label1(387)
inline constexpr int ExamFullTextView = 58;  // TM58: ShowLessonMode when the exam centre was opened
inline constexpr int ExamScope = 59;         // TM59: "0" whole text, "1" key sentences only
inline constexpr int ExamTableDisplay = 60;  // TM60: display mode of the exam score table (BookStudyList)
inline constexpr int ScoreTableDisplay = 61; // TM61: display mode of the exercise score table (StudyWin)

inline constexpr int StartedUp = 99; // TM99: "1" after every start-up; nothing reads it

} // namespace Slot
