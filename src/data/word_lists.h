// The word lists that Form4's load reads once per run: the frequency lists and the exam
// grade lists; the word dictionary is handed over as its file, the phrase list and the
// authoring tools' source text are read when they are first needed.
#pragma once

#include <QString>

#include <array>

struct WordLists
{
    // WordLevel[n - 1] is Form4.WordLevel<n>, \SETTING\Level\<n>.dat: the words of n stars.
    std::array<QString, 5> WordLevel;
    // WordSort[n - 1] is Form4.WordSort<n>, \SETTING\Level\S<n>.dat: exam grade n ("初中",
    // "高中", "四级", "六级", "雅思", "托福", "GRE"). Grade 2 has the five-star list appended.
    std::array<QString, 7> WordSort;

    // Reads every file whole as text (code page 936); a missing, empty or unreadable file
    // leaves its member empty and the others are still read.
    static WordLists read();
    // Where the main window's word dictionary \SETTING\lib.dll lies, for
    // WordDictionaryText::loadInBackground.
    static QString dictionaryPath();
    // Form4.wbr: the phrase list of the sentence encoders, \SETTING\wg.dll, read whole as
    // text (empty when missing).
    static QString phrases();
    // Form4.strSend: the dictionary source \DICTSRC.da3, read whole (empty when missing).
    static QString strSend();
};
