// The main window's start-up over real program folders: what it restores from the
// settings file, what its exit writes and the next start reads back, the study data of
// the reopened lesson, a fresh empty folder and damaged files.
#include "app/exit.h"
#include "app/font_copy.h"
#include "app/file_problems.h"
#include "app/form1.h"
#include "exercises/form31.h"
#include "fulltext/form32.h"
#include "selfbuilt/form6.h"
#include "app/startup_dates.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/settings_file.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "exercises/free_spelling.h"
#include "exercises/write_hear.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/rich_text_box.h"
#include "library/book_tree_model.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/read_cache.h"
#include "platform/write_behind.h"
#include "playback/playback.h"
#include "scores/scores.h"
#include "selfbuilt/selfbuilt.h"
#include "speech/speech.h"
#include "window/view_fonts.h"
#include "window/window_chrome.h"
#include "wordlist/word_list.h"
#include "words/form4.h"
#include "video/video.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>

#include <cmath>
#include <csignal>
#include <functional>

namespace {

// QUORLEN_FIXTURES must be a string literal given at build time, since it is joined to "/app/" by
// literal concatenation. The damaged-folder test passes a folder name: "junk_lesson" gives the
// folder "/app/junk_lesson" under that root.
QString fixture(const QString &name)
{
    return QStringLiteral(QUORLEN_FIXTURES "/app/") + name;
}

// The tests compare these raw bytes before and after a start or a save, so a rewrite that keeps
// the text but changes the encoding or the RTF wrapping still counts as a change.
QByteArray bytesOf(const QString &path)
{
    return FileIo::readWhole(path);
}

QString setFilePath(const QString &home)
{
    return home + QStringLiteral("/SETTING/SetFile.dat");
}

// The two strings fill %1 and %2 in one call, then the number takes the lowest marker left, %3.
// Lesson 2 of DefaultBook becomes home/Book/日常口语入门/2.dat; lessons count from 1.
QString lessonPath(const QString &home, const QString &book, int lesson)
{
    return QStringLiteral("%1/Book/%2/%3.dat").arg(home, book).arg(lesson);
}

// One file for a whole book, unlike the lesson files: its records are the book's lessons, found by
// lesson title or by an index from 0.
QString studyListPath(const QString &home, const QString &book)
{
    return QStringLiteral("%1/SETTING/studylist/%2.dat").arg(home, book);
}

// The book a start opens when the settings name no usable lesson. Tests that use fallbackNode()
// count on it: that node is lesson 1 of this book, the node after it lesson 2, the node before it
// the book itself.
const QString DefaultBook = QStringLiteral("日常口语入门");

// A program folder in a temporary directory, and the main window started over it.
class StartupTest : public DemoFormTest
{
protected:
    // The demo program folder, with its first-start settings as SetFile.dat.
    void useDemo() { DemoFormTest::useDemo(DemoFolder::Sound::Link); }

    // The first-start settings with some fields changed, written as the settings file.
    void writeSettings(const std::function<void(SettingsText &)> &change)
    {
        // Starts from the first-start file on each call, never from the present SetFile.dat. A row
        // of a looped test therefore inherits nothing from the row before, even though that start
        // or its exit may have rewritten SetFile.dat. The folder must already hold the demo, so
        // useDemo() comes first.
        SettingsText text = SettingsText::read(home + QStringLiteral("/SETTING/SetFileDefault.dat"));
        change(text);
        // A failed ASSERT returns from this helper alone; the calling test records the failure but
        // runs on.
        ASSERT_TRUE(FileIo::writePlainText(setFilePath(home), text.toText()));
    }

    // The settings file as the next start reads it.
    SettingsText savedSettings() const
    {
        // Reads the disk anew on each call, so it shows a change only after SetDat() or
        // ExitCommand_Click() has written it.
        return SettingsText::read(setFilePath(home));
    }
};

// --- What the start-up restores ------------------------------------------------------

struct RestoreRow
{
    const char *what;
    // Fields are numbered from 1. Rows give either a plain number, a SettingsField name or, for a
    // slot, the number slotField() works out.
    int field;        // settings field (slots are fields 111 to 208)
    // UTF-8 text exactly as the file would hold it. In the font and colour test it is also the
    // text expected back after the exit, so a value there must survive reading and writing
    // unchanged.
    const char *value;
    // Returns a bool instead of asserting, so that expectRestored() can name the row that failed.
    // It is run on the started window, before any exit.
    std::function<bool(Form1 &)> restored;
};

bool checked(const QAction &item)
{
    return item.isChecked();
}

// Only `index` of the array's items 0 to last is checked (-1: none).
bool onlyChecked(const MenuArray &menu, int last, int index)
{
    // Compares each item with the state it should have, so a second checked item fails just as a
    // missing one does. With index -1 no i matches and one checked item is enough to fail. Items
    // beyond last are not looked at, so last has to be the array's final index.
    for (int i = 0; i <= last; ++i)
        if (menu(i).isChecked() != (i == index))
            return false;
    return true;
}

// Each row's field set to its value.
void setFields(SettingsText &text, const std::vector<RestoreRow> &rows)
{
    // Rows are applied in order, so of two rows with the same field the later would win and the
    // earlier would then fail its check. Rows sharing one start need different fields.
    for (const RestoreRow &row : rows)
        text.setField(row.field, QString::fromUtf8(row.value));
}

// Uses EXPECT, so one start reports each row that was not restored, with its field number and
// stored text, instead of stopping at the first.
void expectRestored(Form1 &m, const std::vector<RestoreRow> &rows)
{
    for (const RestoreRow &row : rows)
        EXPECT_TRUE(row.restored(m)) << row.what << " (field " << row.field << " = \"" << row.value << "\")";
}

// Lets the tables mix slots with ordinary settings: both end up as field numbers that setField()
// and field() take.
int slotField(int slot)
{
    return SettingSlots::field(slot);
}

TEST_F(StartupTest, RestoresStoredOptionsIntoMembersAndMenus)
{
    // Has to precede writeSettings(), which reads SetFileDefault.dat from the demo folder.
    useDemo();
    // Rows touch different fields, so one settings file carries them all.
    const std::vector<RestoreRow> rows = {
        {"read count 5 checks 5次", 10, "5",
         [](Form1 &m) { return m.playback().SenReadCount == 5 && onlyChecked(m.form2().SenModeReadSet, 7, 4); }},
        {"a read count no item offers checks none and is kept", 12, "4",
         [](Form1 &m) { return m.playback().WriteReadCount == 4 && onlyChecked(m.form2().WriteModeReadSet, 7, -1); }},
        {"an empty read count is 0: 不朗读", 14, "",
         [](Form1 &m) { return m.playback().AllReadCount == 0 && onlyChecked(m.form2().AllModeReadSet, 7, 0); }},
        {"the pause code is checked once the sentence is shown", 11, "5000",
         [](Form1 &m) { return m.playback().Timer3Interval == 5000 && onlyChecked(m.form2().SenReadTimeSet, 13, 4); }},
        {"sentence study hides its Chinese", 20, "0",
         [](Form1 &m) { return m.fulltext().SenChineseCheck == 0 && m.form2().SenModeChinese->text() == "显示中文"; }},
        {"manual next sentence", 25, "0",
         [](Form1 &m) { return m.playback().PlayMode == 0 && onlyChecked(m.form2().SenReadSet, 1, 0); }},
        {"both subtitle switches hold 2", 26, "2",
         [](Form1 &m) { return m.form2().VideoSetEnglish->text() == "显示英文字幕"; }},
        {"a fill-in hint stored False", 29, "False", [](Form1 &m) { return !checked(*m.form2().CurrentWordChinese); }},
        {"a fill-in hint stored -1", 31, "-1", [](Form1 &m) { return checked(*m.form2().CurrentWordEnglish); }},
        {"backup engine", 34, "1",
         [](Form1 &m) {
             // The two radio buttons are checked as a pair, since the stored "1" must select the
             // backup engine and also take the mark off the default one. The play rate goes out of
             // sight with this engine.
             return m.playback().Option3->isChecked() && !m.playback().Option4->isChecked()
                    && !m.form2().PlayRate->isVisible();
         }},
        {"sentence numbers hidden", 35, "0", [](Form1 &m) { return m.form2().ShowIndex->text() == "显示句子序号"; }},
        {"test mode of the dictations", 42, "1",
         [](Form1 &m) {
             // One stored flag drives several menu entries at once: WriteSetList(0) appears, while
             // the automatic hint entries and WriteSet0 disappear, and the mark moves from
             // PenStudySet(0) to PenStudySet(1).
             Form2 &f2 = m.form2();
             return m.exercises().WriteTestMode == 1 && f2.WriteSetList(0).isVisible() && !f2.OpenAutoCue->isVisible()
                    && !f2.CueOption->isVisible() && checked(f2.PenStudySet(1)) && !checked(f2.PenStudySet(0))
                    && !f2.WriteSet0->isVisible();
         }},
        {"mini window hides its Chinese", 45, "1", [](Form1 &m) { return m.form2().MiniChinese->text() == "显示中文"; }},
        {"mini loop through the book", 49, "2", [](Form1 &m) { return onlyChecked(m.form2().LessonReturnSet, 1, 1); }},
        {"automatic hint stored empty keeps its mark", 55, "", [](Form1 &m) { return !checked(*m.form2().CueWord); }},
        {"automatic hints on (their submenu is hidden in test mode)", 56, "1",
         [](Form1 &m) { return m.form2().OpenAutoCue->text() == "关闭自动提示"; }},
        {"notebook 20", 58, "20", [](Form1 &m) { return onlyChecked(m.form2().CurrentNoteIndex, 19, 19); }},
        {"word list hidden", 64, "1",
         [](Form1 &m) {
             // The caption names what a click would do, not the present state: with the word list
             // hidden it reads "显示生词列表" (show the word list). The same holds for the other 显示 and
             // 关闭 captions in this table.
             return m.form2().CloseWordList->text() == "显示生词列表" && !m.form2().WordStudyMode->isEnabled();
         }},
        {"automatic next word", 67, "True", [](Form1 &m) { return onlyChecked(m.form2().RecordModeSet, 1, 1); }},
        {"a word read count no item offers", 68, "4",
         [](Form1 &m) { return m.words().WordReadCount == 4 && onlyChecked(m.form2().WordReadNumSet, 6, -1); }},
        {"no pause between words is 10 ms", 69, "10",
         [](Form1 &m) { return m.Timer25(11).interval() == 10 && checked(m.form2().WordIntTimeSet(0)); }},
        {"word browse meaning choice", 72, "3",
         [](Form1 &m) {
             // The stored choice counts from 1 and the menu items from 0, so "3" checks item 2.
             return checked(m.form2().WordLate(2)) && m.form2().SelectPlayMode(2).isVisible()
                    && !m.form2().RecordModeRead->isVisible();
         }},
        {"no automatic next lesson in either menu", 73, "False",
         [](Form1 &m) { return !checked(*m.form2().AutoNextLesson) && !checked(m.form2().htm(1)); }},
        {"word chips by length", 77, "False", [](Form1 &m) { return onlyChecked(m.form2().WordOrderTab, 1, 1); }},
        {"reveal mode 2 checks only 看中文点出英文", 8, "2",
         [](Form1 &m) { return checked(m.form2().RSW(0)) && !checked(m.form2().RSW(1)) && !checked(m.form2().RSW(2)); }},
        {"colour theme 护眼色（浅灰）", 88, "16512497",
         [](Form1 &m) {
             // The stored number and the label's colour differ on purpose of the check: 16512497
             // picks the menu item, while the template label gets 15592941, which is 237 in each
             // of its three bytes, an even light grey.
             return checked(m.form2().BackColorSet(1)) && FontCopy::backColour(m.Label1(134)) == 15592941;
         }},
        // The demo book has no video, so the opener puts the menus back on the smallest
        // size; the stored size is kept for the next video lesson.
        {"the largest video size", 106, "4",
         [](Form1 &m) { return m.video().CurrentVideoSize == 4 && m.video().VideoSizeIndex == 1; }},
        {"the ordering standard 80 checks 正确率>80%", slotField(Slot::OrderRightRes), "80",
         [](Form1 &m) { return m.exercises().OrderRightRes == 80 && onlyChecked(m.form2().RightNum, 5, 2); }},
        {"new words True becomes highlight", slotField(Slot::ShowKeyMode), "True",
         [](Form1 &m) {
             // A stored "True" is turned into the code "2" at the start, and the menu follows the
             // code: nlf(4) is checked and nlf(7) shown.
             return m.words().ShowKeyMode == "2" && checked(m.form2().nlf(4)) && m.form2().nlf(7).isVisible();
         }},
        {"sentence order 长度顺序", slotField(Slot::SentenceOrder), "3", [](Form1 &m) { return m.fulltext().om == 3; }},
        {"repeat interval item 6 is 5 seconds", slotField(Slot::WordLoopInterval), "6",
         [](Form1 &m) { return m.exercises().WordSoundLen == 5000 && checked(m.form2().CueReadInt(6)); }},
        {"end of continuous play: next lesson", slotField(Slot::ContinuousPlayEnd), "2",
         [](Form1 &m) { return onlyChecked(m.form2().ReadEnd, 2, 2); }},
        {"an exam running at exit goes on", slotField(Slot::ExamMode), "1",
         [](Form1 &m) {
             // With the exam resumed its bar is up and the study mode entries are disabled, so the
             // check covers both what is shown and what is locked.
             return m.scores().ExamBarVisible && !m.form2().WordLate(0).isEnabled()
                    && !m.form2().SetTheMode(0).isEnabled();
         }},
        {"score table display mode 2", slotField(Slot::ExamTableDisplay), "1",
         [](Form1 &m) { return onlyChecked(m.form4().BookStudyList, 2, 1); }},
    };
    // The file is written before start(), which reads it while the window loads; a change made
    // afterwards would not reach the members. The lambda may hold rows by reference because
    // writeSettings() calls it before returning.
    writeSettings([&rows](SettingsText &text) { setFields(text, rows); });
    Form1 &m = start();
    expectRestored(m, rows);
}

// For sizes worked out by a ratio, which seldom land on an exact binary fraction: 20 points must
// give 29.16, 11 and 15.8 on the template labels. Sizes copied without a ratio are compared with
// == instead.
bool near(double a, double b)
{
    return std::abs(a - b) < 0.01;
}

// Qt returns -1 here for a font whose size was set in pixels, so a view that lost its point size
// fails the comparison instead of passing by chance.
double points(const QFont &font)
{
    return font.pointSizeF();
}

// The copies of the stored fonts and colours onto the other views' template labels,
// boxes and panels, and the panel states of the stored mode; the sources go back to the
// settings file as they were read.
TEST_F(StartupTest, CopiesStoredFontsAndColoursOverTheViews)
{
    useDemo();
    // Each row is used twice: its predicate checks the views after the start, and its value is
    // compared with the file after the exit. The second use catches a copy that wrote a scaled or
    // replaced font back into its source.
    const std::vector<RestoreRow> rows = {
        {"sentence word size 20 spreads with the word-browse ratios", SettingsField::SenWordLabelFontSize, "20",
         [](Form1 &m) {
             // The 20 points reach the writing boxes and plain labels unchanged, while
             // Label1(142), Label1(143) and the record word labels get scaled sizes, here 29.16,
             // 11 and 15.8.
             StudyPanels &p = m.lesson().panels();
             return points(p.WriteWordText()->font()) == 20
                    && points(m.exercises().fillIn().CurrentWordWriteText().font()) == 20
                    && points(p.WriteText()->font()) == 20 && near(points(m.Label1(142).font()), 29.16)
                    && near(points(m.Label1(143).font()), 11) && near(points(p.RecordWordLabel(0).font()), 15.8)
                    && points(m.Label1(57).font()) == 20 && points(m.Label1(59).font()) == 20
                    && points(m.exercises().writeHear().Label4(0).font()) == 20;
         }},
        {"sentence word name on the rows and boxes", SettingsField::SenWordLabelFontName, "Courier New",
         [](Form1 &m) {
             // box() is tested before it is used, so a spelling box that was not made fails the
             // row rather than crashing the test. family() gives the name that was asked for, so
             // "Courier New" need not be installed on the machine.
             StudyPanels &p = m.lesson().panels();
             const QLineEdit *spelling = m.words().Text1_3.box();
             return p.ClickWordLabel(0).font().family() == "Courier New" && spelling
                    && spelling->font().family() == "Courier New" && p.OrderLabel(0).font().family() == "Courier New"
                    && m.exercises().freeSpelling().BackText().font().family() == "Courier New"
                    && m.Label1(152).font().family() == "Courier New" && m.Label1(67).font().family() == "Courier New";
         }},
        {"not the first start: the stored Chinese font", SettingsField::StartCount, "5",
         [](Form1 &m) { return m.StartCount == 6; }},
        {"sentence Chinese name on the other Chinese lines", SettingsField::SenChineseLabelFontName, "楷体",
         [](Form1 &m) {
             StudyPanels &p = m.lesson().panels();
             return m.exercises().fillIn().CurrentWordTextLabel(1).font().family() == "楷体" && p.WriteSenChineseLabel()->font().family() == "楷体"
                    && p.WriteWordChineseLabel()->font().family() == "楷体" && m.Label1(53).font().family() == "楷体"
                    && m.Label1(144).font().family() == "楷体";
         }},
        {"sentence Chinese size on the other Chinese lines", SettingsField::SenChineseLabelFontSize, "14",
         [](Form1 &m) {
             // The Chinese size is copied without a ratio, hence the exact comparison with 14.
             StudyPanels &p = m.lesson().panels();
             return points(p.ClickWordChineseLabel()->font()) == 14 && points(p.VoiceChineseTextLabel()->font()) == 14
                    && points(m.Label1(53).font()) == 14;
         }},
        {"mini word size on its measuring label", SettingsField::MiniEnglishTextLabelFontSize, "13",
         [](Form1 &m) { return points(m.Label1(75).font()) == 13; }},
        {"Chinese mask colour on the masks and the usage lines", SettingsField::Label1_221BackColor, "255",
         [](Form1 &m) {
             // Stored colours keep red in the lowest byte, so 255 is pure red, QColor(255, 0, 0),
             // and 65280 in the next row is pure green. FontCopy::textColour() answers in the
             // stored form, so there the plain number 255 is compared.
             LessonRows &r = m.lesson().opener().rows();
             return r.ChinesePointLabel(0).backColor() == QColor(255, 0, 0)
                    && r.ChineseTextLabel(0).backColor() == QColor(255, 0, 0)
                    && FontCopy::textColour(m.Label1(151)) == 255 && FontCopy::textColour(m.Label1(122)) == 255;
         }},
        {"English mask colour on the English masks", SettingsField::Label1_220BackColor, "65280",
         [](Form1 &m) { return m.lesson().opener().rows().EnglishTextLabel(0).backColor() == QColor(0, 255, 0); }},
        {"full-text size 10 gives the word list's ratios and the card's headword",
         SettingsField::AllWordTextLabelFontSize, "10",
         [](Form1 &m) {
             // From a full-text size of 10 the word list gets 6.84 for the phonetics and 7.4 for
             // the Chinese, while the lesson rows and the card's headword take 10 as it is.
             const WordList &w = m.words().wordList();
             return near(points(w.WordPronLabel.at(0)->font()), 6.84) && near(points(w.WordChineseLabel.at(0)->font()), 7.4)
                    && points(m.lesson().opener().rows().EnglishTextLabel(0).font()) == 10
                    && m.words().HeadwordFontSize == 10;
         }},
        {"full-text Chinese size on the recall masks", SettingsField::AllChineseLabelFontSize, "15",
         [](Form1 &m) { return points(m.lesson().opener().rows().ChineseTextLabel(0).font()) == 15; }},
        {"background 护眼色（标准） on the panels and the badge window", SettingsField::AllWordTextPictureBackColor,
         "13430215",
         [](Form1 &m) {
             // 13430215 is 204 * 65536 + 237 * 256 + 199, and with red in the lowest byte that is
             // QColor(199, 237, 204), as the badge window's palette must say. Panel 45 does not
             // follow the theme: it has 14935011, which is 227 in each byte.
             const ViewFonts &f = m.fonts();
             return f.panelBackground(37) == 13430215 && f.panelBackground(83) == 13430215
                    && f.panelBackground(72) == 13430215 && f.panelBackground(45) == 14935011
                    && m.form32().palette().color(QPalette::Window) == QColor(199, 237, 204);
         }},
        {"highlighted key sentences: the full-text template keeps the highlight colour", slotField(Slot::KeySentenceDisplay), "1",
         [](Form1 &m) { return checked(m.form2().KeySenMode(1)); }},
        {"highlight colour", SettingsField::SenColor, "32768",
         [](Form1 &m) { return m.lesson().opener().rows().AllWordTextLabel(0).backColor() == QColor(0, 128, 0); }},
        {"mode 3 puts the tab marker under its tab", SettingsField::ModeIndex, "3",
         [](Form1 &m) { return m.chrome().TabMarkerMode == StudyMode::TextRecall; }},
        {"dictation Chinese hidden: the usage line's caption and colour", SettingsField::WriteChineseCheck, "0",
         [](Form1 &m) {
             // With the Chinese hidden the line does not go blank: it shows the caption held by
             // Label1(114) in red (255), and the picture is the unchecked one.
             const Exercises &e = m.exercises();
             return e.WriteSenChineseText == m.Label1(114).text() && e.WriteSenChineseColor == 255
                    && e.ChineseCheckImage == "\\Bitmap\\check_0.jpg";
         }},
        {"dictation English shown: the sentence in Arial", SettingsField::WriteEnglishCheck, "1",
         [](Form1 &m) {
             // The text is first required to be non-empty, because two empty strings would also
             // compare equal and the row would pass with no sentence shown.
             const Exercises &e = m.exercises();
             return e.EnglishCheckImage == "\\Bitmap\\check_1.jpg" && !e.WriteSenEnglishText.isEmpty()
                    && e.WriteSenEnglishText == m.lesson().SenEnglishTextLabel()->text()
                    && m.lesson().panels().WriteSenEnglishLabel()->font().family() == "Arial"
                    && m.lesson().panels().RichTextBox2()->font().family() == "Arial";
         }},
        {"backup engine checked on the centred engine panel", SettingsField::PlayEngine, "1",
         [](Form1 &m) {
             // centre is the left edge that would put the panel in the middle; the panel has to
             // stand to the right of it. The height may differ from the middle by one pixel, as
             // the halved integers can round differently. The position is checked although the
             // panel is hidden: a hidden widget keeps its geometry.
             const QWidget &panel = m.Picture7(12);
             const int centre = (m.width() - panel.width()) / 2;
             return m.playback().Option3->isChecked() && !m.playback().Option4->isChecked()
                    && panel.x() > centre && std::abs(panel.y() - (m.height() - panel.height()) / 2) <= 1
                    && panel.isHidden();
         }},
        {"fill-in test mode shows its bar", slotField(Slot::FillInTestMode), "1", [](Form1 &m) { return !m.Picture7(72).isHidden(); }},
    };
    writeSettings([&rows](SettingsText &text) { setFields(text, rows); });
    Form1 &m = start();
    expectRestored(m, rows);

    // The views have already had their copies by now, so what the exit writes shows whether the
    // source fonts and colours were left as read.
    m.ExitCommand_Click();
    const SettingsText saved = savedSettings();
    for (const RestoreRow &row : rows) {
        // The one field of the table that a start changes by itself: the stored "5" has become 6,
        // so it cannot come back as it was written.
        if (row.field == SettingsField::StartCount)
            continue;
        EXPECT_EQ(saved.field(row.field), QString::fromUtf8(row.value)) << row.what;
    }
}

TEST_F(StartupTest, LoadsItsHiddenWindowsOutOfSight)
{
    // No settings are written, so the first-start values of the demo apply, among them the
    // switched-off study counts asserted below.
    useDemo();
    Form1 &m = start();
    // The badge is shown off screen first; the demo has the study counts switched off, so
    // placing it beside the first sentence hides it there.
    ASSERT_EQ(m.Slots.TM(Slot::ShowStudyCounts), QStringLiteral("0"));
    EXPECT_FALSE(m.form32().isVisible());
    // The top edge plus the height is the bottom edge; below 0 it lies wholly above the screen.
    // Checking y alone would let a tall window reach into view.
    EXPECT_LT(m.form32().y() + m.form32().height(), 0);
    EXPECT_FALSE(m.form31().isVisible());
    EXPECT_FALSE(m.form6().isVisible());
    EXPECT_LT(m.form6().y() + m.form6().height(), 0);
    // The hint labels and the title labels stand by the interface font.
    EXPECT_EQ(m.exercises().CueLabelLeft, (m.WinOrder == 1 ? 690 : 645) * m.DpiRatio);
    // WinOrder 1 is the case in which labels need no vertical correction. Otherwise the mini
    // labels drop by 30 and the title label by 15, both multiplied by DpiRatio; tw() then turns
    // such lengths into the pixels that y() reports.
    const bool yahei = m.WinOrder == 1;
    EXPECT_EQ(m.chrome().MiniLabelDrop, yahei ? 0 : 30 * m.DpiRatio);
    EXPECT_EQ(m.Label1(12).y(), yahei ? 0 : m.tw(15 * m.DpiRatio));
    // The product name of the mini window's title strip, 105 twips down its strip: the
    // middle of its line where the design font's 180-twip line has it.
    EXPECT_NEAR(m.Label1(77).geometry().center().y() + 0.5,
                m.tw(105 * m.DpiRatio) + (yahei ? 0 : m.tw(15 * m.DpiRatio)) + m.tw(90 * m.DpiRatio), 1);
}

// The word card is made when it is first asked for, yet stands as if it had been laid out
// at the start: the headword in "Arial" at the stored full-text size, the phonetic row
// under it, the grade box shown as word browse shows its own.
TEST_F(StartupTest, WordCardMadeAtItsFirstUseIsStackedForTheStoredTextSize)
{
    // The order matters in this test: cardLoaded() must be asked before wordCard(), because the
    // latter makes the card.
    useDemo();
    writeSettings([](SettingsText &text) { text.setField(SettingsField::AllWordTextLabelFontSize, QStringLiteral("17")); });
    Form1 &m = start();
    Words &words = m.words();
    EXPECT_FALSE(words.cardLoaded());
    // The size is kept in Words, not in the card, so it is known from the start and can be applied
    // whenever the card is made.
    EXPECT_EQ(words.HeadwordFontSize, 17);

    WordPictureForm &card = words.wordCard();
    const QLabel &head = *card.WordEnglishTextLabel;
    EXPECT_EQ(head.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(head.font().pointSizeF(), 17);
    // The row's place follows from the headword's real height plus a gap of 60 twips times
    // DpiRatio. A card stacked for another font size and not laid out again would fail here.
    EXPECT_EQ(card.WordPronTextLabel->y(), head.y() + head.height() + m.tw(60 * m.DpiRatio));
    // The card's grade box follows word browse's grade of the same word.
    EXPECT_EQ(card.Picture7(64).isHidden(), m.Label1(272).text().isEmpty());
    // Asked for again, it is the same card.
    EXPECT_EQ(&words.wordCard(), &card);
}

// The panels and badges of the stored dictation mode; each row is one start.
TEST_F(StartupTest, StoredDictationModeShowsItsPanelAndBadges)
{
    useDemo();
    const struct {
        const char *mode;
        const char *writeMode;
        const char *testMode;
        bool writePanel;
        bool wordPanel;
        bool strip;
    } rows[] = {
        {"7", "1", "0", true, false, false},
        {"4", "2", "1", false, true, true},
        {"4", "2", "0", false, true, false},
    };
    // Each pass writes its own settings and starts a new window, so the panels seen belong to this
    // row's mode and not to a change of mode in a running window.
    for (const auto &row : rows) {
        writeSettings([&row](SettingsText &text) {
            text.setField(SettingsField::ModeIndex, QString::fromUtf8(row.mode));
            text.setField(SettingsField::WriteMode, QString::fromUtf8(row.writeMode));
            text.setField(SettingsField::WriteTestMode, QString::fromUtf8(row.testMode));
        });
        Form1 &m = start();
        const std::string what = std::string("mode ") + row.mode + " test " + row.testMode;
        // Mode 7 with write mode 1 shows the sentence panel; mode 4 with write mode 2 shows the
        // word panel. The flags of both panels are checked in each row, so leaving the other one
        // up fails.
        EXPECT_EQ(m.exercises().WriteModePictureVisible, row.writePanel) << what;
        EXPECT_EQ(m.exercises().WriteWordModePictureVisible, row.wordPanel) << what;
        // The strip needs test mode: the two mode 4 rows differ in that setting alone, and only
        // the one with "1" shows it. isHidden() tells the widget's own state, whatever its parents
        // are, which isVisible() would not.
        EXPECT_EQ(!m.Picture7(27).isHidden(), row.strip) << what;
        // The "done" badges show a scored sentence in test mode only.
        const bool scored = row.testMode == std::string("1") && !m.S4.isEmpty();
        // Both badges follow the same condition, test mode together with a non-empty S4, so they
        // must appear and vanish together.
        EXPECT_EQ(!m.Picture7(35).isHidden(), scored) << what;
        EXPECT_EQ(!m.Picture7(42).isHidden(), scored) << what;
        if (m.mode() == StudyMode::WordOrderDictation) {
            // Checked in word order dictation alone: there the word last loaded must be the one
            // the dictation stands on.
            EXPECT_EQ(m.words().LoadTokenIndex, m.exercises().WriteWordIndex) << what;
        }
    }
}

// The ordering standard is the slot's number; a standard no item of "句子完成标准" offers
// is kept and checks none, "0" is 90.
TEST_F(StartupTest, TheOrderingStandardComesFromItsSlot)
{
    useDemo();
    const struct
    {
        const char *stored;
        // What the exercises work with. It equals the stored number but for "0", which becomes 90.
        double standard;
        int item; // checked, -1 for none
    } rows[] = {{"75", 75, -1}, {"0", 90, 1}, {"100", 100, 0}, {"50", 50, 5}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.stored);
        writeSettings([&row](SettingsText &text) { text.setField(slotField(Slot::OrderRightRes), QString::fromUtf8(row.stored)); });
        Form1 &m = start();
        EXPECT_EQ(m.exercises().OrderRightRes, row.standard);
        // The items run downwards from 100: item 0 is 100, item 1 is 90, item 5 is 50. The stored
        // "0" therefore checks item 1, and 75 lies between two items, so index -1 asks that none
        // be checked.
        EXPECT_TRUE(onlyChecked(m.form2().RightNum, 5, row.item));
    }
}

// Started in word browse, the word's "√" on the panel's badge says what its count and the
// stored pass mark say, not what the start-up's count before the pass mark was read left.
TEST_F(StartupTest, StartedInWordBrowseTheMasteredMarkFollowsThePassMark)
{
    useDemo();
    const struct
    {
        const char *passMark;
        bool mastered;
    } rows[] = {{"10", false}, {"1", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.passMark);
        // The two rows differ in the pass mark alone. The word's count is the same, so a change in
        // the mark can come from nothing else.
        writeSettings([&row](SettingsText &text) {
            text.setField(SettingsField::ModeIndex, QStringLiteral("6"));
            text.setField(SettingSlots::field(Slot::WordPassNum), QString::fromUtf8(row.passMark));
        });
        Form1 &m = start();
        ASSERT_EQ(m.mode(), StudyMode::WordBrowse);
        // The row with pass mark 1 needs a word counted at least once. A text that is not a number
        // gives 0 from toInt() and stops the test here.
        ASSERT_GE(m.words().WordCardCount.toInt(), 1);
        // The mark is mastered when the count reaches the pass mark: a count of 1 meets 1 but not
        // 10. The flag here and the label's own state further down must agree.
        EXPECT_EQ(m.words().MasteredMarkShown, row.mastered);
        const QLabel &mark = m.Label1(161);
        // The label holds its "√" in both rows; mastery changes whether it is shown, not its text.
        EXPECT_EQ(mark.text(), QStringLiteral("√"));
        EXPECT_EQ(mark.parentWidget(), &m.Picture7(48));
        EXPECT_EQ(!mark.isHidden(), row.mastered);
    }
}

// A stored mode with a fraction is the mode of its whole part in every step of the
// start-up (panel, tab marker, return overlay), and the settings write it back whole.
TEST_F(StartupTest, StoredModeWithAFractionIsItsWholeModeEverywhere)
{
    useDemo();
    // Rounding would turn 9.5 into 10, another mode. The whole part is 9, so a step that rounds,
    // or that compares the fraction itself, stands out below.
    writeSettings([](SettingsText &text) { text.setField(SettingsField::ModeIndex, QStringLiteral("9.5")); });
    Form1 &m = start();
    EXPECT_EQ(m.mode(), StudyMode::SentenceFillIn);
    EXPECT_EQ(m.ModeIndex, 9);
    EXPECT_FALSE(m.lesson().panels().CurrentWordModePicture->isHidden());
    EXPECT_EQ(m.chrome().TabMarkerMode, StudyMode::SentenceFillIn);
    EXPECT_EQ(m.chrome().ReturnMode, StudyMode::SentenceFillIn);
    // SetDat() writes the settings without ending the program, so the window stays usable while
    // the file is read back.
    m.SetDat();
    EXPECT_EQ(SettingsText::read(setFile()).field(SettingsField::ModeIndex), QStringLiteral("9"));
}

TEST_F(StartupTest, SortedListSelectsTheCurrentSentence)
{
    useDemo();
    FullText &text = start().fulltext();
    const struct {
        QStringList entries;
        // The sentence number looked for, which is the number after the "*" in an entry and not a
        // position in the list.
        int f;
        // Position in the list from 0, or -1 for an empty list. Sentence 1 of b*2, a*1, c*3 is at
        // position 1.
        int selected;
    } rows[] = {
        {{"b*2", "a*1", "c*3"}, 1, 1},
        {{"b*2", "a*1", "c*3"}, 3, 2},
        {{"b*2", "a*1", "c*3"}, 9, 2}, // no entry: the last stays selected
        {{"x*10", "y*1"}, 10, 0},
        {{}, 1, -1},
    };
    for (const auto &row : rows) {
        // The entries are put in place directly and in the given order, so the search alone is
        // tested. The row x*10, y*1 with f 10 shows that the whole number counts: y*1 is no match
        // for 10.
        text.List4 = row.entries;
        // The result and the kept List4ListIndex must be equal. When no entry has the number, as
        // with 9, the last position is selected, here 2.
        EXPECT_EQ(text.selectInList4(row.f), row.selected) << row.entries.join(u',').toStdString() << " f " << row.f;
        EXPECT_EQ(text.List4ListIndex, row.selected);
    }
}

TEST_F(StartupTest, StartValuesWhereTheStoredValueIsZero)
{
    useDemo();
    // The first-start file holds "0" where a start-up default applies.
    Form1 &m = start();
    // The ordering standard "0" becomes 90, with its menu item checked.
    EXPECT_EQ(m.Slots.TM(Slot::OrderRightRes), "90");
    EXPECT_EQ(m.exercises().OrderRightRes, 90);
    EXPECT_TRUE(onlyChecked(m.form2().RightNum, 5, 1));
    // Together with the lines below: a stored zero or blank stands for "not set" in these
    // settings, and the start puts a working value in its place. Exit then writes such values, so
    // later starts read them as stored.
    EXPECT_EQ(m.words().WordPassNum, 10);
    EXPECT_EQ(m.words().ShowKeyMode, "2");
    EXPECT_EQ(m.library.NewBookLesson1, 100);
    EXPECT_EQ(m.Slots.TM(Slot::ChineseReadTimes), "1");
    EXPECT_EQ(m.words().LastWordColor, "255"); // TM30 "0" takes the new-word colour
    EXPECT_EQ(m.selfbuilt().PickBook, "[自建]课本1");
    EXPECT_EQ(m.selfbuilt().PickIndex, "1");
}

// --- Exit and the next start --------------------------------------------------------

TEST_F(StartupTest, ExitWritesTheSettingsTheNextStartReadsBackUnchanged)
{
    useDemo();
    start().ExitCommand_Click();
    ASSERT_TRUE(form->hasExited());
    // The exit wraps the settings in RTF, and SettingsText::read() has to take that form back, as
    // the second start depends on it.
    ASSERT_TRUE(bytesOf(setFilePath(home)).startsWith("{\\rtf"));
    const SettingsText first = savedSettings();
    // The comparison further down reads fields by number; with a field absent it might compare two
    // blanks and prove nothing.
    ASSERT_TRUE(first.missingFields().isEmpty());
    EXPECT_EQ(first.field(SettingsField::StartCount), "1");
    EXPECT_EQ(first.field(SettingsField::TM99), "1");
    const QString today = StartupDates::lastDateText(QDate::currentDate());
    EXPECT_EQ(first.field(SettingsField::LastDate), today);
    EXPECT_EQ(first.field(SettingsField::FristDay), today); // "0" became today
    // The first start had no usable lesson node, so the saved node is the one of the default
    // lesson.
    EXPECT_EQ(first.field(SettingsField::NodeIndex), QString::number(form->fallbackNode()));

    // This start reads the file the first exit wrote. A value that is altered at each load or
    // save, such as a size scaled again, shows as a difference between the two files.
    start().ExitCommand_Click();
    const SettingsText second = savedSettings();
    for (int n = 1; n <= SettingsField::Count; ++n) {
        // A start adds one to this count, so it goes from "1" to "2"; each other field must be the
        // same text as before.
        if (n == SettingsField::StartCount)
            EXPECT_EQ(second.field(n), "2");
        else
            EXPECT_EQ(second.field(n), first.field(n)) << "field " << n << " " << SettingsField::name(n);
    }
}

TEST_F(StartupTest, SetDatWritesTheLiveValues)
{
    useDemo();
    Form1 &m = start();
    const struct {
        const char *what;
        int field;
        // Changes the running window directly, not the settings text, so the row proves that
        // SetDat() collects the value from where the program keeps it.
        std::function<void(Form1 &)> change;
        // The text in the file can differ from the value set: "2012/5/3 10:00:00" is written
        // "2012-5-3", losing its time, and the font name "A/B" becomes "A／B" with a full-width
        // slash, as "/" would otherwise end the field.
        const char *written;
    } rows[] = {
        {"a read count", SettingsField::SenReadCount, [](Form1 &f) { f.playback().SenReadCount = 8; }, "8"},
        {"a pause code", SettingsField::Timer12Interval, [](Form1 &f) { f.playback().Timer12Interval = 90000; }, "90000"},
        {"a check mark", SettingsField::CurrentWordChinese,
         [](Form1 &f) { f.form2().CurrentWordChinese->setChecked(false); }, "False"},
        {"a Boolean member", SettingsField::WordAutoMode, [](Form1 &f) { f.words().WordAutoMode = true; }, "True"},
        {"a timer's interval", SettingsField::Timer25_11Interval, [](Form1 &f) { f.Timer25(11).setInterval(3000); },
         "3000"},
        {"a counter caption", SettingsField::Label1_199Caption, [](Form1 &f) { f.Label1(199).setText("12"); }, "12"},
        {"a font name before its size", SettingsField::SenWordLabelFontName,
         [](Form1 &f) {
             QLabel &words = f.lesson().panels().SenWordLabel(0);
             // font() hands out a copy, so the changed font has to be set back. This row and the
             // size row below work on the same label; each starts from the label's present font
             // and so keeps what the other changed.
             QFont font = words.font();
             font.setFamily(QStringLiteral("Verdana"));
             words.setFont(font);
         },
         "Verdana"},
        {"a font size", SettingsField::SenWordLabelFontSize,
         [](Form1 &f) {
             QLabel &words = f.lesson().panels().SenWordLabel(0);
             QFont font = words.font();
             font.setPointSizeF(20);
             words.setFont(font);
         },
         "20"},
        {"a font name holding the separator", SettingsField::MiniChineseTextLabelFontName,
         [](Form1 &f) { f.fonts().MiniChineseTextLabel.name = "A/B"; }, "A／B"},
        {"the first day with a time", SettingsField::FristDay,
         [](Form1 &f) { f.scores().FristDay = "2012/5/3 10:00:00"; }, "2012-5-3"},
        {"the current sentence", SettingsField::SavedSen, [](Form1 &f) { f.SavedSen = 3; }, "3"},
        {"TM1 from PickIndex", slotField(Slot::PickIndex), [](Form1 &f) { f.selfbuilt().PickIndex = "3"; }, "3"},
        {"TM6 from NewBook1", slotField(Slot::NewBook1), [](Form1 &f) { f.library.NewBook1 = "[自建]我的书"; }, "[自建]我的书"},
        {"TM29: the video closed", slotField(Slot::VideoOff), [](Form1 &f) { f.form4().VideoSize(3).setText("打开视频"); }, "1"},
        {"TM42 from WordPassNum", slotField(Slot::WordPassNum), [](Form1 &f) { f.words().WordPassNum = 6; }, "6"},
        {"TM55: an exam runs", slotField(Slot::ExamMode), [](Form1 &f) { f.scores().ExamBarVisible = true; }, "1"},
        {"TM56 from Label1(387)", slotField(Slot::ExamSavedOptions), [](Form1 &f) { f.Label1(387).setText("0^1^0^0^"); }, "0^1^0^0^"},
        {"a slot nothing refreshes", slotField(Slot::LessonVolume), [](Form1 &f) { f.Slots.setTM(Slot::LessonVolume, "55"); }, "55"},
    };
    for (const auto &row : rows)
        row.change(m);
    // One save after all the changes. The rows must therefore touch different fields, and
    // missingFields() below shows that the save wrote a complete file.
    m.SetDat();
    const SettingsText saved = savedSettings();
    for (const auto &row : rows)
        EXPECT_EQ(saved.field(row.field), QString::fromUtf8(row.written)) << row.what;
    EXPECT_TRUE(saved.missingFields().isEmpty());
}

TEST_F(StartupTest, EndsTheProgramAsItsExitDoes)
{
    const struct {
        const char *how;
        int signal; // 0: the window manager's close
    } rows[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"close", 0}};
    // home is changed for each row, so the first value is kept: building on home itself would nest
    // the folders, SIGTERM/SIGINT/close.
    const QString base = home;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.how);
        home = base + u'/' + QString::fromLatin1(row.how);
        useDemo();
        Form1 &m = start();
        {
            // The handlers stand before the signal is raised and belong to this row's window; the
            // block ends them before the next row starts another one.
            TerminationSignals signals(m);
            // An ASSERT, not an EXPECT: without a handler the default action of SIGTERM or SIGINT
            // would end the test process itself.
            ASSERT_TRUE(signals.installed());
            if (row.signal) {
                ::raise(row.signal);
                // The exit may come from the event loop after raise() has returned, so events are
                // run for up to 200 * 10 ms, 2 seconds, and the wait stops as soon as the window
                // has exited.
                for (int i = 0; i < 200 && !m.hasExited(); ++i)
                    QTest::qWait(10);
            } else {
                m.close();
            }
        }
        EXPECT_TRUE(m.hasExited());
        // The same three traces are asked for after each way of ending: the two settings fields
        // and the tally file. An end that skipped the normal exit would leave them unwritten.
        EXPECT_EQ(savedSettings().field(SettingsField::TM99), "1");
        EXPECT_EQ(savedSettings().field(SettingsField::StartCount), "1");
        EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/SETTING/StudyData.dat")));
    }
}

// --- The study data of the reopened lesson ----------------------------------------------

QStringList lessonRecords(const QString &home, const QString &book, int lesson)
{
    // Sentence 1 is at index 0 in this list, while BasicLabel counts its records from 1.
    return LessonFile::split(LessonFile::read(lessonPath(home, book, lesson)));
}

TEST_F(StartupTest, ReopenedLessonIsMarkedCountedAndTallied)
{
    useDemo();
    // Read before the start, so that the comparison after the exit can show that the word tallies
    // were written back as they came.
    const QString shippedWordStudies = FileIo::readText(home + "/SETTING/WordData.dat");
    Form1 &m = start();
    const QString title = m.Label1(13).text();
    ASSERT_FALSE(title.isEmpty());
    EXPECT_EQ(m.CurrentBook, DefaultBook);
    EXPECT_EQ(m.LessonIndex, 1);
    EXPECT_EQ(m.TreeView1->selectedNode(), m.NodeIndex);
    EXPECT_TRUE(m.lesson().SenEnglishTextLabel()->text().startsWith("Good morning"));
    EXPECT_FALSE(m.lesson().SenChineseLabel()->text().isEmpty());

    // The study list is created with the first-study date, the sentence shown is marked.
    const StudyList list = StudyList::read(studyListPath(home, DefaultBook));
    // Lessons are looked up in the study list by their title, which is why the title is taken from
    // the window first and must not be empty. A negative result means no record.
    const int record = list.find(title);
    ASSERT_GE(record, 0);
    EXPECT_EQ(list.field(record, StudyListRecord::FirstStudy), StartupDates::dateText(QDate::currentDate()));
    QStringList records = lessonRecords(home, DefaultBook, 1);
    ASSERT_FALSE(records.isEmpty());
    // Opening the lesson marks the sentence as studied on disk, while its count is still blank:
    // the two are separate writes, and the count waits for a timer.
    EXPECT_EQ(RecordFields::field(records[0], SentenceRecord::Studied), "■");
    EXPECT_EQ(RecordFields::field(records[0], SentenceRecord::StudyCount), "");

    // Ten milliseconds later the study is counted.
    for (int i = 0; i < 200 && m.Label1(167).text() == "0"; ++i)
        QTest::qWait(10);
    // Read again from disk, since the earlier list is a snapshot from before the count.
    records = lessonRecords(home, DefaultBook, 1);
    EXPECT_EQ(RecordFields::field(records[0], SentenceRecord::StudyCount), "1");
    // Node number and sentence number joined without a separator: sentence 1 of node 12 would be
    // "121". The tally puts a "*" on both sides, so a key is found whole and not as part of a
    // longer one.
    const QString key = QStringLiteral("%1%2").arg(m.NodeIndex).arg(1);
    EXPECT_EQ(m.tallies.SenStudyData, "*" + key + "*");
    EXPECT_EQ(m.Label1(167).text(), "1");
    EXPECT_EQ(m.Label1(202).text(), "1");
    EXPECT_EQ(m.Label1(164).text(), "1");

    // The tallies are written at exit and read at the next start.
    m.ExitCommand_Click();
    EXPECT_EQ(FileIo::readText(home + "/SETTING/StudyData.dat"), "*" + key + "*");
    EXPECT_EQ(FileIo::readText(home + "/SETTING/StudyData2.dat"), "*" + key + "*");
    EXPECT_EQ(FileIo::readText(home + "/SETTING/WordData.dat"), shippedWordStudies) << "no word was studied";
    // A second start on the same day must take the counters from the files just written instead of
    // starting at 0 or counting the sentence anew at once.
    Form1 &again = start();
    EXPECT_EQ(again.Label1(167).text(), "1");
    EXPECT_EQ(again.Label1(282).text(), "1"); // the same day
    EXPECT_EQ(again.scores().SpokenNum, 1);
}

// The first sentence is counted once the learner can see it: the count, and its saves,
// come after the window's first paint, not before it.
TEST_F(StartupTest, TheFirstSentenceIsCountedOnceTheWindowHasPainted)
{
    useDemo();
    // make() gives the window before Form_Load() has run, so the filter is in place for the first
    // paint; start() would be too late for that.
    Form1 &m = make();
    struct FirstPaint : QObject
    {
        QLabel *count = nullptr;
        QString countWhenPainted; // null until the first paint
        bool eventFilter(QObject *, QEvent *event) override
        {
            // A filter sees the event before the window handles it, so this is the caption as the
            // first paint begins. The null test keeps that first value, because the text "0" is
            // not null and later paints are passed over.
            if (event->type() == QEvent::Paint && countWhenPainted.isNull())
                countWhenPainted = count->text();
            // false lets the paint go on to the window; true would swallow it and the window would
            // never be drawn.
            return false;
        }
    } paint;
    paint.count = &m.Label1(167);
    m.installEventFilter(&paint);
    m.Form_Load();
    EXPECT_FALSE(m.Timer25(46).enabled()) << "the count waits for the window to be seen";
    m.show();
    ASSERT_TRUE(QTest::qWaitFor([&m] { return m.Label1(167).text() == "1"; }, 2000));
    EXPECT_EQ(paint.countWhenPainted, "0");
    // The filter object lives in this test function while the window belongs to the fixture, so
    // the link between them is cut here.
    m.removeEventFilter(&paint);
}

// A save whose sync and rename, done on the helper while an opening goes on, fail (here
// the lesson file gave way to a folder) is told over the window once the opening has
// ended, as any failed save is: by its place in the program folder.
TEST_F(StartupTest, ASaveThatFailsAfterItsOpeningIsToldAsAnyFailedSave)
{
    useDemo();
    Form1 &m = start();
    // Gives the texts of the open message boxes and deletes the boxes, so each call reports just
    // those that came since the last. findChildren() returns a list of its own, which makes
    // deleting inside the loop possible.
    const auto messages = [&m] {
        QStringList texts;
        for (QMessageBox *box : m.findChildren<QMessageBox *>()) {
            texts << box->text();
            delete box;
        }
        return texts;
    };
    // Clears away boxes the start may have opened, which would otherwise be counted as the failed
    // save's message.
    messages();
    const QString lesson = lessonPath(home, DefaultBook, 2);
    {
        // While this object lives, the last steps of a save are left to the helper. Its scope
        // stands for the opening of a lesson, and the closing brace ends it.
        const ReadCache::Opening opening;
        // Holds the helper back, so that the file can be swapped for a folder before the rename.
        // Without the hold the rename might be done first and succeed.
        WriteBehind::holdForTest(true);
        // Answers true although the rename is still to come, so the caller cannot learn of the
        // failure from this result; the message is the one sign of it.
        EXPECT_TRUE(FileIo::writeAtomic(lesson, QByteArray("{\\rtf1 }")));
        EXPECT_TRUE(QFile::remove(lesson));
        // A file cannot be renamed over a folder, so the rename must fail, for root as well, which
        // a write-protected folder would not ensure.
        EXPECT_TRUE(QDir().mkdir(lesson));
        WriteBehind::holdForTest(false);
    }
    EXPECT_TRUE(messages().isEmpty()) << "told from the event loop";
    QCoreApplication::processEvents();
    const QStringList told = messages();
    ASSERT_EQ(told.size(), 1);
    // Just the start is compared, as the reason after the colon is not fixed here. The path is
    // relative to the program folder and uses backslashes.
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("无法保存“Book\\%1\\2.dat”：").arg(DefaultBook)))
        << told.first().toStdString();
}

// The demo's tree (categories, groups, the notebook, the self-built books) after the
// start-up: an item for every node, in its place with its caption and open as its node,
// each painted black on white, and the stored node selected with the nodes above it open.
TEST_F(StartupTest, BookTreeShowsEveryNodePaintedWithTheStoredNodeSelected)
{
    useDemo();
    Form1 &m = start();
    const BookTreeModel &tree = m.bookTree();
    BookTreeView &view = *m.TreeView1;
    ASSERT_GT(tree.count(), 100);
    int items = 0;
    // Counts the items by walking the view itself. Equal counts rule out surplus items; the loop
    // over the nodes below rules out absent ones.
    for (QTreeWidgetItemIterator it(&view); *it; ++it)
        ++items;
    EXPECT_EQ(items, tree.count());
    int selfBuilt = 0;
    for (int n = 1; n <= tree.count(); ++n) {
        const BookNode &node = tree.node(n);
        const QTreeWidgetItem *item = view.item(n);
        ASSERT_NE(item, nullptr) << n;
        selfBuilt += node.kind == BookNodeKind::SelfBuiltBook;
        EXPECT_EQ(BookTreeView::nodeNumber(item), n);
        EXPECT_EQ(item->text(0), node.text) << n;
        // Equal cache keys mean the very same icon, shared between items, not just one that looks
        // alike.
        EXPECT_EQ(item->icon(0).cacheKey(), view.nodeIcon(node.image).cacheKey()) << n;
        // A top-level item has no parent item, and a null item must then give 0, the parent number
        // that also ends the climb further down.
        EXPECT_EQ(BookTreeView::nodeNumber(item->parent()), node.parent) << n;
        EXPECT_EQ(item->isExpanded(), node.expanded) << n;
        EXPECT_EQ(item->background(0), QBrush(Qt::white)) << n;
        EXPECT_EQ(item->foreground(0), QBrush(Qt::black)) << n;
    }
    EXPECT_EQ(selfBuilt, 5);
    EXPECT_EQ(view.palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(view.selectedNode(), m.NodeIndex);
    EXPECT_EQ(BookTreeView::nodeNumber(view.currentItem()), m.NodeIndex);
    // Climbs from the stored node to the top. One closed node on the way would keep the selected
    // lesson out of sight.
    for (int above = tree.node(m.NodeIndex).parent; above; above = tree.node(above).parent)
        EXPECT_TRUE(view.item(above)->isExpanded()) << above;
    for (const QString &caption : {QStringLiteral("我的笔记本"), QStringLiteral("自建课本")}) {
        int n = 1;
        while (n <= tree.count() && tree.text(n) != caption)
            ++n;
        // When no node has the caption, n ends at count + 1. The assertion stops the test before
        // item(n) is asked for a node that does not exist.
        ASSERT_LE(n, tree.count()) << caption.toStdString();
        EXPECT_TRUE(view.item(n)->isExpanded()) << caption.toStdString();
    }
}

TEST_F(StartupTest, MissingLessonFallsBackToTheDefaultLessonWithinItsSentences)
{
    useDemo();
    writeSettings([](SettingsText &text) {
        // "英语动画课堂", a book without lessons (the video course before it now has two).
        text.setField(SettingsField::NodeIndex, QStringLiteral("7"));
        // Taken past the end of the default lesson on purpose of the check: the sentence stored
        // for one lesson must not be used unchecked in the lesson opened instead. It becomes
        // sentence 1, not the last one.
        text.setField(SettingsField::SavedSen, QStringLiteral("99"));
    });
    Form1 &m = start();
    EXPECT_EQ(m.bookTree().text(7), QStringLiteral("英语动画课堂"));
    EXPECT_EQ(m.NodeIndex, m.fallbackNode());
    EXPECT_GT(m.NodeIndex, 0);
    EXPECT_EQ(m.CurrentBook, DefaultBook);
    EXPECT_EQ(m.LessonIndex, 1);
    EXPECT_EQ(m.TreeView1->selectedNode(), m.NodeIndex);
    ASSERT_GT(m.SenCountLabel, 0);
    EXPECT_EQ(m.f, 1); // the stored sentence lies beyond the lesson
    EXPECT_EQ(m.SavedSen, m.f);
}

TEST_F(StartupTest, SavesGoToTheLoadedLessonWhateverTheTreeSelects)
{
    useDemo();
    Form1 &m = start();
    const QByteArray second = bytesOf(lessonPath(home, DefaultBook, 2));
    // The tree now points at lesson 2, but lesson 1 is the one loaded.
    m.NodeIndex = m.fallbackNode() + 1;
    // TreeToNum() moves LessonIndex to the selected node, so it now says 2 while BasicLabel still
    // holds lesson 1. A save that built its path from LessonIndex would put lesson 1's sentences
    // into lesson 2's file.
    ASSERT_TRUE(m.bookTree().TreeToNum());
    ASSERT_EQ(m.LessonIndex, 2);
    m.BasicLabel.setRecord(1, RecordFields::withField(m.BasicLabel.record(1), SentenceRecord::Note, "注意"));
    m.SaveData();
    EXPECT_EQ(RecordFields::field(lessonRecords(home, DefaultBook, 1)[0], SentenceRecord::Note), "注意");
    // Compared byte by byte with the copy taken before the save: lesson 2 may not be rewritten at
    // all, not even with equal content.
    EXPECT_EQ(bytesOf(lessonPath(home, DefaultBook, 2)), second);
}

TEST_F(StartupTest, ClickOnALessonNodeOpensThatLesson)
{
    useDemo();
    Form1 &m = start();
    const int node = m.fallbackNode() + 1;
    // The signal is emitted as a click in the tree would do it. No events are run before the
    // checks, so the lesson must be open when the emit returns.
    Q_EMIT m.TreeView1->NodeClick(node);
    EXPECT_EQ(m.NodeIndex, node);
    EXPECT_EQ(m.LessonIndex, 2);
    EXPECT_EQ(m.Label1(13).text(), m.bookTree().text(node));
    // The lesson's file, not just the window, shows the opening: its first sentence is already
    // marked on disk.
    EXPECT_EQ(RecordFields::field(lessonRecords(home, DefaultBook, 2)[0], SentenceRecord::Studied), "■");
    // A book node leaves the open lesson where it is.
    Q_EMIT m.TreeView1->NodeClick(m.fallbackNode() - 1);
    EXPECT_EQ(m.NodeIndex, node);
    EXPECT_EQ(m.LessonIndex, 2);
}

// --- The day roll-over --------------------------------------------------------------

TEST_F(StartupTest, NewDayClearsTodaysCountersAndEveryBooksReviewedTodayMarks)
{
    // A book that is not open in this test. The roll-over must go through the study lists on disk,
    // not just the one of the reopened lesson.
    const QString other = QStringLiteral("生活情景对话");
    const QString yesterday = StartupDates::lastDateText(QDate::currentDate().addDays(-1));
    const QString today = StartupDates::lastDateText(QDate::currentDate());
    const struct {
        const char *day;
        QString lastDate;
        bool cleared;
    } rows[] = {{"new day", yesterday, true}, {"same day", today, false}};
    const QString base = home;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.day);
        home = base + u'/' + QString::fromLatin1(row.day).replace(u' ', u'_');
        useDemo();
        // saveForBook() gets a book name and no folder, so the root must be set to this row's
        // folder before the lists are made; start() comes too late for them.
        ProgramFolder::setRoot(home);
        for (const QString &book : {DefaultBook, other}) {
            // The study list is made from the book list here, as a book that was never studied may
            // have none yet. Record 1, the second lesson, gets the mark, so more than one record
            // is required.
            StudyList list = StudyList::fromBookList(FileIo::readText(home + "/SETTING/BookList/" + book + ".dat"));
            ASSERT_GT(list.count(), 1);
            list.setField(1, StudyListRecord::ReviewedToday, "^");
            ASSERT_TRUE(list.saveForBook(book));
        }
        writeSettings([&row](SettingsText &text) {
            text.setField(SettingsField::LastDate, row.lastDate);
            text.setField(SettingsField::Label1_201Caption, QStringLiteral("7"));
        });
        Form1 &m = start();
        // On a new day the stored 7 is cleared to "0"; on the same day it stays. The second row
        // guards against a start that clears the counters each time.
        EXPECT_EQ(m.Label1(201).text(), row.cleared ? "0" : "7");
        for (const QString &book : {DefaultBook, other}) {
            const StudyList list = StudyList::read(studyListPath(home, book));
            EXPECT_EQ(list.field(1, StudyListRecord::ReviewedToday), row.cleared ? "" : "^") << book.toStdString();
        }
    }
}

// --- Empty and damaged program folders ------------------------------------------------

TEST_F(StartupTest, FirstStartWithoutASettingsFileTakesTheShippedFirstStartSettings)
{
    useDemo();
    // The demo folder comes with a SetFile.dat, so it is removed to leave SetFileDefault.dat as
    // the source. That counts as a normal first start: no problem may be reported.
    QFile::remove(setFilePath(home));
    Form1 &m = start();
    EXPECT_TRUE(m.startupProblems().isEmpty());
    EXPECT_EQ(m.playback().SenReadCount, 3);
    EXPECT_EQ(m.playback().AllReadCount, 1);
    EXPECT_FALSE(m.scores().ExamBarVisible);
    EXPECT_EQ(m.CurrentBook, DefaultBook);
    EXPECT_EQ(m.StartCount, 1);
}

TEST_F(StartupTest, TheWindowIconHoldsEveryPictureOfTheIconFile)
{
    useDemo();
    const QString file = home + QStringLiteral("/Bitmap/logo.ico");
    const QIcon fromFile(file);
    // An icon file that could not be read would give no sizes, and the loop below would then check
    // nothing.
    ASSERT_FALSE(fromFile.availableSizes().isEmpty());
    Form1 &m = start();
    const QIcon icon = m.windowIcon();
    EXPECT_EQ(icon.availableSizes(), fromFile.availableSizes());
    for (const QSize &size : fromFile.availableSizes()) {
        SCOPED_TRACE(size.width());
        // Both pictures are brought to one pixel format first, since images stored in different
        // formats need not compare equal even where they look the same.
        EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                  fromFile.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
    }

    // Another icon file in its place before the next start is the icon of that start.
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QFile::remove(file);
    ASSERT_TRUE(red.save(file, "ICO"));
    // This start must read the new file: an icon kept in memory from the start before would still
    // offer the old sizes.
    Form1 &next = start();
    EXPECT_EQ(next.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(next.windowIcon().pixmap(QSize(32, 32)).toImage().pixel(5, 5), QColor(Qt::red).rgba());
}

TEST_F(StartupTest, FreshEmptyFolderStartsAndExitsCleanly)
{
    // No useDemo() here, so the program folder is an empty directory without SETTING, books or
    // catalogue.
    Form1 &m = start();
    // The only thing to tell: there is no library to show.
    EXPECT_EQ(m.startupProblems(), QStringList{FileProblems::catalogueMessage()});
    EXPECT_EQ(m.BasicLabel.count(), 0);
    EXPECT_FALSE(m.scores().ExamBarVisible); // an empty TM55 is no exam
    m.ExitCommand_Click();
    EXPECT_TRUE(m.hasExited());
    // Without its \SETTING folder the settings file is not written.
    EXPECT_FALSE(QFileInfo::exists(setFilePath(home)));
}

TEST_F(StartupTest, DamagedFilesGiveOneMessageAndAreLeftAsTheyAre)
{
    const struct {
        const char *fixture;
        const char *file;        // the damaged file, relative to the program folder
        bool untouchedAfterExit; // the settings file is written whole at exit
        // Run right after the start and before the exit, which writes the settings anew.
        std::function<void(Form1 &)> check;
    } rows[] = {
        {"truncated_settings", "SETTING/SetFile.dat", false,
         [](Form1 &m) {
             // A first start has 3 here, so 5 can have come from the damaged file alone. The
             // file's readable part is kept, and the fields it lacks are filled from the
             // first-start values.
             EXPECT_EQ(m.playback().SenReadCount, 5);       // a value the file holds
             EXPECT_EQ(m.Timer25(11).interval(), 2000);     // a value of a first start
             EXPECT_EQ(m.playback().PenReadCount, 2);
         }},
        {"junk_lesson", "Book/日常口语入门/1.dat", true,
         [](Form1 &m) {
             EXPECT_EQ(m.BasicLabel.count(), 0);
             EXPECT_EQ(m.CurrentBook, DefaultBook);
         }},
        {"flat_study_list", "SETTING/studylist/日常口语入门.dat", true,
         [](Form1 &m) { EXPECT_GT(m.BasicLabel.count(), 0); }},
    };
    const QString base = home;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.fixture);
        home = base + u'/' + QString::fromLatin1(row.fixture);
        useDemo();
        // Copied over the demo folder after useDemo(), so the damaged file replaces the good one
        // and the rest of the folder is whole.
        DemoFolder::copyTree(fixture(QString::fromLatin1(row.fixture)), home);
        const QString damaged = home + u'/' + QString::fromUtf8(row.file);
        const QByteArray before = bytesOf(damaged);
        ASSERT_FALSE(before.isEmpty());

        Form1 &m = start();
        EXPECT_EQ(m.startupProblems().size(), 1) << m.startupProblems().join(u'\n').toStdString();
        row.check(m);
        // Start-up may read a damaged file but not repair or rewrite it, and this holds for the
        // settings file too until the exit.
        EXPECT_EQ(bytesOf(damaged), before);
        // Runs the event loop for a moment, from which the message box is shown; before that
        // startupMessage() need not exist.
        QTest::qWait(20);
        ASSERT_NE(m.startupMessage(), nullptr);
        EXPECT_EQ(m.startupMessage()->windowTitle(), "提示");
        EXPECT_TRUE(m.startupMessage()->isVisible());
        EXPECT_EQ(m.findChildren<QMessageBox *>().size(), 1);

        m.ExitCommand_Click();
        // A damaged lesson or study list stays byte for byte as it was, so nothing in it is lost.
        // The truncated settings file is instead replaced by a complete one, and the next start
        // finds each field.
        if (row.untouchedAfterExit)
            EXPECT_EQ(bytesOf(damaged), before);
        else
            EXPECT_TRUE(savedSettings().missingFields().isEmpty());
    }
}

} // namespace
