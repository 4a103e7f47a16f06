// WordPictureForm: the card's controls: headword and menu icon (menu, online look-up,
// press-and-hold switches), level, grade and study-count tips, phrase parts, phonetic,
// meaning, inflection help, the phonetic keypad and the edit boxes.
#include "wordcard/word_picture_form.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "reference/reference.h"
#include "wordcard/card_geometry.h"
#include "wordcard/card_rules.h"
#include "words/words.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

using namespace CardGeometry;

// Routes the mouse events that the relay reports by control id to press, move, release and click
// handlers, and turns keys and focus changes in the three edit boxes into commits or phonetic
// symbols. A press arms a timer on the main window and the release stops it, so both branches for
// one control must name the same timer. The star and grade tips share StarTipSet and GradeTipSet:
// each tip clears the other's flag and sets its own, so it is placed once and stays put while the
// pointer moves on. Look-up, reading and editing of the word are left to Words.
void WordPictureForm::wireControls()
{
    QObject::connect(&Events, &MouseRelay::MouseDown, this,
                     [this](int id, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint p) { MouseDown(id, b, p); });
    QObject::connect(&Events, &MouseRelay::MouseMove, this,
                     [this](int id, Qt::MouseButtons b, Qt::KeyboardModifiers, QPoint p) { MouseMove(id, b, p); });
    QObject::connect(&Events, &MouseRelay::MouseUp, this,
                     [this](int id, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) { MouseUp(id, b); });
    QObject::connect(&Events, &MouseRelay::Click, this, [this](int id) { Click(id); });
}

void WordPictureForm::holdPress(int timer, Qt::MouseButton button)
{
    // This is set for any button, while the timer below waits for the left one.
    m_main.lesson().ViewMode = 1;
    // Only the left button arms a press-and-hold switch.
    if (button == Qt::LeftButton)
        m_main.Timer25(timer).setEnabled(true);
}

void WordPictureForm::releaseHold(int timer)
{
    m_main.Timer25(timer).setEnabled(false);
    // Timer 26 is stopped whichever hold was armed.
    m_main.Timer25(26).setEnabled(false);
    m_main.playback().deferred().WordEditMode = false;
    m_main.lesson().ViewMode = 1;
}

void WordPictureForm::MouseDown(int id, Qt::MouseButton button, QPoint pos)
{
    if (id == Background) {
        Down = pos;
        // A press on the empty card commits an open edit box by taking its focus.
        WordPicture->setFocus();
        return;
    }
    if (id == IconBase + 25) {
        holdPress(41, button);
    } else if (id == More) {
        // Set before the timer is armed, so it already holds when timer 37 fires.
        m_main.playback().deferred().ski = true;
        holdPress(37, button);
    } else {
        // Part k answers to its word label and to its speaker: LabelBase + 158 gives k = 1 with
        // fromLabel true, IconBase + 35 gives k = 1 with it false.
        for (int k = 0; k < 3; ++k) {
            if (id == LabelBase + Parts[k].word || id == IconBase + Parts[k].speaker)
                partPress(k, id == LabelBase + Parts[k].word, button);
        }
    }
}

void WordPictureForm::MouseMove(int id, Qt::MouseButtons buttons, QPoint pos)
{
    if (id == Background)
        WordPicture_MouseMove(buttons, pos);
    else if (id == Level || id == IconBase + 60)
        starTip();
    else if (id >= IconBase + 61 && id <= IconBase + 63)
        partStarTip(id - IconBase - 60);
    else if (id == LabelBase + 272)
        gradeTip();
    else if (id == StudyMark)
        studyCountTip();
}

void WordPictureForm::MouseUp(int id, Qt::MouseButton button)
{
    // The button is not looked at, so the release of any button takes the same branch.
    Words &words = m_main.words();
    if (id == IconBase + 25) {
        releaseHold(41);
    } else if (id == More) {
        releaseHold(37);
    } else if (id == LabelBase + 272) {
        // msl takes no argument, so the grade clicked is stored first.
        words.CurrentWordLevel = Label1(272).text();
        words.msl();
    } else if (id == LabelBase + 168 || id == LabelBase + 169) {
        inflectionHelp();
    } else if (id >= LabelBase + 209 && id <= LabelBase + 218) {
        // The ten labels run 1 to 9 and then 0: label 209 gives 1 % 10 = 1, label 218 gives 10 %
        // 10 = 0. Labels 6 to 15 below follow the same order.
        keypad((id - LabelBase - 209 + 1) % 10);
    } else if (id >= LabelBase + 6 && id <= LabelBase + 15) {
        keypad((id - LabelBase - 6 + 1) % 10);
    } else {
        for (int k = 0; k < 3; ++k) {
            if (id == LabelBase + Parts[k].word || id == IconBase + Parts[k].speaker)
                partRelease(k, id == LabelBase + Parts[k].word);
        }
    }
    (void)button;
}

void WordPictureForm::Click(int id)
{
    Words &words = m_main.words();
    if (id == IconBase + 25) {
        // With AllSetWord on, the icon goes straight to the online dictionary; otherwise it does
        // the same as More, which ignores that switch.
        if (m_main.AllSetWord) {
            words.OpenWebDic(WordEnglishTextLabel->text());
            m_main.form2().modeSwitch().KeyReturn();
        } else {
            // This panel belongs to the main window, not to the card's own Picture7 set.
            m_main.Picture7(63).hide();
            words.WordMoreSet();
        }
    } else if (id == More) {
        m_main.Picture7(63).hide();
        words.WordMoreSet();
    } else if (id == Level || id == IconBase + 60 || (id >= IconBase + 61 && id <= IconBase + 63)) {
        words.skl();
    } else if (id == Pron) {
        m_main.reference().showForm19();
    } else if (id == Meaning) {
        // The mode goes on before the editor opens; eventFilter turns it off when an edit box
        // loses the focus.
        m_main.playback().deferred().WordEditMode = true;
        words.EditWordChinese();
    }
}

void WordPictureForm::keepInside(QWidget &tip, int margin)
{
    // In a card 300 wide with margin 10, a tip 80 wide at 250 ends at 330, past 290, and moves to
    // 300 - 80 - 10 = 210. A tip wider than the card less its margin gets a negative left edge.
    if (right(tip) > width() - margin)
        setLeft(tip, width() - tip.width() - margin);
}

void WordPictureForm::fitTip(QWidget &tip, const QLabel &text)
{
    // The label's own offset is repeated as padding on the far side: a label at x 5 and 100 wide
    // asks for 105 + 5 = 110. The tip only grows here; a shorter caption keeps the earlier size.
    tip.resize(std::max(tip.width(), right(text) + text.x()), std::max(tip.height(), bottom(text) + text.y()));
}

void WordPictureForm::starTip()
{
    const auto d = [this](double twips) { return m_main.tw(twips * m_main.DpiRatio); };
    QWidget &tip = Picture7(58);
    GradeTipSet = false;
    tip.show();
    tip.raise();
    Picture7(3).hide();
    Picture7(5).hide();
    setTop(tip, bottom(*Label10) + d(30));
    setCaption(Label1(254), m_main.words().Label7_0);
    // The size must be settled before keepInside, which works from the tip's width.
    fitTip(tip, Label1(254));
    if (!StarTipSet) {
        setLeft(tip, Label10->x());
        keepInside(tip, d(30));
    }
    StarTipSet = true;
}

void WordPictureForm::partStarTip(int k)
{
    const auto d = [this](double twips) { return m_main.tw(twips * m_main.DpiRatio); };
    QWidget &tip = Picture7(58);
    // k counts from 1 here, unlike the Parts index: k = 2 is icon 62, the star of Parts[1].
    const QLabel &icon = IconImage(60 + k);
    tip.show();
    tip.raise();
    setTop(tip, bottom(icon) + d(30));
    const Words &words = m_main.words();
    setCaption(Label1(254), k == 1 ? words.Label7_1 : k == 2 ? words.Label7_2 : words.Label7_3);
    fitTip(tip, Label1(254));
    setLeft(tip, icon.x());
}

void WordPictureForm::gradeTip()
{
    const auto d = [this](double twips) { return m_main.tw(twips * m_main.DpiRatio); };
    QWidget &tip = Picture7(3);
    Picture7(5).hide();
    tip.show();
    tip.raise();
    StarTipSet = false;
    if (!GradeTipSet) {
        setCaption(Label1(3), Label1(272).text() + QStringLiteral("词汇"));
        tip.resize(Label1(3).width() + d(90), std::max(tip.height(), bottom(Label1(3)) + d(45)));
        setTop(tip, bottom(Picture7(64)) + d(60));
        Picture7(58).hide();
        Picture7(5).hide();
        tip.show();
        // The level window may not exist or may lack this child, so both are tested; the child is
        // found by its object name.
        if (QWidget *levelWindow = m_main.words().Form26)
            if (QWidget *count = levelWindow->findChild<QWidget *>(QStringLiteral("Picture7(58)")))
                count->hide();
        setLeft(tip, Picture7(64).x());
        keepInside(tip, d(30));
    }
    GradeTipSet = true;
}

void WordPictureForm::studyCountTip()
{
    const auto d = [this](double twips) { return m_main.tw(twips * m_main.DpiRatio); };
    QWidget &tip = Picture7(5);
    QLabel &text = Label1(17);
    const QString count = Label6->text();
    // The hidden state of Label7 picks the wording: a count of 3 reads "生词/已学习3次" while it is
    // hidden and "生词/已学习3次/已掌握" otherwise. isHidden looks at the label's own state, so a hidden
    // parent does not change the choice.
    setCaption(text, Label7->isHidden() ? QStringLiteral("生词/已学习") + count + QStringLiteral("次")
                                        : QStringLiteral("生词/已学习") + count + QStringLiteral("次/已掌握"));
    tip.resize(right(text) + d(45), std::max(tip.height(), bottom(text) + d(45)));
    tip.move(width() - tip.width() - d(45), bottom(*Picture1) + d(60));
    Picture7(3).hide();
    tip.show();
    tip.raise();
}

void WordPictureForm::partPress(int k, bool fromLabel, Qt::MouseButton button)
{
    Words &words = m_main.words();
    QLabel &speaker = IconImage(Parts[k].speaker);
    words.CurrentWordCut = Label1(Parts[k].word).text();
    words.nsk();
    // At least one pixel, so the press still shows where 15 twips scale to nothing. partRelease
    // works out the same step to undo the shift; if the two differed, the speaker would drift with
    // each press.
    const int step = std::max(1, m_main.tw(15));
    const auto pressedLook = [&] { speaker.move(speaker.x() + step, speaker.y() + step); };
    if (!fromLabel)
        pressedLook();
    holdPress(41, button);
    if (fromLabel)
        pressedLook();
    // The cast gives both entries one pointer type, which the list needs.
    for (QWidget *shown : {static_cast<QWidget *>(&IconImage(Parts[k].star)), &Picture7(k)}) {
        shown->show();
        shown->raise();
    }
}

void WordPictureForm::partRelease(int k, bool fromLabel)
{
    Words &words = m_main.words();
    QLabel &speaker = IconImage(Parts[k].speaker);
    const int step = std::max(1, m_main.tw(15));
    // Copied before any reading or look-up, so CurrentDic and the online dictionary get the same
    // text even if a call changes the label.
    const QString part = Label1(Parts[k].word).text();
    const auto read = [&] {
        if (k == 0)
            words.PartRead1();
        else if (k == 1)
            words.PartRead2();
        else
            words.PartRead3();
    };
    if (!fromLabel)
        speaker.move(speaker.x() - step, speaker.y() - step);
    if (!fromLabel)
        words.CurrentDic = part;
    releaseHold(41);
    // The word label reads first and then looks up, and may open the online dictionary; the
    // speaker looks up first and then reads. On both paths CurrentDic is set before FindDic, which
    // takes no argument.
    if (fromLabel) {
        read();
        speaker.move(speaker.x() - step, speaker.y() - step);
        words.CurrentDic = part;
        words.FindDic();
        if (m_main.AllSetWord)
            words.OpenWebDic(part);
    } else {
        words.FindDic();
        read();
    }
}

void WordPictureForm::inflectionHelp()
{
    m_main.reference().showForm11(QStringLiteral("单词词形变化说明"), QStringLiteral("\\SETTING\\word.rtf"), this);
    hide();
}

void WordPictureForm::keypad(int digit)
{
    // The keys take no focus, so the editor keeps its caret and selection; the symbol
    // replaces the selection or goes in at the caret.
    Text1_4->insert(CardRules::keypadSymbol(digit));
}

bool WordPictureForm::eventFilter(QObject *watched, QEvent *event)
{
    const bool editor = watched == Text1_4 || watched == Text1_5 || watched == Text1_6;
    // Returning true keeps the key from the box. Enter's focus change comes back through this
    // filter as a FocusOut and runs the commit below. Digits held with Ctrl or Alt pass on to the
    // box.
    if (editor && event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        const int key = keyEvent->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter commits by moving the focus off the box; it never types a line break.
            WordPicture->setFocus();
            return true;
        }
        // In the phonetic editor a digit key types the keypad's symbol for it, as the
        // keypad's second row tells; phonetics hold no digits.
        if (watched == Text1_4 && key >= Qt::Key_0 && key <= Qt::Key_9
            && !(keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Key_3 gives 3, which types "ɔ".
            keypad(key - Qt::Key_0);
            return true;
        }
    }
    if (editor && event->type() == QEvent::FocusOut) {
        Words &words = m_main.words();
        if (watched == Text1_4)
            words.LostFocus4();
        else if (watched == Text1_5)
            words.LostFocus5();
        else
            words.LostFocus6();
        // Cleared after the LostFocus call, which therefore still finds the mode as it was during
        // editing.
        m_main.playback().deferred().WordEditMode = false;
    }
    // FocusOut is passed on too, so the box still does its own focus handling.
    return QWidget::eventFilter(watched, event);
}
