// FindDic on the main window over a copy of the demo folder: the built-in entry of a word
// from its file under \Dic\, rendered into word browse's RichTextBox5, or the fallback card.
#include "demo_form.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/rich_text_box.h"
#include "platform/text_codec.h"
#include "platform/vb_timer.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>
#include <QTest>

namespace {

QString u8(const char *text) { return QString::fromUtf8(text); }

class BuiltinEntryViewTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        useDemo();
        // Two blocks in one file, lines ended by CR LF as an editor on another system writes them.
        const QString file = u8("<单词块>\r\n<单词><![CDATA[look]]></单词>\r\n<单词原型><![CDATA[look]]></单词原型>\r\n"
                                "<解释项><![CDATA[看]]></解释项>\r\n</单词块>\r\n"
                                "<单词块>\r\n<单词><![CDATA[look after]]></单词>\r\n"
                                "<单词原型><![CDATA[look after]]></单词原型>\r\n<单词音标>\r\n"
                                "<词典音标><![CDATA[lʊk ˈɑːftə]]></词典音标>\r\n</单词音标>\r\n\r\n\r\n\r\n"
                                "<解释项><![CDATA[照顾]]></解释项>\r\n</单词块>\r\n");
        writeFile(u8("Dic/l/look after.txt"), TextCodec::encodeCp936(file));
        start({.quiet = true});
        box = qobject_cast<RichTextBox *>(
            m().lesson().panels().control(StudyMode::WordBrowse, QStringLiteral("RichTextBox5")));
        ASSERT_NE(box, nullptr);
    }

    Words &w() { return m().words(); }

    void view(int index)
    {
        for (int i = 0; i < 3; ++i)
            m().form2().WordLate(i).setChecked(i == index);
    }

    // The look of the first occurrence of `text` in the box.
    void select(const QString &text)
    {
        const qsizetype at = box->text().indexOf(text);
        ASSERT_GE(at, 0) << text.toStdString();
        box->setSelStart(int(at));
        box->setSelLength(int(text.size()));
    }

    RichTextBox *box = nullptr;
};

} // namespace

TEST_F(BuiltinEntryViewTest, WordBrowseShowsThePhrasesOwnBlockRendered)
{
    view(0);
    w().setCurrentWord(u8("look after"));
    m().Label1(142).setText(u8("look after"));
    box->setText(QStringLiteral("old"));
    m().Timer25(38).setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->text() != u8("old"); }, 5000));
    EXPECT_EQ(w().CurrentDic, u8("look after"));
    EXPECT_EQ(box->text(), u8("\r\nlook after\r\n\r\n[lʊk ˈɑːftə]\r\n\r\n照顾\r\n"));
    EXPECT_EQ(box->selStart(), 0);
    EXPECT_EQ(box->selLength(), 0);
    EXPECT_FALSE(box->isHidden());
    EXPECT_FALSE(m().Picture7(62).isHidden());

    select(u8("look after"));
    EXPECT_EQ(box->selFontName(), u8("Arial"));
    EXPECT_TRUE(box->selBold());
    EXPECT_TRUE(box->selBullet());
    select(u8("lʊk ˈɑːftə"));
    EXPECT_EQ(box->selFontName(), u8("Phonetic Plain"));
    EXPECT_FALSE(box->selBullet());
    select(u8("["));
    EXPECT_EQ(box->selFontName(), box->font().family()) << "the brackets keep the box's own font";
    select(u8("照顾"));
    EXPECT_TRUE(box->selBold());
    EXPECT_TRUE(box->selBullet());
}

TEST_F(BuiltinEntryViewTest, TheOtherViewsFillTheBoxButKeepItHidden)
{
    view(1);
    w().CurrentDic = u8("look");
    // "\Dic\l\look.txt" does not exist: the fallback card, hidden.
    m().Label1(142).setText(u8("look"));
    m().Label1(143).setText(QString());
    w().WordChineseText = u8("看");
    w().FindDic();
    EXPECT_EQ(box->text(), u8("\r\nlook\r\n\r\n \r\n看"));
    EXPECT_TRUE(box->isHidden());
    EXPECT_TRUE(m().Picture7(62).isHidden());
}

TEST_F(BuiltinEntryViewTest, AWordWithoutAnEntryFileShowsTheWordBrowseFallbackCard)
{
    view(0);
    m().Label1(142).setText(u8("zebra"));
    m().Label1(143).setText(u8("[ˈzebrə]"));
    w().WordChineseText = u8("n. 斑马");
    // No file, an empty word and a word that cannot name a file all give the card.
    for (const char *word : {"zebra", "", "..", "a/b"}) {
        box->setText(QStringLiteral("old"));
        w().CurrentDic = u8(word);
        w().FindDic();
        EXPECT_EQ(box->text(), u8("\r\nzebra\r\n\r\n [ˈzebrə]\r\n\r\nn. 斑马")) << word;
    }
    EXPECT_FALSE(box->isHidden());
    select(u8("zebra"));
    EXPECT_EQ(box->selFontName(), u8("Arial"));
    EXPECT_TRUE(box->selBold());
    EXPECT_TRUE(box->selBullet());
    select(u8("[ˈzebrə]"));
    EXPECT_EQ(box->selFontName(), u8("pron"));
    EXPECT_EQ(box->selColor(), QColor(128, 128, 128));
    EXPECT_FALSE(box->selBold());
    select(u8("n. 斑马"));
    EXPECT_TRUE(box->selBold());
    EXPECT_TRUE(box->selBullet());
}
