// Words: the level test SetWordLevel and where it writes, the grade and star messages, and
// the tag strip's making (the phrase-part grading nsk is the card's, part_levels.cpp).
#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/hint_box.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/mouse_relay.h"
#include "platform/notice_box.h"
#include "platform/program_folder.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "wordcard/word_picture_form.h"
#include "words/form4.h"
#include "words/form26.h"
#include "words/level_lookup.h"
#include "words/words.h"

#include <QLabel>
#include <QPixmap>
#include <QTextEdit>

#include <algorithm>

namespace {

int right(const QWidget &w)
{
    return w.x() + w.width();
}

// A picture of the program folder into a label, sized to it; a picture that cannot be
// read leaves the label empty and the rest of the test goes on.
void loadPicture(QLabel &label, const QString &fixedPath)
{
    const QPixmap picture(ProgramFolder::path(fixedPath));
    label.setPixmap(picture);
    if (!picture.isNull())
        label.resize(picture.size());
}

void setWidth(QWidget &w, int width)
{
    w.resize(std::max(0, width), w.height());
}

} // namespace

::Form26 *Words::levelStrip() const
{
    return static_cast<::Form26 *>(m_levelStrip.data());
}

void Words::loadLevelStrip()
{
    if (m_levelStrip)
        return;
    auto *strip = new ::Form26(m_main);
    m_levelStrip = strip;
    Form26 = strip;
    m_main.exercises().Form26Shown.attach(strip);
}

void Words::SetWordLevel()
{
    const double r = m_main.DpiRatio;
    const auto px = [&](double twips) { return m_main.tw(twips * r); };
    StudyPanels &p = m_main.lesson().panels();
    // Each part for the panels the running step fills: word browse's and the fill-in's
    // rows catch up with the word when their panels are next reached.
    const bool window = p.fillsWindow();
    const bool browse = p.fills(StudyMode::WordBrowse);
    const bool fill = p.fills(StudyMode::SentenceFillIn);
    // The card's level name and grade box, while the card exists.
    WordPictureForm *card = window && cardLoaded() ? &wordCard() : nullptr;
    ::Form26 *strip = window ? levelStrip() : nullptr;
    QWidget *browseStar = browse ? p.control(StudyMode::WordBrowse, QStringLiteral("IconImage(64)")) : nullptr;
    QWidget *fillStar = fill ? &m_main.lesson().opener().IconImage(66) : nullptr; // the fill-in's cue line places it
    // The word list's frequency tag holds its stars picture (the list makes the tag).
    QLabel *listStar = window ? &m_main.lesson().opener().IconImage(67) : nullptr;
    QLabel *cueStar = window ? m_main.exercises().hints().IconImage68 : nullptr;

    // 1. Reset: whatever stays empty keeps the plain width of 15 twips.
    if (window) {
        Label7_0.clear();
        Label7_1.clear();
        Label7_2.clear();
        Label7_3.clear();
        CardLevel.Label10.clear();
        CardLevel.Label10Visible = false;
        // The level, grade and study-count tips of word browse and the fill-in told of the
        // word before: they go with it.
        for (int tip : {60, 68, 74, 69, 70, 73})
            if (QWidget *shown = m_main.Picture7.peek(tip))
                shown->hide();
    }
    if (card) {
        card->Label10->clear();
        card->Label10->hide();
        setWidth(*card->Label10, m_main.tw(15));
        // The phrase parts' stars and grade tags wait for a press on a part (nsk).
        for (int k = 0; k < 3; ++k) {
            QLabel &star = card->IconImage(61 + k);
            star.setPixmap(QPixmap());
            star.hide();
            setWidth(star, m_main.tw(15));
            card->Picture7(k).hide();
        }
    }
    for (QWidget *star : {browseStar, fillStar, static_cast<QWidget *>(listStar), static_cast<QWidget *>(cueStar)}) {
        if (!star)
            continue;
        if (auto *picture = qobject_cast<QLabel *>(star))
            picture->setPixmap(QPixmap());
        setWidth(*star, m_main.tw(15));
    }
    if (strip) {
        strip->Label2->clear();
        setWidth(*strip->Label2, m_main.tw(15));
        strip->IconImage68->setPixmap(QPixmap());
        setWidth(*strip->IconImage68, m_main.tw(15));
    }

    // 2 to 4. The level and the grade of the token's headword.
    const WordLists &lists = m_main.form4().lists;
    const int level = WordLevels::level(lists, TokenHeadword);
    const int grade = WordLevels::grade(lists, TokenHeadword);
    if (level > 0 && window) {
        Label7_0 = WordLevels::longName(level);
        CardLevel.Label10 = WordLevels::shortName(level);
        CardLevel.Label10Visible = true;
    }
    const bool levelShown = level > 0;
    if (level > 0) {
        if (card) {
            card->Label10->setText(WordLevels::shortName(level));
            card->Label10->adjustSize();
            card->Label10->show();
        }
        if (cueStar)
            loadPicture(*cueStar, WordLevels::cuePicture(level));
        if (strip) {
            strip->Label2->setText(WordLevels::shortName(level));
            strip->Label2->adjustSize();
            loadPicture(*strip->IconImage68, WordLevels::picture(level));
        }
        for (QWidget *star : {browseStar, fillStar, static_cast<QWidget *>(listStar)})
            if (auto *picture = qobject_cast<QLabel *>(star))
                loadPicture(*picture, WordLevels::picture(level));
    }
    const QString gradeText = WordLevels::gradeName(grade);
    if (browse) {
        QLabel &browseGrade = m_main.Label1(272);
        browseGrade.setText(gradeText);
        browseGrade.adjustSize();
    }

    // 5, 6. The grade boxes of word browse and the card, all as wide as word browse's
    // grade (measured out of sight while its panel is left behind); the other grade labels.
    const int gradeBoxWidth = (browse ? m_main.Label1(272).width() : gradeWidth(gradeText))
                              + px(m_main.WinOrder == 0 ? 15 : 45);
    if (browse)
        setWidth(m_main.Picture7(64), gradeBoxWidth);
    if (window)
        CardLevel.Label1_272 = gradeText;
    if (card)
        setWidth(card->Picture7(64), gradeBoxWidth);
    for (int n : {273, 274}) {
        if (!p.fillsLabel1(n))
            continue;
        m_main.Label1(n).setText(gradeText);
        m_main.Label1(n).adjustSize();
    }


    // 7, 8. The strip's grade: after a "/" when a level stands before it.
    if (strip) {
        strip->Label1_274->setText(WordLevels::stripGradeText(level, grade));
        strip->Label1_274->adjustSize();
        setWidth(*strip->Picture7_66, strip->Label1_274->width());
    }
    if (!window) {
        // 12, 13 for the panels alone.
        showPanelStars(browseStar, fillStar, levelShown, gradeBoxWidth);
        return;
    }
    QWidget &cueGradeBox = m_main.Picture7(66);
    setWidth(cueGradeBox, gradeBoxWidth);

    // 9. The study-count boxes are open only for a word with the new-word mark.
    QWidget &cueCountBox = m_main.Picture7(58);
    if (!bmf.isEmpty()) {
        setWidth(cueCountBox, px(800));
        if (strip) {
            const QLabel &last = strip->Label1_168->isHidden() ? *strip->Label1_163 : *strip->Label1_168;
            setWidth(*strip->Picture7_58, right(last) + px(60));
        }
    } else {
        setWidth(cueCountBox, px(15));
        if (strip)
            setWidth(*strip->Picture7_58, px(15));
    }

    // 10. The hint-box row, once the hint box has its level picture.
    if (cueStar) {
        cueGradeBox.move(right(*cueStar) + (CardLevel.Label10Visible ? px(90) : -px(60)), cueStar->y() - px(15));
        cueCountBox.move(right(cueGradeBox), cueCountBox.y());
        m_main.Label1(168).move(right(m_main.Label1(163)) + px(30), m_main.Label1(168).y());
    }

    // 11. The strip's row.
    if (strip) {
        strip->Picture7_66->move(right(*strip->Label2),
                                 strip->Label2->y() + (m_main.WinOrder == 0 ? -px(15) : px(15)));
        strip->Picture7_58->move(right(*strip->Picture7_66), strip->Picture7_58->y());
        strip->Label1_168->move(right(*strip->Label1_163) + px(30), strip->Label1_168->y());
    }

    showPanelStars(browseStar, fillStar, levelShown, gradeBoxWidth);

    // 14.
    SetLevelPicture();
}

void Words::showPanelStars(QWidget *browseStar, QWidget *fillStar, bool levelShown, int gradeBoxWidth)
{
    const auto px = [this](double twips) { return m_main.tw(twips * m_main.DpiRatio); };
    // 12. The level pictures of word browse and fill-in show only with a level.
    for (QWidget *star : {browseStar, fillStar})
        if (star)
            star->setVisible(levelShown);

    // 13. The fill-in panel's grade and count boxes follow its picture.
    if (fillStar) {
        QWidget &fillGradeBox = m_main.Picture7(65);
        setWidth(fillGradeBox, gradeBoxWidth);
        fillGradeBox.move(right(*fillStar) + (fillStar->isHidden() ? -px(90) : px(75)), fillStar->y() - px(15));
        QWidget &fillCountBox = m_main.Picture7(47);
        fillCountBox.move(right(fillGradeBox) - px(30), fillGradeBox.y() - px(15));
        setWidth(fillCountBox, right(m_main.Label1(158)) + px(90));
        m_main.Label1(158).move(right(m_main.Label1(157)) + px(30), m_main.Label1(158).y());
    }
}

int Words::gradeWidth(const QString &grade)
{
    // Word browse's grade label measured out of sight, with the label's font, so the other
    // grade boxes take its width whether or not word browse's panel is made.
    if (!m_gradeGauge) {
        m_gradeGauge = new QLabel(&m_main);
        m_gradeGauge->setObjectName(QStringLiteral("GradeGauge"));
        m_gradeGauge->hide();
    }
    if (QLabel *label = m_main.lesson().panels().label1IfMade(272))
        m_gradeGauge->setFont(label->font());
    m_gradeGauge->setText(grade);
    m_gradeGauge->adjustSize();
    return m_gradeGauge->width();
}

void Words::msl()
{
    const QString message = WordLevels::gradeMessage(CurrentWordLevel);
    if (!message.isEmpty())
        NoticeBox::open(&m_main, message);
}

void Words::skl()
{
    // Paused first, so the sentence does not go on behind the message; it stays paused.
    WordCardShown = false;
    m_main.playback().VoicePause();
    NoticeBox::open(&m_main, WordLevels::starLevelsMessage());
}

void Words::wireSenNoteText()
{
    m_main.lesson().panels().onBuild(StudyMode::SentenceStudy, [this] { wireSenNoteTextPanel(); });
}

void Words::wireSenNoteTextPanel()
{
    // The box's text area takes the mouse, so its clicks are watched there.
    QTextEdit *note = m_main.lesson().panels().SenNoteText();
    if (!note)
        return;
    auto *relay = new MouseRelay(note);
    relay->watch(note->viewport(), 0, false);
    QObject::connect(relay, &MouseRelay::Click, note, [this](int) { SenNoteText_Click(); });
}

void Words::SenNoteText_Click()
{
    WordCardShown = false;
}
