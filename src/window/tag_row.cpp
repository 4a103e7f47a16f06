// WindowLayout: the word-browse panel's tag row (star level, exam grade, study badge,
// return hint) and the stack below it: spelling row, the sentence's words, its Chinese,
// the divider strip and the dictionary box.
#include "window/window_layout.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "playback/playback.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include <QLabel>

#include <algorithm>

namespace {

int right(const QWidget &w)
{
    return w.x() + w.width();
}

int bottom(const QWidget &w)
{
    return w.y() + w.height();
}

void putInside(QWidget &child, QWidget &container)
{
    if (child.parentWidget() != &container) {
        child.setParent(&container);
        child.show();
    }
}

// A figure of a study-count badge: the pointer over it is over the badge, whose hover
// explains the count.
void putFigureInside(QLabel &figure, QWidget &badge)
{
    putInside(figure, badge);
    figure.setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace

void WindowLayout::makeTagRows()
{
    // The labels of the tag pictures sit inside them, once their panels are made.
    StudyPanels &p = panels();
    p.onBuild(StudyMode::SentenceFillIn, [this] {
        putInside(main.Label1(273), main.Picture7(65));
        makeFillInBadge();
    });
    p.onBuild(StudyMode::WordBrowse, [this] { makeBrowseTagRow(); });
}

void WindowLayout::makeFillInBadge()
{
    // "*", the count the word studies have written and the mastered mark as that count
    // left it, inside the badge.
    QWidget &badge = main.Picture7(47);
    QLabel &mark = main.Label1(159);
    QLabel &count = main.Label1(157);
    QLabel &done = main.Label1(158);
    for (QLabel *label : {&mark, &count, &done})
        putFigureInside(*label, badge);
    badge.setVisible(main.words().NewWordBadgeShown);
    done.setVisible(main.words().MasteredMarkShown);
    if (mark.text().isEmpty())
        mark.setText(QStringLiteral("*"));
    if (done.text().isEmpty())
        done.setText(QStringLiteral("√"));
    for (QLabel *label : {&mark, &count, &done}) {
        label->adjustSize();
        label->move(label->x(), 0);
    }
    mark.setAccessibleName(mark.text());
    done.setAccessibleName(done.text());
    placeStudyBadge(mark, count, done);
    badge.resize(right(done) + px(90), badge.height());
}

void WindowLayout::makeBrowseTagRow()
{
    StudyPanels &p = panels();
    putInside(main.Label1(272), main.Picture7(64));
    QWidget &badge = main.Picture7(48);
    for (int n : {160, 162, 161})
        putFigureInside(main.Label1(n), badge);
    // The badge, the count and the mastered mark show what the current word's mark and
    // count say.
    badge.setVisible(main.words().NewWordBadgeShown);
    main.Label1(162).setText(main.words().WordCardCount);
    main.Label1(161).setVisible(main.words().MasteredMarkShown);
    if (main.Label1(160).text().isEmpty())
        main.Label1(160).setText(QStringLiteral("*"));
    if (main.Label1(161).text().isEmpty())
        main.Label1(161).setText(QStringLiteral("√"));
    for (int n : {160, 161, 162}) {
        main.Label1(n).adjustSize();
        main.Label1(n).move(main.Label1(n).x(), 0);
    }
    QWidget &strip = main.Picture7(62);
    strip.setAutoFillBackground(true);
    strip.setStyleSheet(QStringLiteral("background: #d8dee8;"));
    if (QWidget *icon = p.control(StudyMode::WordBrowse, QStringLiteral("IconImage(70)"))) {
        putInside(*icon, strip);
        icon->setAutoFillBackground(true);
        icon->setStyleSheet(QStringLiteral("background: #8fa3c0;"));
    }
}

void WindowLayout::SetCnTop()
{
    StudyPanels &p = panels();
    // The grade tags show only for a word that has a grade, in every place they stand.
    const bool graded = !main.words().CardLevel.Label1_272.isEmpty();
    if (p.fillsWindow() && main.words().cardLoaded())
        main.words().wordCard().Picture7(64).setVisible(graded);
    if (p.fills(StudyMode::SentenceFillIn))
        main.Picture7(65).setVisible(graded);
    if (!p.fills(StudyMode::WordBrowse))
        return;
    QWidget &panel = *p.VoiceModePicture;
    QWidget *star = p.control(StudyMode::WordBrowse, QStringLiteral("IconImage(64)"));
    QWidget *dictionary = p.control(StudyMode::WordBrowse, QStringLiteral("RichTextBox5"));
    QWidget *divider = p.control(StudyMode::WordBrowse, QStringLiteral("IconImage(70)"));
    QWidget &grade = main.Picture7(64);
    QWidget &badge = main.Picture7(48);
    QWidget &hint = main.Picture7(63);
    QWidget &spelling = main.Picture7(11);
    QWidget &strip = main.Picture7(62);
    main.Label1(272).setVisible(graded);
    grade.setVisible(graded);

    // The row: star, grade (tucked under a hidden star), badge, then the hint.
    grade.move(star->isHidden() ? right(*star) - px(60) : right(*star) + px(75), star->y() - px(15));
    badge.move(right(grade), grade.y() - px(15));
    placeStudyBadge();
    badge.resize(right(main.Label1(161)) + px(90), badge.height());
    int hintLeft = (grade.isHidden() ? right(*star) : right(grade)) + px(90);
    if (!badge.isHidden())
        hintLeft += badge.width();
    hint.move(hintLeft, hint.y());

    // The stack under the meaning line.
    spelling.move(spelling.x(), bottom(main.Label1(144)) + px(75));
    ControlArray<QLabel> &words = p.RecordWordLabel;
    words(0).move(words(0).x(), bottom(spelling) + px(60));
    const int wordCount = main.lesson().show().SenWordCount;
    const int margin = panel.width() - px(500);
    ++BrowseRowFlows;
    for (int i = 1; i <= wordCount; ++i)
        SentenceShow::flowWord(words, i, margin, 0, SentenceSplit::endsInLowerCaseLetter);
    if (main.mode() == StudyMode::WordBrowse)
        dictionary->resize(dictionary->width(), std::max(0, panel.height() - dictionary->y() - px(PanelDesign::ContentFoot)));
    dictionary->resize(std::max(0, panel.width() - dictionary->x() - px(120)), dictionary->height());
    QLabel &sentenceChinese = *p.VoiceChineseTextLabel();
    sentenceChinese.move(sentenceChinese.x(), bottom(words(wordCount)) + px(90));
    strip.move(strip.x(), bottom(sentenceChinese) + px(240));
    strip.resize(std::max(0, dictionary->width() - px(15)), strip.height());
    dictionary->move(dictionary->x(), bottom(strip) - px(30));
    if (divider)
        divider->setGeometry(strip.width() / 2, divider->y(), strip.width() / 2, divider->height());
}
