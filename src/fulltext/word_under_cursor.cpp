// FullTextMouse: the word under the pointer in the text boxes, and the word action that a
// pick of a word of the current sentence runs.
#include "fulltext/fulltext_mouse.h"

#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "notes/notes.h"
#include "platform/rich_text_box.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "words/words.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// A position past the end reads as an empty character, which counts as a letter.
bool letterAt(QStringView text, int pos)
{
    if (pos < 1 || pos > text.size())
        return true;
    const QChar c = text.at(pos - 1).toLower();
    return c >= u'a' && c <= u'z';
}

} // namespace

WordBounds wordBounds(QStringView text, int charPos)
{
    WordBounds bounds;
    const int length = int(text.size());
    bounds.WordEndPos = length + 1;
    for (int p = charPos; p <= length; ++p) {
        if (!letterAt(text, p)) {
            bounds.WordEndPos = p;
            break;
        }
    }
    bounds.WordStartPos = 0;
    for (int p = std::min(charPos, length + 1); p >= 1; --p) {
        if (!letterAt(text, p)) {
            bounds.WordStartPos = p;
            break;
        }
    }
    return bounds;
}

void FullTextMouse::InstrText()
{
    LessonRows &r = main.lesson().opener().rows();
    const QString text = r.Text2.exists(main.f) ? r.Text2(main.f).text() : QString();
    Bounds = wordBounds(text, CharPos);
}

QString FullTextMouse::RichTextBox2Text() const
{
    const RichTextBox *box = main.lesson().panels().RichTextBox2();
    return box ? box->toPlainText() : QString();
}

void FullTextMouse::InstrSen()
{
    Bounds = wordBounds(RichTextBox2Text(), CharPos);
}

void FullTextMouse::Text2_MouseUpRight(int Index, QPoint pos)
{
    if (Index < 1 || Index > main.AllSenCount)
        return;
    main.setSentence(Index);
    main.lesson().ShowCurrentSentence();
    main.words().GetWord();
    LessonRows &r = main.lesson().opener().rows();
    QLineEdit &box = r.Text2(main.f);
    const QString text = box.text();
    // The character nearest the pointer; the box counts from 0, the position from 1.
    const int nearest = box.cursorPositionAt(pos);
    CharPos = std::max(1, nearest);
    // A pick on the blank or punctuation after a word picks that word.
    if (!letterAt(text, CharPos) || CharPos > text.size()) {
        int p = std::min(nearest, int(text.size()));
        while (p > 1 && !letterAt(text, p))
            --p;
        CharPos = std::max(1, p);
    }
    InstrText();
    if (Bounds.found()) {
        const QString word = Bounds.word(text);
        StudyPanels &panels = main.lesson().panels();
        const int count = main.lesson().show().SenWordCount;
        int found = 0;
        for (int pass = 0; pass < 2 && found == 0 && !word.isEmpty(); ++pass) {
            for (int k = 1; k <= count; ++k) {
                const QString caption = panels.SenWordLabel(k).text();
                if (pass == 0 ? caption == word : caption.contains(word)) {
                    found = k;
                    break;
                }
            }
        }
        // Letters that match no word label of the sentence pick nothing.
        if (found > 0) {
            main.playback().deferred().SenCurrentWord = found;
            if (panels.SenWordLabel(found).cursor().shape() == Qt::PointingHandCursor)
                WordAction(found, true);
        }
    }
    setFoc();
}

void FullTextMouse::WordAction(int n, bool right)
{
    Words &words = main.words();
    words.setCurrentWord(n);
    if (right) {
        words.SetSenKeyWord();
    } else {
        main.notes().SetAllKeySen();
        if (main.CurrentBook != QStringLiteral("我的笔记本") && main.form2().modeSwitch().ShiftDown)
            main.notes().SetNote();
    }
    words.ChosenWordIndex = n;
    words.GetWord();
    words.lookUpToken(n);
    words.ReadWord();
    words.WordPictureSet();
    words.ShowWordPicture();
    words.WordCardShown = true;
    words.SetWordButtons();
}
