// The word card on a real main window: a click on a demo word of the sentence panel shows
// the card beside the pointer; the fill of phrases and inflected forms from a small
// dictionary; word and phrase-part read-outs reaching their \Word\ sounds on the null output.
#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/media_engine.h"
#include "playback/playback.h"
#include "speech/speech.h"
#include "wordcard/card_rules.h"
#include "wordcard/word_picture_form.h"
#include "words/form4.h"
#include "words/words.h"

#include "demo_form.h"
#include "platform/sound_files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

namespace {

using namespace Qt::StringLiterals;

// The meaning as the card draws it: the captions of Label5(1) .. Label5(MeaningLen).
QString drawnMeaning(Words &words)
{
    QString text;
    for (int i = 1; i <= words.MeaningLen; ++i)
        text += words.wordCard().Label5(i).text();
    return text;
}

bool hasCjk(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff; });
}

class WordCardTest : public DemoFormTest
{
protected:
    // The demo started in sentence study on its first sentence.
    Form1 &startSentenceStudy()
    {
        if (!m_demoMade)
            useDemo();
        m_demoMade = true;
        Form1 &main = start({.show = true, .quiet = true});
        main.form2().modeSwitch().TabImage_Click(2);
        main.setSentence(1);
        main.lesson().ShowCurrentSentence();
        return main;
    }

    // The first word label of the sentence row (word labels carry the hand pointer).
    QLabel *firstWord(Form1 &main)
    {
        StudyPanels &panels = main.lesson().panels();
        for (int k = 1; k <= main.lesson().show().SenWordCount; ++k)
            if (QLabel *label = panels.SenWordLabel.at(k); label && label->cursor().shape() == Qt::PointingHandCursor)
                return label;
        return nullptr;
    }

    static void click(QLabel *label)
    {
        QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
        QTest::mouseRelease(label, Qt::LeftButton, {}, label->rect().center());
    }

private:
    bool m_demoMade = false;
};

TEST_F(WordCardTest, AClickOnADemoWordShowsItsCardBesideThePointer)
{
    Form1 &main = startSentenceStudy();
    Words &words = main.words();
    QLabel *word = firstWord(main);
    ASSERT_NE(word, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Case
    {
        const char *what;
        QPoint pointer;
    };
    // The same word twice: the second click only moves the card.
    const Case cases[] = {
        {"pointer near the top left: 10 pixels right of and below it", screen.topLeft() + QPoint(40, 30)},
        {"pointer at the bottom right: flush with the edges", screen.bottomRight() - QPoint(3, 3)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QCursor::setPos(c.pointer);
        click(word);
        WordPictureForm &card = words.wordCard();
        ASSERT_TRUE(card.isVisible());
        ASSERT_TRUE(words.WordCardShown);
        // Headword, phonetic in IPA and a Chinese meaning, drawn one character a label.
        EXPECT_EQ(card.WordEnglishTextLabel->text().toLower(), word->text().toLower());
        const QString ipa = card.WordPronTextLabel->text();
        EXPECT_TRUE(std::any_of(ipa.begin(), ipa.end(), [](QChar ch) { return ch.unicode() > 0x7f; })) << ipa.toStdString();
        EXPECT_TRUE(card.WordPronTextLabel->isVisible());
        EXPECT_TRUE(hasCjk(drawnMeaning(words))) << drawnMeaning(words).toStdString();
        EXPECT_EQ(drawnMeaning(words), card.WordChineseTextLabel->text());
        EXPECT_TRUE(card.Label5(1).isVisible());
        // A short meaning stands on one line: the card wraps at twenty-four characters.
        if (words.MeaningLen <= 24) {
            EXPECT_EQ(card.Label5(words.MeaningLen).y(), card.Label5(1).y());
        }
        EXPECT_TRUE(screen.contains(card.frameGeometry())) << card.x() << "," << card.y();
        if (screen.contains(QRect(c.pointer, card.size()).translated(10, 10))) {
            EXPECT_EQ(card.pos(), c.pointer + QPoint(10, 10));
        } else {
            EXPECT_EQ(card.x() + card.width(), screen.x() + screen.width());
            EXPECT_EQ(card.y() + card.height(), screen.y() + screen.height());
        }
    }
    // A move over the empty card keeps it up against a pending hide.
    main.Timer25(26).setEnabled(true);
    QWidget *background = words.wordCard().WordPicture;
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), background->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(background, &move);
    EXPECT_FALSE(main.Timer25(26).enabled());
    // The next mode switch hides it.
    main.form2().modeSwitch().TabImage_Click(1);
    EXPECT_FALSE(words.wordCard().isVisible());
}

// The first card of a run, for a word with a frequency level and an exam grade: the level,
// the "/", the grade and the study count stand side by side, each whole, inside the card.
TEST_F(WordCardTest, TheLevelGradeAndCountOfTheFirstCardStandApart)
{
    // "teacher" a five-star word of the junior-school list.
    useDemo();
    writeFile(QStringLiteral("SETTING/Level/5.dat"), QByteArray("$teacher$"));
    writeFile(QStringLiteral("SETTING/Level/S1.dat"), QByteArray("$teacher$"));
    Form1 &main = start({.show = true, .quiet = true});
    main.form2().modeSwitch().TabImage_Click(2);
    main.setSentence(8); // "I'm a teacher. I teach English at a middle school."
    main.lesson().ShowCurrentSentence();
    QLabel *teacher = nullptr;
    StudyPanels &panels = main.lesson().panels();
    for (int k = 1; k <= main.lesson().show().SenWordCount; ++k)
        if (QLabel *label = panels.SenWordLabel.at(k); label && label->text() == QStringLiteral("teacher"))
            teacher = label;
    ASSERT_NE(teacher, nullptr);
    click(teacher);
    QTest::qWait(50); // the card's layout finished one tick later
    WordPictureForm &card = main.words().wordCard();
    ASSERT_TRUE(card.isVisible());
    ASSERT_FALSE(card.Label10->text().isEmpty()) << "the word has a level";
    ASSERT_FALSE(card.Label1(272).text().isEmpty()) << "and a grade";
    const auto place = [&card](const QWidget &w) { return QRect(w.mapTo(&card, QPoint(0, 0)), w.size()); };
    QList<const QWidget *> row = {card.Label10, &card.Picture7(64)};
    if (card.Label1(16).isVisible())
        row.insert(1, &card.Label1(16));
    if (card.Picture1->isVisible())
        row.append(card.Picture1);
    for (qsizetype i = 0; i < row.size(); ++i) {
        SCOPED_TRACE(row.at(i)->objectName().toStdString());
        EXPECT_TRUE(QRect(QPoint(0, 0), card.size()).contains(place(*row.at(i))));
        if (i > 0) {
            EXPECT_LE(place(*row.at(i - 1)).right(), place(*row.at(i)).left());
        }
    }
    for (const QLabel *label : {card.Label10, &card.Label1(16), &card.Label1(272)})
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->text().toStdString();
}

// The card's menu icon pops the word menu, worded for the card's word.
TEST_F(WordCardTest, TheMenuIconPopsTheWordMenuForTheCardsWord)
{
    Form1 &main = startSentenceStudy();
    Words &words = main.words();
    QLabel *word = firstWord(main);
    ASSERT_NE(word, nullptr);
    click(word);
    WordPictureForm &card = words.wordCard();
    ASSERT_TRUE(card.isVisible());
    QTest::mouseClick(card.WordMoreImage, Qt::LeftButton);
    QMenu *menu = main.form2().WordMenu;
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000));
    EXPECT_EQ(main.form2().WebFindWord(0).text(), u"查询“"_s + card.WordEnglishTextLabel->text() + u"”"_s);
    EXPECT_TRUE(main.form2().WordAction(1).text() == u"将该单词设为生词"_s
                || main.form2().WordAction(1).text() == u"取消该单词为生词"_s);
    menu->close();
}

// A click into the sentence's note box hides the card; the card menu's "查看/添加当前句注释"
// opens the note panel centred in the window, holding the sentence's note.
TEST_F(WordCardTest, TheNoteBoxHidesTheCardAndTheWordMenuOpensTheNotePanel)
{
    Form1 &main = startSentenceStudy();
    Words &words = main.words();
    QLabel *word = firstWord(main);
    ASSERT_NE(word, nullptr);
    QTextEdit *note = main.lesson().panels().SenNoteText();
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->isVisible());
    // Typed: the note panel's box follows the sentence panel's at every key.
    note->setFocus();
    note->clear();
    QTest::keyClicks(note, u"greeting"_s);
    ASSERT_EQ(note->toPlainText(), u"greeting"_s);
    note->clearFocus(); // the note written back before the card shows
    click(word);
    ASSERT_TRUE(words.wordCard().isVisible());
    QTest::mouseClick(note->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(words.wordCard().isVisible());
    EXPECT_FALSE(words.WordCardShown);

    QTest::qWait(600); // no double click of the word
    click(word);
    ASSERT_TRUE(words.wordCard().isVisible());
    QWidget &panel = main.Picture7(22);
    ASSERT_FALSE(panel.isVisible());
    main.form2().WordSetAll->trigger();
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.parentWidget(), &main);
    EXPECT_EQ(panel.x(), main.width() / 2 - panel.width() / 2);
    EXPECT_EQ(panel.y(), main.height() / 2 - panel.height() / 2);
    EXPECT_TRUE(main.rect().contains(panel.geometry()));
    const QTextEdit &box = main.fulltext().AllNoteText();
    EXPECT_TRUE(box.isVisible());
    EXPECT_GT(box.width(), 0);
    EXPECT_EQ(box.toPlainText(), u"greeting"_s);
}

// A main window over an empty program folder with a small dictionary, the sentence row
// holding the surface form as label 1.
class WordCardFillTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        make();
        // The word lists (and with them the dictionary) are read once, when Form4 loads:
        // loaded first, so the small dictionary below stays.
        m().form4();
        m().words().WordData.setText(
            u"$play[pleɪ]v.玩$well[wel]adv.好$known fact[nəʊn fækt]n.已知事实$look[lʊk]v.看$after[ˈɑːftə]prep.在之后$"
            "take[teɪk]v.拿$a[ə]art.一个$c d[siː diː]测试$"_s);
    }

    WordPictureForm &fill(const QString &headword, const QString &surface)
    {
        Words &words = m().words();
        m().lesson().panels().SenWordLabel(1).setText(surface);
        m().lesson().show().LastCardWord.clear(); // a sentence shown since the last card
        words.setCurrentWord(1, headword); // word 1 of the sentence, met as `surface`
        words.FindCurrentWord();
        words.WordPictureSet();
        words.ShowWordPicture();
        return words.wordCard();
    }

    static QString caption(WordPictureForm &card, int n) { return card.Label1(n).text(); }
};

TEST_F(WordCardFillTest, PhrasesShowEachPartWithItsOwnEntry)
{
    struct Part
    {
        QString word, phonetic, meaning;
    };
    struct Case
    {
        QString headword;
        std::vector<Part> parts;
    };
    const Case cases[] = {
        {u"look after"_s, {{u"look"_s, u"[lʊk]"_s, u"v.看"_s}, {u"after"_s, u"[ˈɑːftə]"_s, u"prep.在之后"_s}}},
        {u"well-known fact"_s, {{u"well"_s, u"[wel]"_s, u"adv.好"_s}, {u"known fact"_s, u"[nəʊn fækt]"_s, u"n.已知事实"_s}}},
        // A part without an entry; the last part keeps its blank.
        {u"a b c d"_s, {{u"a"_s, u"[ə]"_s, u"art.一个"_s}, {u"b"_s, u"[]"_s, u"暂无解释"_s}, {u"c d"_s, u"[siː diː]"_s, u"测试"_s}}},
        // A part found through the lemmatiser shows its headword.
        {u"taking off"_s, {{u"take"_s, u"[teɪk]"_s, u"v.拿"_s}, {u"off"_s, u"[]"_s, u"暂无解释"_s}}},
    };
    const int rows[3][4] = {{153, 156, 157, 239}, {158, 159, 160, 262}, {161, 162, 163, 263}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.headword.toStdString());
        WordPictureForm &card = fill(c.headword, c.headword);
        for (std::size_t k = 0; k < 3; ++k) {
            const bool shown = k < c.parts.size();
            EXPECT_EQ(caption(card, rows[k][0]), shown ? c.parts[k].word : QString());
            EXPECT_EQ(caption(card, rows[k][1]), shown ? c.parts[k].phonetic : QString());
            EXPECT_EQ(caption(card, rows[k][2]), shown ? c.parts[k].meaning : QString());
            EXPECT_EQ(card.Label1(rows[k][3]).isVisible(), shown);
        }
        // The rows stack under the meaning, inside the card; no inflection row for a phrase.
        const int parts = int(c.parts.size());
        const QLabel &lastMeaning = card.Label1(rows[parts - 1][2]);
        EXPECT_GT(card.Label1(153).y(), card.Label5(m().words().MeaningLen).y());
        EXPECT_LE(lastMeaning.y() + lastMeaning.height(), card.height());
        EXPECT_LE(lastMeaning.x() + lastMeaning.width(), card.width());
        EXPECT_FALSE(card.Picture7(47).isVisible());
    }
}

TEST_F(WordCardFillTest, AnInflectedFormIsNamedOnItsOwnRow)
{
    struct Case
    {
        QString surface;
        bool row;
        QString form, name;
    };
    const Case cases[] = {
        {u"Played"_s, true, u"played："_s, u"过去式/过去式分词"_s},
        {u"PLAYED"_s, true, u"played："_s, QString()},
        {u"plays"_s, true, u"plays："_s, u"第三人称单数"_s},
        {u"Play"_s, false, QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.surface.toStdString());
        WordPictureForm &card = fill(u"play"_s, c.surface);
        QWidget &row = card.Picture7(47);
        ASSERT_EQ(row.isVisible(), c.row);
        if (!c.row)
            continue;
        EXPECT_EQ(caption(card, 169), c.form);
        EXPECT_EQ(caption(card, 168), c.name);
        // Below the meaning, with room for its texts inside the card.
        const QLabel &last = card.Label5(m().words().MeaningLen);
        EXPECT_GE(row.y(), last.y() + last.height());
        EXPECT_LE(row.y() + row.height(), card.height());
        EXPECT_GE(row.width(), card.Label1(168).x() + card.Label1(168).width());
    }

    // The same headword again in the same sentence only moves the card: the row keeps the
    // first form.
    fill(u"play"_s, u"played"_s);
    m().lesson().panels().SenWordLabel(1).setText(u"plays"_s);
    m().words().WordPictureSet();
    EXPECT_EQ(caption(m().words().wordCard(), 169), u"played："_s);
    EXPECT_EQ(caption(m().words().wordCard(), 168), u"过去式/过去式分词"_s);
}

// A press on a phrase part shows that part's star level and exam grade beside its speaker;
// the star's tip names the level; the card widens for a tag past its edge and never shrinks.
TEST_F(WordCardFillTest, APressedPhrasePartShowsItsOwnLevelAndGrade)
{
    // Three-star pictures for the parts; the lists grade "look", "after" and the long word.
    QImage stars(40, 9, QImage::Format_RGB32);
    stars.fill(Qt::darkYellow);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(stars.save(&buffer, "BMP"));
    ASSERT_NO_FATAL_FAILURE(writeFile(u"Bitmap/word3.bmp"_s, bmp));
    WordLists &lists = m().form4().lists;
    lists.WordLevel[2] = u"$look$internationalization$"_s;
    lists.WordSort[0] = u"$look$"_s;
    lists.WordSort[3] = u"$internationalization$"_s;
    lists.WordSort[6] = u"$after$"_s;
    m().words().WordData.setText(m().words().WordData.text() + u"internationalization[]国际化$"_s);

    struct Case
    {
        const char *what;
        QString headword;
        int slot;        // 0, 1, 2
        QString part;    // as the card shows it
        QString grade;   // Label1(slot)
        QString level;   // Label7(slot + 1), the star tip
        bool picture;
    };
    const Case cases[] = {
        {"graded and starred, letter case ignored", u"Look after b"_s, 0, u"Look"_s, u"(初中)"_s, u"三星级中频词"_s, true},
        {"a grade without a level: the tag right of an empty star", u"Look after b"_s, 1, u"after"_s, u"(GRE)"_s, QString(), false},
        {"in no list: an empty star and a blank tag", u"Look after b"_s, 2, u"b"_s, QString(), QString(), false},
    };
    const double r = m().DpiRatio;
    const auto d = [this, r](double twips) { return m().tw(twips * r); };
    const int partLabels[] = {153, 158, 161};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WordPictureForm &card = fill(c.headword, c.headword);
        QLabel &word = card.Label1(partLabels[c.slot]);
        ASSERT_EQ(word.text(), c.part);
        QTest::mousePress(&word, Qt::LeftButton, {}, QPoint(2, 2));
        QLabel &star = card.IconImage(61 + c.slot);
        QWidget &tag = card.Picture7(c.slot);
        QLabel &grade = card.Label1(c.slot);
        EXPECT_EQ(m().words().CurrentWordCut, c.part);
        // Only the pressed slot shows its star and tag, whatever they hold.
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(card.IconImage(61 + k).isVisible(), k == c.slot) << k;
            EXPECT_EQ(card.Picture7(k).isVisible(), k == c.slot) << k;
            EXPECT_EQ(card.Label1(k).text(), c.grade) << "every slot gets the grade";
        }
        EXPECT_EQ(grade.text(), c.grade);
        EXPECT_EQ(!star.pixmap().isNull(), c.picture);
        EXPECT_EQ(star.width(), c.picture ? stars.width() : m().tw(15));
        // Right of the speaker; the tag 60 right of the star and 15 above it, as wide as
        // its text and 15 more, inside the card.
        const QLabel &speaker = card.IconImage(34 + c.slot);
        EXPECT_GE(star.x(), speaker.x() + speaker.width());
        EXPECT_EQ(tag.x(), star.x() + star.width() + d(60));
        EXPECT_EQ(tag.y(), star.y() - d(15));
        EXPECT_EQ(tag.width(), grade.width() + d(15));
        EXPECT_LE(tag.x() + tag.width(), card.width());
        if (!c.grade.isEmpty()) {
            EXPECT_TRUE(tag.rect().contains(grade.geometry()));
        }
        // The star's tip names the part's level.
        QMouseEvent hover(QEvent::MouseMove, QPointF(1, 1), star.mapToGlobal(QPointF(1, 1)), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(&star, &hover);
        EXPECT_EQ(card.Label1(254).text(), c.level);
        EXPECT_EQ(star.accessibleName(), c.level);
        EXPECT_TRUE(card.Picture7(58).isVisible());
        EXPECT_TRUE(star.isVisible()) << "the move over the star is not one over the empty card";
        EXPECT_EQ(card.Picture7(58).x(), star.x());
        EXPECT_EQ(card.Picture7(58).y(), star.y() + star.height() + d(30));
        QTest::mouseRelease(&word, Qt::LeftButton, {}, QPoint(2, 2));
        m().speech().Form7Text.clear();
    }

    // A move over the empty card hides the star, the tag and the tip.
    WordPictureForm &card = m().words().wordCard();
    QMouseEvent away(QEvent::MouseMove, QPointF(1, 1), card.WordPicture->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                     Qt::NoButton, {});
    QApplication::sendEvent(card.WordPicture, &away);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(card.IconImage(61 + k).isVisible());
        EXPECT_FALSE(card.Picture7(k).isVisible());
    }
    EXPECT_FALSE(card.Picture7(58).isVisible());

    // A long part pushes its tag past the card's edge: the card and its border widen to it.
    fill(u"internationalization after"_s, u"internationalization after"_s);
    const int narrow = card.width();
    QLabel &longPart = card.Label1(153);
    QTest::mousePress(&longPart, Qt::LeftButton, {}, QPoint(2, 2));
    const QWidget &tag = card.Picture7(0);
    EXPECT_EQ(card.Label1(0).text(), u"(六级)"_s);
    EXPECT_TRUE(tag.isVisible());
    ASSERT_GT(card.width(), narrow);
    EXPECT_EQ(card.width(), tag.x() + tag.width() + d(30));
    EXPECT_EQ(card.ModeShape2->width(), card.width());
    QTest::mouseRelease(&longPart, Qt::LeftButton, {}, QPoint(2, 2));
    // The shorter part after it leaves the card as wide.
    const int wide = card.width();
    QLabel &shortPart = card.Label1(158);
    QTest::mousePress(&shortPart, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(card.Label1(1).text(), u"(GRE)"_s);
    EXPECT_EQ(card.width(), wide);
    QTest::mouseRelease(&shortPart, Qt::LeftButton, {}, QPoint(2, 2));
}

TEST_F(WordCardTest, WordReadOutsPlayTheirWordSounds)
{
    Form1 &main = startSentenceStudy();
    Words &words = main.words();
    QLabel *word = firstWord(main);
    ASSERT_NE(word, nullptr);
    // The card shows the word's headword; its sound is \Word\<first character>\<word>.wav.
    click(word);
    const QString headword = words.wordCard().WordEnglishTextLabel->text();
    ASSERT_FALSE(headword.isEmpty());
    const QString wav = home + u"/Word/"_s + headword.left(1) + u'/' + headword + u".wav"_s;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(wav).path()));
    ASSERT_TRUE(SoundFiles::writeWav(wav, {{0.5, 440}}));
    main.speech().Form7Text.clear();

    main.lesson().show().LastCardWord.clear();
    click(word);
    MediaEngine &player = main.playback().wordPlayer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.playState() == MediaEngine::PlayState::Playing; }, 5000));
    EXPECT_EQ(QFileInfo(player.path()).canonicalFilePath(), QFileInfo(wav).canonicalFilePath());
    EXPECT_TRUE(main.speech().Form7Text.isEmpty()); // not spoken by the voice
    main.playback().WordSoundStop();

    // A phrase part's speaker plays the part's own sound; a part without one is spoken.
    words.WordData.setText(u"$"_s + headword + u" off[]测试$"_s);
    words.setCurrentWord(headword + u" off"_s);
    words.FindCurrentWord();
    words.WordPictureSet();
    WordPictureForm &card = words.wordCard();
    for (const int speaker : {34, 35}) {
        QLabel &icon = card.IconImage(speaker);
        QTest::mousePress(&icon, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(&icon, Qt::LeftButton, {}, QPoint(2, 2));
    }
    EXPECT_EQ(QFileInfo(player.path()).canonicalFilePath(), QFileInfo(wav).canonicalFilePath());
    EXPECT_EQ(main.speech().Form7Text, u"off"_s);
    main.playback().WordSoundStop();
}

TEST_F(WordCardTest, HoldingTheHeadwordOrTheMenuIconSwitchesTheStudyMode)
{
    struct Case
    {
        const char *what;
        int control; // IconImage(25), the headword area, or -1 for the menu icon
        Qt::MouseButton button;
        int holdMs;
        StudyMode after;
    };
    const Case cases[] = {
        {"headword held: word browse", 25, Qt::LeftButton, 600, StudyMode::WordBrowse},
        {"headword clicked: no switch", 25, Qt::LeftButton, 0, StudyMode::SentenceStudy},
        {"right button held: no switch", 25, Qt::RightButton, 600, StudyMode::SentenceStudy},
        {"menu icon held: sentence fill-in", -1, Qt::LeftButton, 600, StudyMode::SentenceFillIn},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Form1 &main = startSentenceStudy();
        QLabel *word = firstWord(main);
        ASSERT_NE(word, nullptr);
        click(word);
        QTest::qWait(600); // no press of the card within a double click of the word's
        WordPictureForm &card = main.words().wordCard();
        QWidget *control = c.control < 0 ? static_cast<QWidget *>(card.WordMoreImage) : &card.IconImage(c.control);
        QTest::mousePress(control, c.button, {}, QPoint(1, 1));
        QTest::qWait(c.holdMs);
        QTest::mouseRelease(control, c.button, {}, QPoint(1, 1));
        QTest::qWait(400);
        EXPECT_EQ(main.mode(), c.after);
        EXPECT_FALSE(main.Timer25(41).enabled());
        EXPECT_FALSE(main.Timer25(37).enabled());
    }
}

TEST_F(WordCardTest, TheGradeAndStudyCountTipsSayWhatTheTagsMean)
{
    Form1 &main = startSentenceStudy();
    QLabel *word = firstWord(main);
    ASSERT_NE(word, nullptr);
    click(word);
    WordPictureForm &card = main.words().wordCard();
    const auto hover = [](QWidget *widget) {
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(widget, &move);
    };
    card.Label1(272).setText(u"四级"_s);
    hover(&card.Label1(272));
    EXPECT_EQ(card.Label1(3).text(), u"四级词汇"_s);
    EXPECT_TRUE(card.Picture7(3).isVisible());
    EXPECT_LE(card.Picture7(3).x() + card.Picture7(3).width(), card.width());

    struct Count
    {
        bool mastered;
        QString tip;
    };
    for (const Count &c : {Count{false, u"生词/已学习3次"_s}, Count{true, u"生词/已学习3次/已掌握"_s}}) {
        card.Label6->setText(u"3"_s);
        card.Label7->setVisible(c.mastered);
        hover(card.Label2);
        EXPECT_EQ(card.Label1(17).text(), c.tip);
        EXPECT_TRUE(card.Picture7(5).isVisible());
        EXPECT_FALSE(card.Picture7(3).isVisible());
    }
    // A move over the empty card closes the tips.
    hover(card.WordPicture);
    EXPECT_FALSE(card.Picture7(5).isVisible());
    EXPECT_FALSE(card.Picture7(3).isVisible());
}

} // namespace

// The keypad under the phonetic editor types IPA symbols: its symbol row and its key row
// replace the selection or insert at the caret and take no focus; a digit key typed into
// the editor gives the same symbol, and the edit commits with them.
TEST_F(WordCardTest, TheKeypadTypesPhoneticSymbolsIntoThePhoneticEditor)
{
    Form1 &main = startSentenceStudy();
    QLabel *word = firstWord(main);
    ASSERT_NE(word, nullptr);
    click(word);
    WordPictureForm &card = main.words().wordCard();
    ASSERT_TRUE(card.isVisible());
    main.form2().EditSet(1).trigger(); // "修改音标"
    QLineEdit *editor = card.Text1_4;
    ASSERT_TRUE(editor->isVisible());
    ASSERT_TRUE(card.Picture7(48).isVisible()) << "the keypad shows with the editor";
    editor->setFocus();

    // Symbol row Label1(209) .. (218) for keys 1 .. 9, 0; key row Label1(6) .. (15).
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(card.Label1(209 + i).text(), CardRules::keypadSymbol((i + 1) % 10));
        EXPECT_EQ(card.Label1(6 + i).text(), QString::number((i + 1) % 10));
    }
    const QString five = CardRules::keypadSymbol(5);
    const QString zero = CardRules::keypadSymbol(0);
    const auto release = [](QLabel &key) { QTest::mouseRelease(&key, Qt::LeftButton, {}, key.rect().center()); };

    editor->setText(u"kæst"_s);
    editor->setSelection(1, 2);
    release(card.Label1(213));
    EXPECT_EQ(editor->text(), u"k"_s + five + u"t"_s) << "symbol 5 replaces the selection";
    EXPECT_EQ(editor->cursorPosition(), 2);
    editor->setText(u"kæt"_s);
    editor->setCursorPosition(3);
    release(card.Label1(10));
    EXPECT_EQ(editor->text(), u"kæt"_s + five) << "key 5 inserts at the caret";
    editor->setCursorPosition(1);
    release(card.Label1(218));
    EXPECT_EQ(editor->text(), u"k"_s + zero + u"æt"_s + five) << "symbol 0 inserts in the middle";
    EXPECT_EQ(editor->cursorPosition(), 2);
    EXPECT_EQ(card.Label1(218).focusPolicy(), Qt::NoFocus) << "the keypad takes no focus";

    // A digit typed into the editor is its symbol; letters stay letters.
    editor->setText(u"pe"_s);
    editor->setCursorPosition(2);
    QTest::keyClicks(editor, u"5t"_s);
    EXPECT_EQ(editor->text(), u"pe"_s + five + u"t"_s);

    // The commit (the editor losing its focus) stores the phonetic with its symbols.
    main.words().LostFocus4();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(main.words().WordPronText, u"pe"_s + five + u"t"_s);
}
