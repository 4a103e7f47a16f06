// Copying lesson text to the clipboard: what the learner sees, as plain text.
#include "fulltext/fulltext.h"

#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTextEdit>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// Whatever the clipboard held is gone afterwards, even when `text` is empty, as it is for a lesson
// without sentences or a current sentence out of range.
void replaceClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

// Sentence f's English, then, when `chinese`, its Chinese and the sentence panel's note.
QString sentenceText(Form1 &main, bool chinese)
{
    LessonRows &r = main.lesson().opener().rows();
    const int f = main.f;
    if (f < 1 || f > main.AllSenCount)
        return QString();
    QString text = r.EnglishTextLabel(f).caption();
    if (!chinese)
        return text;
    // The note comes from the panel's box, not from the lesson record, so text typed but not yet
    // saved is copied too. With an empty note the result ends in a line break.
    const QTextEdit *note = main.lesson().panels().SenNoteText();
    return text + LineBreak + r.ChineseTextLabel(f).caption() + LineBreak
        + (note ? note->toPlainText().trimmed() : QString());
}

} // namespace

void FullText::CopyTo()
{
    LessonRows &r = m_main.lesson().opener().rows();
    const bool chinese = AllChineseCheck != u"0";
    const QAction *index = m_main.form2().ShowIndex;
    // The menu item names the action it offers, so "隐藏" (hide) means the numbers are shown now.
    // This caption is the state tested here: if it is reworded, this comparison must change with
    // it.
    const bool numbers = index && index->text() == u"隐藏句子序号";
    QString text;
    for (int i = 1; i <= m_main.AllSenCount; ++i) {
        if (numbers)
            text += r.SenNumLabel(i).caption();
        text += r.EnglishTextLabel(i).caption() + LineBreak;
        if (chinese)
            text += r.ChineseTextLabel(i).caption() + LineBreak;
        text += LineBreak;
    }
    replaceClipboard(text);
}

void FullText::AllSenCopyTo()
{
    replaceClipboard(sentenceText(m_main, AllChineseCheck != u"0"));
}

// Same sentence as AllSenCopyTo, but ruled by the sentence study's own switch, a number rather
// than a string.
void FullText::SenCopyTo()
{
    replaceClipboard(sentenceText(m_main, SenChineseCheck != 0));
}
