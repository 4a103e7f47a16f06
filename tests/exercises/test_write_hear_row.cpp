// 句子自由拼写's answer row as the learner sees it, on the real window over a copy of the
// demo folder: the dictation's panel made by the press on its tab and the variant chosen in
// its menu, then every sentence of every lesson of every book of the demo, the self-built
// ones too, stepped to with PageDown, its line of blanks and, after F10, the sentence
// itself. The box's text, laid out as the box lays it out, stands whole inside the box's
// visible area with nothing left to scroll to, on one line when the room allows it; the box
// lies inside its panel, above the Chinese line and the typing box. Beside them, a
// self-built lesson's long sentences, whose rows take as many lines as they need. At 96
// dots per inch, at 144 in the _144dpi program and with the interface font "微软雅黑" in
// the _yahei program.
#ifdef QUORLEN_YAHEI_FONT
#include "yahei_font.h"
#endif

#include "app/form1.h"
#include "data/lesson_file.h"
#include "exercises/exercises.h"
#include "exercises/write_hear.h"
#include "exercises/write_hear_check.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "platform/rich_text_box.h"
#include "platform/text_codec.h"
#include "playback/playback.h"

#include "demo_screen_test.h"
#include "lesson_builders.h"
#include "menu_press.h"
#include "screen_press.h"
#include "window/layout_checks.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <string>

namespace {

std::string s(const QString &text)
{
    return text.toStdString();
}

// The English field of `sentence`: each run of letters a word token, each run of the rest
// a token of its own, as the sentence encoder cuts it.
QString englishField(const QString &sentence)
{
    QString field = QStringLiteral("^");
    static const QRegularExpression runs(QStringLiteral("[A-Za-z]+|[^A-Za-z]+"));
    for (const QRegularExpressionMatch &run : runs.globalMatch(sentence)) {
        const QString text = run.captured();
        field += text.front().isLetter() ? text + u'$' + text.toLower() + QStringLiteral("$$$$$^") : text + u'^';
    }
    return field;
}

// Sentences of a self-built lesson that are longer than a line of the answer row.
const char *const LongSentences[] = {
    "I would like to book a return ticket to Shanghai for next Tuesday morning, and I hope there is still a "
    "window seat left on the early train.",
    "My brother-in-law watches the news on TV every evening, after a long day at the office in the city centre, "
    "and then he reads for an hour.",
};

class WriteHearRowTest : public DemoScreenTest
{
protected:
    int wrapped = 0; // rows shown on more than one line

    StudyPanels &p() { return m().lesson().panels(); }
    RichTextBox &row() { return *p().RichTextBox2(); }

    void quiet()
    {
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    // The window started in the full text; 听写练习's tab pressed where it stands and
    // 句子自由拼写 chosen in the panel's menu.
    void enterFreeSpelling()
    {
        ASSERT_NO_FATAL_FAILURE(startShown());
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(StudyMode::WordOrderDictation));
        ASSERT_TRUE(tab && tab->isVisible());
        ASSERT_EQ(ScreenPress::click(*tab), tab);
        quiet();
        ASSERT_NO_FATAL_FAILURE(MenuPress::chooseItem(*m().form2().WriteSet, QStringLiteral("句子自由拼写"),
                                                      m().mapToGlobal(QPoint(m().width() / 2, m().height() / 4))));
        quiet();
        ASSERT_EQ(m().mode(), StudyMode::WriteWhatYouHear);
        closeMessages();
    }

    // `key` pressed into the window's focus.
    void press(Qt::Key key)
    {
        QWidget *focus = m().focusWidget();
        ASSERT_TRUE(focus) << "no control of the window has the focus";
        QTest::keyClick(focus, key);
        quiet();
    }

    // The answer row shows `text` in `family`, every line the box lays it out in inside the
    // box's visible area; one line when the text is narrower than the row's room.
    void expectWhole(const QString &text, const QString &family)
    {
        RichTextBox &box = row();
        ASSERT_TRUE(box.isVisible());
        ASSERT_EQ(box.toPlainText(), text);
        ASSERT_EQ(box.font().family(), family);
        QTextDocument &document = *box.document();
        document.documentLayout()->documentSize(); // laid out to its end
        EXPECT_EQ(box.verticalScrollBar()->maximum(), 0) << "a wheel turn scrolls a line into view";
        EXPECT_EQ(box.horizontalScrollBar()->maximum(), 0);
        const QRectF visible = box.viewport()->rect();
        int lines = 0;
        int shown = 0; // characters on the lines inside the visible area
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout &layout = *block.layout();
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QTextLine line = layout.lineAt(i);
                const QRectF at = line.naturalTextRect().translated(layout.position());
                ++lines;
                EXPECT_TRUE(visible.contains(at))
                    << "line " << lines << " \"" << s(text.mid(line.textStart(), line.textLength())) << "\" at ("
                    << at.left() << "," << at.top() << " " << at.width() << "x" << at.height() << ") in "
                    << visible.width() << "x" << visible.height();
                if (visible.contains(at))
                    shown += line.textLength();
            }
        }
        EXPECT_EQ(shown, text.size());
        if (lines > 1)
            ++wrapped;
        // The room of a line: the wrap width, less where the lines start.
        const QFontMetrics metrics(box.font());
        const int start = p().px(60) + QFontMetrics(m().exercises().writeHear().Label4(0).font()).horizontalAdvance(u'w');
        if (metrics.horizontalAdvance(text) <= m().lesson().show().WriteSenMaxWidth - start) {
            EXPECT_EQ(lines, 1) << "a line that has room shows on one";
        }

        // The row inside its panel, above the Chinese line and the typing box.
        const QRect place = box.geometry();
        EXPECT_TRUE(p().WriteModePicture->rect().contains(place)) << LayoutChecks::rectText(place);
        EXPECT_LE(LayoutChecks::bottom(box), p().WriteSenChineseLabel()->y());
        EXPECT_LT(LayoutChecks::bottom(*p().WriteSenChineseLabel()), p().WriteText()->y());
    }

    // The lesson `lesson` of `title` opened as the book tree opens it, at its first sentence.
    void open(const QString &title, int lesson)
    {
        m().CurrentBook = title;
        m().LessonIndex = lesson;
        m().SavedSen = 1;
        m().LoadData();
        quiet();
        if (m().f != 1) {
            m().setSentence(1);
            m().lesson().ShowCurrentSentence();
            quiet();
        }
        ASSERT_EQ(m().mode(), StudyMode::WriteWhatYouHear);
        ASSERT_EQ(m().CurrentBook, title);
        ASSERT_EQ(m().LessonIndex, lesson);
    }

    // Every sentence of the open lesson: its blanks, then F10 and its sentence, then
    // PageDown to the next.
    void walkLesson()
    {
        const int count = m().AllSenCount;
        ASSERT_GT(count, 0);
        ASSERT_EQ(m().f, 1);
        for (int n = 1; n <= count; ++n) {
            SCOPED_TRACE("sentence " + std::to_string(n));
            ASSERT_EQ(m().f, n);
            const QString sentence = p().SenEnglishTextLabel()->text();
            ASSERT_FALSE(sentence.isEmpty());
            ASSERT_NO_FATAL_FAILURE(expectWhole(WriteHearCheck::mask(sentence), WriteHear::MaskFamily));
            ASSERT_NO_FATAL_FAILURE(press(Qt::Key_F10));
            ASSERT_NO_FATAL_FAILURE(expectWhole(sentence, WriteHear::SentenceFamily));
            if (n < count)
                ASSERT_NO_FATAL_FAILURE(press(Qt::Key_PageDown));
        }
    }
};

} // namespace

TEST_F(WriteHearRowTest, EverySentenceOfTheDemoShowsWholeInItsBlanksAndItsHint)
{
#ifdef QUORLEN_YAHEI_FONT
    ASSERT_TRUE(YaHeiFont::installed());
#endif
    ASSERT_NO_FATAL_FAILURE(enterFreeSpelling());
#ifdef QUORLEN_YAHEI_FONT
    ASSERT_EQ(m().WinOrder, 1) << "the interface font is chosen";
#endif
    QDir books(home + QStringLiteral("/Book"));
    const QStringList titles = books.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_GE(titles.size(), 5);
    ASSERT_TRUE(std::any_of(titles.begin(), titles.end(), [](const QString &t) { return t.startsWith(u"[自建]"); }));
    for (const QString &title : titles) {
        const QStringList files = QDir(books.filePath(title)).entryList({QStringLiteral("*.dat")}, QDir::Files);
        ASSERT_FALSE(files.isEmpty()) << s(title);
        for (int lesson = 1; lesson <= files.size(); ++lesson) {
            SCOPED_TRACE(s(title) + " " + std::to_string(lesson));
            ASSERT_NO_FATAL_FAILURE(open(title, lesson));
            ASSERT_NO_FATAL_FAILURE(walkLesson());
        }
    }
}

TEST_F(WriteHearRowTest, LongSentencesOfASelfBuiltLessonTakeAsManyLinesAsTheyNeed)
{
    // The lesson written before the program starts, as the add-sentence window leaves it.
    const QString book = QString::fromUtf8("[自建]课本1");
    QStringList records;
    for (const char *sentence : LongSentences)
        records << LessonBuilders::record(englishField(QString::fromLatin1(sentence)), QString::fromUtf8("一个长句子。"));
    writeFile(QStringLiteral("Book/%1/3.dat").arg(book), TextCodec::encodeCp936(LessonFile::join(records)));
    ASSERT_NO_FATAL_FAILURE(enterFreeSpelling());
    ASSERT_NO_FATAL_FAILURE(open(book, 3));
    ASSERT_EQ(p().SenEnglishTextLabel()->text(), QString::fromLatin1(LongSentences[0]));
    wrapped = 0;
    ASSERT_NO_FATAL_FAILURE(walkLesson());
    // Each line of blanks and each sentence took more than one line, and showed them all.
    EXPECT_EQ(wrapped, 2 * int(std::size(LongSentences)));
}
