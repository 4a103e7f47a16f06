// The help viewer Form11 and the phonetic chart Form19 on a real main window over a copy of
// the demo program folder: the viewer opened from the "更多" menu and from the word card
// with the texts the program ships, one window for every caller, a missing text told in
// the pane; the voice-pack link rule; the chart opened from the card's phonetic, its cells
// pressed and clicked, and from the full-text menu.
#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "notes/form28.h"
#include "notes/notes.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "platform/rich_text_box.h"
#include "reference/form11.h"
#include "reference/form19.h"
#include "reference/reference.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include "demo_form.h"
#include "reference/desktop_stub.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QStringEncoder>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;

class ReferenceWindowsTest : public DemoFormTest
{
protected:
    // The demo with the help texts of this source tree, started in sentence study on its
    // first sentence.
    Form1 &startSentenceStudy()
    {
        useDemo();
        for (const char *name : {"word.rtf", "download.rtf"}) {
            const QString shipped = QStringLiteral(QUORLEN_SOURCE_DIR "/assets/SETTING/") + QString::fromLatin1(name);
            QFile file(shipped);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
            writeFile(u"SETTING/"_s + QString::fromLatin1(name), file.readAll());
        }
        Form1 &main = start({.show = true, .quiet = true});
        main.form2().modeSwitch().TabImage_Click(2);
        main.setSentence(1);
        main.lesson().ShowCurrentSentence();
        return main;
    }

    // The card of the sentence's first word, opened by a click on it.
    WordPictureForm &openCard(Form1 &main)
    {
        StudyPanels &panels = main.lesson().panels();
        for (int k = 1; k <= main.lesson().show().SenWordCount; ++k) {
            QLabel *label = panels.SenWordLabel.at(k);
            if (label && label->cursor().shape() == Qt::PointingHandCursor) {
                QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
                QTest::mouseRelease(label, Qt::LeftButton, {}, label->rect().center());
                break;
            }
        }
        WordPictureForm &card = main.words().wordCard();
        EXPECT_TRUE(card.isVisible());
        return card;
    }

    static QAction *voicePackItem(Form1 &main)
    {
        return main.chrome().mouse().MoreSoftware().findChild<QAction *>(u"DownLoadLesson"_s);
    }
};

} // namespace

TEST_F(ReferenceWindowsTest, TheViewerShowsEachCallersTitleAndTextInOneWindow)
{
    Form1 &main = startSentenceStudy();
    Reference &reference = main.reference();
    ASSERT_EQ(reference.form11(), nullptr);

    // "更多" - "下载离线语音包": the voice-pack text, over the main window.
    QAction *item = voicePackItem(main);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), u"下载离线语音包"_s);
    item->trigger();
    Form11 *viewer = reference.form11();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->Label1->text(), u"离线语音包"_s);
    const QString voicePack = viewer->RichTextBox1->text();
    EXPECT_TRUE(voicePack.contains(u"不需要联网下载"_s)) << voicePack.toStdString();
    EXPECT_TRUE(voicePack.contains(u"Word\\a\\apple.wav"_s)) << "the RTF's escaped backslashes read back";
    EXPECT_EQ(viewer->size(), QSize(800, 600)) << "12000 x 9000 twips at 96 dots per inch";

    // Typing into the pane and closing saves nothing.
    const QString downloadFile = home + u"/SETTING/download.rtf"_s;
    QFile before(downloadFile);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    viewer->RichTextBox1->setFocus();
    QTest::keyClicks(viewer->RichTextBox1, u"xyz"_s);

    // The card's inflection help: the same window takes the new title and text, and the
    // card hides itself.
    WordPictureForm &card = openCard(main);
    QLabel &inflection = card.Label1(168);
    QTest::mouseRelease(&inflection, Qt::LeftButton, {}, inflection.rect().center());
    EXPECT_EQ(reference.form11(), viewer) << "one viewer for every caller";
    EXPECT_EQ(viewer->Label1->text(), u"单词词形变化说明"_s);
    EXPECT_TRUE(viewer->RichTextBox1->text().contains(u"过去式/过去式分词"_s));
    EXPECT_FALSE(card.isVisible());
    EXPECT_TRUE(viewer->isVisible());

    // A text the folder lacks: said in the pane, the window goes on.
    ASSERT_TRUE(QFile::remove(home + u"/SETTING/sound.rtf"_s));
    reference.showForm11(u"使用说明"_s, u"\\SETTING\\sound.rtf"_s, &main);
    EXPECT_EQ(viewer->Label1->text(), u"使用说明"_s);
    EXPECT_TRUE(viewer->RichTextBox1->text().contains(u"找不到说明文件"_s));
    EXPECT_TRUE(viewer->RichTextBox1->text().contains(u"\\SETTING\\sound.rtf"_s));

    // The close button unloads the window; the next caller gets a new one.
    QTest::mouseClick(viewer->ExitCommand, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reference.form11() == nullptr; }, 3000));
    QFile after(downloadFile);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes) << "the text file is never written";
    item->trigger();
    ASSERT_NE(reference.form11(), nullptr);
    EXPECT_EQ(reference.form11()->Label1->text(), u"离线语音包"_s);
    QTest::mouseClick(reference.form11()->ExitCommand, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reference.form11() == nullptr; }, 3000));

    // Opened first by the card, over the card, it stays up when the card hides itself.
    WordPictureForm &again = openCard(main);
    QTest::mouseRelease(&again.Label1(169), Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_NE(reference.form11(), nullptr);
    EXPECT_FALSE(again.isVisible());
    EXPECT_TRUE(reference.form11()->isVisible());
    EXPECT_EQ(reference.form11()->Label1->text(), u"单词词形变化说明"_s);
}

TEST_F(ReferenceWindowsTest, TheVoicePackTextsLinksOpenTheirPagesOrSayTheyAreNotSet)
{
    DesktopStub desktop;
    Form1 &main = startSentenceStudy();
    voicePackItem(main)->trigger();
    Form11 *viewer = main.reference().form11();
    ASSERT_NE(viewer, nullptr);
    RichTextBox &pane = *viewer->RichTextBox1;
    // A click on the middle of a label in the pane, as the learner makes it.
    const auto clickLabel = [&](int index) {
        QTextCursor cursor = pane.document()->find(VoicePackLinks::label(index));
        EXPECT_FALSE(cursor.isNull()) << "the shipped text holds link " << index + 1;
        cursor.setPosition(cursor.selectionStart() + 5);
        const QRect place = pane.cursorRect(cursor);
        EXPECT_GT(place.height(), 8) << "the label is on screen";
        QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, place.center() + QPoint(1, 0));
        QCoreApplication::processEvents();
    };
    // The viewer's own messages (the lesson's download notices may come meanwhile).
    const auto takeMessages = [&] {
        QStringList texts;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible() && box->parentWidget() == viewer) {
                texts << box->text();
                box->close();
            }
        return texts;
    };

    // The demo sets no addresses: each link says so, nothing opens.
    for (int i = 0; i < VoicePackLinks::Count; ++i) {
        clickLabel(i);
        EXPECT_EQ(takeMessages(), QStringList{u"未设置离线语音包下载地址。"_s}) << i;
    }
    EXPECT_TRUE(desktop.opened.isEmpty());

    // With the installation's addresses a link opens its own page; an address that is no
    // web address is refused.
    writeFile(u"SETTING/VoicePackLinks.dat"_s, "https://one.example/pack\r\nhttps://two.example/pack\r\nftp://x\r\n");
    clickLabel(1);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened[0], QUrl(u"https://two.example/pack"_s));
    EXPECT_TRUE(takeMessages().isEmpty());
    clickLabel(2);
    EXPECT_EQ(takeMessages(), QStringList{u"无法打开下载地址：ftp://x"_s});
    EXPECT_EQ(desktop.opened.size(), 1);
}

TEST_F(ReferenceWindowsTest, TheLessonDocumentIsMadeFromTheLessonNotesOnceAndOpened)
{
    DesktopStub desktop;
    Form1 &main = startSentenceStudy();
    const QString document = home + u"/Book/%1/%2.doc"_s.arg(main.CurrentBook).arg(main.LessonIndex);
    ASSERT_FALSE(QFileInfo::exists(document));
    const auto bytes = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };

    // The notes window holds this lesson's note: its text, as code page 936.
    main.notes().wsv();
    Form28 *notes = main.notes().form28();
    ASSERT_NE(notes, nullptr);
    notes->RichTextBox1->setText(u"第一课 note ɪ"_s);
    main.reference().wse();
    EXPECT_EQ(bytes(document), QByteArray(QStringEncoder("GB18030").encode(u"第一课 note ɪ"_s)));
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened[0].toLocalFile(), QFileInfo(document).canonicalFilePath());

    // A document that is there is opened as it is.
    notes->RichTextBox1->setText(u"changed"_s);
    main.reference().wse();
    EXPECT_EQ(bytes(document), QByteArray(QStringEncoder("GB18030").encode(u"第一课 note ɪ"_s)));
    EXPECT_EQ(desktop.opened.size(), 2);

    // Without the notes window another lesson's document starts empty.
    notes->close();
    QCoreApplication::processEvents();
    main.LessonIndex += 1;
    const QString next = home + u"/Book/%1/%2.doc"_s.arg(main.CurrentBook).arg(main.LessonIndex);
    main.reference().wse();
    EXPECT_EQ(bytes(next), QByteArray());
    EXPECT_EQ(desktop.opened.size(), 3);
    main.LessonIndex -= 1;
}

TEST(VoicePackLinks, AClickOpensAtMostTheLinkUnderTheCaret)
{
    const QString intro = u"语音包：\r\n"_s;
    const QString text = intro + VoicePackLinks::label(0) + u"\r\n"_s + VoicePackLinks::label(1) + u"\r\n"_s
                         + VoicePackLinks::label(2);
    const int p1 = int(intro.size());         // offset of the first label's first character
    const int p2 = p1 + 14 + 2;               // after the label and its line break
    const int p3 = p2 + 14 + 2;
    const struct {
        int caret;
        int link;
        const char *why;
    } rows[] = {
        {0, -1, "the start of the text holds no label"},
        {p1, -1, "just before the first character"},
        {p1 + 1, 0, "after the first character"},
        {p1 + 14, 0, "just after the last character"},
        {p2 + 13, 1, "on the last character of the second label: the second page only"},
        {p2 + 14, 1, "right after the second label"},
        {p3 + 7, 2, "inside the third"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(VoicePackLinks::linkAt(text, row.caret), row.link) << row.why;
    EXPECT_EQ(VoicePackLinks::label(1).size(), 14);
    EXPECT_EQ(VoicePackLinks::linkAt(u"使用说明"_s, 2), -1) << "a text without labels";
}

TEST_F(ReferenceWindowsTest, TheChartOpensFromTheCardsPhoneticAndPlaysItsCells)
{
    Form1 &main = startSentenceStudy();
    Reference &reference = main.reference();
    WordPictureForm &card = openCard(main);
    EXPECT_EQ(card.WordPronTextLabel->toolTip(), u"点击查看音标教程"_s);
    QTest::mouseClick(card.WordPronTextLabel, Qt::LeftButton);
    Form19 *chart = reference.form19();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->Label1_111->text(), u"音标教程"_s);
    EXPECT_EQ(chart->size(), QSize(544, 479));

    // A second opening brings the same chart forward where it was.
    chart->move(chart->pos() + QPoint(37, 21));
    const QPoint moved = chart->pos();
    openCard(main);
    QTest::mouseClick(card.WordPronTextLabel, Qt::LeftButton);
    EXPECT_EQ(reference.form19(), chart);
    EXPECT_EQ(chart->pos(), moved);

    // 48 cells, one place each.
    QSet<QPoint> places;
    for (int i = 1; i <= Form19::CellCount; ++i)
        places.insert(chart->Image1[i]->pos());
    EXPECT_EQ(places.size(), Form19::CellCount);

    // The pressed frame shows on the cell while any button is held.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        QWidget *cell = chart->Image1[12];
        QTest::mousePress(cell, button, {}, cell->rect().center());
        EXPECT_TRUE(chart->Shape1->isVisible());
        EXPECT_EQ(chart->Shape1->pos(), cell->pos());
        QTest::mouseRelease(cell, button, {}, cell->rect().center());
        EXPECT_FALSE(chart->Shape1->isVisible());
    }

    // A left click picks the cell's recording; cells 35 and 37 share the e.
    const struct {
        int cell;
        const char *file;
    } clicks[] = {{1, "p.mp3"}, {35, "e-sound.mp3"}, {36, "an-sound.mp3"}, {37, "e-sound.mp3"}, {48, "uer.mp3"}};
    for (const auto &c : clicks) {
        QTest::mouseClick(chart->Image1[c.cell], Qt::LeftButton);
        EXPECT_EQ(chart->PronSoundPath, u"\\SETTING\\Sound\\pron\\"_s + QString::fromLatin1(c.file)) << c.cell;
    }
    chart->PronSoundPath.clear();
    QTest::mouseClick(chart->Image1[2], Qt::RightButton);
    EXPECT_TRUE(chart->PronSoundPath.isEmpty()) << "the right button plays nothing";

    QTest::mouseClick(chart->ExitCommand, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reference.form19() == nullptr; }, 3000));

    // The full-text menu's "辅助功能" - "音标教程" opens it anew.
    EXPECT_EQ(main.form2().HelpTool(4).text(), u"音标教程"_s);
    main.form2().HelpTool(4).trigger();
    ASSERT_NE(reference.form19(), nullptr);
    EXPECT_TRUE(reference.form19()->isVisible());
}
