// The online look-up through the menus of the main window: the desktop's handler receives
// the query address (a handler of the test stands in for the web browser).
#include "demo_form.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "playback/deferred_timers.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "modes/form2.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QTest>
#include <QUrl>

namespace {

QString u8(const char *text) { return QString::fromUtf8(text); }

// The web browser of the test: it keeps the addresses the desktop hands it.
class Browser : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

class OnlineLookupTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        useDemo();
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
        start({.quiet = true});
    }

    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        DemoFormTest::TearDown();
    }

    Words &w() { return m().words(); }
    Form2 &menus() { return m().form2(); }

    // The address the last action opened, and none opened before it since the last call.
    QString lastOpened()
    {
        if (browser.opened.size() != 1)
            return QStringLiteral("%1 addresses").arg(browser.opened.size());
        const QString url = QString::fromLatin1(browser.opened.constFirst().toEncoded());
        browser.opened.clear();
        return url;
    }

    Browser browser;
};

} // namespace

TEST_F(OnlineLookupTest, TheChosenDictionaryServesEveryLookUpAndSurvivesARestart)
{
    menus().WordDic(2).trigger();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(menus().WordDic(i).isChecked(), i == 2) << i;
    EXPECT_EQ(w().DicIndex, QStringLiteral("2"));

    // The card's headword, the word list's word.
    w().CardWord = QStringLiteral("take off");
    menus().WebFindWord(0).trigger();
    EXPECT_EQ(lastOpened(), QStringLiteral("https://dict.cn/take%20off"));
    m().Label1(142).setText(u8("naïve"));
    menus().WebListWord(1).trigger();
    EXPECT_EQ(lastOpened(), QStringLiteral("https://dict.cn/na%C3%AFve"));

    menus().WordDic(1).trigger();
    menus().WebFindWord(0).trigger();
    EXPECT_EQ(lastOpened(), QStringLiteral("https://dict.youdao.com/search?q=take%20off&keyfrom=dict.index"));

    // An ordinary exit writes the choice; the next start checks it again.
    menus().WordDic(3).trigger();
    m().SetDat();
    start({.quiet = true});
    EXPECT_EQ(w().DicIndex, QStringLiteral("3"));
    EXPECT_TRUE(menus().WordDic(3).isChecked());
    EXPECT_FALSE(menus().WordDic(2).isChecked());
    w().CardWord = QStringLiteral("R&D #1");
    menus().WebFindWord(0).trigger();
    EXPECT_EQ(lastOpened(), QStringLiteral("https://cn.bing.com/dict/search?q=R%26D%20%231&go=&qs=bs&form=CM"));
}

TEST_F(OnlineLookupTest, ADictionaryNumberOutsideTheFourOpensNothing)
{
    w().CardWord = QStringLiteral("go");
    for (const char *stored : {"4", "-1", "1.5"}) {
        w().DicIndex = QString::fromLatin1(stored);
        menus().WebFindWord(0).trigger();
        EXPECT_TRUE(browser.opened.isEmpty()) << stored;
    }
    // Before any choice was stored the first dictionary serves.
    w().DicIndex.clear();
    menus().WebFindWord(0).trigger();
    EXPECT_EQ(lastOpened(), QStringLiteral("https://www.iciba.com/go"));
}

TEST_F(OnlineLookupTest, TheWordListsEditItemExplainsThenKeepsTheCardOpen)
{
    menus().WebListWord(0).trigger();
    EXPECT_FALSE(m().playback().deferred().WordEditMode);
    QMessageBox *note = nullptr;
    for (QMessageBox *box : m().findChildren<QMessageBox *>())
        if (box->isVisible() && box->text().contains(u8("请在弹出的查词窗口中点击文本图标")))
            note = box;
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->windowTitle(), u8("提示"));
    QTest::mouseClick(note->buttons().constFirst(), Qt::LeftButton);
    EXPECT_TRUE(m().playback().deferred().WordEditMode);
    EXPECT_TRUE(browser.opened.isEmpty());
}

TEST_F(OnlineLookupTest, TheCardsWebSubmenuOffersTheSentencesFormAndThePhraseParts)
{
    menus().WordDic(0).trigger();
    QLabel &word = m().lesson().panels().SenWordLabel(3);
    m().words().setCurrentWord(3);
    WordPictureForm &card = w().wordCard();
    struct Case
    {
        const char *headword;
        const char *inSentence;
        bool inflected;
        bool shown[5];
    };
    const Case cases[] = {
        {"go", "went", true, {true, true, false, false, false}},
        {"go", "go", false, {true, false, false, false, false}},
        {"look after", "looked after", true, {true, true, true, true, false}},
        {"well-to-do", "well-to-do", false, {true, false, true, true, true}},
        {"put up with", "put up with", false, {true, false, true, true, true}},
    };
    for (const Case &c : cases) {
        w().CardWord = u8(c.headword);
        word.setText(u8(c.inSentence));
        card.Picture7(47).setVisible(c.inflected);
        w().WebWordItemsSet();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(menus().WebFindWord(i).isVisible(), c.shown[i]) << c.headword << " item " << i;
        EXPECT_EQ(menus().WebFindWord(0).text(), u8("查询“") + u8(c.headword) + u8("”"));
        EXPECT_EQ(menus().WebFindWord(1).text(), u8("查询“") + u8(c.inSentence) + u8("”"));
    }
    // Item 1 looks up the form the sentence writes, item 0 the headword.
    w().CardWord = QStringLiteral("go");
    word.setText(QStringLiteral("went"));
    menus().WebFindWord(1).trigger();
    EXPECT_EQ(lastOpened(), QStringLiteral("https://www.iciba.com/went"));
    menus().WebFindWord(0).trigger();
    EXPECT_EQ(lastOpened(), QStringLiteral("https://www.iciba.com/go"));
}

#include "test_online_lookup.moc"
