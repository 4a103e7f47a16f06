// FullText: the note panel of the current sentence placed under its first line, and the
// note written back from either note box when it loses the focus or the sentence changes
// under it.
#include "fulltext/fulltext.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/separator_text.h"
#include "fulltext/form32.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "words/words.h"

#include <QEvent>
#include <QTextEdit>

#include <functional>
#include <utility>

namespace {

// Copies the box's text into its twin (once that box is made) at every key release and
// mouse press, and writes the note back when the box loses the focus.
class NoteBoxWatch : public QObject
{
public:
    NoteBoxWatch(FullText &text, QTextEdit &box, std::function<QTextEdit *()> twin)
        : QObject(&box), m_text(text), m_box(box), m_twin(std::move(twin))
    {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
            if (QTextEdit *twin = m_twin(); twin && twin->toPlainText() != m_box.toPlainText())
                twin->setPlainText(m_box.toPlainText());
            break;
        case QEvent::FocusOut:
            m_text.writeBoxNote(m_box.toPlainText());
            break;
        default:
            break;
        }
        return false;
    }

private:
    FullText &m_text;
    QTextEdit &m_box;
    std::function<QTextEdit *()> m_twin;
};

// The closing label of the sentence before sentence f, which the layout puts at the start
// of f's first line; the template label 0 for sentence 1.
int sentenceAnchor(Form1 &main, int f)
{
    LessonRows &r = main.lesson().opener().rows();
    int closing = 0;
    for (int k = 1; k <= main.lesson().opener().AllWordCount && closing < f - 1; ++k)
        if (r.AllWordTextLabel(k).caption().startsWith(u'#') && ++closing == f - 1)
            return k;
    return 0;
}

} // namespace

void FullText::wireNoteBoxes()
{
    // Each note box is watched from where it is made: the sentence panel's here, the note
    // panel's when AllNoteText makes it, so it writes back whichever panels were shown. The
    // two boxes follow each other once the sentence panel's is made; until then that
    // panel takes the note from the record when it is made.
    StudyPanels &panels = m_main.lesson().panels();
    panels.onBuild(StudyMode::SentenceStudy, [this, &panels] {
        QTextEdit &all = AllNoteText();
        m_noteWatches.emplace_back(new NoteBoxWatch(*this, *panels.SenNoteText(), [&all] { return &all; }));
    });
}

void FullText::watchNoteBox(QTextEdit &box)
{
    StudyPanels &panels = m_main.lesson().panels();
    m_noteWatches.emplace_back(new NoteBoxWatch(*this, box, [&panels]() -> QTextEdit * {
        return panels.built(StudyMode::SentenceStudy) ? panels.SenNoteText() : nullptr;
    }));
}

void FullText::writeNoteBack(int f, const QString &text)
{
    if (f < 1 || f > m_main.BasicLabel.count())
        return;
    const QString record = m_main.BasicLabel.record(f);
    // The note keeps the lesson's separators out and its lines; the shown record is its
    // whole-lesson record, so the key-sentence view writes the lesson's own sentence.
    const QString note = SeparatorText::forNote(text);
    if (RecordFields::field(record, SentenceRecord::Note) == note)
        return;
    const QString written = RecordFields::withField(record, SentenceRecord::Note, note);
    m_main.BasicLabel.setRecord(f, written);
    if (f == m_main.f)
        m_main.S3 = note;
    m_main.lesson().opener().rows().NoteImage(f).setVisible(!note.isEmpty());
    m_main.SaveData();
    m_main.words().WordCardShown = false;
}

QString FullText::noteSourceText(int f) const
{
    const QString record = m_main.BasicLabel.record(f);
    return LessonView::englishText(record) + u'\n' + RecordFields::field(record, SentenceRecord::Chinese);
}

void FullText::noteShown()
{
    if (m_allNoteText)
        m_allNoteText->setPlainText(shownNote());
    const int f = m_main.f;
    const bool shown = f >= 1 && f <= m_main.BasicLabel.count();
    m_noteSource = {m_main.CurrentBook, m_main.LessonIndex, shown ? f : 0, shown ? noteSourceText(f) : QString()};
}

bool FullText::noteSourceHere() const
{
    const NoteSource &source = m_noteSource;
    return source.book == m_main.CurrentBook && source.lesson == m_main.LessonIndex && source.sentence >= 1
           && source.sentence <= m_main.BasicLabel.count() && noteSourceText(source.sentence) == source.text;
}

void FullText::writeBoxNote(const QString &text)
{
    writeNoteBack(noteSourceHere() ? m_noteSource.sentence : m_main.f, text);
}

void FullText::keepTypedNote()
{
    StudyPanels &panels = m_main.lesson().panels();
    for (QTextEdit *box : {m_allNoteText, panels.built(StudyMode::SentenceStudy) ? panels.SenNoteText() : nullptr})
        if (box && box->hasFocus() && noteSourceHere())
            writeNoteBack(m_noteSource.sentence, box->toPlainText());
}

void FullText::SetAnnoShow()
{
    StudyPanels &panels = m_main.lesson().panels();
    LessonRows &r = m_main.lesson().opener().rows();
    const RowLabel &anchor = r.AllWordTextLabel(sentenceAnchor(m_main, m_main.f)); // AllSenAnchor
    const QWidget &mode = *panels.AllWordModePicture;
    const QWidget &view = *panels.AllWordTextPicture;
    const QWidget &content = *panels.AllWordMainPicture;
    AllNoteText(); // the panel has its note box
    QWidget &box = m_main.Picture7(22);
    // The anchor's Left counts twice and the inner pictures' Left values are taken off;
    // vertically every container adds its offset.
    int left = mode.x() + 2 * anchor.x() - view.x() - content.x() - panels.px(375);
    int top = mode.y() + anchor.y() + view.y() + content.y() + anchor.height() + panels.px(60);
    box.raise();
    if (box.width() + left > m_main.width())
        left = m_main.width() - box.width() - panels.px(230);
    if (box.height() + top > m_main.height())
        top = m_main.height() - box.height() - panels.px(420);
    box.move(left, top);
    box.show();
    m_main.form32().hide();
}
