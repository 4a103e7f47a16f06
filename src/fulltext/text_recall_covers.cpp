// FullText: the cover exercises of the text-recall rows (看英文点出中文, 看中文点出英文,
// 听读音点出中英文) and the reset that covers every row again.
#include "fulltext/fulltext.h"
#include "fulltext/text_recall.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/recall_rules.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/look_change.h"
#include "playback/playback.h"

#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace {

LessonRows &rowsOf(Form1 &main)
{
    return main.lesson().opener().rows();
}

QColor englishCover(Form1 &main)
{
    return main.Label1(220).palette().color(QPalette::Window);
}

QColor viewBackground(Form1 &main)
{
    return main.lesson().panels().AllWordTextPicture->palette().color(QPalette::Window);
}

// Pointer 99 (the hand) on a covered item, the arrow (1) on a shown box, the default (0)
// on a shown label.
void pointer(QWidget &item, bool covered, bool box)
{
    // Setting the pointer the item has already still tells the item and its window; a
    // cover pass sets it on every row.
    const bool own = item.testAttribute(Qt::WA_SetCursor);
    if (covered || box) {
        const Qt::CursorShape shape = covered ? Qt::PointingHandCursor : Qt::ArrowCursor;
        if (!own || item.cursor().shape() != shape)
            item.setCursor(shape);
    } else if (own) {
        item.unsetCursor();
    }
}

} // namespace

namespace RecallCovers {

void setBox(Form1 &main, int i, bool covered, bool pointers)
{
    QLineEdit &box = rowsOf(main).Text2(i);
    QPalette palette = box.palette();
    const QColor cover = englishCover(main);
    palette.setColor(QPalette::Text, covered ? cover : rowsOf(main).Text2(0).palette().color(QPalette::Text));
    palette.setColor(QPalette::Base, covered ? cover : viewBackground(main));
    LookChange::setPalette(box, palette);
    if (pointers)
        pointer(box, covered, true);
}

bool boxCovered(Form1 &main, int i)
{
    LessonRows &r = rowsOf(main);
    return r.Text2(i).palette().color(QPalette::Text) != r.Text2(0).palette().color(QPalette::Text);
}

void setEnglishLabel(Form1 &main, int i, bool covered, bool pointers)
{
    LessonRows &r = rowsOf(main);
    RowLabel &label = r.EnglishTextLabel(i);
    const RowLabel &model = r.EnglishTextLabel(0);
    label.setForeColor(covered ? model.backColor() : model.foreColor());
    // A covered label is a bar in the cover colour, also after a reset gave it the view's
    // background.
    if (covered)
        label.setBackColor(model.backColor());
    label.setOpaque(covered);
    if (pointers)
        pointer(label, covered, false);
}

bool englishLabelShown(Form1 &main, int i)
{
    LessonRows &r = rowsOf(main);
    return r.EnglishTextLabel(i).foreColor() == r.EnglishTextLabel(0).foreColor();
}

void setChinese(Form1 &main, int i, bool covered, bool pointers)
{
    LessonRows &r = rowsOf(main);
    RowLabel &line = r.ChineseTextLabel(i);
    RowLabel &pad = r.ChinesePointLabel(i);
    const RowLabel &model = r.ChineseTextLabel(0);
    line.setForeColor(covered ? model.backColor() : model.foreColor());
    line.setOpaque(covered);
    pad.setOpaque(covered);
    if (pointers) {
        pointer(line, covered, false);
        pointer(pad, covered, false);
    }
}

bool chineseShown(Form1 &main, int i)
{
    LessonRows &r = rowsOf(main);
    return r.ChineseTextLabel(i).foreColor() == r.ChineseTextLabel(0).foreColor();
}

} // namespace RecallCovers

void FullText::coverRows(const QString &clickMode, bool /*reset*/)
{
    const std::optional<RecallRules::Cover> cover = RecallRules::cover(clickMode);
    if (!cover)
        return;
    LessonRows &r = rowsOf(m_main);
    for (int i = 1; i <= m_main.AllSenCount; ++i) {
        // The reset and the cover operations cover alike; a shown English label keeps
        // the cover colour as its back colour, for the next exercise that covers it.
        RecallCovers::setBox(m_main, i, cover->english, true);
        RecallCovers::setEnglishLabel(m_main, i, cover->english, true);
        RecallCovers::setChinese(m_main, i, cover->chinese, true);
        r.ChineseTextLabel(i).show();
        r.ChinesePointLabel(i).show();
    }
}

void FullText::coverOperation(const QString &clickMode, const QString &hint)
{
    m_main.Label1(8).setText(hint);
    coverRows(clickMode, false);
    m_main.exercises().ClickMode = clickMode;
}

void FullText::PointChinese()
{
    coverOperation(QStringLiteral("1"), QStringLiteral("点击遮挡的中文可显示或隐藏，按重置恢复界面"));
}

void FullText::PointEnglish()
{
    coverOperation(QStringLiteral("2"), QStringLiteral("点击遮挡的英文可显示或隐藏，按重置恢复界面"));
}

void FullText::PointEnglishChinese()
{
    coverOperation(QStringLiteral("3"), QStringLiteral("点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏"));
}

void FullText::ResetCommand_Click()
{
    coverRows(m_main.exercises().ClickMode, true);
    StudyPanels &panels = m_main.lesson().panels();
    panels.MainPicture->move(panels.MainPicture->x(), 0);
    panels.MoveImage->move(panels.MoveImage->x(), panels.px(255));
    m_main.form2().SetFoc();
}

void FullText::RSW_Click(int Index)
{
    m_main.playback().VoicePause();
    if (Index == 1)
        PointChinese();
    else if (Index == 0)
        PointEnglish();
    else if (Index == 2)
        PointEnglishChinese();
    m_main.form2().SetFoc();
    recall().RSWChecks();
}
