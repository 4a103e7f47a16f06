// Words: SetSenKeyWord, the Ctrl + right click on a word of the current sentence that sets
// or clears its new-word mark in the lesson, and the word menu's command for the same.
#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "notes/notes.h"
#include "playback/deferred_widgets.h"
#include "words/new_word_mark.h"
#include "words/words.h"

#include <QLabel>

namespace {

QColor foreColor(const QWidget &w)
{
    return w.palette().color(QPalette::WindowText);
}

// The full-text label of token `token` of shown sentence f: the labels of a sentence
// follow the closing label of the one before it (label 0 for sentence 1).
int fullTextLabel(Form1 &main, int f, int token)
{
    LessonOpener &opener = main.lesson().opener();
    LessonRows &rows = opener.rows();
    int closing = 0;
    int anchor = 0;
    for (int k = 1; k <= opener.AllWordCount && closing < f - 1; ++k) {
        if (rows.AllWordTextLabel(k).caption().startsWith(u'#') && ++closing == f - 1)
            anchor = k;
    }
    if (closing < f - 1)
        return 0;
    const int k = anchor + token;
    return k <= opener.AllWordCount ? k : 0;
}

} // namespace

void Words::SetSenKeyWord()
{
    if (!m_main.SenSetWord)
        return;
    const int f = m_main.f;
    if (f < 1 || f > m_main.BasicLabel.count() || CurrentTokenIndex < 1)
        return;
    StudyPanels &p = m_main.lesson().panels();
    QLabel &label = p.SenWordLabel(CurrentTokenIndex);
    const QColor plain = foreColor(p.SenWordLabel(0));
    const QColor wordColor = m_main.lesson().opener().wordColor();
    const bool mark = foreColor(label) == plain;
    const bool markers = ShowKeyMode == QLatin1String("1");

    // The sentence row and the record: the token LoadWordToken read last. The shown record
    // is its whole-lesson record, so the filtered view writes the whole lesson by index.
    const QString record = m_main.BasicLabel.record(f);
    setForeColor(label, mark ? wordColor : plain);
    if (markers)
        p.KeyWordPicture(CurrentTokenIndex).setVisible(mark);
    m_main.BasicLabel.setRecord(f, mark ? NewWordMark::marked(record, LoadTokenIndex)
                                        : NewWordMark::unmarked(record, LoadTokenIndex));

    // The full-text label of the same token, whose colour the word list is built from.
    if (const int k = fullTextLabel(m_main, f, LoadTokenIndex); k > 0) {
        LessonRows &rows = m_main.lesson().opener().rows();
        rows.AllWordTextLabel(k).setForeColor(mark ? wordColor : rows.AllWordTextLabel(0).foreColor());
        if (markers)
            rows.WordShape(k).setVisible(mark);
        else if (!mark)
            rows.WordShape(k).hide();
    }

    m_main.SaveData();
    LoadWordList();
    ListMode();
    WordListHoverRow = 0;
}

void Words::ToggleNewWord()
{
    m_main.AllSetWord = true;
    m_main.SenSetWord = true;
    if (m_main.mode() == StudyMode::FullText)
        m_main.notes().SetAllKeyWord();
    else
        SetSenKeyWord();
    GetWord();
    m_main.AllSetWord = false;
    m_main.SenSetWord = false;
}
