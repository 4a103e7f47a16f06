// FullText: the switch "显示中文句子" of the full text's Chinese lines, and the automatic
// Chinese that shows the sentence the Chinese voice is reading in the open panel.
#include "fulltext/fulltext.h"
#include "fulltext/text_recall.h"

#include "app/form1.h"
#include "fulltext/form32.h"
#include "fulltext/fulltext_mouse.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/mouse_relay.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "window/mini_mode.h"
#include "window/mini_window.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QLabel>
#include <QPixmap>
#include <QTextEdit>

namespace {

// A panel's Chinese line shown and its mask hidden.
void showChinese(QWidget *line, QWidget *mask)
{
    // The two pointers are tested separately, so a panel that has only the line or only the mask
    // still gets its half of the change.
    if (line)
        line->show();
    if (mask)
        mask->hide();
}

} // namespace

void FullText::wireChineseSwitch()
{
    StudyPanels &panels = m_main.lesson().panels();
    QWidget &panel = *panels.AllWordModePicture;
    auto *image = AllChineseCheckImage = new QLabel(&panel);
    image->setObjectName(QStringLiteral("AllChineseCheckImage"));
    image->resize(panels.px(225), panels.px(225));
    image->setScaledContents(true);
    // The leading blanks keep room for the check picture, which placeChineseSwitch puts at the
    // same x as this label. The accessible name is set without them.
    auto *label = AllChineseCheckLabel = new QLabel(QStringLiteral("   显示中文句子"), &panel);
    label->setObjectName(QStringLiteral("AllChineseCheckLabel"));
    label->setAccessibleName(QStringLiteral("显示中文句子"));
    label->setCursor(Qt::PointingHandCursor);
    label->adjustSize();
    auto *relay = new MouseRelay(label);
    relay->watch(label, 0, false);
    QObject::connect(relay, &MouseRelay::Click, label, [this](int) { AllChineseCheckLabel_Click(); });

    // The hint shown while the Chinese lines are hidden.
    QWidget &tip = m_main.Picture7(8);
    // Qt hides a widget when it gets a new parent, so setVisible has to come after this call;
    // tipText below needs its show() for the same reason.
    tip.setParent(&panel);
    auto *text = new QLabel(QStringLiteral("双击英语句子查看译文"), &tip);
    text->setObjectName(QStringLiteral("Picture7(8)Text"));
    text->adjustSize();
    tip.resize(text->size());
    tip.setVisible(NumberText::val(AllChineseCheck) == 0);

    // The Chinese tip box holds its text.
    QWidget &box = m_main.Picture7(16);
    // A child widget paints its palette's Window colour only with autoFillBackground on; without
    // it the pale yellow below would not appear.
    box.setAutoFillBackground(true);
    QPalette palette = box.palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 225));
    box.setPalette(palette);
    QLabel &tipText = m_main.Label1(129);
    tipText.setParent(&box);
    tipText.move(panels.px(30), panels.px(m_main.WinOrder == 0 ? 45 : 22));
    tipText.show();
}

void FullText::placeChineseSwitch()
{
    StudyPanels &panels = m_main.lesson().panels();
    const QWidget &panel = *panels.TextModePicture;
    const int top = panel.height() - panels.px(360);
    // The foot row of the full text: its mouse hint and help link at the left, where the
    // Chinese switch stands when it shows; the tip of the hidden Chinese after them.
    QLabel &hint = m_main.Label1(266);
    QLabel &more = m_main.Label1(267);
    // Each place in this row is derived from the width of the item before it: hint, then link,
    // then the tip Picture7(8). The sizes must therefore fit the captions before anything is
    // moved.
    hint.adjustSize();
    more.adjustSize();
    hint.move(panels.px(390), top);
    more.move(hint.x() + hint.width() + panels.px(120), top);
    // The label is null until wireChineseSwitch has run; until then only the hint and the link are
    // placed.
    if (QLabel *label = AllChineseCheckLabel) {
        label->move(panels.px(390), top);
        // The picture is centred on the label's height: with a label 18 pixels high and a picture
        // of 15 it stands 1 pixel below the row's top.
        if (QLabel *image = AllChineseCheckImage)
            image->move(label->x(), top + (label->height() - image->height()) / 2);
        // The label overlaps the picture and is the only one of the two with a click relay, so it
        // must lie on top for a click on the check box to reach it.
        label->raise();
        m_main.Picture7(8).move(more.x() + more.width() + panels.px(240), top - panels.px(45));
    }
}

void FullText::AllChineseCheckLabel_Click()
{
    kmb();
}

// Flips the switch: "1" becomes "0", and a value that does not read as 1 becomes "1". The stored
// value changes before the layouts run, and everything that depends on row heights follows them.
void FullText::kmb()
{
    const auto check = [this](const char16_t *file) { showChineseCheck(file); };
    if (NumberText::val(AllChineseCheck) == 1) {
        AllChineseCheck = QStringLiteral("0");
        check(u"\\Bitmap\\check_0.jpg");
        // In an article book the two-language flow is laid out first and the running paragraphs
        // come after it; SetEnglishMode keeps the same order of the two.
        if (isArticleBook()) {
            ShowEnglishChinese();
            ResetCommand_Click();
            ShowTextMode();
        } else {
            OnlyShowEnglish();
            ResetCommand_Click();
        }
        m_main.Picture7(8).show();
    } else {
        AllChineseCheck = QStringLiteral("1");
        check(u"\\Bitmap\\check_1.jpg");
        ShowEnglishChinese();
        ResetCommand_Click();
        m_main.Picture7(8).hide();
    }
    // The content's height has just changed, so the scroll bars are decided again first. The reset
    // also put the list at its top, hence the current sentence is centred anew.
    SetVScroll();
    TextScrollSen();
    m_main.Picture7(16).hide();
    Words &words = m_main.words();
    words.LoadWordList();
    AllSen();
    words.SetWordTop();
    words.ListMode();
    words.WordListHoverRow = 0; // HoverWordRow
    m_main.form2().SetFoc();
}

// --- The automatic Chinese -----------------------------------------------------------------

void FullText::AutoShowChinese()
{
    // Works on the widgets alone and writes neither AllChineseCheck nor SenChineseCheck. The full
    // text, text recall and mini window parts depend on the mode; the sentence panels between them
    // are updated in every mode.
    const int f = m_main.f;
    StudyPanels &panels = m_main.lesson().panels();
    LessonRows &r = m_main.lesson().opener().rows();
    const StudyMode mode = m_main.mode();

    if (mode == StudyMode::FullText) {
        if (NumberText::val(AllChineseCheck) == 0 && f >= 1 && f <= m_main.AllSenCount) {
            m_main.form32().hide();
            const QString text = r.ChineseTextLabel(f).caption();
            // The last underlined label is the last word of the sentence being read.
            int j = m_main.lesson().opener().AllWordCount - 1;
            // The scan runs backwards, so the first underline found shown is the sentence's last:
            // with 5 to 9 underlined it stops at 9. An entry can be null because an underline is
            // made only when first shown. Without a match j ends at 0 and no tip is placed.
            for (; j >= 1; --j)
                if (const RowLine *line = r.AllWordLine.at(j); line && !line->isHidden())
                    break;
            if (j >= 1) {
                const RowLabel &last = r.AllWordTextLabel(j);
                // Sentences of an article book run on within a line, so the tip goes by the last
                // word itself. Elsewhere a sentence has lines of its own, so x comes from label 1,
                // at the left, and y from the label before the last underlined one.
                if (isArticleBook())
                    mouse().placeChineseTip(text, last.x(), last.y(), last.height());
                else
                    mouse().placeChineseTip(text, r.AllWordTextLabel(1).x(), r.AllWordTextLabel(j - 1).y(), last.height());
            }
        }
        mouse().chineseTipRightEdge();
    }

    if (mode == StudyMode::TextRecall && f >= 1 && f <= m_main.AllSenCount)
        RecallCovers::setChinese(m_main, f, false, false);

    // Every sentence panel shows its Chinese line; the stored options stay.
    panels.SenChineseLabel()->show();
    m_main.Label1(114).hide();
    panels.SenNoteText()->show();
    // The picture stands in for an empty note only; the text is not trimmed, so a note of a single
    // blank counts as present.
    panels.NoneNotePicture()->setVisible(panels.SenNoteText()->toPlainText().isEmpty());
    showChinese(panels.WriteWordChineseLabel(), panels.label(StudyMode::WordOrderDictation, QStringLiteral("Label1(115)")));
    showChinese(panels.VoiceChineseTextLabel(), panels.label(StudyMode::WordBrowse, QStringLiteral("Label1(151)")));
    // The text is copied from the sentence panel's label, so that label must already hold the
    // current sentence.
    panels.WriteSenChineseLabel()->setText(panels.SenChineseLabel()->text());
    panels.WriteSenChineseLabel()->setStyleSheet(QStringLiteral("color: black;"));
    showChinese(panels.ClickWordChineseLabel(), panels.label(StudyMode::ListeningRecall, QStringLiteral("Label1(122)")));
    showChinese(panels.label(StudyMode::SentenceFillIn, QStringLiteral("Label1(118)")),
                panels.label(StudyMode::SentenceFillIn, QStringLiteral("Label1(119)")));
    showChinese(panels.label(StudyMode::Ordering, QStringLiteral("Label1(120)")),
                panels.label(StudyMode::Ordering, QStringLiteral("Label1(121)")));
    showChinese(panels.label(StudyMode::FreeSentenceSpelling, QStringLiteral("Label1(116)")),
                panels.label(StudyMode::FreeSentenceSpelling, QStringLiteral("Label1(117)")));

    if (mode == StudyMode::MiniWindow) {
        MiniWindow &mini = m_main.chrome().mini().window();
        QWidget *strip = mini.MiniModePicture();
        QLabel *chinese = mini.MiniChineseTextLabel();
        if (strip && chinese) {
            // The strip must reach below the Chinese line before the window takes its height: a
            // line at y 60, 20 high, with a margin of 6 gives 86.
            strip->resize(strip->width(), chinese->y() + chinese->height() + panels.px(90));
            chinese->show();
            m_main.resize(m_main.width(), strip->height());
            // The window may not get the height asked for, for instance because of a minimum size,
            // so the strip takes the height it really has.
            strip->resize(strip->width(), m_main.height());
        }
    }
}
