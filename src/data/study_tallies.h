// The four study tallies: which sentences and words have been studied, ever and today.
// Each is "*" followed by its entries, each entry followed by "*"; plain text files under
// \SETTING\, read at start (OpenData) and written at exit (SaveWordLib).
#pragma once

#include <QString>
#include <QStringView>

class ShownRecords;

namespace StudyTally {

// The number of entries: the "*" minus one (0 for "*" and for an empty text).
int entryCount(QStringView tally);

// Whether "*" + entry + "*" occurs in the tally (case-sensitive).
bool containsEntry(QStringView tally, QStringView entry);

// Appends entry + "*". A tally that does not end with "*" (empty, or a damaged file) gets
// its "*" first, so the entry can be found again.
void appendEntry(QString &tally, const QString &entry);

// The sentence key: NodeIndex followed by the sentence number, without a separator.
QString sentenceKey(qint64 nodeIndex, qint64 sentence);

// A counter caption raised by one: its numeric value plus 1 as text.
QString raised(QStringView counter);

} // namespace StudyTally

// What one SenStudyAdd did.
struct SenStudyResult
{
    bool counted = false;     // the study was counted (raise SpokenNum, Label1(164), Label1(202))
    bool newSentence = false; // the key went into SenStudyData (raise Label1(167), Label1(201))
    bool newToday = false;    // the key went into SenStudyData2 (raise Label1(282), Label1(279))
    int SenStudyNum = 0;      // the sentence's study count after the count (field 14)
};

class StudyTallies
{
public:
    QString SenStudyData = QStringLiteral("*");    // every sentence ever studied
    QString SenStudyData2 = QStringLiteral("*");   // the sentences studied today
    QString WordStudyData = QStringLiteral("*");   // a word study record per word ever studied
    QString WordStudyData2 = QStringLiteral("*");  // the words studied today
    QString LastStudyKey; // the key SenStudyAdd handled last; empty at start

    // OpenData's reading: the four files of the program folder, as plain text. A missing,
    // empty or unreadable file gives "*"; a text that does not start with "*" gets one,
    // and line breaks at the end of a file are dropped.
    static StudyTallies read();

    // SaveWordLib's writing: the four texts as plain text (code page 936), each file
    // replaced atomically; all four are attempted. False when any failed, with the first
    // error.
    bool save(QString *error = nullptr) const;

    // The first start of a new day: today's tallies emptied to "*".
    void clearToday();

    // SenStudyAdd's counting of shown record f under the sentence key `key` (NodeIndex
    // followed by SavedSen). Nothing is counted when the key is LastStudyKey or when
    // `countable` is false (sentences shown from the full text's word list while its tip
    // is hidden); otherwise the key goes into each sentence tally that lacks it and field
    // 14 of the record rises by one (in the whole lesson too, in the filtered view). The
    // key becomes LastStudyKey in every case.
    SenStudyResult senStudyAdd(const QString &key, bool countable, ShownRecords &records, int f);
};
