// Words: the word card fill (WordPictureSet), its showing, and the card's visibility flag.
#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "video/video.h"
#include "window/window_chrome.h"
#include "wordcard/card_geometry.h"
#include "wordcard/card_rules.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

using namespace CardGeometry;

WordCardVisibility &WordCardVisibility::operator=(bool shown)
{
    if (shown)
        m_words.wordCard().show();
    else if (m_words.cardLoaded())
        m_words.wordCard().hide();
    return *this;
}

WordCardVisibility::operator bool() const
{
    return m_words.cardLoaded() && m_words.wordCard().isVisible();
}

WordPictureForm &Words::wordCard()
{
    if (m_cardWindow.isNull()) {
        // Made at its first use: its rows are stacked for the current full-text size, and
        // its grade box follows word browse's, as the sentence show keeps them.
        m_card = new WordPictureForm(m_main);
        m_cardWindow = m_card;
        stb();
        m_card->Picture7(64).setVisible(!CardLevel.Label1_272.isEmpty());
        if (!WordChineseText.isEmpty())
            wrapMeaningAtCardWidth(); // the meaning looked up before the card was made
    }
    return *m_card;
}

void Words::ShowWordPicture()
{
    QWidget *owner = &m_main;
    if (m_main.mode() == StudyMode::VideoPlay && m_main.video().VideoForm)
        owner = m_main.video().VideoForm;
    wordCard().showOwnedBy(owner);
}

void Words::showCardFor(const QString &word, bool read)
{
    setCurrentWord(word);
    FindCurrentWord();
    if (read)
        ReadWord();
    WordPictureSet();
    ShowWordPicture();
    SetWordButtons();
}

void Words::lookUpPart(QLabel &word, QLabel &phonetic, QLabel &meaning, const QString &part)
{
    setCaption(word, part);
    findEntry(part);
    if (WordFindPos > 0) {
        WordMid = WordData.mid(WordFindPos, WordFindEnd);
        const WordDictionaryText::Parts found = WordDictionaryText::split(WordMid);
        setCaption(phonetic, u'[' + found.phonetic + u']');
        setCaption(meaning, found.meaning);
        return;
    }
    LemmaWord = part;
    FindWinWord();
    if (WordFindPos > 0) {
        setCaption(word, LemmaHead);
        setCaption(phonetic, u'[' + LemmaPron + u']');
        setCaption(meaning, LemmaMeaning);
    } else {
        setCaption(phonetic, QStringLiteral("[]"));
        setCaption(meaning, QStringLiteral("暂无解释"));
    }
}

void Words::WordPictureSet()
{
    syncCardCaptions();
    WordPictureForm &card = wordCard();
    const double r = m_main.DpiRatio;
    const auto d = [this, r](double twips) { return m_main.tw(twips * r); };
    QString &lastCardWord = m_main.lesson().show().LastCardWord;
    const QString headword = card.WordEnglishTextLabel->text();

    if (headword != lastCardWord) {
        QLabel &head = *card.WordEnglishTextLabel;
        QLabel &more = *card.WordMoreImage;
        QLabel &level = *card.Label10;
        QWidget &grade = card.Picture7(64);
        QLabel &unit = card.Label5(0);
        const auto lastMeaning = [&card, this]() -> QLabel & {
            QLabel *last = card.Label5.at(MeaningLen);
            return last ? *last : card.Label5(0);
        };
        // 1: the headword row.
        stb();
        for (int tip : {58, 3, 4})
            if (QWidget *shown = card.Picture7.at(tip))
                shown->hide();
        for (const PartRow &part : Parts)
            card.Label1(part.rule).hide();
        card.setCardWidth(int(unit.width() * 25 * r));
        setLeft(more, right(head) + d(30));
        setLeft(level, right(more) + d(15));
        setLeft(card.Label1(16), right(level) + d(15));
        setLeft(grade, !level.isHidden() ? right(level) + d(105) : right(level) - d(30));
        setTop(level, more.y());
        setTop(grade, level.y() - d(15));
        setTop(*card.Picture1, grade.y() + d(45));
        QLabel &headArea = card.IconImage(25);
        headArea.setGeometry(headArea.x(), headArea.y(), right(more) + d(60) - headArea.x(), head.height());
        setLeft(card.Label1(90), right(*card.WordPronTextLabel) + d(30));
        if (card.width() - d(90) < right(more))
            card.setCardWidth(right(more) + d(115));
        card.setCardHeight(bottom(lastMeaning()) + d(m_main.WinOrder == 0 ? 120 : 75));
        for (int n : {153, 156, 157, 158, 159, 160, 161, 162, 163, 168})
            setCaption(card.Label1(n), QString());

        // 2: a dash wins over a blank; a headword with neither is no phrase.
        if (const QString separator = CardRules::cutChar(headword); !separator.isEmpty())
            WordCutChar = separator;
        const QStringList parts = CardRules::cutPhrase(headword, WordCutChar, &WordCutPos1, &WordCutPos2);
        const bool phrase = !parts.isEmpty();
        for (QString &part : CardPart)
            part.clear();

        // 3: the part rows.
        const auto partsHeight = [&] {
            const int lastRow = parts.size() == 3 ? 2 : 1;
            card.setCardHeight(bottom(card.Label1(Parts[lastRow].meaning)) + d(127));
            card.Label1(239).show();
            card.Label1(262).show();
            card.Label1(263).setVisible(parts.size() == 3);
        };
        if (phrase) {
            card.Label1(153).show();
            card.Label1(156).show();
            for (const PartRow &part : Parts)
                card.IconImage(part.speaker).show();
            for (qsizetype k = 0; k < parts.size(); ++k) {
                const PartRow &row = Parts[k];
                lookUpPart(card.Label1(row.word), card.Label1(row.phonetic), card.Label1(row.meaning), parts.at(k));
                CardPart[k] = card.Label1(row.word).text(); // the head forms a split gives its parts
                setLeft(card.IconImage(row.speaker), right(card.Label1(row.word)) + d(45));
                // The part's star goes right of its speaker; nsk hangs the grade tag after it.
                setLeft(card.IconImage(row.star), right(card.IconImage(row.speaker)) + d(45));
                card.IconImage(row.speaker).setAccessibleName(card.Label1(row.word).text());
            }
            partsHeight();
            WrapWidth = m_main.width();
            bmr();
            const auto widen = [&](int edge) {
                if (card.width() - d(270) < edge)
                    card.setCardWidth(edge + d(270));
            };
            widen(right(more));
            widen(right(lastMeaning()));
            for (const PartRow &part : Parts)
                widen(card.Label1(part.meaning).width());
        } else {
            card.Label1(153).hide();
            card.Label1(156).hide();
            for (const PartRow &part : Parts)
                card.IconImage(part.speaker).hide();
        }

        // 4: the inflection row names the form the word was met in.
        QWidget &row = card.Picture7(47);
        StudyPanels &panels = m_main.lesson().panels();
        const QLabel *surfaceLabel = panels.SenWordLabel.at(CurrentWriteIndex);
        const QString surface = surfaceLabel ? surfaceLabel->text() : headword;
        if (surface.compare(headword, Qt::CaseInsensitive) != 0 && card.Label1(153).text().isEmpty()) {
            row.show();
            QLabel &name = card.Label1(168);
            QLabel &form = card.Label1(169);
            setCaption(name, CardRules::inflectionName(surface, card.WordChineseTextLabel->text()));
            setCaption(form, surface.toLower() + QStringLiteral("："));
            setLeft(name, right(form));
            setLeft(card.Label1(170), right(name));
            setLeft(card.IconImage(2), card.Label1(170).x());
            // The row is given the room its texts take.
            row.resize(right(card.Label1(170)), std::max(form.height(), name.height()));
            if (right(row) + d(45) > card.width()) {
                WrapWidth = row.width();
                bmr();
            }
            setTop(row, bottom(lastMeaning()) + d(60));
            if (bottom(row) > card.height())
                card.setCardHeight(bottom(row) + d(60));
        } else {
            row.hide();
        }

        // 5: to the front; a phrase's rows go under the meaning's final last line.
        card.raise();
        if (phrase) {
            bmr();
            partsHeight();
        }

        // 6: the level and grade, refitted one tick later. The grade and the study count
        // are the ones the main window holds for the word.
        SetWordLevel();
        QLabel &gradeText = card.Label1(272);
        setCaption(gradeText, m_main.Label1.at(272) ? m_main.Label1(272).text() : QString());
        grade.resize(gradeText.width(), gradeText.height());
        grade.setVisible(!gradeText.text().isEmpty());
        level.setVisible(!level.text().isEmpty());
        // Step 1 measured the level caption the card held before; the "/" and the grade
        // follow this word's caption, so that neither stands over it.
        setLeft(card.Label1(16), right(level) + d(15));
        setLeft(grade, !level.isHidden() ? right(level) + d(105) : right(level) - d(30));
        m_main.Timer25(33).setEnabled(true);
    }

    // 7
    lastCardWord = headword;

    // 8: placement 10 pixels right of and below the pointer, inside the screen.
    const QPoint pointer = QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    int left = pointer.x() + d(150);
    int top = pointer.y() + d(150);
    // Over a word of a line the card stands below that line, so it covers none of the word
    // (its descenders included) that the learner pointed at.
    const auto *word = qobject_cast<const QLabel *>(QApplication::widgetAt(pointer));
    if (word && word->window() != &card && word->cursor().shape() != Qt::ArrowCursor) {
        const int lineBottom = word->mapToGlobal(QPoint(0, word->height())).y();
        top = std::max(top, lineBottom + 1);
    }
    if (screen) {
        const QRect area = screen->geometry();
        if (left + card.width() > area.x() + area.width())
            left = area.x() + area.width() - card.width();
        const QAction *fullScreen = m_main.form2().AllScreen;
        const bool notFullScreen = !fullScreen || fullScreen->text() == QStringLiteral("全屏播放");
        const int limit = area.y() + area.height() - (notFullScreen ? m_main.chrome().GetTaskbarHeight() : 0);
        if (top + card.height() > limit)
            top = limit - card.height();
    }
    card.move(left, top);

    // 9: the study is counted first, so the card's count is this word's, this study
    // included (a repeat of the word counted last leaves the count as it stands).
    WordStudyAdd();
    showCardCount();
}

void Words::showCardCount()
{
    if (!cardLoaded())
        return;
    WordPictureForm &card = wordCard();
    const int gap = m_main.tw(30 * m_main.DpiRatio);
    setCaption(*card.Label6, WordCardCount);
    // The count after the "*" where that shows (with the interface font "微软雅黑"), which
    // would stand under it and take the pointer that asks for the count's tip.
    card.Label6->move(card.Label2->isHidden() ? 0 : right(*card.Label2), card.Label6->y());
    card.Label7->setVisible(MasteredMarkShown);
    card.Label7->move(right(*card.Label6) + gap, card.Label7->y());
    const QLabel &last = MasteredMarkShown ? *card.Label7 : *card.Label6;
    card.Picture1->resize(right(last) + gap, std::max(card.Label6->height(), card.Label7->height()));
}
