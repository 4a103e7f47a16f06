// The point-reading page of the demo picture book on a real main window: the zoom step
// chosen for the window, the word regions at each step, clicks, holds, double and right
// clicks on the words, the page menu, the courseware balloons with Form36, and the rules
// behind them (zoom choice, courseware names).
#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "fulltext/fulltext_mouse.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_tree_model.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "modes/command_bar.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "platform/media_engine.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "reference/form36.h"
#include "reference/picture_page_rules.h"
#include "reference/picture_regions.h"
#include "reference/reference.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include "demo_form.h"
#include "reference/desktop_stub.h"
#include "reference/page_words.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QUrl>

#include <map>

using namespace Qt::StringLiterals;

namespace {

const QString PictureBook = u"小学英语看图说话"_s;

// The page picture's size at a step, as the demo draws it.
QSize pictureAt(double step)
{
    return QSize(qRound(900 * step), qRound(630 * step));
}

} // namespace

// ---- The rules ------------------------------------------------------------------------------

TEST(PicturePageRules, TheLargestStepWhosePictureFitsIsChosen)
{
    const struct {
        const char *what;
        QSize viewport;
        QStringList missing;
        QString step;
        bool complete;
        double zoom; // the page's multiplier
    } cases[] = {
        {"exact fit", pictureAt(1.4), {}, u"1.4"_s, true, 1.4},
        {"1 px too narrow", pictureAt(1.4) - QSize(1, 0), {}, u"1.3"_s, true, 1.3},
        {"1 px too low", pictureAt(1.4) - QSize(0, 1), {}, u"1.3"_s, true, 1.3},
        {"step 1 exactly", pictureAt(1), {}, u"1"_s, true, 1},
        {"step 0.9 exactly", pictureAt(0.9), {}, u"0.9"_s, true, 0.9},
        // The smallest step too large still: shrunk by its tighter side to fit.
        {"none fits, the height tighter", QSize(760, 524), {}, u"0.9"_s, true, 0.9 * 524 / 567},
        {"none fits, the width tighter", QSize(405, 567), {}, u"0.9"_s, true, 0.45},
        {"1.4 missing", QSize(5000, 5000), {u"1.4"_s}, QString(), false, 0},
        {"1.2 missing on the way", pictureAt(1.1), {u"1.2"_s}, u"1.3"_s, false, 1.3},
        {"a missing smaller step is never read", pictureAt(1.4), {u"1"_s, u"0.9"_s}, u"1.4"_s, true, 1.4},
    };
    for (const auto &c : cases) {
        QStringList read;
        const auto measure = [&](const QString &step) -> std::optional<QSize> {
            read << step;
            if (c.missing.contains(step))
                return std::nullopt;
            return pictureAt(step.toDouble());
        };
        const PicturePage::ZoomChoice choice = PicturePage::chooseZoom(c.viewport, measure);
        EXPECT_EQ(choice.step, c.step) << c.what;
        EXPECT_EQ(choice.complete, c.complete) << c.what;
        EXPECT_DOUBLE_EQ(choice.zoom, c.zoom) << c.what;
        EXPECT_FALSE(read.contains(u"1.0"_s)) << c.what;
    }
    EXPECT_EQ(PicturePage::pictureFile(u"1"_s, 3), u"\\Image\\1\\无标题-3.jpg"_s) << "step 1's folder is \"1\"";
}

TEST(PicturePageRules, ACoursewareNameDropsMarksAndOneFinalStop)
{
    const std::pair<const char *, const char *> cases[] = {
        {" Look! This is my cat. ", "Look This is my cat"},
        {"Wait...", "Wait.."},
        {"Where is it?", "Where is it"},
        {"Mr. Smith: come and/or go!", "Mr. Smith come andor go"},
        {"Tom's \"big\" day, today.", "Tom's \"big\" day, today"},
        {"?!", ""},
    };
    for (const auto &[english, name] : cases)
        EXPECT_EQ(PicturePage::coursewareName(QString::fromUtf8(english)), QString::fromUtf8(name)) << english;
}

TEST(PicturePageRules, ATokenCarriesItsRegionAndUnderline)
{
    using Four = std::array<double, 4>;
    const struct {
        const char *token;
        std::optional<Four> region, underline;
    } cases[] = {
        {"Look$look$$$$100/200/300/150$10/90/300/300$", Four{100, 200, 300, 150}, Four{10, 90, 300, 300}},
        {"at$at$$$$0/0/0/0$", Four{0, 0, 0, 0}, std::nullopt},
        {"me$me$$$$1/2/3/4$0/5/6/7$", Four{1, 2, 3, 4}, std::nullopt},
        {"me$me$$$$1/2/3/4$-150/5/6/7$", Four{1, 2, 3, 4}, std::nullopt},
        {"me$me$$$$1/2/3$4/5/6$", std::nullopt, std::nullopt},
        {"me$me$$$$12px/x/7.5/-3$", Four{12, 0, 7.5, -3}, std::nullopt},
        {"me$me$$$$$", std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        const PicturePage::TokenPlace place = PicturePage::tokenPlace(QString::fromUtf8(c.token));
        EXPECT_EQ(place.region, c.region) << c.token;
        EXPECT_EQ(place.underline, c.underline) << c.token;
    }
}

// ---- The page on the main window -------------------------------------------------------------

namespace {

class PictureBookTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        useDemo(DemoFolder::Sound::Link);
    }

    // Started in the full text, then lesson `lesson` of the picture book opened by a click on
    // its row of the book tree.
    Form1 &openBook(int lesson = 1, QSize window = QSize(1700, 1100))
    {
        Form1 &main = start({.show = true, .quiet = true});
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
        resizeByGrip(window);
        main.form2().modeSwitch().TabImage_Click(1);
        clickNode(bookNode() + lesson);
        main.playback().ReadTimer.setEnabled(false);
        main.playback().VoicePause();
        main.StartCount = 5; // no beginner tips
        return main;
    }

    // The window's size set as the resize grip's release leaves it: laid out again, the
    // size stored and the page fitted.
    void resizeByGrip(QSize size)
    {
        m().resize(size);
        m().chrome().resizeHandleUp();
    }

    int bookNode()
    {
        const BookTreeModel &tree = m().bookTree();
        for (int n = 1; n <= tree.count(); ++n)
            if (tree.text(n) == PictureBook)
                return n;
        ADD_FAILURE() << "the picture book is not in the tree";
        return 0;
    }

    void clickNode(int n)
    {
        BookTreeView &tree = *m().TreeView1;
        tree.selectNode(n);
        const QRect rect = tree.visualItemRect(tree.item(n));
        ASSERT_TRUE(rect.isValid()) << n;
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, rect.center());
    }

    LessonRows &rows() { return m().lesson().opener().rows(); }
    QLabel &page() { return *m().lesson().panels().Picture2; }
    RowLabel &region(int k) { return rows().PictureClickLabel(k); }

    // The label number of the word `surface` in sentence `n`.
    int wordLabel(int n, const QString &surface)
    {
        if (const int k = PageWords::label(m(), n, surface))
            return k;
        ADD_FAILURE() << "no word " << surface.toStdString() << " in sentence " << n;
        return 1;
    }

    // The word token of label k in its lesson record: the region field's four numbers.
    QList<double> regionField(int n, const QString &surface)
    {
        const QString english = RecordFields::field(m().BasicLabel.record(n), SentenceRecord::English);
        for (const QString &token : english.split(u'^'))
            if (token.startsWith(surface + u'$')) {
                QList<double> numbers;
                for (const QString &piece : token.split(u'$').value(5).split(u'/'))
                    numbers << NumberText::val(piece);
                return numbers;
            }
        return {};
    }

    static void click(QWidget *w, Qt::MouseButton button = Qt::LeftButton, int holdMs = 0)
    {
        const QPoint at = w->rect().center();
        QTest::mousePress(w, button, {}, at);
        if (holdMs > 0)
            QTest::qWait(holdMs);
        QTest::mouseRelease(w, button, {}, at);
    }

    static void hover(QWidget *w, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    static QStringList takeMessages()
    {
        QStringList texts;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                texts << box->text();
                box->close();
            }
        QCoreApplication::processEvents();
        return texts;
    }

    MediaEngine::PlayState state() { return m().playback().lessonPlayer().playState(); }
};

} // namespace

TEST_F(PictureBookTest, TheBookOpensOnItsPageAtTheLargestStepThatFits)
{
    Form1 &main = openBook();
    EXPECT_EQ(main.mode(), StudyMode::PointReading) << "opened from the full text after another book";
    EXPECT_EQ(main.CurrentBook, PictureBook);
    StudyPanels &panels = main.lesson().panels();
    ASSERT_TRUE(panels.ImageModePicture->isVisible());
    const QWidget &view = main.Picture7(92);
    const QString step = main.reference().PictureStep;
    // The largest step that fits: its picture fits, the next larger one does not.
    const QStringList steps = PicturePage::zoomSteps();
    const int at = int(steps.indexOf(step));
    ASSERT_GE(at, 0) << step.toStdString();
    const QSize picture = pictureAt(step.toDouble());
    if (at + 1 < steps.size()) {
        EXPECT_LE(picture.width(), view.width());
        EXPECT_LE(picture.height(), view.height());
    }
    if (at > 0) {
        const QSize larger = pictureAt(steps[at - 1].toDouble());
        EXPECT_TRUE(larger.width() > view.width() || larger.height() > view.height()) << step.toStdString();
    }
    if (picture.width() <= view.width() && picture.height() <= view.height()) {
        EXPECT_EQ(main.reference().PictureZoomIndex, step.toDouble());
        EXPECT_EQ(page().pixmap().size(), picture) << "the step's own picture, unscaled";
    }
    EXPECT_EQ(page().pixmap().size(), page().size());
    EXPECT_TRUE(page().isVisible());
    // Whole and centred in the viewport.
    EXPECT_LE(page().width(), view.width());
    EXPECT_LE(page().height(), view.height());
    EXPECT_NEAR(page().x() + page().width() / 2.0, view.width() / 2.0, 1);
    EXPECT_NEAR(page().y() + page().height() / 2.0, view.height() / 2.0, 1);
    // The panel stands where the text panel stands.
    EXPECT_EQ(panels.ImageModePicture->x(), panels.TextModePicture->x());
    // The hint line, "更多" and the page buttons below it.
    const QLabel &hint = main.Label1(414);
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.text(), u"点击句子朗读，双击显示中文，按住或点鼠标右键查词"_s);
    EXPECT_GE(hint.y(), view.height()) << "below the viewport";
    EXPECT_GT(hint.width(), 200);
    EXPECT_TRUE(main.Label1(416).isVisible());
    EXPECT_EQ(main.Label1(416).text(), u"更多"_s);
    ImageButton *back = main.form2().commandBar().button(52);
    ImageButton *next = main.form2().commandBar().button(53);
    ASSERT_TRUE(back && next);
    EXPECT_TRUE(back->isVisible() && next->isVisible());
    EXPECT_LT(back->x() + back->width(), next->x()) << "the next page rightmost";
    EXPECT_EQ(next->x() + next->width(), panels.ImageModePicture->width() - panels.px(15));

    // "下一页" opens lesson 2 on its own page.
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(main.LessonIndex, 2);
    EXPECT_EQ(main.mode(), StudyMode::PointReading);
    EXPECT_FALSE(page().pixmap().isNull());
}

TEST_F(PictureBookTest, RegionsLieOverTheirWordsAtEveryStep)
{
    // The test's screen is small: a step-1.1 picture that fits its viewport (the step is
    // chosen by the pictures' sizes) and a smaller window later that it no longer fits.
    QImage small(760, 560, QImage::Format_RGB32);
    small.fill(Qt::white);
    ASSERT_TRUE(small.save(home + u"/Image/1.1/无标题-1.jpg"_s, "JPG"));
    Form1 &main = openBook();
    ASSERT_EQ(main.reference().PictureZoomIndex, 1.1);
    EXPECT_EQ(page().pixmap().size(), small.size());
    EXPECT_EQ(page().size(), pictureAt(1.1)) << "the page box is the step's page size";
    // A region at the step chosen: its field times the step, the width widened by 30 twips.
    const auto expectPlaced = [&](const char *what) {
        const double z = main.reference().PictureZoomIndex;
        const int k = wordLabel(1, u"cat"_s);
        const QList<double> field = regionField(1, u"cat"_s);
        ASSERT_EQ(field.size(), 4) << what;
        const RowLabel &r = region(k);
        EXPECT_TRUE(r.isVisible()) << what;
        EXPECT_EQ(r.x(), main.tw(field[0] * z)) << what;
        EXPECT_EQ(r.y(), main.tw(field[1] * z)) << what;
        EXPECT_EQ(r.width(), main.tw((field[2] + 30) * z)) << what;
        EXPECT_EQ(r.height(), main.tw(field[3] * z)) << what;
        EXPECT_EQ(r.cursor().shape(), Qt::PointingHandCursor) << what;
        EXPECT_EQ(r.accessibleName(), u"cat"_s) << what;
    };
    expectPlaced("at the first size");
    const double first = main.reference().PictureZoomIndex;

    // A smaller window: SetPictureSize takes a smaller step and the regions follow, with
    // no replay and the sentence kept.
    main.setSentence(3);
    main.lesson().ShowCurrentSentence();
    resizeByGrip(QSize(1000, 680));
    ASSERT_LT(main.Picture7(92).height(), small.height());
    EXPECT_EQ(main.reference().PictureStep, u"0.9"_s) << "neither 1.1 nor 1 fits any more";
    // Nor does 0.9 (810 x 567): its page is shrunk to the viewport, whole and centred.
    const QWidget &view = main.Picture7(92);
    ASSERT_TRUE(view.width() < 810 || view.height() < 567);
    EXPECT_LT(main.reference().PictureZoomIndex, 0.9);
    EXPECT_LE(page().width(), view.width());
    EXPECT_LE(page().height(), view.height());
    EXPECT_TRUE(page().width() >= view.width() - 1 || page().height() >= view.height() - 1) << "as large as fits";
    EXPECT_NEAR(page().x() + page().width() / 2.0, view.width() / 2.0, 1);
    EXPECT_NEAR(page().y() + page().height() / 2.0, view.height() / 2.0, 1);
    EXPECT_EQ(page().pixmap().size(), page().size()) << "the step-0.9 picture drawn at the page's size";
    // On screen: the sun at the page's top right corner and the grass along its bottom.
    const QImage shown = main.Picture7(92).grab().toImage();
    const auto seen = [&](QRect area, auto colour) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (colour(QColor(shown.pixel(x, y))))
                    return true;
        return false;
    };
    const QRect shownPage = page().geometry().intersected(view.rect());
    EXPECT_TRUE(seen(QRect(shownPage.right() - shownPage.width() / 12, shownPage.top(), shownPage.width() / 12, shownPage.height() / 8),
                     [](QColor c) { return c.red() > 230 && c.green() > 190 && c.blue() < 120; }))
        << "the sun";
    EXPECT_TRUE(seen(QRect(shownPage.right() - 8, shownPage.bottom() - 8, 8, 8),
                     [](QColor c) { return c.green() > c.red() + 20 && c.green() > c.blue() + 40; }))
        << "the grass at the bottom right corner";
    EXPECT_LT(main.reference().PictureZoomIndex, first);
    EXPECT_EQ(state() == MediaEngine::PlayState::Playing, false);
    EXPECT_EQ(main.f, 3);
    expectPlaced("after the resize");

    // Punctuation and the sentence's closing label have no active region; the underline is
    // under the current sentence's words only.
    const int cat = wordLabel(1, u"cat"_s);
    EXPECT_TRUE(region(cat + 1).isHidden()) << "the full stop";
    EXPECT_TRUE(rows().PictureClickLine(cat).isHidden()) << "sentence 1 is not current";
    const int white = wordLabel(3, u"white"_s);
    const RowLine &line = rows().PictureClickLine(white);
    EXPECT_FALSE(line.isHidden());
    // The demo's own underline (X1/Y1/X2/Y2): level, under the word, within its region.
    EXPECT_EQ(line.X1, region(white).x());
    EXPECT_EQ(line.Y1, line.Y2);
    EXPECT_GT(line.X2, line.X1 + 10);
    EXPECT_LE(line.X2, region(white).x() + region(white).width());
    EXPECT_GT(line.Y1, region(white).y() + region(white).height() / 2);
    EXPECT_LT(line.Y1, region(white).y() + region(white).height());
}

TEST_F(PictureBookTest, AClickPlaysItsSentenceOnceAndCountsIt)
{
    Form1 &main = openBook();
    const int k = wordLabel(3, u"black"_s);
    click(&region(k));
    EXPECT_EQ(main.f, 3);
    const QString record = main.BasicLabel.record(3);
    EXPECT_EQ(main.S1, RecordFields::field(record, SentenceRecord::Start));
    EXPECT_EQ(main.S2, RecordFields::field(record, SentenceRecord::End));
    EXPECT_TRUE(QTest::qWaitFor([&] { return state() == MediaEngine::PlayState::Playing; }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return RecordFields::field(main.BasicLabel.record(3), SentenceRecord::Studied) == u"■"; }, 2000))
        << "the study counted 10 ms later";
    EXPECT_FALSE(rows().PictureClickLine(k).isHidden()) << "its words underlined on the page";
    // Played once: paused at its end and not started again.
    const double end = NumberText::val(main.S2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return state() != MediaEngine::PlayState::Playing; }, 8000));
    QTest::qWait(800);
    EXPECT_NE(state(), MediaEngine::PlayState::Playing) << "no repeat in point reading";
    EXPECT_NEAR(main.playback().toSeconds(main.playback().lessonPlayer().position()), end, 0.4);
    EXPECT_EQ(main.mode(), StudyMode::PointReading);
}

TEST_F(PictureBookTest, AHoldOpensWordStudyAndAQuickReleaseDoesNot)
{
    const struct {
        const char *what;
        int holdMs;
        bool alt;
        StudyMode mode;
    } cases[] = {
        {"released well within 300 ms", 120, false, StudyMode::PointReading},
        {"held past 300 ms", 450, false, StudyMode::WordBrowse},
        {"held past 300 ms with Alt", 450, true, StudyMode::SentenceFillIn},
    };
    for (const auto &c : cases) {
        Form1 &main = openBook();
        const int k = wordLabel(1, u"cat"_s);
        if (c.alt)
            QTest::keyPress(&page(), Qt::Key_Alt, Qt::AltModifier);
        click(&region(k), Qt::LeftButton, c.holdMs);
        if (c.alt)
            QTest::keyRelease(&page(), Qt::Key_Alt);
        EXPECT_EQ(main.mode(), c.mode) << c.what;
        if (c.mode != StudyMode::PointReading)
            EXPECT_EQ(main.words().CurrentWord, u"cat"_s) << c.what;
        else
            EXPECT_EQ(main.f, 1) << c.what;
    }
}

TEST_F(PictureBookTest, RightClickLooksTheWordUpAndDoubleClickShowsTheChinese)
{
    Form1 &main = openBook();
    // Right click: the card, the voice left paused at the sentence start.
    const int k = wordLabel(2, u"colour"_s);
    click(&region(k), Qt::RightButton);
    EXPECT_EQ(main.f, 2);
    EXPECT_EQ(main.words().CurrentWord, u"colour"_s);
    WordPictureForm &card = main.words().wordCard();
    EXPECT_TRUE(card.isVisible());
    EXPECT_GT(card.width(), 100);
    EXPECT_NE(state(), MediaEngine::PlayState::Playing);
    EXPECT_NEAR(main.playback().toSeconds(main.playback().lessonPlayer().position()), NumberText::val(main.S1), 0.3);
    EXPECT_EQ(main.mode(), StudyMode::PointReading);

    // Double click: the white tip with the sentence's Chinese under its words.
    const int little = wordLabel(4, u"little"_s);
    // A double click as the window system gives it: press, release, double click, release.
    click(&region(little));
    QTest::mouseDClick(&region(little), Qt::LeftButton, {}, region(little).rect().center());
    QTest::mouseRelease(&region(little), Qt::LeftButton, {}, region(little).rect().center());
    QWidget &tip = main.Picture7(97);
    EXPECT_EQ(main.f, 4);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(main.Label1(411).text(), u"它是一只小猫吗？"_s);
    EXPECT_EQ(tip.parentWidget(), &page());
    EXPECT_GT(tip.width(), main.Label1(411).width());
    EXPECT_GT(tip.height(), main.Label1(411).height());
    EXPECT_GE(tip.y(), region(little).y() + region(little).height());
    EXPECT_LE(tip.x() + tip.width(), page().width());
    // The pointer on the page background hides it.
    hover(&page(), QPoint(5, 5));
    EXPECT_TRUE(tip.isHidden());
}

TEST_F(PictureBookTest, ShiftCopiesTheSentenceAndCtrlMarksIt)
{
    Form1 &main = openBook();
    const int k = wordLabel(2, u"colour"_s);
    ASSERT_FALSE(SentenceRecord::isKeySentence(main.BasicLabel.record(2)));
    QTest::keyPress(&page(), Qt::Key_Control, Qt::ControlModifier);
    click(&region(k));
    QTest::keyRelease(&page(), Qt::Key_Control);
    EXPECT_TRUE(SentenceRecord::isKeySentence(main.BasicLabel.record(2))) << "Ctrl+click marks it";

    const QString notebook = home + u"/Book/我的笔记本/1.dat"_s;
    QFile before(notebook);
    const QByteArray was = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();
    before.close();
    QTest::keyPress(&page(), Qt::Key_Shift, Qt::ShiftModifier);
    click(&region(wordLabel(4, u"little"_s)));
    QTest::keyRelease(&page(), Qt::Key_Shift);
    QFile after(notebook);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly)) << "Shift+click writes the notebook";
    const QByteArray now = after.readAll();
    EXPECT_NE(now, was);
    EXPECT_TRUE(QString::fromUtf8(now).contains(u"little"_s) || now.contains("little"));
    takeMessages();
}

TEST_F(PictureBookTest, ARightClickOnTheBackgroundOpensThePageMenu)
{
    Form1 &main = openBook();
    QMenu &menu = main.reference().pageMouse().PictureClikMenu();
    QStringList shown;
    for (QAction *a : menu.actions())
        if (a->isVisible())
            shown << (a->isSeparator() ? u"-"_s : a->text());
    EXPECT_EQ(shown, QStringList({u"查看/添加当前句注释"_s, u"查看/添加当前课程笔记"_s, u"-"_s, u"复制句子到剪切版"_s,
                                  u"复制课文到剪切版"_s, u"-"_s, u"学习统计"_s, u"课程复习"_s, u"考试中心"_s}));
    // A left click on the background opens nothing; a right click the menu.
    QTest::mouseClick(&page(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::mousePress(&page(), Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    EXPECT_EQ(QApplication::activePopupWidget(), &menu);
    EXPECT_GT(menu.width(), 80);
    menu.close();
    QTest::mouseRelease(&page(), Qt::RightButton, {}, QPoint(3, 3));

    // "复制句子到剪切版": the current sentence's English on the clipboard.
    main.setSentence(2);
    main.lesson().ShowCurrentSentence();
    main.reference().pageMouse().PictureCurrentIndex(3)->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(u"What colour is it"_s))
        << QGuiApplication::clipboard()->text().toStdString();
}

TEST_F(PictureBookTest, BalloonsSitBesideTheirSentencesAndOpenTheCourseware)
{
    DesktopStub desktop;
    Form1 &main = openBook();
    const double z = main.reference().PictureZoomIndex;
    // Sentence 1 ("}"): 380 twips right of its last word; sentence 3 ("}}"): 15 twips.
    const struct {
        int sentence;
        const char *lastWord;
        int gap;
    } placed[] = {{1, "cat", 380}, {3, "black", 15}};
    for (const auto &p : placed) {
        const RowLabel &last = region(wordLabel(p.sentence, QString::fromLatin1(p.lastWord)));
        const RowLabel &balloon = rows().FlashImage(p.sentence);
        EXPECT_TRUE(balloon.isVisible()) << p.sentence;
        EXPECT_EQ(balloon.size(), QSize(20, 25));
        EXPECT_EQ(balloon.toolTip(), u"点击打开动画课件"_s);
        EXPECT_EQ(balloon.x(), last.x() + last.width() + main.tw(z * p.gap)) << p.sentence;
        EXPECT_EQ(balloon.y(), last.y() + last.height() / 2 - balloon.height() / 2) << p.sentence;
        // It stands clear of the sentence's printed text, its closing mark included: no ink
        // of the page's letters under it.
        const QImage printed = page().pixmap().toImage();
        int ink = 0;
        for (int y = balloon.y(); y < balloon.y() + balloon.height(); ++y)
            for (int x = balloon.x(); x < balloon.x() + balloon.width(); ++x) {
                const QColor c(printed.pixel(x, y));
                ink += c.red() < 90 && c.green() < 90 && c.blue() < 90;
            }
        EXPECT_EQ(ink, 0) << p.sentence;
    }
    EXPECT_TRUE(rows().FlashImage(2).isHidden()) << "no courseware mark";

    // A left click: with no player here Form36 hands the file to the desktop as it loads
    // and closes itself 10 ms later.
    click(&rows().FlashImage(1));
    QPointer<Form36> window = main.reference().form36();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), u"动画课件"_s);
    EXPECT_EQ(window->height(), int(0.93 * main.height()));
    EXPECT_EQ(window->width(), int(1.33 * window->height()));
    EXPECT_TRUE(window->file().endsWith(u"/Flash/1/Look This is my cat.swf"_s)) << window->file().toStdString();
    EXPECT_EQ(window->MessageLabel->text(), u"本机没有可以播放动画课件（.swf）的播放器，已用其他程序打开。"_s);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first().toLocalFile(), QFileInfo(window->file()).canonicalFilePath());
    // While it stands, another balloon only brings it to the front with its own file.
    click(&rows().FlashImage(3));
    EXPECT_EQ(main.reference().form36(), window);
    EXPECT_TRUE(window->file().endsWith(u"/Flash/1/Look This is my cat.swf"_s));
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 1000)) << "closed by its own timer";
    EXPECT_EQ(main.reference().form36(), nullptr);
    EXPECT_TRUE(takeMessages().isEmpty());
    // A right click hands the file over at once, no window of ours.
    RowLabel &third = rows().FlashImage(3);
    const QPoint place = third.pos();
    QTest::mousePress(&third, Qt::RightButton, {}, third.rect().center());
    EXPECT_EQ(third.pos(), place + QPoint(1, 1)) << "pressed: 15 twips right and down";
    QTest::mouseRelease(&third, Qt::RightButton, {}, third.rect().center());
    EXPECT_EQ(third.pos(), place) << "back in place";
    EXPECT_EQ(main.reference().form36(), nullptr);
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_TRUE(desktop.opened.last().toLocalFile().endsWith(u"/Flash/1/It is white and black.swf"_s));

    // A missing file: a message, nothing for the desktop, no window.
    ASSERT_TRUE(QFile::remove(home + u"/Flash/1/Look This is my cat.swf"_s));
    click(&rows().FlashImage(1));
    EXPECT_EQ(takeMessages(), QStringList({u"找不到动画课件文件：\\Flash\\1\\Look This is my cat.swf"_s}));
    EXPECT_EQ(main.reference().form36(), nullptr);
    EXPECT_EQ(desktop.opened.size(), 2);
}

TEST_F(PictureBookTest, AnotherBookTakesThePageAwayAndTheTabStaysHidden)
{
    Form1 &main = openBook();
    ModeTabs &tabs = main.form2().modeSwitch().tabs();
    ImageButton *tab = tabs.TabImage(13);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->caption(), u"课文点读"_s);
    // The loader took the window into point reading by itself; its tab is never offered,
    // and stands beyond the window's edge, the video tab keeping its slot after "单词浏览".
    EXPECT_EQ(main.mode(), StudyMode::PointReading);
    EXPECT_FALSE(page().pixmap().isNull());
    EXPECT_GT(page().width(), 100);
    EXPECT_FALSE(tab->isVisible());
    EXPECT_GE(tab->x(), main.width());
    ImageButton *video = tabs.TabImage(5);
    const int videoSlot = video->x();
    EXPECT_NEAR(videoSlot - tabs.TabImage(6)->x(), tabs.TabImage(6)->x() - tabs.TabImage(10)->x(), 1)
        << "one step after the tab before it";
    const int cat = wordLabel(1, u"cat"_s);
    ASSERT_TRUE(region(cat).isVisible());
    ASSERT_TRUE(rows().FlashImage(1).isVisible());

    // Another book, opened from its tree row: no tab, no page, nothing left to click.
    const BookTreeModel &tree = main.bookTree();
    int other = 0;
    for (int n = 1; n <= tree.count() && !other; ++n)
        if (tree.text(n) == u"日常口语入门"_s)
            other = n;
    ASSERT_NE(other, 0);
    clickNode(other + 1);
    main.playback().ReadTimer.setEnabled(false);
    main.playback().VoicePause();
    ASSERT_EQ(main.CurrentBook, u"日常口语入门"_s);
    EXPECT_EQ(main.mode(), StudyMode::FullText);
    EXPECT_FALSE(tab->isVisible());
    EXPECT_EQ(video->x(), videoSlot) << "the video tab stays in its slot";
    EXPECT_TRUE(page().pixmap().isNull());
    EXPECT_TRUE(region(cat).isHidden());
    EXPECT_TRUE(rows().PictureClickLine(cat).isHidden());
    EXPECT_TRUE(rows().FlashImage(1).isHidden());

    // Even a release that reached a region of the old page plays, marks and saves nothing.
    QTest::qWait(100); // the opening's own study count done
    const QString lesson = home + u"/Book/日常口语入门/1.dat"_s;
    QFile before(lesson);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray was = before.readAll();
    before.close();
    const QString record = main.BasicLabel.record(1);
    main.setMode(StudyMode::PointReading);
    QTest::keyPress(&page(), Qt::Key_Control, Qt::ControlModifier);
    main.reference().pageMouse().PictureClickLabel_MouseDown(cat, Qt::LeftButton);
    main.reference().pageMouse().PictureClickLabel_MouseUp(cat, Qt::LeftButton);
    QTest::keyRelease(&page(), Qt::Key_Control);
    QTest::qWait(100);
    EXPECT_EQ(main.BasicLabel.record(1), record);
    EXPECT_NE(state(), MediaEngine::PlayState::Playing);
    QFile after(lesson);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), was);
    main.setMode(StudyMode::FullText);

    // Back in the picture book from the full text: the loader takes the window into point
    // reading and shows the page again; the tab stays hidden, the video tab in its slot.
    clickNode(bookNode() + 2);
    EXPECT_EQ(main.mode(), StudyMode::PointReading);
    EXPECT_FALSE(page().pixmap().isNull());
    EXPECT_TRUE(page().isVisible());
    EXPECT_FALSE(tab->isVisible());
    EXPECT_EQ(video->x(), videoSlot);
}

TEST_F(PictureBookTest, ALessonWithoutItsPageSaysSo)
{
    for (const QString &step : PicturePage::zoomSteps())
        QFile::remove(home + u"/Image/"_s + step + u"/无标题-2.jpg"_s);
    Form1 &main = openBook(2);
    EXPECT_EQ(main.LessonIndex, 2);
    EXPECT_TRUE(page().pixmap().isNull());
    EXPECT_EQ(page().text(), u"本课没有点读图片"_s);
}

TEST_F(PictureBookTest, TheMoreMenuOpensTheQuestionsPageAndTheHomePage)
{
    DesktopStub desktop;
    Form1 &main = start({.show = true, .quiet = true});
    QMenu &more = main.chrome().mouse().MoreSoftware();
    QAction *faq = more.findChild<QAction *>(u"tsn"_s);
    QAction *home = more.findChild<QAction *>(u"WebSite"_s);
    ASSERT_TRUE(faq && home);
    EXPECT_EQ(faq->text(), u"常见问题"_s);
    EXPECT_EQ(home->text(), u"访问主页"_s);
    faq->trigger();
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(desktop.opened[0].toLocalFile().endsWith(u"/SETTING/question.htm"_s));
    home->trigger();
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_EQ(desktop.opened[1].scheme(), u"https"_s);

    // A missing page and an address that is not a web address: messages, nothing opened.
    QFile::remove(this->home + u"/SETTING/question.htm"_s);
    faq->trigger();
    EXPECT_EQ(takeMessages(), QStringList({u"找不到常见问题页面：\\SETTING\\question.htm"_s}));
    writeFile(u"SETTING/HomePage.dat"_s, "file:///etc/passwd\r\n");
    home->trigger();
    EXPECT_EQ(takeMessages(), QStringList({u"主页地址无效或未设置：\\SETTING\\HomePage.dat"_s}));
    EXPECT_EQ(desktop.opened.size(), 2);
}

