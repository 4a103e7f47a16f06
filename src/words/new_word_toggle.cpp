// Words: SetSenKeyWord, the Ctrl + right click on a word of the current sentence that sets
// or clears its new-word mark in the lesson, its full-text twin SetAllKeyWord, and the
// word menu's command for the same.
#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "notes/notes.h"
#include "playback/deferred_timers.h"
#include "playback/deferred_widgets.h"
#include "platform/notice_box.h"
#include "playback/playback.h"
#include "words/new_word_mark.h"
#include "words/words.h"

#include <QLabel>
#include <QMessageBox>

namespace {

QColor foreColor(const QWidget &w)
{
    return w.palette().color(QPalette::WindowText);
}

// The full-text label before the first word of shown sentence f: the labels of a sentence
// follow the closing label of the one before it (label 0 for sentence 1); -1 when the full
// text has fewer sentences.
int sentenceAnchor(Form1 &main, int f)
{
    LessonOpener &opener = main.lesson().opener();
    LessonRows &rows = opener.rows();
    if (f == 1)
        return 0;
    int closing = 0;
    for (int k = 1; k <= opener.AllWordCount; ++k) {
        if (rows.AllWordTextLabel(k).caption().startsWith(u'#') && ++closing == f - 1)
            return k;
    }
    return -1;
}

// The full-text label of token `token` of shown sentence f, 0 when there is none.
int fullTextLabel(Form1 &main, int f, int token)
{
    const int anchor = sentenceAnchor(main, f);
    if (anchor < 0)
        return 0;
    const int k = anchor + token;
    return k <= main.lesson().opener().AllWordCount ? k : 0;
}

} // namespace

void Words::SetSenKeyWord()
{
    if (!m_main.SenSetWord)
        return;
    const int f = m_main.f;
    if (f < 1 || f > m_main.BasicLabel.count() || CurrentWriteIndex < 1)
        return;
    StudyPanels &p = m_main.lesson().panels();
    const bool mark = foreColor(p.SenWordLabel(CurrentWriteIndex)) == foreColor(p.SenWordLabel(0));
    setNewWordMark(mark, CurrentWriteIndex, CurrentWriteIndex, fullTextLabel(m_main, f, CurrentWriteIndex));
}

void Notes::SetAllKeyWord()
{
    if (!m_main.AllSetWord)
        return;
    const int f = m_main.f;
    const int k = m_main.playback().deferred().AllCurrentWord;
    LessonOpener &opener = m_main.lesson().opener();
    if (f < 1 || f > m_main.BasicLabel.count() || k < 1 || k > opener.AllWordCount)
        return;
    // Only a word of the current sentence: its token is its place after the sentence's anchor.
    const int anchor = sentenceAnchor(m_main, f);
    const int token = k - anchor;
    LessonRows &rows = opener.rows();
    if (anchor < 0 || token < 1 || rows.AllWordTextLabel(k).caption().startsWith(u'#'))
        return;
    // The token decides, not the label's colour: a marked word is never marked twice.
    const bool mark = !NewWordMark::isMarked(m_main.BasicLabel.record(f), token);
    m_main.words().setNewWordMark(mark, token, token, k);
}

void Words::setNewWordMark(bool mark, int slot, int token, int label)
{
    const int f = m_main.f;
    StudyPanels &p = m_main.lesson().panels();
    const QColor wordColor = m_main.lesson().opener().wordColor();
    const bool markers = ShowKeyMode == QLatin1String("1");

    // The record first, and the lesson saved: the shown record is its whole-lesson record,
    // so the filtered view writes the whole lesson by index.
    const QString record = m_main.BasicLabel.record(f);
    m_main.BasicLabel.setRecord(f, mark ? NewWordMark::marked(record, token) : NewWordMark::unmarked(record, token));
    if (!m_main.SaveData()) {
        // The file keeps the word as it was: so do the lesson in memory and the views.
        m_main.BasicLabel.setRecord(f, record);
        m_main.lesson().LessonData = m_main.BasicLabel.lessonText();
        const QString word = p.SenWordLabel.at(slot) ? p.SenWordLabel(slot).text() : QString();
        NoticeBox::open(&m_main,
                        QStringLiteral("课文文件无法保存，“%1”%2：Book\\%3\\%4.dat")
                            .arg(word, mark ? QStringLiteral("没有标为生词") : QStringLiteral("仍标为生词"), m_main.LastBook)
                            .arg(m_main.LastLessonIndex),
                        QMessageBox::Warning);
        return;
    }

    // The sentence row, and the full-text label of the same token, whose colour the word
    // list is built from.
    if (QLabel *row = p.SenWordLabel.at(slot)) {
        setForeColor(*row, mark ? wordColor : foreColor(p.SenWordLabel(0)));
        if (markers)
            p.KeyWordPicture(slot).setVisible(mark);
    }
    if (label > 0) {
        LessonRows &rows = m_main.lesson().opener().rows();
        rows.AllWordTextLabel(label).setForeColor(mark ? wordColor : rows.AllWordTextLabel(0).foreColor());
        if (markers || !mark)
            m_main.fulltext().showWordShape(label, markers && mark);
    }

    LoadWordList();
    ListMode();
    WordListHoverRow = 0;
}

void Words::ToggleNewWord()
{
    m_main.AllSetWord = true;
    m_main.SenSetWord = true;
    if (m_main.mode() == StudyMode::FullText) {
        m_main.notes().SetAllKeyWord();
    } else {
        // The card's word: the current word of the sentence row.
        setCurrentWord(CurrentWriteIndex);
        SetSenKeyWord();
    }
    GetWord();
    m_main.AllSetWord = false;
    m_main.SenSetWord = false;
}
