// FullText: the two views of a lesson — all sentences, or only its key sentences — and the
// key-sentence markers. The key view shows a subset of the whole lesson's records; each
// shown record stays tied to its whole-lesson record by index (ShownRecords), so an edit
// made there is saved into the right record of the lesson file.
#include "fulltext/fulltext.h"

#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/sentence_record.h"
#include "data/shown_records.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "platform/notice_box.h"

#include <algorithm>

#include <QAction>
#include <QLabel>

namespace {

constexpr QStringView NewWordMark = u"◆";

// The shown records as a lesson text: "*", then each record followed by "*".
QString keptText(const ShownRecords &view)
{
    QString text = QStringLiteral("*");
    for (const QString &record : view.records())
        text += record + u'*';
    return text;
}

} // namespace

void FullText::keyViewMenus(bool keyView)
{
    Form2 &menus = m_main.form2();
    for (QAction *item : {menus.SetKeySen, &menus.ymk(0), &menus.ymk(1), &menus.ymk(2), &menus.ymk(3),
                          &menus.ymk(4), &menus.ymk(7), &menus.ShowTextMode(3), &menus.KeySenMode(3),
                          &menus.KeySenMode(4)})
        if (item)
            item->setVisible(!keyView);
    if (menus.WordSetSen)
        menus.WordSetSen->setEnabled(!keyView);
    menus.WebListWord(4).setEnabled(!keyView);
}

void FullText::renderFiltered(const QString &lessonText)
{
    LessonView &view = m_main.lesson();
    Form2 &menus = m_main.form2();
    menus.ShowTextMode(1).setChecked(true);
    menus.ShowTextMode(0).setChecked(false);
    m_main.notes().ShowLessonMode = 1;
    view.CurrentKeyMode = true;
    keyViewMenus(true);
    // The renderer takes the prepared text and the filtered records as they stand.
    view.LessonData = lessonText;
    view.msx();
    view.CurrentKeyMode = false;
}

void FullText::ShowKeySen()
{
    // 1. A lesson without key sentences keeps all sentences; the selector helps mark some.
    //    Only the record's trailing mark makes a key sentence: an "@" in a note does not.
    const QStringList lesson = m_main.BasicLabel.wholeLesson();
    if (std::none_of(lesson.begin(), lesson.end(), [](const QString &record) { return SentenceRecord::isKeySentence(record); })) {
        m_main.notes().ShowLessonMode = 0;
        NoticeBox::open(&m_main, QStringLiteral("当前课文中没有重点句，请添加重点句后再选择“只显示重点句”模式。"));
        m_main.notes().showForm20();
        m_main.Timer25(22).setEnabled(true);
        if (m_main.form2().WordSetSen)
            m_main.form2().WordSetSen->setEnabled(true);
        return;
    }
    // 2. Only the first call after a lesson load builds the view.
    if (++KeySenFilterCount != 1)
        return;
    // 3 to 6. The whole lesson stays behind the view (Label2); the key sentences, in
    //    lesson order, become the shown records.
    m_main.BasicLabel = ShownRecords::filtered(lesson, [](const QString &record) {
        return SentenceRecord::isKeySentence(record);
    });
    renderFiltered(keptText(m_main.BasicLabel)); // PointSenText
}

void FullText::wsd()
{
    // The caller prepared LessonData and the records behind it.
    renderFiltered(m_main.lesson().LessonData);
}

void FullText::ShowWordSen()
{
    LessonView &view = m_main.lesson();
    if (!view.LessonData.contains(NewWordMark)) {
        NoticeBox::open(&m_main, QStringLiteral("当前课文中没有生词，系统将自动切换回“显示全文”模式，请用Crtl+鼠标点击设置重点句，然后再选择“只显示重点句”模式"));
        m_main.Timer25(22).setEnabled(true);
        return;
    }
    const QStringList whole = m_main.BasicLabel.wholeLesson();
    m_main.BasicLabel = ShownRecords::filtered(whole, [](const QString &record) {
        return record.contains(NewWordMark);
    });
    renderFiltered(keptText(m_main.BasicLabel));
}

void FullText::ShowAllSen()
{
    keyViewMenus(false);
    // The lesson file holds the whole lesson in either view: it is read and rendered again.
    LessonView &view = m_main.lesson();
    view.LessonData = view.LastData;
    m_main.LoadData();

    const QString display = m_main.Slots.TM(Slot::KeySentenceDisplay);
    if (display != u"0" && display != u"2")
        return;
    LessonOpener &opener = view.opener();
    LessonRows &r = opener.rows();
    const QColor back = opener.fullTextBackColor();
    RowLabel &model = r.AllWordTextLabel(0);
    model.setOpaque(true);
    model.setBackColor(back);
    model.setOpaque(false);
    for (int k = 1; k <= opener.AllWordCount; ++k)
        if (RowLabel *label = r.AllWordTextLabel.at(k); label && label->opaque())
            label->setBackColor(back);
}

void FullText::SetKeyImage()
{
    LessonRows &r = m_main.lesson().opener().rows();
    const auto px = [this](double twips) { return m_main.lesson().panels().px(twips); };
    const bool marker = m_main.form2().KeySenMode(0).isChecked();
    const int wordHeight = r.AllWordTextLabel(1).height();
    for (int i = 1; i <= m_main.AllSenCount; ++i) {
        RowLabel &key = r.KeyImage(i);
        if (!marker) {
            key.hide();
            continue;
        }
        const RowLabel &note = r.NoteImage(i);
        key.move(note.x() + px(note.isHidden() ? 60 : 180), wordHeight / 2 - key.height() / 2 + note.y() - px(30));
        key.setVisible(m_main.notes().ShowLessonMode == 0 && SentenceRecord::isKeySentence(m_main.BasicLabel.record(i)));
    }
}
