// Qt's own dialogs in Chinese on the real main window: the standard buttons of the
// program's message boxes ("是", "否", "确定") and the font and colour dialogs its menus
// open, each caption whole on its control; the font dialog, in Chinese, still opens on the
// style the text is drawn in.
#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/mouse_relay.h"
#include "platform/notice_box.h"
#include "scores/scores.h"

#include "common_dialog.h"
#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QFontInfo>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// A caption as the screen shows it: the mnemonic's "&" gone, and a Chinese caption's
// "(&Y)" key hint with it.
QString shown(QString caption)
{
    static const QRegularExpression hint(u"\\(&.\\)"_s);
    return caption.remove(hint).remove(u'&').trimmed();
}

// Each button's caption, and whether it fits on the button as drawn.
struct Caption
{
    QString text;
    bool whole = false;
};

Caption captionOf(const QAbstractButton &button)
{
    const QFontMetrics fm(button.font());
    const int needed = fm.horizontalAdvance(QString(button.text()).remove(u'&'));
    return {shown(button.text()), button.isVisible() && button.width() > needed && button.height() >= fm.height()};
}

// The texts a dialog shows: its labels, group titles and buttons.
QStringList textsOf(const QWidget &dialog)
{
    QStringList texts;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            texts << shown(label->text()).remove(QRegularExpression(u"[:：]$"_s));
    for (const QGroupBox *group : dialog.findChildren<QGroupBox *>())
        if (group->isVisible())
            texts << shown(group->title());
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        if (button->isVisible() && !button->text().isEmpty())
            texts << shown(button->text());
    return texts;
}

// What the first modal message box showed of its buttons; it is answered with `answer`.
struct SeenBox
{
    bool shown = false;
    QString text;
    std::vector<std::pair<QMessageBox::StandardButton, Caption>> buttons;
};

SeenBox answering(QMessageBox::StandardButton answer, const std::function<void()> &action)
{
    SeenBox seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Read once; answered at every tick until it closes (a click before its loop runs
        // leaves it open).
        if (!seen.shown) {
            seen.shown = true;
            seen.text = box->text();
            for (QAbstractButton *button : box->buttons())
                seen.buttons.emplace_back(box->standardButton(button), captionOf(*button));
        }
        if (QAbstractButton *button = box->button(answer))
            button->click();
        else
            box->reject();
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

class QtTranslationsTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        // With the lesson sound in place, so that no notice of a missing recording opens.
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        start({.show = true});
        ASSERT_FALSE(m().CurrentBook.isEmpty());
    }
};

} // namespace

TEST_F(QtTranslationsTest, MessageBoxButtonsReadChineseWhole)
{
    // The exam's leave question asks the learner to press "否" to keep the exam.
    m().setMode(StudyMode::WordBrowse);
    m().form2().modeSwitch().ModeSelect();
    m().Picture7(89).show();
    m().scores().ExamBarVisible = true;
    m().scores().Image1Visible = true;
    const SeenBox leave = answering(QMessageBox::No, [&] { Q_EMIT m().Label1Events.Click(386); });
    ASSERT_TRUE(leave.shown);
    EXPECT_TRUE(leave.text.contains(u"请点击“否”"_s)) << leave.text.toStdString();
    ASSERT_EQ(leave.buttons.size(), 2u);
    for (const auto &[which, caption] : leave.buttons) {
        EXPECT_EQ(caption.text, which == QMessageBox::Yes ? u"是"_s : u"否"_s);
        EXPECT_TRUE(caption.whole) << caption.text.toStdString();
    }
    EXPECT_TRUE(m().scores().ExamBarVisible) << "否 keeps the exam";

    // The program's notices: one "确定".
    QMessageBox *notice = NoticeBox::open(&m(), u"请点击确定"_s);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(notice));
    const QList<QAbstractButton *> buttons = notice->buttons();
    ASSERT_EQ(buttons.size(), 1);
    const Caption ok = captionOf(*buttons.first());
    EXPECT_EQ(ok.text, u"确定"_s);
    EXPECT_TRUE(ok.whole);
    notice->close();
}

TEST_F(QtTranslationsTest, FontAndColourDialogsOfTheMenusReadChinese)
{
    // "全文模式字体设置" > "英文字体": the font dialog.
    m().form2().AllFontSize(0).trigger();
    auto *fonts = openCommonDialog<QFontDialog>(m());
    ASSERT_NE(fonts, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fonts));
    const QStringList fontTexts = textsOf(*fonts);
    for (const QString &expected : {u"字体"_s, u"字体风格"_s, u"大小"_s, u"效果"_s, u"示例"_s, u"确定"_s, u"取消"_s})
        EXPECT_TRUE(fontTexts.contains(expected)) << expected.toStdString() << " in " << fontTexts.join(u", "_s).toStdString();
    for (const char *english : {"Font", "Font style", "Size", "Effects", "Sample", "OK", "Cancel"})
        EXPECT_FALSE(fontTexts.contains(QString::fromLatin1(english))) << english;
    for (const QPushButton *button : fonts->findChildren<QPushButton *>())
        if (button->isVisible()) {
            EXPECT_TRUE(captionOf(*button).whole) << button->text().toStdString();
        }
    ASSERT_TRUE(answerCommonDialog<QFontDialog>(m(), {}));

    // "设置背景颜色" > "自定义": the colour dialog.
    m().form2().BackColorSet(4).trigger();
    auto *colours = openCommonDialog<QColorDialog>(m());
    ASSERT_NE(colours, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(colours));
    const QStringList colourTexts = textsOf(*colours);
    for (const QString &expected : {u"基本颜色"_s, u"自定义颜色"_s, u"确定"_s, u"取消"_s})
        EXPECT_TRUE(colourTexts.contains(expected)) << expected.toStdString() << " in " << colourTexts.join(u", "_s).toStdString();
    for (const char *english : {"Basic colors", "OK", "Cancel"})
        EXPECT_FALSE(colourTexts.contains(QString::fromLatin1(english))) << english;
    ASSERT_TRUE(answerCommonDialog<QColorDialog>(m(), {}));
}

TEST_F(QtTranslationsTest, FontDialogOpensOnTheStyleTheTextIsDrawnIn)
{
    // "全文模式字体设置" > "英文字体" and "中文字体": the dialog's style list and sample show
    // the face of the full text as it is drawn, not the first style of the face's list.
    const struct
    {
        const char *what;
        int item;
        const QWidget *drawnIn;
    } rows[] = {
        {"英文字体", 0, &m().lesson().opener().rows().AllWordTextLabel(0)},
        {"中文字体", 1, &m().lesson().opener().rows().AllChineseLabel(0)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const QFontInfo drawn(row.drawnIn->font());
        m().form2().AllFontSize(row.item).trigger();
        auto *dialog = openCommonDialog<QFontDialog>(m());
        ASSERT_NE(dialog, nullptr);
        const QFont shownFont = dialog->currentFont();
        EXPECT_EQ(shownFont.family(), drawn.family());
        EXPECT_EQ(shownFont.bold(), drawn.bold());
        EXPECT_EQ(shownFont.italic(), drawn.italic());
        // The style list has the drawn face's style chosen.
        QStringList chosen;
        for (const QListView *list : dialog->findChildren<QListView *>())
            chosen << list->currentIndex().data().toString();
        EXPECT_TRUE(chosen.contains(drawn.styleName())) << chosen.join(u", "_s).toStdString();
        ASSERT_TRUE(answerCommonDialog<QFontDialog>(m(), {}));
    }
}
