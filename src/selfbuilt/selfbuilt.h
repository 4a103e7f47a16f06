// SelfBuilt: the self-built books' sentence entry: where added sentences go, the dialogs that
// add and edit them, and the main window's opening of an added sentence.
#pragma once

#include "words/word_dictionary.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class Form1;
class Form8;
class Form10;
class Form12;
class Form14;
class Form9;
class Form13;
class QWidget;

// Members of subsystems 24 and 25; the self-built book titles and lesson counts are kept
// with the book library (LibraryState).
class SelfBuilt
{
public:
    explicit SelfBuilt(Form1 &main);
    ~SelfBuilt();

    QString PickIndex; // lesson of PickBook that receives added sentences (TM1)
    QString PickBook;  // self-built book that receives them (TM4)
    // The self-built-book tools open now (batch add, voice making, a lesson reopening after
    // an add): each adds one while it is open and takes it off when it ends, so one tool
    // ending does not let another's sentences be spoken. Not 0: nothing is spoken.
    int InputLoad = 0;

    // The add-sentence dialog "添加句子", made on first use and kept while open.
    void showForm8();
    Form8 *form8() const; // null while the dialog is closed
    // The batch-add dialog "批量添加句子", over the add-sentence dialog.
    void showForm10();
    // "修改句子": the sentence-edit dialog (loaded at start, filled with each sentence shown)
    // brought over the main window.
    void showForm6();
    // "添加词组": the add-phrase dialog over the current sentence, made each time.
    void showForm13();
    Form13 *form13() const; // null while the dialog is closed

    // The sentence an edit dialog was filled from: the loaded lesson, the sentence's number in
    // the whole lesson and its English and Chinese as they stood (RecordRebuild::texts).
    struct SentencePick
    {
        QString book;
        int lesson = 0;
        int whole = 0; // 0: no sentence
        QString texts;
    };
    SentencePick currentSentence() const;
    // The picked sentence's record as it stands now (study marks may have changed since), or
    // nothing, said over `parent`, when its lesson is no longer open or its texts changed.
    std::optional<QString> pickedRecord(const SentencePick &pick, QWidget *parent) const;
    // Puts `record` in place of the picked one (`old`, as pickedRecord gave it), saves the
    // lesson and reopens it on the same sentence. A failed save puts `old` back and says so.
    bool replaceSentence(const SentencePick &pick, const QString &old, const QString &record, QWidget *parent);

    // The main window's OpenPick: the target lesson opened in the full text at its last
    // sentence, which is shown and played; the settings saved.
    void OpenPick();

    // The phrase list of the sentence encoders (\SETTING\wg.dll, Form4.wbr), read with its
    // look-up index at the first use.
    const WordDictionaryText &phraseList();

    // --- Sentence merging and deletion (lesson_edits.cpp) ---------------------------------
    // Each works on the lesson whose records are loaded, all its sentences shown, rewrites
    // its file and reopens it; a lesson that could not be read is never written over, and
    // a failure is reported.
    void NextSaveAdd(); // sentences f and f + 1 made one at f: "句子合并完成！"
    void LastSaveAdd(); // f - 1 and f made one at f - 1
    void SenDel();      // sentence f removed: "已将当前句从本课删除"
    void PickDel();     // the same without the message
    // The open self-built lesson's file removed, once the user agrees; the main window then
    // opens the first lesson of the default book in the full text.
    void DelAll();

    // The sentence-split dialog "句子拆分" and the course editor "课程编辑": made on first
    // use, brought to the front while open.
    void showForm12();
    Form12 *form12() const;
    void showForm14();
    Form14 *form14() const;
    // The voice-making window "语音制作", made anew at each opening.
    void showForm9();
    Form9 *form9() const;
    // The voice-making window's store: its start and end boxes written as fields 3 and 4 of
    // the sentence they were filled from, and the lesson saved. Refused, with a message,
    // when the main window has moved to another sentence or the end is not after the start
    // (0 and 0, a sentence without recording, excepted).
    void SavePickSound();

    // Whether the records in memory are the open lesson, read whole and all shown; the
    // refusal is shown over `parent` otherwise.
    bool loadedLessonEditable(QWidget *parent);
    // The loaded lesson's file rewritten with `records` and reopened at sentence `reopenAt`;
    // false, with the failure shown, when the file could not be written.
    bool rewriteLesson(const QStringList &records, int reopenAt);

private:
    void deleteSentence(bool report);
    // The lesson file of (book, lesson) removed and the default lesson opened in the full
    // text; false, with the failure shown, when the file could not be removed.
    bool resetLesson(const QString &book, int lesson);

    Form1 &m_main;
    QPointer<Form8> m_form8;
    QPointer<Form10> m_form10;
    QPointer<Form12> m_form12;
    QPointer<Form14> m_form14;
    QPointer<Form9> m_form9;
    QPointer<Form13> m_form13;
    WordDictionaryText m_phrases;
    bool m_phrasesRead = false;
};
