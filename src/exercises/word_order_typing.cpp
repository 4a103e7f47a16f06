// WordOrderDictation: the typing box WriteWordText: the change check, the wrong-letter
// check, the keys typed into it and the clicks on it.
#include "exercises/word_order_dictation.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/typing_box_size.h"
#include "exercises/word_order_rules.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/effect_sound.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace {

// Text typed through an input method in its Chinese mode: full-width letters, blanks and
// the four end marks count as the plain ones.
QString plainTyped(const QString &text)
{
    QString plain = text.normalized(QString::NormalizationForm_KC);
    plain.replace(u'。', u'.');
    plain.replace(u'\u3000', u' ');
    return plain;
}

} // namespace

void WordOrderDictation::WriteWordText_Change()
{
    Exercises &ex = main.exercises();
    StudyPanels &p = main.lesson().panels();
    QLineEdit *b = box();
    ex.Form26Shown = false;
    if (const QString plain = plainTyped(b->text()); plain != b->text()) {
        b->setText(plain); // the check runs on the plain text
        return;
    }
    // What the sentence prints before this word, typed as written, types nothing into
    // its box; any other text ends that chance.
    if (m_gap.swallow(b->text())) {
        b->clear();
        return;
    }
    const QString word = currentWord();
    const QString headword = currentHeadword();
    const QLabel *label = p.WriteWordLabel.at(ex.WriteWordIndex);

    if (!b->text().isEmpty()) {
        // As wide as the word, wider while the text needs more: the typed text measured as
        // the box shows it, with its frame and margins, so a wrong word longer than the
        // answer stays in sight.
        const int typed = TypingBoxSize::width(*b, b->text());
        const int minimum = TypingBoxSize::leastWidth(main);
        b->resize(std::max({typed, label ? label->width() : b->width(), minimum}), b->height());
        main.Picture7(33).hide();
        main.Picture7(34).hide();

        if (WordOrderRules::endsWord(b->text(), word, headword, WrittenMarks::after(main.BasicLabel.record(main.f), ex.WriteWordIndex))) {
            const QChar ender = b->text().back();
            b->setText(b->text().chopped(1)); // the check runs again on the word alone
            ex.WordCueVisible = false;
            main.words().WordCardShown = false;
            if (WordOrderRules::isRight(b->text(), word, headword)) {
                setBackEnabled(true);
                WriteWordAdvance(ender);
                b->clear();
                ex.WriteFillCount = 0;
                playEffect(u"\\SETTING\\Sound\\WordRight.wav");
            } else {
                WordCheck();
            }
        } else {
            playEffect(u"\\SETTING\\Sound\\type.wav");
        }
    }

    // The current word may have moved on above; the rest looks at the box as it is now.
    const QString now = b->text();
    const QString nowWord = currentWord();
    const QString nowHeadword = currentHeadword();
    const bool right = !now.isEmpty() && WordOrderRules::isRight(now, nowWord, nowHeadword);
    // Checked against the word alone: a headword of the word's length that differs from it
    // is charged, and still completes the word.
    if (!now.isEmpty() && now.size() >= nowWord.size() && !WordOrderRules::sameText(now, nowWord))
        WordCheck();

    const QLabel *current = p.WriteWordLabel.at(ex.WriteWordIndex);
    QWidget &icon = main.Picture7(37);
    if (right) {
        ++main.exercises().WordDoneCount; // WriteDoneNum
        main.Picture7(38).show();
        main.Picture7(38).raise(); // over the row's next blanks
        main.chrome().mouse().WordCardHold() = true;
        main.Picture7(34).hide();
        icon.show();
        if (main.exercises().WordDoneCount == 1 && main.form2().WriteReadWord && main.form2().WriteReadWord->isChecked()) {
            Words &words = main.words();
            main.playback().deferred().CueWordIndex = ex.WriteWordIndex;
            words.setCurrentWord(ex.WriteWordIndex, nowHeadword);
            words.FindCurrentWord();
            words.ReadWord();
            words.WordPictureSet();
            // The card under the typing box, from its left, 30 twips below it.
            QWidget &card = words.wordCard();
            const QPoint under = b->mapTo(&main, QPoint(0, b->height() + p.px(30)));
            card.move(card.isWindow() ? main.mapToGlobal(under) : under);
            ex.WordCueVisible = false;
            words.WordCardShown = true;
        }
        if (current) {
            // The icon's box stands after the typed text, centred on the word; before a next
            // word that is no single space it reaches over that word, as tall as the row's
            // labels, the icon centred in its height.
            const int typed = QFontMetrics(b->font()).horizontalAdvance(now);
            const int left = typed + current->x() + p.px(15);
            const int slot = ex.WriteWordIndex;
            const QLabel *next = slot < main.lesson().show().SenWordCount ? p.WriteWordLabel.at(slot + 1) : nullptr;
            const QLabel *row = p.SenWordLabel.at(0);
            if (next && row && next->text() != QLatin1String(" "))
                icon.setGeometry(left, current->y(), std::max(15, next->width()), row->height());
            else
                icon.setGeometry(left, current->y() + (current->height() - 15) / 2, 15, 15);
            QLabel &rewrite = main.lesson().opener().IconImage(23);
            rewrite.move(0, (icon.height() - rewrite.height()) / 2);
        }
    } else {
        main.Picture7(38).hide();
        icon.hide();
        main.chrome().mouse().WordCardHold() = false;
    }
    QWidget &goOnTip = main.Picture7(38);
    goOnTip.move(icon.x() + icon.width() + p.px(30), goOnTip.y());
    main.Picture7(34).move(ex.WordCueVisible ? -p.px(8760) : main.Picture7(5).x(), main.Picture7(34).y());
    if (right) {
        if (WriteKeyFlag)
            ++WriteOnNum;
        if (WriteOnNum == 1 && main.StartCount < 3 && current)
            goOnTip.move(goOnTip.x(), current->y() + current->height() / 2 - goOnTip.height() / 2 - p.px(15));
        else
            goOnTip.move(goOnTip.x(), -988);
    }
}

void WordOrderDictation::WordCheck()
{
    Exercises &ex = main.exercises();
    StudyPanels &p = main.lesson().panels();
    QLineEdit *b = box();
    const QString text = b->text();
    const int wrong = WordOrderRules::firstWrongLetter(text, currentHeadword());
    b->setSelection(wrong - 1, int(text.size()) - wrong + 1);
    ex.wnt = wrong - 1;
    if (QLabel *count = p.label(QStringLiteral("WrongCountLabel")))
        count->setText(NumberText::str(NumberText::val(count->text()) + 1));
    QLabel *label = score();
    label->setText(NumberText::str(WordOrderRules::charged(int(NumberText::val(label->text())),
                                                           WordOrderRules::wrongLetterPenalty(SenBlankCount()))));
    playEffect(u"\\SETTING\\Sound\\wrong.wav");
    if (main.Picture7(27).isHidden())
        main.Picture7(34).show();
    ++ex.SpellErrorCount; // WriteWrongNum
    QLabel &slots = main.Label1(89);
    slots.setText(slots.text() + NumberText::str(ex.WriteWordIndex) + QLatin1Char('*'));
    ex.WrongWordList();
}

void WordOrderDictation::refuse()
{
    NoticeBox::open(&main, QStringLiteral("测试模式下请使用键盘进行输入"));
}

void WordOrderDictation::acceptWord()
{
    setBackEnabled(true);
    box()->clear();
    main.exercises().WriteFillCount = 0;
    WriteWordAdvance();
    playEffect(u"\\SETTING\\Sound\\WordRight.wav");
    main.exercises().WordCueVisible = false;
}

void WordOrderDictation::fillOneLetter()
{
    Exercises &ex = main.exercises();
    ex.WriteFillCount += 1;
    box()->setText(currentWord().left(ex.WriteFillCount));
    box()->end(false);
}

bool WordOrderDictation::WriteWordText_KeyPress(QChar key)
{
    Exercises &ex = main.exercises();
    const bool practice = ex.WriteTestMode != 1;
    bool keep = true;
    WriteKeyFlag = true;
    if (key == u'=') {
        keep = false;
        ex.FinishPromptMode = 11; // LastInputMethod
        if (practice)
            ex.WordFill();
        else
            refuse();
    } else if (key == u'\\') {
        keep = false;
        if (!practice) {
            refuse();
        } else {
            ex.FinishPromptMode = 10;
            if (WordOrderRules::isRight(box()->text(), currentWord(), currentHeadword()))
                acceptWord();
            else
                fillOneLetter();
        }
    }
    ex.FinishPromptMode = 2;
    StudyPanels &p = main.lesson().panels();
    // A mark the sentence before still prints after its last word, typed once it went on,
    // is not this sentence's typing: its score strip stays as it is.
    const QString plain = plainTyped(QString(key));
    if (!(box()->text().isEmpty() && plain.size() == 1 && m_gap.leftBySentenceBefore(plain.front())))
        p.DoneBadge->hide();
    QLabel &goOnText = main.Label1(82);
    goOnText.setText(QStringLiteral("请按空格键继续，或按删除键重写"));
    goOnText.adjustSize();
    main.Picture7(38).resize(goOnText.width() + p.px(145), main.Picture7(38).height());

    SentenceShow &show = main.lesson().show();
    if (key == u' ' && !main.Picture7(38).isHidden()) {
        ex.WriteWordCount += 1;
        ex.TodayWordCount += 1;
        show.CurrentWriteCount += 1;
    }
    // A sentence counts once per showing, however many keys follow its last word.
    if (!m_sentenceCounted && show.CurrentWriteCount >= SenBlankCount() && SenBlankCount() > 0) {
        m_sentenceCounted = true;
        ex.WriteSenCount += 1;
        ex.TodaySenCount += 1;
    }
    return keep;
}

void WordOrderDictation::WriteWordText_MouseUp(Qt::MouseButton button)
{
    Exercises &ex = main.exercises();
    StudyPanels &p = main.lesson().panels();
    main.Picture7(26).hide();
    main.Picture7(43).hide();
    main.words().WordCardShown = false;
    QLabel &goOnText = main.Label1(82);
    goOnText.setText(QStringLiteral("继续点击进入下一词，点击右侧图标可以重写"));
    goOnText.adjustSize();
    main.Picture7(38).resize(goOnText.width() + p.px(145), main.Picture7(38).height());

    if (button == Qt::LeftButton) {
        if (ex.WriteTestMode == 1) {
            refuse();
            return;
        }
        ex.FinishPromptMode = 6;
        if (WordOrderRules::isRight(box()->text(), currentWord(), currentHeadword())) {
            acceptWord();
            ++WriteFillNum;
        } else {
            fillOneLetter();
        }
    } else if (button == Qt::RightButton) {
        ex.FinishPromptMode = 6;
        main.playback().deferred().CueWordIndex = ex.WriteWordIndex;
        if (ex.WordCueVisible) {
            ex.NextCueStep();
        } else {
            main.lesson().show().CueStep = 0;
            ex.wnt = 0;
            ex.WordCueWidth = p.px(1935);
            ex.SetOrderWidth();
            ex.SetCueStart();
            ex.PlaceCueBox();
        }
    }
}
