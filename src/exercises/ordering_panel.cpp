// Ordering: the panel's controls made (the marker, the result box, the results box and the
// buttons' events), the chip and answer-row events, the panel's background, the settings
// items and the lesson's end.
#include "exercises/ordering.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/study_list_record.h"
#include "exercises/ordering_rules.h"
#include "exercises/exercise_scores.h"
#include "exercises/exercises.h"
#include "fulltext/fulltext.h"
#include "fulltext/fulltext_mouse.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/sentence_split.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/box_caption.h"
#include "platform/caption_fit.h"
#include "platform/drawn_icons.h"
#include "platform/effect_sound.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "playback/deferred_timers.h"
#include "playback/deferred_widgets.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "scores/scores.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace {

// Builds the panel's controls once and turns mouse events into the exercise's steps. watchRows
// tags chips and slots with their numbers, and one event filter reads the tag to pick the handler.
// A matching chip fills the current slot and calls OrderSenResult; another chip or a hint adds a
// mistake. Once the sentence-done box is shown, a release on the panel goes on to the next
// sentence or restarts this one, by the stored rate. The end of the lesson and a new pass go
// through ExerciseScores.
const char *const ChipProperty = "orderChip";
// Kept apart from the chips' key, so that chip 3 and slot 3 cannot be taken for each other. A
// widget without the property reads as 0, which is no valid number for either.
const char *const SlotProperty = "orderSlot";

void playEffect(const char16_t *relative)
{
    EffectSound::shared().play(ProgramPath(relative).path());
}

// A caption label of the results box at its design place.
QLabel &caption(Form1 &main, int index, QWidget &parent, const QString &text, int left, int top, int tw(Form1 &, double))
{
    QLabel &label = main.Label1(index);
    label.setParent(&parent);
    // A null QString keeps the text the label already has, as for labels 255 and 294; an empty but
    // non-null string would replace it.
    if (!text.isNull())
        label.setText(text);
    label.setAccessibleName(label.text());
    label.adjustSize();
    label.move(tw(main, left), tw(main, top));
    // Qt hides a widget when it is given a new parent, so it has to be shown again.
    label.show();
    return label;
}

// Gives the same result as Ordering::tw, but as a free function, which caption can take as a plain
// function pointer.
int scaled(Form1 &main, double twips)
{
    return main.tw(twips * main.DpiRatio);
}

} // namespace

// Does nothing until the panel exists and leaves the flag unset in that case, so that a later call
// can still do the work.
void Ordering::setUp()
{
    if (m_setUp)
        return;
    StudyPanels &p = main.lesson().panels();
    QWidget *panel = p.OrderModePicture;
    if (!panel)
        return;
    m_setUp = true;
    panel->installEventFilter(this);
    // Without tracking, Qt sends moves only while a button is held, and the hover handling would
    // not run.
    panel->setMouseTracking(true);
    // The panel's presses are its own: they neither drag the window nor reach its owner.
    panel->setAttribute(Qt::WA_NoMousePropagation);

    // The usage line in the panel's bottom line, where the other sentence panels have
    // theirs: over the answer row it lay under the words put into their slots.
    caption(main, 65, *panel, QStringLiteral("点击乱序的的单词，将其按句子顺序排列"), 390, 5950, scaled);

    // The marker over the next blank.
    QLabel &marker = main.Label1(68);
    marker.setParent(panel);
    marker.clear();
    marker.resize(tw(120), tw(120));
    setBackColor(marker, QColor(255, 120, 0));
    marker.setAutoFillBackground(true);
    // The marker lies over the answer row; clicks and moves go through it to the slot beneath.
    marker.setAttribute(Qt::WA_TransparentForMouseEvents);
    marker.hide();

    // The sentence-done box with its result line and border.
    QWidget &done = main.Picture7(1);
    done.setParent(panel);
    QLabel &line = main.Label1(61);
    line.setParent(&done);
    line.setStyleSheet(QStringLiteral("color: #b35900;"));
    line.move(tw(130), tw(60));
    line.show();
    done.resize(tw(4000), tw(420));
    // The selector names the box itself, so the border does not spread to the label inside it. The
    // parentheses of the object name need escaping in a style sheet.
    done.setStyleSheet(QStringLiteral("#Picture7\\(1\\) { border: 1px solid #b35900; background: #fffbe6; }"));
    done.setAttribute(Qt::WA_StyledBackground);
    done.hide();

    // The results box: captions on the left, values at 975, rows 315 apart.
    QWidget &box = main.Picture7(55);
    box.setParent(panel);
    // Keeps the present y, because RestOrder, sentenceFinished and OrderRes set the height at
    // which the box stands.
    box.setGeometry(tw(390), box.y(), tw(8640), tw(1935));
    // Captions and values share these rows, so changing a number moves both sides together.
    const int rows[] = {45, 360, 675, 990, 1305};
    const char16_t *captions[] = {u"单词数量：", u"点击次数：", u"正确率：", u"每句平均：", u"完成句子："};
    for (int r = 0; r < 5; ++r) {
        QLabel *label = boxCaption(QString::fromUtf16(captions[r]), box);
        label->setObjectName(QStringLiteral("OrderResultCaption(%1)").arg(r + 1));
        label->move(tw(45), tw(rows[r]));
        label->adjustSize();
        label->show();
    }
    caption(main, 246, box, QStringLiteral("0"), 975, rows[0], scaled);
    caption(main, 247, box, QStringLiteral("0"), 975, rows[1], scaled);
    caption(main, 248, box, QStringLiteral("-"), 975, rows[2], scaled);
    caption(main, 255, box, QString(), 975, rows[2], scaled);
    caption(main, 318, box, QStringLiteral("0%"), 975, rows[3], scaled);
    QLabel &check = main.lesson().opener().IconImage(58);
    check.setParent(&box);
    check.setText(QStringLiteral("✔"));
    check.move(tw(1500), tw(rows[2]));
    check.hide();
    QWidget &track = main.Picture7(56);
    track.setParent(&box);
    track.setGeometry(tw(990), tw(1350), tw(1080), tw(135));
    track.setStyleSheet(QStringLiteral("#Picture7\\(56\\) { border: 1px solid #7a93b8; }"));
    track.setAttribute(Qt::WA_StyledBackground);
    track.show();
    QLabel &bar = main.Label1(257);
    // A child of the track, so its position and width count from the track's left edge.
    bar.setParent(&track);
    bar.clear();
    // Starts with no width; OrderRes gives it the share of passed sentences and shows it.
    bar.setGeometry(0, 0, 0, tw(135));
    setBackColor(bar, QColor(1, 76, 182));
    bar.setAutoFillBackground(true);
    // The left positions of this row are starting places: OrderRes fits the labels to their text
    // and sets each after the one before.
    caption(main, 249, box, QStringLiteral("0"), 2220, rows[4], scaled);
    caption(main, 250, box, QStringLiteral("/"), 2400, rows[4], scaled);
    caption(main, 251, box, QStringLiteral("0"), 2600, rows[4], scaled);
    caption(main, 256, box, QStringLiteral(" "), 2800, rows[4], scaled);
    QLabel &pass = caption(main, 294, box, QString(), 2900, rows[4], scaled);
    // Label 294 may already carry a pass number, which must not be overwritten; the first pass is
    // filled in only when it is empty.
    if (pass.text().isEmpty())
        pass.setText(QStringLiteral("[第1遍]"));
    pass.setCursor(Qt::PointingHandCursor);
    CaptionFit::follow(pass); // the window's font is chosen after the lesson has opened
    QLabel &complete = main.lesson().opener().IconImage(59);
    complete.setParent(&box);
    complete.setText(QStringLiteral("✔"));
    complete.setAlignment(Qt::AlignCenter);
    complete.resize(tw(240), tw(240)); // an icon's cell, whatever font the sign takes
    complete.hide();
    // The score table's icon on the row of the average, clear of the row of the passes
    // that grows to the right: a press opens "单项测试成绩".
    QLabel &table = main.lesson().opener().IconImage(35);
    table.setParent(&box);
    table.setPixmap(DrawnIcons::magnifier(tw(240)));
    table.resize(tw(240), tw(240));
    table.move(tw(2220), tw(rows[3]));
    table.setToolTip(QStringLiteral("查看成绩"));
    table.setAccessibleName(table.toolTip());
    table.show();
    QLabel &again = caption(main, 295, box, QStringLiteral("再次测试"), 45, 1620, scaled);
    again.setCursor(Qt::PointingHandCursor);
    // Stays hidden until OrderRes finds as many passed sentences as the lesson has.
    again.hide();
    box.show();

    for (int n = 0; n <= 6; ++n) {
        QWidget *control = p.control(QStringLiteral("OrderModeCommand(%1)").arg(n));
        auto *button = qobject_cast<ImageButton *>(control);
        // A number without an image button in the panel is skipped.
        if (!button)
            continue;
        // n is captured by value, so each button keeps its own number after the loop has moved on.
        connect(button, &ImageButton::clicked, this, [this, n] { OrderModeCommand_Click(n); });
        if (n == 0)
            connect(button, &ImageButton::mouseEnter, this, [this] {
                // Entering button 0 opens this box and starts its timer. The move handlers of the
                // panel and the slots hide the box only when that timer is not running.
                main.Picture7(17).show();
                main.Timer25(7).setEnabled(true);
            });
        if (n == 3)
            connect(button, &ImageButton::mouseDown, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
                if (b == Qt::RightButton && !main.playback().backupEngine() && main.form2().RightMenu)
                    main.form2().RightMenu->popup(QCursor::pos());
            });
    }
}

// The two counters hold the highest number watched so far. After a sentence with 5 chips, one with
// 8 adds chips 6 to 8, and a shorter one adds nothing.
void Ordering::watchRows()
{
    // Chips and slots are made as sentences need them; each is watched once.
    StudyPanels &p = main.lesson().panels();
    for (int k = m_watchedChips + 1; k <= chipCount(); ++k) {
        QLabel &c = chip(k);
        c.setProperty(ChipProperty, k);
        c.installEventFilter(this);
        c.setMouseTracking(true);
        m_watchedChips = k;
    }
    for (int i = m_watchedSlots + 1; i <= tokenCount(); ++i) {
        QLabel &slot = p.OrderLabel(i);
        slot.setProperty(SlotProperty, i);
        slot.installEventFilter(this);
        slot.setMouseTracking(true);
        m_watchedSlots = i;
    }
}

// Handles press, release and move; other events pass on untouched. The order of the tests matters
// little, since a widget is the panel, a chip or a slot, but a true result keeps the event from
// the widget.
bool Ordering::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    StudyPanels &p = main.lesson().panels();
    if (watched == p.OrderModePicture) {
        if (type == QEvent::MouseButtonPress)
            OrderModePicture_MouseDown(mouse->button());
        else if (type == QEvent::MouseMove)
            OrderModePicture_MouseMove();
        else
            OrderModePicture_MouseUp(mouse->button());
        // False lets the panel's own handling follow the exercise's.
        return false;
    }
    // The number alone is not enough: the chip array must also hold this very widget under it.
    if (const int k = watched->property(ChipProperty).toInt(); k >= 1 && p.ShowClickLabel.at(k) == watched) {
        if (type == QEvent::MouseButtonPress)
            ShowClickLabel_MouseDown(k, mouse->button());
        else if (type == QEvent::MouseMove)
            ShowClickLabel_MouseMove(k);
        else
            ShowClickLabel_MouseUp(k, mouse->button());
        return true; // a chip's events are its own: the panel behind does not see them
    }
    // A click on a slot is a left release inside its area, so dragging off the word before letting
    // go cancels it.
    if (const int i = watched->property(SlotProperty).toInt(); i >= 1 && p.OrderLabel.at(i) == watched) {
        if (type == QEvent::MouseMove)
            OrderLabel_MouseMove(i);
        else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton
                 && static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint()))
            OrderLabel_Click(i);
        // Presses end here too, so pressing a slot does not start the panel's pause or menu.
        return true;
    }
    return false;
}

// ---- chips -------------------------------------------------------------------------------

void Ordering::ShowClickLabel_MouseDown(int k, Qt::MouseButton)
{
    // The pressed look: 15 twips right and down, at every resolution.
    QLabel &c = chip(k);
    // The release must take back exactly this amount, or the chip would drift from its place.
    c.move(c.x() + main.tw(15), c.y() + main.tw(15));
}

// On reaching a different chip, every chip is set back to the page colour before the new one is
// lit, so one is lit at a time.
void Ordering::ShowClickLabel_MouseMove(int k)
{
    if (k != OrderHoverChip()) {
        const QColor page = backColor(*main.lesson().panels().AllWordTextPicture);
        for (int j = 1; j <= chipCount(); ++j)
            setBackColor(chip(j), page);
        OrderHoverChip() = k;
    }
    // Stands outside the test on purpose of the panel's move handler: that one takes the colour
    // off but keeps the number, so coming back to the same chip must light it again.
    setBackColor(chip(k), backColor(main.Label1(220)));
}

// A right click looks the word up and costs nothing. A left click counts as an attempt whether or
// not the chip fits.
void Ordering::ShowClickLabel_MouseUp(int k, Qt::MouseButton button)
{
    QLabel &c = chip(k);
    c.move(c.x() - main.tw(15), c.y() - main.tw(15));
    if (button == Qt::RightButton) {
        lookUpChip(k);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // Checked before the counting, so clicks on a completed lesson change neither clicks nor
    // mistakes.
    if (!main.lesson().opener().IconImage(59).isHidden()) {
        notice(QStringLiteral("您已完成本课排序，请点击“再次测试”重新开始"));
        return;
    }
    OrderClickCount += 1;
    showCount(247, OrderClickCount);
    main.words().WordCardShown = false;
    StudyPanels &p = main.lesson().panels();
    const int slot = OrderNextSlot();
    Words &words = main.words();
    // Compares texts, not chip numbers: when a sentence has "the" twice, either chip fits either
    // place. The slot's hidden label supplies the expected word.
    if (isBlank(slot) && c.text() == p.OrderLabel(slot).text()) {
        c.hide();
        QLabel &placed = p.OrderLabel(slot);
        setBackColor(placed, backColor(*p.AllWordTextPicture));
        placed.show();
        // Hidden before OrderSenResult runs: after the last word the marker stays on this slot,
        // and placeMarker puts it under the word only if the slot is no longer a blank.
        p.OrderLine(slot).hide();
        // Slots and tokens share their numbers, so the slot can serve as the word index directly.
        words.ChosenWordIndex = slot;
        words.GetWord();
        OrderSenResult();
        playEffect(u"\\SETTING\\Sound\\WordRight.wav");
    } else {
        // The slot stays where it is, and the learner tries again on the same blank.
        if (const int word = firstWordWithCaption(c.text()); word > 0)
            words.ChosenWordIndex = word;
        OrderMistakes() += 1;
        playEffect(u"\\SETTING\\Sound\\wrong.wav");
    }
    // OrderRes wrote both labels: "12" against "12" ends the lesson, "11" against "12" goes on.
    if (main.Label1(249).text() == main.Label1(251).text())
        lessonEnd();
}

// Returns a token number, or 0 when nothing matches. The comparison is exact in case, and a
// repeated word gives its first place: in "the cat saw the cat", "cat" gives 2.
int Ordering::firstWordWithCaption(const QString &caption) const
{
    StudyPanels &p = main.lesson().panels();
    for (int i = 1; i <= tokenCount(); ++i)
        if (deferredCaption(p.SenWordLabel, i) == caption)
            return i;
    return 0;
}

// Chip numbers follow the sorted order, while the word calls below take places in the sentence, so
// the chip is first turned into its token.
void Ordering::lookUpChip(int k)
{
    const int i = firstWordWithCaption(chip(k).text());
    if (i == 0)
        return;
    main.playback().deferred().SenCurrentWord = i;
    Words &words = main.words();
    if (!SentenceSplit::isWord(chip(k).text()))
        return;
    words.setCurrentWord(i);
    words.SetSenKeyWord();
    words.ChosenWordIndex = i;
    words.GetWord();
    words.lookUpToken(i);
    words.ReadWord();
    words.WordPictureSet();
    words.ShowWordPicture();
    words.SetWordButtons();
}

void Ordering::lessonEnd()
{
    // The function passed on captures this reference rather than the Ordering object, so it does
    // not depend on that object when it runs.
    Form1 &m = main;
    ExerciseScores::finishPass(main, StudyListRecord::ScoredExercise::Ordering, OrderLesson, // Form25.wd1
                               QStringLiteral("排序练习"), QStringLiteral("听写测试"), 0.3, [&m] {
        Form2 &menus = m.form2();
        // Read when the function runs, so the setting in force at that moment chooses the
        // dictation mode.
        const bool wordOrder = menus.LookWriteModeSet(0).isChecked();
        m.setMode(wordOrder ? StudyMode::WordOrderDictation : StudyMode::FreeSentenceSpelling);
        menus.modeSwitch().ModeSelect();
        menus.modeSwitch().tabs().moveMarker(m.mode());
        m.playback().loop().SenFrist();
        if (wordOrder)
            menus.wpk();
        else
            menus.hsk();
    });
}

// ---- answer row, buttons, panel ----------------------------------------------------------

void Ordering::OrderLabel_Click(int i)
{
    main.playback().deferred().SenCurrentWord = i;
    const QString caption = main.lesson().panels().OrderLabel(i).text();
    // Punctuation in the answer row becomes the current word but starts no word action.
    if (SentenceSplit::isWord(caption)) {
        // The word action of every sentence row: Ctrl marks the sentence a key sentence,
        // Shift copies it into the notebook, and the word is looked up on the card.
        main.playback().deferred().CueWordIndex = i;
        main.fulltext().mouse().WordAction(i, false);
    }
    // Stops the hover timer that OrderLabel_MouseMove may have started, so that it does not fire
    // after the click.
    main.Timer25(26).setEnabled(false);
    main.chrome().mouse().WordCardHold() = false;
}

void Ordering::OrderLabel_MouseMove(int i)
{
    if (!main.Picture7(17).isHidden() && !main.Timer25(7).enabled())
        main.Picture7(17).hide();
    PanelMouse &mouse = main.chrome().mouse();
    // A reference, so the assignment at the end updates the full text's own hover number.
    int &hover = main.fulltext().mouse().LastHoverLabel; // HoverLabelIndex
    // Starts the timer only on entering another word; small moves within one slot do not restart
    // it.
    if (!mouse.WordCardHold() && i != hover
        && SentenceSplit::isWord(main.lesson().panels().OrderLabel(i).text()))
        main.Timer25(26).setEnabled(true);
    hover = i;
}

// With the next button disabled, the begin command runs instead.
void Ordering::nextSentence()
{
    RepeatLoop &loop = main.playback().loop();
    if (main.lesson().panels().button(QStringLiteral("SenNextCommand")).isOwnEnabled())
        loop.SenNextCommand_Click();
    else
        loop.SenBegainCommand_Click();
}

void Ordering::OrderModeCommand_Click(int index)
{
    StudyPanels &p = main.lesson().panels();
    RepeatLoop &loop = main.playback().loop();
    // The first three buttons stand in for the sentence buttons and obey their state: when the one
    // they stand for is disabled, they do nothing.
    const auto enabled = [&p](const char *name) { return p.button(QString::fromLatin1(name)).isOwnEnabled(); };
    switch (index) {
    case 0:
        if (enabled("SenBegainCommand"))
            loop.SenBegainCommand_Click();
        break;
    case 1:
        if (enabled("SenBackCommand"))
            loop.SenBackCommand_Click();
        break;
    case 2:
        if (enabled("SenNextCommand"))
            loop.SenNextCommand_Click();
        break;
    case 3:
        main.playback().SenPlayCommand_Click();
        break;
    case 4:
        RestOrder();
        break;
    case 5:
        main.exercises().SetFristCue();
        break;
    case 6: {
        if (!main.Picture7(1).isHidden()) {
            notice(QStringLiteral("本句已排序完成！"));
            break;
        }
        // A hint costs as much as a wrong chip: one click and one mistake.
        OrderClickCount += 1;
        showCount(247, OrderClickCount);
        OrderMistakes() += 1;
        const int slot = OrderNextSlot();
        // Without a blank the expected word stays empty, and the loop below marks no chip.
        const QString expected = isBlank(slot) ? p.OrderLabel(slot).text() : QString();
        for (int k = 1; k <= chipCount(); ++k) {
            QLabel &c = chip(k);
            // Used chips are hidden and skipped, so with a repeated word the border goes to a chip
            // that can still be clicked. RestOrder takes the border off again.
            if (!c.isHidden() && !expected.isEmpty() && c.text() == expected) {
                setHintBorder(c, true);
                break;
            }
        }
        break;
    }
    default:
        break;
    }
}

void Ordering::OrderModePicture_MouseDown(Qt::MouseButton button)
{
    PanelMouse::pauseOrMenu(main, button, main.form2().OrderSet);
}

void Ordering::OrderModePicture_MouseMove()
{
    if (!main.Picture7(17).isHidden() && !main.Timer25(7).enabled())
        main.Picture7(17).hide();
    // Number 0 is the chip without a word and is left alone. The hover number itself is kept,
    // which ShowClickLabel_MouseMove allows for.
    if (QLabel *lit = main.lesson().panels().ShowClickLabel.at(OrderHoverChip()); lit && OrderHoverChip() > 0)
        setBackColor(*lit, backColor(*main.lesson().panels().AllWordTextPicture));
    if (!main.chrome().mouse().WordCardHold())
        main.Timer25(26).setEnabled(true);
}

// Acts only while the sentence-done box is shown and no word card is flagged as shown. With the
// flag set, this release merely clears it, and a later one moves on.
void Ordering::OrderModePicture_MouseUp(Qt::MouseButton)
{
    if (!main.words().WordCardShown && !main.Picture7(1).isHidden()) {
        // The same strict comparison as in the result message, so the step taken agrees with the
        // text: with a limit of 80, a rate of 80 repeats the sentence.
        if (OrderSenRate() > main.exercises().OrderRightRes)
            nextSentence();
        else
            RestOrder();
    }
    main.words().WordCardShown = false;
    main.chrome().mouse().WordCardHold() = false;
}

// ---- settings items ----------------------------------------------------------------------

void Ordering::WordOrderTab_Click(int index)
{
    // Empties the answer row and shows every chip first, because a new order makes the half-built
    // sentence start again.
    RestOrder();
    MenuArray &items = main.form2().WordOrderTab;
    // Set before ShowClickSet, which reads item 0 to choose between letter and length order.
    items(0).setChecked(index == 0);
    items(1).setChecked(index != 0);
    ShowClickSet();
}

// Labels 120 and 121 take turns: one is shown exactly when the other is hidden. The menu text
// names what the next click will do, not the present state.
void Ordering::OrderSetChinese_Click()
{
    Exercises &ex = main.exercises();
    QAction *item = main.form2().OrderSetChinese;
    if (ex.OrderChineseCheck == 0) {
        ex.OrderChineseCheck = 1;
        if (item)
            item->setText(QStringLiteral("隐藏中文"));
        main.Label1(120).show();
        main.Label1(121).hide();
    } else {
        ex.OrderChineseCheck = 0;
        if (item)
            item->setText(QStringLiteral("显示中文"));
        main.Label1(120).hide();
        main.Label1(121).show();
    }
}

// Index 2 clears the stored accuracies and 3 opens the results; other numbers do nothing here.
void Ordering::OrderRightSet_Click(int index)
{
    if (index == 2)
        ClearToOrder();
    else if (index == 3)
        main.scores().ShowResults();
}

void Ordering::notice(const QString &text)
{
    NoticeBox::open(&main, text)->setObjectName(QStringLiteral("PanelMessage"));
}

// ---- a new pass --------------------------------------------------------------------------

void Ordering::OrderToReturn()
{
    // Every stored accuracy goes, the pass label counts the scores stored, and outside an
    // exam the lesson opens again at its first sentence.
    OrderTotal = 0;
    // Hands over the same function that ClearToOrder applies to the records. The box is refreshed
    // here only when newPass returns false.
    if (!ExerciseScores::newPass(main, StudyListRecord::ScoredExercise::Ordering, main.Label1(294),
                                 &OrderingRules::withoutAccuracy))
        OrderRes();
}

void Scores::OrderToReturn()
{
    // Going through ordering() makes the panel ready before the pass label is touched.
    m_main.exercises().ordering().OrderToReturn();
}
