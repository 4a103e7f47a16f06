// Rich-text box: loading RTF and plain-text files, saving as RTF (formatted) and as plain
// text, the selection properties, the character under the pointer, failed saves.
#include "platform/rich_text_box.h"
#include "platform/rtf_reader.h"
#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A failed open is recorded without ending the test, because gtest's ASSERT macros cannot be used
// in a function that returns a value. The caller then gets an empty array. The file is read
// without the Text flag, so CR LF pairs arrive as they are on disk.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Replaces whatever the file held, since WriteOnly truncates. The bytes are flushed when `file`
// goes out of scope, so callers can load the path right after the call. A failed ASSERT ends this
// helper, not the test that called it.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The macro must be a string literal, because it is joined to "/rtf/" at compile time. The name
// may carry its extension or leave it for the caller to append.
QString fixture(const char *name) { return QStringLiteral(QUORLEN_FIXTURES "/rtf/") + name; }

// gtest builds a new fixture object for each test, so each one starts with its own empty temporary
// folder, which goes away with the object.
class RichTextBoxTest : public ::testing::Test
{
protected:
    // Builds the path and creates nothing, so a name not written before stands for a missing file.
    QString file(const QString &name) const { return m_tmp.filePath(name); }

    // A box shown on a window, so that its document is built and laid out.
    std::unique_ptr<RichTextBox> shownBox()
    {
        // The box is shown while still empty, so whatever a test loads or sets afterwards goes
        // into a box already on screen.
        auto box = std::make_unique<RichTextBox>();
        box->resize(400, 200);
        box->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        return box;
    }

    QTemporaryDir m_tmp;
};

// Each name stands for a pair of fixtures: the .rtf to load and a .txt in UTF-8 with the text
// expected from it.
const char *const FixtureNames[] = {
    "richedit_lesson", "richedit_studylist", "wordpad_settings", "libreoffice_text",
    "libreoffice_lesson", "libreoffice_studylist", "unicode_uc", "font_charset",
};

// Hidden boxes take the text straight from the file; shown ones from the document built
// for display. Both must give the text the plain-text reader gives.
TEST_F(RichTextBoxTest, LoadsEachRtfDocumentToItsPlainTextHiddenOrShown)
{
    for (const char *name : FixtureNames) {
        const QString rtf = fixture(name) + QStringLiteral(".rtf");
        const QString expected = QString::fromUtf8(readBytes(fixture(name) + QStringLiteral(".txt")));

        RichTextBox hidden;
        ASSERT_TRUE(hidden.loadFile(rtf)) << name;
        EXPECT_EQ(hidden.text(), expected) << name << " (hidden)";

        auto shown = shownBox();
        ASSERT_TRUE(shown->loadFile(rtf)) << name;
        EXPECT_EQ(shown->text(), expected) << name << " (shown)";
        // Paragraph ends stand between blocks, so a text with two CR LF pairs makes three blocks,
        // the last of them possibly empty.
        EXPECT_EQ(shown->document()->blockCount(), int(expected.count(u"\r\n")) + 1) << name;

        // A hidden box that is shown later builds the same document.
        hidden.show();
        EXPECT_EQ(hidden.text(), expected) << name << " (shown later)";
    }
}

// A document as a rich-text box on a Chinese system writes it, with a bulleted paragraph.
TEST_F(RichTextBoxTest, ShowsTheFormattingOfAnRtfDocument)
{
    // The \pntext group is the bullet's fallback for readers without list support, and must not
    // turn up in the text. The \par before the closing brace ends the last paragraph without
    // opening an empty one, which is why the expected text stops at "centred".
    writeBytes(file("word.rtf"),
               "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"
               "{\\f1\\fswiss\\fcharset0 Arial;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
               "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 plain \\b bold\\b0  {\\cf1 red} \\i\\f1\\fs24 big\\par\r\n"
               "\\pard{\\pntext\\f0\\'a1\\'a4\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'a1\\'a4}}"
               "\\fi-200\\li200\\plain\\f0\\fs18\\'c4\\'e3\\'ba\\'c3\\par\r\n"
               "\\pard\\qc\\ul centred\\ulnone\\par\r\n}\r\n");
    auto box = shownBox();
    ASSERT_TRUE(box->loadFile(file("word.rtf")));
    ASSERT_EQ(box->text(), QString::fromUtf8("plain bold red big\r\n你好\r\ncentred"));
    // Selects a single character, so that each property read afterwards belongs to that character
    // alone. Positions are those of text(): the first line fills 0 to 17, its CR LF 18 and 19, the
    // second paragraph starts at 20 and "centred" at 24.
    const auto at = [&box](int pos) {
        box->setSelStart(pos);
        box->setSelLength(1);
    };
    at(0);
    EXPECT_FALSE(box->selBold());
    EXPECT_EQ(box->selFontName(), QString::fromUtf8("宋体"));
    // RTF gives sizes in half-points: \fs18 is 9 points, and \fs24 further on is 12.
    EXPECT_DOUBLE_EQ(box->selFontSize(), 9);
    at(6);
    EXPECT_TRUE(box->selBold());
    at(11);
    // The colour table opens with an empty entry for the automatic colour, so \cf1 names the red
    // that follows it.
    EXPECT_EQ(box->selColor(), QColor(255, 0, 0));
    at(15);
    EXPECT_TRUE(box->selItalic());
    EXPECT_EQ(box->selFontName(), "Arial");
    EXPECT_DOUBLE_EQ(box->selFontSize(), 12);
    EXPECT_FALSE(box->selBullet());
    at(20);
    EXPECT_TRUE(box->selBullet());
    // The italics of "big" are never switched off by \i0, and \pard resets paragraph settings
    // only, so \plain has to end them.
    EXPECT_FALSE(box->selItalic()); // \\plain
    at(24);
    EXPECT_FALSE(box->selBullet());
    EXPECT_TRUE(box->selUnderline());
    // The mask drops the vertical alignment flags, which could otherwise make the comparison fail
    // for a centred paragraph.
    EXPECT_EQ(box->document()->findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
}

// Building the document is put off until something needs it. This pins both sides: text() answers
// while the document is still empty, and the first use of the selection fills it.
TEST_F(RichTextBoxTest, HiddenBoxLoadsWithoutBuildingItsDocument)
{
    RichTextBox box;
    ASSERT_TRUE(box.loadFile(fixture("libreoffice_lesson.rtf")));
    EXPECT_FALSE(box.text().isEmpty());
    EXPECT_TRUE(box.document()->isEmpty()) << "a hidden box needs no document to give its text";
    box.setSelStart(0); // the selection needs the document
    EXPECT_FALSE(box.document()->isEmpty());
}

TEST_F(RichTextBoxTest, LoadsPlainTextFiles)
{
    struct Row {
        const char *what;
        QByteArray bytes;
        QString text;
    };
    // The line-end row mixes all three styles: LF and CR each become CR LF, while the CR LF
    // already there stays one break and is not doubled. The byte-order mark is left out of the
    // text, and an RTF header counts only at the very start of the file.
    const Row rows[] = {
        {"code page 936", "*L1###\xa2\xd9\xa2\xda#*\r\n\xc4\xe3\xba\xc3", QString::fromUtf8("*L1###①②#*\r\n你好")},
        {"GB18030 beyond GBK", "\x81\x30\xb0\x36", QString::fromUtf8("ʃ")},
        {"UTF-8 after a byte-order mark", "\xEF\xBB\xBF\xE4\xBD\xA0\xE5\xA5\xBD", QString::fromUtf8("你好")},
        {"lone line feeds end paragraphs as CR LF", "a\nb\rc\r\n", "a\r\nb\r\nc\r\n"},
        {"empty file", "", ""},
        {"text that only looks like RTF later", "x{\\rtf1 y}", "x{\\rtf1 y}"},
    };
    for (const Row &row : rows) {
        writeBytes(file("in.dat"), row.bytes);
        RichTextBox hidden;
        ASSERT_TRUE(hidden.loadFile(file("in.dat"))) << row.what;
        EXPECT_EQ(hidden.text(), row.text) << row.what;
        auto shown = shownBox();
        ASSERT_TRUE(shown->loadFile(file("in.dat"))) << row.what;
        EXPECT_EQ(shown->text(), row.text) << row.what << " (shown)";
    }
}

TEST_F(RichTextBoxTest, FailedLoadKeepsTheText)
{
    RichTextBox box;
    box.setText("kept");
    EXPECT_FALSE(box.loadFile(file("missing.dat")));
    EXPECT_EQ(box.text(), "kept");
    // Unlike the missing file, this path exists but cannot be opened for reading as a file.
    EXPECT_FALSE(box.loadFile(m_tmp.path())); // a folder
    EXPECT_EQ(box.text(), "kept");
}

// Texts that must survive a save as RTF and a load exactly, from a hidden box (text
// written straight) and from a shown one (written from its document).
TEST_F(RichTextBoxTest, RtfSaveReadsBackToTheSameText)
{
    // Two of these end in CR LF. Loading drops the \par that closes a document, so a save has to
    // write a real last break in a way that is not dropped with it. Backslashes and braces must
    // come back as text, and the last characters of the IPA row lie outside the 16-bit range and
    // take two UTF-16 units each.
    const QString texts[] = {
        "",
        " ",
        "*^Hello$hello$$$$$^ ^world$world$$$$$^#你好世界#0.5#1.7#############*",
        "*L1###########①②③④⑤⑥⑦#########*\r\n*L2###########①②③④⑤⑥⑦#########*\r\n",
        "\r\n\r\nmiddle\r\n\r\n",
        "tab\there\t",
        "\\par is not a word, nor {\\b bold}",
        "IPA: ʃ ŋ θ ð ʒ ə ɪ ʊ æ ɔː and 𠀀😀",
        "1/0/宋体/12/新概念英语第一册/3/0.5/-1/C:\\Program Files\\/",
        QString("control ") + QChar(u'\x01') + QChar(u'\x1f') + " and DEL \x7f",
    };
    for (const bool shown : {false, true}) {
        for (const QString &text : texts) {
            std::unique_ptr<RichTextBox> box = shown ? shownBox() : std::make_unique<RichTextBox>();
            box->setText(text);
            EXPECT_EQ(box->text(), text);
            ASSERT_TRUE(box->saveFile(file("out.rtf")));
            const QByteArray bytes = readBytes(file("out.rtf"));
            EXPECT_TRUE(bytes.startsWith("{\\rtf1\\ansi\\ansicpg936"));
            // The file is checked with the plain-text reader first and through a second box
            // afterwards, so a failure shows whether the written bytes or the box's loading is at
            // fault.
            EXPECT_EQ(Rtf::toPlainText(bytes), text) << (shown ? "shown: " : "hidden: ") << text.toStdString();

            RichTextBox again;
            ASSERT_TRUE(again.loadFile(file("out.rtf")));
            EXPECT_EQ(again.text(), text);
        }
    }
}

TEST_F(RichTextBoxTest, FormattingSurvivesSaveAndLoad)
{
    auto box = shownBox();
    box->setFont(QFont("Arial", 12));
    // Positions count CR LF as two characters.
    box->setText(QString::fromUtf8("Hello 你好 world\r\n• first\r\nsecond"));
    const QString text = box->text();

    box->setSelStart(0);
    box->setSelLength(5);
    EXPECT_EQ(box->selText(), "Hello");
    box->setSelBold(true);
    box->setSelStart(6);
    box->setSelLength(2);
    EXPECT_EQ(box->selText(), QString::fromUtf8("你好"));
    box->setSelColor(QColor(255, 0, 0));
    box->setSelFontName("Times New Roman");
    box->setSelStart(9);
    box->setSelLength(5);
    EXPECT_EQ(box->selText(), "world");
    // 10.5 points is 21 half-points, a whole number in RTF, so the size can come back exactly.
    box->setSelFontSize(10.5);
    box->setSelItalic(true);
    box->setSelUnderline(true);
    box->setSelStart(16);
    // Ten characters from 16: seven of "• first", two for CR LF, and the "s" at 25. Touching one
    // character of "second" is enough to give that whole paragraph a bullet. The typed "•" is
    // ordinary text and must stay beside the real bullet.
    box->setSelLength(10);
    EXPECT_EQ(box->selText(), QString::fromUtf8("• first\r\ns"));
    box->setSelBullet(true);
    ASSERT_TRUE(box->saveFile(file("note.rtf")));

    // A hidden box must keep the formatting it loaded as well as the text: its document is built
    // when the first selection below asks for it.
    for (const bool shown : {false, true}) {
        std::unique_ptr<RichTextBox> back = shown ? shownBox() : std::make_unique<RichTextBox>();
        ASSERT_TRUE(back->loadFile(file("note.rtf")));
        EXPECT_EQ(back->text(), text);
        const auto at = [&back](int pos) {
            back->setSelStart(pos);
            back->setSelLength(1);
        };
        at(0);
        EXPECT_TRUE(back->selBold());
        EXPECT_EQ(back->selFontName(), "Arial"); // the box's own font, written with the text
        EXPECT_DOUBLE_EQ(back->selFontSize(), 12);
        // Position 5 is the space right after "Hello", and 8 further on is the one after the red
        // characters. They show that the formatting ends exactly where the selection did.
        at(5);
        EXPECT_FALSE(back->selBold());
        at(7);
        EXPECT_EQ(back->selColor(), QColor(255, 0, 0));
        EXPECT_EQ(back->selFontName(), "Times New Roman");
        EXPECT_FALSE(back->selBold());
        at(8);
        EXPECT_NE(back->selColor(), QColor(255, 0, 0));
        at(10);
        EXPECT_DOUBLE_EQ(back->selFontSize(), 10.5);
        EXPECT_TRUE(back->selItalic());
        EXPECT_TRUE(back->selUnderline());
        at(17);
        EXPECT_TRUE(back->selBullet());
        at(25);
        EXPECT_TRUE(back->selBullet());
        at(0);
        EXPECT_FALSE(back->selBullet());
    }
}

TEST_F(RichTextBoxTest, EmptyBoxSavesAnRtfDocumentWithoutText)
{
    RichTextBox box;
    ASSERT_TRUE(box.saveFile(file("1.rtf")));
    EXPECT_TRUE(TextCodec::isRtf(readBytes(file("1.rtf"))));
    RichTextBox note;
    note.setText("old");
    // The load succeeds with nothing in it, so the old text must go. A failed load, by contrast,
    // keeps it.
    ASSERT_TRUE(note.loadFile(file("1.rtf")));
    EXPECT_EQ(note.text(), "");
}

TEST_F(RichTextBoxTest, PlainTextSaveWritesCodePage936)
{
    RichTextBox box;
    box.setText(QString::fromUtf8("你好\nʃ①"));
    ASSERT_TRUE(box.saveFile(file("list.dat"), RichTextBox::FileType::Text));
    // The lone LF given to setText is saved as CR LF. The character that GBK lacks is written in
    // GB18030's four-byte form, the same bytes the plain-text load reads back.
    EXPECT_EQ(readBytes(file("list.dat")), QByteArray("\xc4\xe3\xba\xc3\r\n\x81\x30\xb0\x36\xa2\xd9"));
}

TEST_F(RichTextBoxTest, FailedSaveLeavesTheOldFileWhole)
{
    RichTextBox box;
    // Long enough that both file types pass the 1000-byte limit set further down.
    box.setText(QString(5000, u'x'));
    const QString folder = file("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/SetFile.dat";
    const QByteArray old = "1/0/old/";
    writeBytes(path, old);

    // A folder the program may not write to. Root writes anyway, so it is not checked then.
    if (geteuid() != 0) {
        // Write permission is taken from the folder, while the file itself stays writable. The
        // save must still fail, which holds as long as it writes a new file beside the old one and
        // does not overwrite in place.
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        for (const auto type : {RichTextBox::FileType::Rtf, RichTextBox::FileType::Text}) {
            QString error;
            EXPECT_FALSE(box.saveFile(path, type, &error));
            EXPECT_FALSE(error.isEmpty());
            EXPECT_EQ(readBytes(path), old);
        }
        // Given back so that the next part can write here and the temporary folder can be removed
        // at the end.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A disk that takes only part of the file (a size limit holds for root as well).
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ kills the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that saveFile can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays, so an ordinary user may raise the soft
    // limit again.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The results are kept and checked after the limit and the handler are restored, since the
    // limit holds for every file the process writes, a test report included.
    const bool rtfSaved = box.saveFile(path, RichTextBox::FileType::Rtf);
    const bool textSaved = box.saveFile(path, RichTextBox::FileType::Text);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(rtfSaved);
    EXPECT_FALSE(textSaved);
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"SetFile.dat"});
}

TEST_F(RichTextBoxTest, SelectionCountsParagraphEndsAsTwoCharacters)
{
    struct Row {
        int start;
        int length;
        QString selected;
    };
    // In the text "ab", "cd", an empty paragraph and "ef", "c" is at 4, "e" at 10 and the end at
    // 12. A length past the end is cut: 4+99 selects the 8 characters left. A start past the end
    // becomes 12 with nothing selected.
    const Row rows[] = {
        {0, 2, "ab"},
        {1, 4, "b\r\nc"},
        {4, 2, "cd"},
        {4, 99, "cd\r\n\r\nef"},
        {10, 2, "ef"},
        {12, 5, ""},
        {99, 1, ""},
    };
    for (const bool shown : {false, true}) {
        std::unique_ptr<RichTextBox> box = shown ? shownBox() : std::make_unique<RichTextBox>();
        box->setText("ab\r\ncd\r\n\r\nef");
        for (const Row &row : rows) {
            box->setSelStart(row.start);
            box->setSelLength(row.length);
            EXPECT_EQ(box->selText(), row.selected) << row.start << "+" << row.length;
            EXPECT_EQ(box->selStart(), std::min(row.start, 12));
            EXPECT_EQ(box->selLength(), row.selected.size());
        }
    }
}

// The renderer of dictionary entries formats values and then removes their markers
// through the selection; the formatting must stay on the text it was given to.
TEST_F(RichTextBoxTest, ReplacingSelectedTextKeepsTheFormattingAround)
{
    RichTextBox box;
    box.setText("<a>word</a> rest");
    box.setSelStart(3);
    box.setSelLength(4);
    box.setSelBold(true);
    box.setSelColor(QColor(99, 99, 99));
    box.setSelStart(0);
    box.setSelLength(3);
    // Empty text deletes the selection and leaves the caret where it began. The three characters
    // gone move "</a>" from 7 to 4.
    box.setSelText(QString());
    EXPECT_EQ(box.text(), "word</a> rest");
    EXPECT_EQ(box.selStart(), 0);
    EXPECT_EQ(box.selLength(), 0);
    box.setSelStart(4);
    box.setSelLength(4);
    EXPECT_EQ(box.selText(), "</a>");
    box.setSelText(QString());
    EXPECT_EQ(box.text(), "word rest");

    box.setSelStart(0);
    box.setSelLength(4);
    EXPECT_TRUE(box.selBold());
    EXPECT_EQ(box.selColor(), QColor(99, 99, 99));
    box.setSelStart(4);
    box.setSelLength(5);
    EXPECT_FALSE(box.selBold());

    // New text takes the formatting of the first character it replaces.
    box.setSelStart(0);
    box.setSelLength(4);
    box.setSelText("term");
    EXPECT_EQ(box.selStart(), 4);
    box.setSelStart(0);
    box.setSelLength(4);
    EXPECT_TRUE(box.selBold());

    // Setting the text drops all formatting.
    box.setText(box.text());
    box.setSelStart(0);
    box.setSelLength(4);
    EXPECT_FALSE(box.selBold());
    // Without a colour of its own, text reports the palette's text colour.
    EXPECT_EQ(box.selColor(), box.palette().color(QPalette::Text));
}

TEST_F(RichTextBoxTest, BulletsAddNoTextAndComeOffAgain)
{
    RichTextBox box;
    box.setText("one\r\ntwo\r\nthree");
    box.setSelStart(5);
    box.setSelLength(6); // "two" and the start of "three"
    box.setSelBullet(true);
    box.setSelBullet(true); // twice is still one bullet
    EXPECT_EQ(box.text(), "one\r\ntwo\r\nthree");
    box.setSelStart(0);
    EXPECT_FALSE(box.selBullet());
    box.setSelStart(6);
    EXPECT_TRUE(box.selBullet());
    box.setSelStart(12);
    EXPECT_TRUE(box.selBullet());
    // Both paragraphs belong to one list object, not to two lists of one item each.
    EXPECT_EQ(box.document()->findBlockByNumber(1).textList(), box.document()->findBlockByNumber(2).textList());
    // The selection is still at 12, inside "three", so that paragraph alone loses its bullet and
    // "two" keeps its own.
    box.setSelBullet(false);
    EXPECT_FALSE(box.selBullet());
    box.setSelStart(6);
    EXPECT_TRUE(box.selBullet());
}

// The character under the pointer is the one whose cell holds the point, on either half
// of it, counted in text() positions.
TEST_F(RichTextBoxTest, CharacterUnderThePointerAndClickMovesTheCaret)
{
    auto box = shownBox();
    box->setFont(QFont("DejaVu Sans Mono", 14));
    box->setText("first line\r\nhello world");
    QTextCursor cursor(box->document());
    // Qt's document counts a paragraph end as one position, text() as two. So "w" is at 11 + 6 =
    // 17 here and at 12 + 6 = 18 in the checks below.
    const int w = box->document()->findBlockByNumber(1).position() + 6; // document position of "w"
    cursor.setPosition(w);
    const QRect left = box->cursorRect(cursor);
    cursor.setPosition(w + 1);
    const QRect right = box->cursorRect(cursor);
    // Also makes sure that the line does not wrap at this character, since the width below would
    // then mean nothing.
    ASSERT_GT(right.x(), left.x());
    const int y = left.center().y();
    const int width = right.x() - left.x();
    EXPECT_EQ(box->charFromPos(QPoint(left.x() + width / 4, y)), 18);
    // On the right half the nearest caret place is after the "w", at 19. A lookup that rounds to
    // the caret would fail here.
    EXPECT_EQ(box->charFromPos(QPoint(left.x() + width * 3 / 4, y)), 18);
    EXPECT_EQ(box->text().mid(18, 1), "w");

    QSignalSpy clicks(box.get(), &RichTextBox::clicked);
    QSignalSpy ups(box.get(), &RichTextBox::mouseUp);
    // Sent to the viewport, the child widget that receives a text edit's mouse events and whose
    // coordinates cursorRect uses. One pixel in from the left edge, the nearest caret place is
    // before the "w".
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(left.x() + 1, y));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(box->selStart(), 18);
    QTest::mouseClick(box->viewport(), Qt::RightButton, {}, QPoint(left.x() + 1, y));
    // The right button raises mouseUp but not clicked, so this count stays at one. The signal's
    // first argument tells which button it was.
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_EQ(ups.count(), 2);
    EXPECT_EQ(ups[1][0].value<Qt::MouseButton>(), Qt::RightButton);
}

} // namespace
