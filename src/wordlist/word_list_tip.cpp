// WordList: the tip panel Picture7(49) that shows the sentence of a word-list word, laid
// out word by word with the word highlighted, and plays it.
#include "wordlist/word_list.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "fulltext/fulltext.h"
#include "fulltext/fulltext_mouse.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "platform/mouse_relay.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "window/view_fonts.h"
#include "words/words.h"

#include <QCursor>
#include <QFrame>

namespace {

// A colour number of the settings (0xBBGGRR).
QColor storedColor(const QString &value)
{
    // Red sits in the lowest byte, so 255 is pure red and 16711680 (0xFF0000) pure blue; bits
    // above the lowest 24 are ignored.
    const auto v = static_cast<quint32>(qint64(NumberText::val(value)));
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// A word of the tip panel ends in a lower-case letter: only such a label may start a line.
bool endsInLowerCase(const QString &caption)
{
    // Only a to z count. Punctuation, digits and a word ending in a capital all fail, and the
    // empty test must come first because back() needs a character.
    return !caption.isEmpty() && caption.back() >= u'a' && caption.back() <= u'z';
}

int rightOf(const QWidget &w)
{
    return w.x() + w.width();
}

} // namespace

// Runs once, on the first WordSenTip call, which takes a null m_tipChinese as the sign that the
// panel is not built yet.
void WordList::makeTipPanel()
{
    QWidget &panel = main.Picture7(49);
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 240));
    panel.setPalette(palette);
    m_tipFrame = new QFrame(&panel);
    m_tipFrame->setObjectName(QStringLiteral("ModeShape(37)"));
    m_tipFrame->setFrameShape(QFrame::Box);
    // The frame is stretched over the whole panel, so it must let the mouse through to what lies
    // beneath it.
    m_tipFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_tipChinese = &main.Label1(227);
    m_tipChinese->setParent(&panel);
    // Changing a widget's parent hides it, so it has to be shown again.
    m_tipChinese->show();
    // The lambda outlives this call, but its captured reference leads to the panel widget itself,
    // not to a local. Label 0 is the model the others copy their look from, so it neither copies
    // nor is watched for clicks.
    SenTipLabel.setFactory([this, &panel](int index) {
        auto *label = new RowLabel(&panel);
        label->setAttribute(Qt::WA_NoMousePropagation);
        label->setAutoSize(true);
        label->hide();
        if (index > 0) {
            label->copyLook(SenTipLabel(0));
            m_tip->watch(label, index, false);
        }
        return label;
    });
    SenTipLabel(0).setForeColor(QColor(0, 0, 0));
    connect(m_tip, &MouseRelay::Click, this, [this](int n) { main.fulltext().mouse().SenTipLabel_Click(n); });
}

void WordList::WordSenTip()
{
    if (!m_tipChinese)
        makeTipPanel();
    Playback &playback = main.playback();
    playback.WordSoundStop();
    main.Timer25(46).setEnabled(true);

    StudyPanels &p = panels();
    LessonRows &r = main.lesson().opener().rows();
    QWidget &panel = main.Picture7(49);
    RowLabel &model = SenTipLabel(0);
    model.setFont(r.AllWordTextLabel(0).font());
    model.setCaption(QStringLiteral("I"));
    // The model's right edge lands on px(137) whatever its font, and that is where the first word
    // begins. Font and caption are set first because they decide the width.
    model.move(px(137) - model.width(), px(90));
    m_tipChinese->setFont(r.AllChineseLabel(0).font());
    // An earlier sentence may have left wrapping on; without it adjustSize gives the one-line
    // width that is compared with the room below.
    m_tipChinese->setWordWrap(false);
    m_tipChinese->setText(p.SenChineseLabel()->text());
    m_tipChinese->adjustSize();

    const int row = main.words().WordRowIndex;
    const int headword = inUse(row) ? WordEnglishLabel(row).width() : 0;
    const int available = p.AllWordMainPicture->width() - headword - px(330);

    // Goes over all labels made so far, not just this sentence's, so that words of a longer
    // earlier sentence and the old highlight disappear.
    for (int k = 1; k <= SenTipLabel.UBound(); ++k) {
        RowLabel &label = SenTipLabel(k);
        label.hide();
        label.setForeColor(model.foreColor());
        label.setCursor(Qt::ArrowCursor);
        label.setFont(model.font());
    }
    const int count = main.lesson().show().SenWordCount;
    int width = 0;
    for (int k = 1; k <= count; ++k) {
        RowLabel &label = SenTipLabel(k);
        // For k = 1 this is the model label, so the first word needs no special case.
        const RowLabel &before = SenTipLabel(k - 1);
        const QLabel *word = p.SenWordLabel.at(k);
        label.setCaption(word ? word->text() : QString());
        label.setAccessibleName(label.caption());
        label.move(rightOf(before), before.y());
        const bool isWord = endsInLowerCase(label.caption());
        label.setCursor(isWord ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // Only a word may move to a new line; punctuation stays behind the word it follows, even
        // past the limit, which is why px(60) is held back.
        if (isWord && rightOf(label) > available - px(60))
            label.move(SenTipLabel(1).x(), before.y() + before.height());
        label.raise();
        label.show();
        // This is the right edge of the latest label, not the widest line, so it holds only while
        // the sentence stays on one line.
        width = rightOf(label) + main.tw(180);
    }
    QLabel &chinese = *m_tipChinese;
    const int chineseLeft = (count >= 1 ? SenTipLabel(1).x() : model.x() + model.width()) - px(15);
    chinese.move(chineseLeft, chinese.y());
    width = std::max(width, chineseLeft + chinese.width());
    // With no words this is the model label. A last label lower than the model means the sentence
    // wrapped, and the panel then takes the full available width.
    const RowLabel &last = SenTipLabel(std::max(0, count));
    if (count >= 1 && last.y() > model.y())
        width = available;
    const int lastBottom = count >= 1 ? last.y() + last.height() : model.y() + model.height();
    chinese.move(chineseLeft, lastBottom + px(main.AllYaHei ? 15 : 60));
    // The test for positive room also guards the division below.
    const int room = available - chineseLeft - px(90);
    if (room > 0 && chinese.width() > room) {
        const int lineHeight = chinese.height();
        // The integer division plus 1 rounds up: with px(45) equal to 3, a text 500 wide in a room
        // of 200 gives 503 / 200 + 1 = 3 lines.
        const int lines = (chinese.width() + px(45)) / room + 1;
        chinese.setWordWrap(true);
        // Never shorter than the wrapped text needs, so no line is cut off.
        chinese.resize(room, std::max(lines * lineHeight, chinese.heightForWidth(room)));
    }
    const int height = chinese.y() + chinese.height() + px(main.AllYaHei ? 45 : 90);
    panel.resize(width, height);
    m_tipFrame->setGeometry(0, 0, width, height);

    // At the pointer, kept inside the window at the bottom and the right.
    const QPoint pointer = main.mapFromGlobal(QCursor::pos());
    int left = pointer.x() + px(150);
    int top = pointer.y() + px(150);
    // These corrections need the final size, so they follow the layout. A panel that would pass
    // the bottom margin is moved up to end px(405) above the window's lower edge.
    if (top + height > main.height() - px(405))
        top = main.height() - height - px(405);
    if (left + width > main.width())
        left = main.width() - width - px(120);
    panel.move(left, top);
    panel.show();
    panel.raise();

    const int current = main.words().CurrentWriteIndex;
    // The index may lie outside this sentence's words; then no word is highlighted.
    if (current >= 1 && current <= count)
        SenTipLabel(current).setForeColor(storedColor(main.fonts().ToolColor));
    playback.SenPlayCommand_Click();
}

void WordList::hdw()
{
    // Moves the panel to the right of the row's headword, just below the row, without laying it
    // out again, so it relies on the size the panel already has.
    const int k = main.words().WordRowIndex;
    if (k < 1 || k > WordListCount)
        return;
    // The row's place in the window, whatever the full text is scrolled to.
    QWidget &panel = main.Picture7(49);
    const RowLabel &area = EnglishClickLabel(k);
    const QPoint rowTop = area.mapTo(&main, QPoint(0, 0));
    const int left = rowTop.x() + WordEnglishLabel(k).width();
    int top = rowTop.y() + area.height();
    panel.move(left, top);
    panel.show();
    panel.raise();
    // No space below: the panel goes above the row instead. With the row at 500, 30 high, a panel
    // of 120 and a window of 600, 530 + 120 is too much, so top becomes 380.
    if (top + panel.height() > main.height()) {
        top = rowTop.y() - panel.height();
        panel.move(left, top);
    }
}
