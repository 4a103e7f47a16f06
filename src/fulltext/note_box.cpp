// FullText: the note panel of the current sentence placed under its first line, and the
// note written back from either note box when it loses the focus.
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

namespace {

// Copies the box's text into its twin at every key release and mouse press, and writes
// the note back when the box loses the focus.
class NoteBoxWatch : public QObject
{
public:
    NoteBoxWatch(FullText &text, QTextEdit &box, QTextEdit &twin)
        : QObject(&box), m_text(text), m_box(box), m_twin(twin)
    {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
            if (m_twin.toPlainText() != m_box.toPlainText())
                m_twin.setPlainText(m_box.toPlainText());
            break;
        case QEvent::FocusOut:
            m_text.writeNoteBack(m_box.toPlainText());
            break;
        default:
            break;
        }
        return false;
    }

private:
    FullText &m_text;
    QTextEdit &m_box;
    QTextEdit &m_twin;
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
    // The two note boxes follow each other once the sentence panel's is made; until then
    // that panel takes the note from the record when it is made.
    StudyPanels &panels = m_main.lesson().panels();
    panels.onBuild(StudyMode::SentenceStudy, [this, &panels] {
        QTextEdit &all = AllNoteText();
        QTextEdit &sentence = *panels.SenNoteText();
        m_noteWatches.emplace_back(new NoteBoxWatch(*this, all, sentence));
        m_noteWatches.emplace_back(new NoteBoxWatch(*this, sentence, all));
    });
}

void FullText::writeNoteBack(const QString &text)
{
    const int f = m_main.f;
    const QString record = m_main.BasicLabel.record(f);
    if (f < 1 || f > m_main.BasicLabel.count())
        return;
    // The note keeps the lesson's separators out; the shown record is its whole-lesson
    // record, so the key-sentence view writes the lesson's own sentence.
    const QString note = SeparatorText::forRecord(text);
    if (RecordFields::field(record, SentenceRecord::Note) == note)
        return;
    m_main.BasicLabel.setRecord(f, RecordFields::withField(record, SentenceRecord::Note, note));
    m_main.S3 = note;
    m_main.lesson().opener().rows().NoteImage(f).setVisible(!note.isEmpty());
    m_main.SaveData();
    m_main.words().WordCardShown = false;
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
