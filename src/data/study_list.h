// StudyListFile: a book's study list, \setting\studylist\<book>.dat: "*", then one
// StudyListRecord per lesson of the book, each followed by "*".
#pragma once

#include "platform/program_folder.h"

#include <QString>
#include <QStringList>

// The records of a study list, addressed by position: a lesson's record is the first one
// whose field 1 equals the lesson title, and an update replaces that record only. The main
// window keeps one of these as its working copy of the current book's list (StudyListText).
class StudyList
{
public:
    StudyList() = default; // the list without records, "*"

    // Cuts a study-list text into records after removing its line breaks. The records are
    // the texts between consecutive "*"; text before the first "*" and after the last one
    // (a damaged or truncated file) is kept as a record of its own, so that saving loses
    // nothing.
    static StudyList parse(const QString &text);

    // A new list from a book list text (BookList): one new record per title, in order.
    static StudyList fromBookList(const QString &bookListText);

    static ProgramPath location(const QString &book);

    // Reads a study list file (RTF or plain text); a missing or unreadable file gives the
    // list without records with *ok false.
    static StudyList read(const QString &path, bool *ok = nullptr);

    // The list of a book as a lesson opening finds it: the file when it can be read,
    // otherwise a new list from the book's list (not saved; an unreadable book list gives a
    // list without records). *created tells which.
    static StudyList load(const QString &book, bool *created = nullptr);

    // Saves as an RTF document whose plain text is toText(), replacing the file atomically.
    bool save(const QString &path, QString *error = nullptr) const;
    // Saves to the book's location, creating the folders as needed.
    bool saveForBook(const QString &book, QString *error = nullptr) const;

    // "*" + each record + "*". A "*" or line break inside a record is stored as "＊" or a
    // blank, so the text always cuts back into the same number of records.
    QString toText() const;

    int count() const { return int(m_records.size()); }
    const QStringList &records() const { return m_records; }

    // The index (from 0) of the first record whose field 1 equals the title (as
    // StudyListRecord::titleKey stores it); -1 when there is none.
    int find(const QString &title) const;

    // Record i (from 0); empty outside 0 to count() - 1.
    QString record(int i) const;
    // Replaces record i; outside 0 to count() - 1 nothing changes.
    void setRecord(int i, const QString &record);

    // Field k of record i; empty when either is missing.
    QString field(int i, int k) const;
    // Replaces field k of record i (RecordFields::withField).
    void setField(int i, int k, const QString &value);

    // The day change: the reviewed-today mark "^" removed from field 5 of every record.
    // True when a record changed.
    bool clearReviewedToday();

    // The day change over every study list of the program folder (every ".dat" file of
    // \setting\studylist\, whichever book it belongs to); a list that changed is saved.
    // The paths of lists that could not be read or written go to *failed. False when
    // any failed.
    static bool clearReviewedTodayInAll(QStringList *failed = nullptr);
    // The same over the ".dat" files of a folder.
    static bool clearReviewedTodayInFolder(const QString &folder, QStringList *failed = nullptr);

private:
    QStringList m_records;
};
