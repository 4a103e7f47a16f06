// WriteHear: the write-what-you-hear panel: answer row, typing box, check, fill and delete
// steps, buttons and mouse handling.
#include "exercises/write_hear.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/tip_place.h"
#include "exercises/write_hear_check.h"
#include "fulltext/fulltext.h"
#include "fulltext/fulltext_mouse.h"
#include "lesson/lesson_view.h"
#include "lesson/panel_design.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "modes/form2.h"
#include "platform/effect_sound.h"
#include "platform/image_button.h"
#include "platform/mouse_relay.h"
#include "platform/program_folder.h"
#include "platform/rich_text_box.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"
#include "words/words.h"

#include <QAction>
#include <QCursor>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace {

// The text colour of a Chinese line while its Chinese is hidden (that of the placeholder).
const QString HiddenChineseStyle = QStringLiteral("color: #555;");
// Used by both ways of showing the Chinese: the switch, through setChineseLine(), and a click on
// the line itself. A change to this pair of styles shows in both.
const QString ShownChineseStyle = QStringLiteral("color: black;");

// The keys that end a spelled word.
bool endsWord(const QString &text)
{
    // Exactly one character counts: "," is a word end, while an empty string or "a," is not.
    // Callers therefore pass one key's text or one character of a committed string.
    return text.size() == 1 && QStringLiteral(" !,.?").contains(text.at(0));
}

void setFamily(QWidget &widget, const QString &family)
{
    // Starts from a copy of the widget's present font, so size and weight stay as they are and the
    // family alone changes.
    QFont font = widget.font();
    font.setFamily(family);
    widget.setFont(font);
}

// The answer row all black and without underline.
void clearMarks(QTextEdit &row)
{
    // A cursor of its own on the document, so the row's visible caret and selection do not move.
    // Merging touches the two properties set below and leaves the font of the text alone.
    QTextCursor cursor(row.document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat plain;
    plain.setForeground(Qt::black);
    plain.setFontUnderline(false);
    cursor.mergeCharFormat(plain);
}

void moveCaretToEnd(QTextEdit &box)
{
    // textCursor() hands out a copy, so the moved cursor has to be set back. The fill and delete
    // steps call this after setPlainText(), which leaves the caret at the start.
    QTextCursor cursor = box.textCursor();
    cursor.movePosition(QTextCursor::End);
    box.setTextCursor(cursor);
}

} // namespace

WriteHear &Exercises::writeHear()
{
    // Its controls are its panel's: reaching it makes the panel and brings it up to date.
    m_main.lesson().panels().ready(StudyMode::WriteWhatYouHear);
    // Made on the first call and kept. The order matters: ready() comes first, since the component
    // works on the panel's widgets.
    if (!m_writeHear)
        m_writeHear = std::make_shared<WriteHear>(m_main);
    return *m_writeHear;
}

void Exercises::SetWriteSenEnglishLabel() { writeHear().SetWriteSenEnglishLabel(); }
void Exercises::SetWriteSenLayout()
{
    // Reaching the component makes its panel: a panel the running step does not fill is
    // laid out when it catches up.
    // The typing box, moved under the Chinese line, reaches down to the hint row again.
    if (m_main.lesson().panels().fills(StudyMode::WriteWhatYouHear)) {
        writeHear().SetWriteSenLayout();
        writeHear().sizeTypingBox();
    }
}
void Exercises::WriteNextText() { writeHear().WriteNextText(); }
void Exercises::WriteBackText() { writeHear().WriteBackText(); }

WriteHear::WriteHear(Form1 &main)
    : main(main)
{
    // Cells are made when an index is first asked for. The panel is the parent and so owns them; a
    // cell takes the font of the sentence row's label 0 and stays hidden until its user shows it.
    Label4.setFactory([&main](int) {
        StudyPanels &p = main.lesson().panels();
        auto *cell = new QLabel(p.WriteModePicture);
        cell->setObjectName(QStringLiteral("Label4(0)"));
        cell->setFont(p.SenWordLabel(0).font());
        cell->hide();
        return cell;
    });
}

int WriteHear::px(double twips) const
{
    // The distances in this component are written in twips and converted here, so they follow the
    // panels' own scale. Do not add a raw pixel number to them.
    return main.lesson().panels().px(twips);
}

QString WriteHear::sentence() const
{
    // Read from the sentence row's label at each call and never stored, so checks, fills and the
    // tests for "is the sentence shown" compare with the text the row holds at that moment.
    return main.lesson().panels().SenEnglishTextLabel()->text();
}

QTextEdit &WriteHear::input() const
{
    return *main.lesson().panels().WriteText();
}

bool WriteHear::tipShown() const
{
    // isHidden() tells whether the tip itself was hidden. It is not the same as "not visible": a
    // tip left up still counts as shown while its panel is out of sight.
    return !main.Picture7(31).isHidden();
}

void WriteHear::hideTip()
{
    main.Picture7(31).hide();
}

void WriteHear::sizeTip()
{
    // Call it after the message text changes, as the tip is measured from the label. The extra 180
    // by 90 twips are twice the label's inset of 90 by 45 given in wire(), which leaves an equal
    // margin on opposite sides.
    QLabel &message = main.Label1(92);
    message.setAccessibleName(message.text());
    message.adjustSize();
    main.Picture7(31).resize(message.width() + px(180), message.height() + px(90));
}

void WriteHear::sizeTypingBox()
{
    // As wide as the answer row and down to the panel's hint row, inside the panel's frame:
    // the answer row's width reaches past the frame's right edge.
    StudyPanels &p = main.lesson().panels();
    // The size is worked out from the box's present position, so the box must be moved before this
    // runs. The floors of 1000 and 400 twips in the last line keep it usable when the frame leaves
    // little or no room.
    QTextEdit &box = input();
    const QRect frame = main.chrome().layout().panelFrame(*p.WriteModePicture);
    const int width = std::min(main.lesson().show().WriteSenMaxWidth - px(60), frame.right() - px(45) - box.x());
    const int bottom = p.hintRowTop(*p.WriteModePicture, main.Label1(14)) - px(PanelDesign::FrameInset);
    box.resize(std::max(px(1000), width), std::max(px(400), bottom - box.y()));
}

void WriteHear::placeTip()
{
    // Inside the typing box, under the line the learner typed: clear of the button row.
    main.Picture7(31).move(input().x(), main.lesson().panels().RichTextBox2()->height() + input().y() + px(140));
}

void WriteHear::playSound(const QString &name) const
{
    // `name` is a bare file name such as "type.wav"; the sound folder is added here.
    EffectSound::shared().play(ProgramFolder::path(QStringLiteral("\\SETTING\\Sound\\") + name));
}

void WriteHear::wire()
{
    // Wiring happens once. A second run would connect the buttons again, and one click would then
    // run its handler twice.
    if (m_wired)
        return;
    m_wired = true;
    StudyPanels &p = main.lesson().panels();

    // The typing box takes plain text only; its keys are checked before it sees them.
    QTextEdit &box = input();
    box.setAcceptRichText(false);
    box.installEventFilter(this);
    // Its presses and moves: the right button opens the panel's menu, not the editor's.
    box.viewport()->installEventFilter(this);
    // Without tracking, moves arrive only while a button is held, and eventFilter() needs the
    // plain ones to clear WordCardShown.
    box.viewport()->setMouseTracking(true);
    // A paste or an input method's text may bring line breaks: the box keeps one line of
    // typing, as Enter never enters it.
    QObject::connect(&box, &QTextEdit::textChanged, this, [&box] {
        // Each break is replaced by one space, so the text keeps its length and the caret its
        // place: "a\nb" with the caret at 3 becomes "a b" with the caret still at 3.
        const QString text = box.toPlainText();
        if (!text.contains(u'\n') && !text.contains(QChar(0x2028)))
            return;
        const int caret = box.textCursor().position();
        QString flat = text;
        flat.replace(u'\n', u' ').replace(QChar(0x2028), u' ');
        // setPlainText() would send textChanged again from inside this handler; the blocker holds
        // that signal back until the caret is restored.
        QSignalBlocker blocker(&box);
        box.setPlainText(flat);
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(std::min(caret, int(flat.size())));
        box.setTextCursor(cursor);
    });

    // The answer row: it never keeps the focus; its mouse events on its viewport.
    p.RichTextBox2()->installEventFilter(this);
    // Tracking is needed here too: WriteMouseOffset follows the pointer over the row with no
    // button pressed.
    p.RichTextBox2()->viewport()->installEventFilter(this);
    p.RichTextBox2()->viewport()->setMouseTracking(true);
    // A caret of no width: the row shows text and is not a place to type.
    p.RichTextBox2()->setCursorWidth(0);

    // The completion tip holds its message label.
    QWidget &tip = main.Picture7(31);
    QLabel &message = main.Label1(92);
    // setParent() hides a widget and puts it at the parent's corner, so the move and the show have
    // to come after it.
    message.setParent(&tip);
    message.move(px(90), px(45));
    message.setStyleSheet(QStringLiteral("color: #b35900;"));
    message.show();
    // Its design message, which a fill to the sentence's end shows before any check.
    message.setText(QStringLiteral("句子拼写正确，请继续按回车键进入下一句，或按F12键重做"));
    // Has to follow setText(), as the tip takes its size from the message.
    sizeTip();
    tip.setAutoFillBackground(true);
    // The selector names the tip by its object name, which keeps the border and background off the
    // label inside it. The brackets are part of that name and must be escaped.
    tip.setStyleSheet(QStringLiteral("#Picture7\\(31\\) { border: 1px solid #b35900; background: #fff8ec; }"));

    for (int i = 0; i <= 5; ++i) {
        // The lambdas below take `i` by value, because the loop variable is gone by the time a
        // button is clicked.
        ImageButton &button = p.button(QStringLiteral("WriteModeCommand(%1)").arg(i));
        QObject::connect(&button, &ImageButton::clicked, this, [this, i] { WriteModeCommand_Click(i); });
        QObject::connect(&button, &ImageButton::mouseDown, this,
                         [this, i](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) { WriteModeCommand_MouseDown(i, b); });
        QObject::connect(&button, &ImageButton::mouseUp, this,
                         [this, i](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { WriteModeCommand_MouseUp(i); });
        QObject::connect(&button, &ImageButton::mouseEnter, this, [this, i] { WriteModeCommand_MouseEnter(i); });
    }
    // The whole-sentence hints: the English charged, the Chinese free.
    ImageButton &english = p.button(QStringLiteral("CueEnglishCommand"));
    english.setToolTip(QStringLiteral("快捷键：F10"));
    QObject::connect(&english, &ImageButton::clicked, this, [this] { main.exercises().CueEnglishCommand_Click(); });
    ImageButton &chinese = p.button(QStringLiteral("CueChineseCommand"));
    chinese.setToolTip(QStringLiteral("快捷键：F11"));
    QObject::connect(&chinese, &ImageButton::clicked, this, [this] { main.exercises().CueChineseCommand_Click(); });
    QObject::connect(&p.button(QStringLiteral("WriteSenBackCommand")), &ImageButton::clicked, this,
                     [this] { WriteSenBackCommand_Click(); });
    QObject::connect(&p.button(QStringLiteral("WriteSenNextCommand")), &ImageButton::clicked, this,
                     [this] { WriteSenNextCommand_Click(); });

    // The Chinese line, the Chinese switch and the panel's own background.
    auto *relay = new MouseRelay(p.WriteModePicture);
    // The numbers given to watch() come back as `index` in the handlers below: 0 the Chinese line,
    // 1 the Chinese switch, 2 the panel, 3 the English switch. Keep both sides in step.
    relay->watch(p.WriteSenChineseLabel(), 0);
    QLabel *check = p.label(QStringLiteral("ChineseCheckImage"));
    // label() may give null; the panel then works without this picture, so later uses of it test
    // for null as well.
    if (check) {
        relay->watch(check, 1);
        check->setCursor(Qt::PointingHandCursor);
        check->setAccessibleName(QStringLiteral("中文"));
    }
    relay->watch(p.WriteModePicture, 2, true);
    if (QLabel *english = p.label(QStringLiteral("EnglishCheckImage"))) {
        relay->watch(english, 3);
        english->setCursor(Qt::PointingHandCursor);
        english->setAccessibleName(QStringLiteral("英文"));
    }
    p.WriteSenChineseLabel()->setCursor(Qt::PointingHandCursor);
    // Index 2 has no branch here: a click on the panel is handled through its press and release
    // below.
    QObject::connect(relay, &MouseRelay::Click, this, [this](int index) {
        if (index == 0)
            WriteSenChineseLabel_Click();
        else if (index == 1)
            ChineseCheckImage_Click();
        else if (index == 3)
            main.exercises().EnglishCheckImage_Click();
    });
    QWidget *panel = p.WriteModePicture;
    // Blank panel means inside its bounds with no child there. The bounds are tested as well
    // because a button pressed on the panel may be released outside it.
    const auto background = [panel](QPoint pos) { return panel->rect().contains(pos) && !panel->childAt(pos); };
    QObject::connect(relay, &MouseRelay::MouseDown, this,
                     [this, background](int index, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint pos) {
                         if (index == 2 && background(pos))
                             panelMouseDown(b);
                     });
    // Unlike press and release, moves are not limited to the blank background.
    QObject::connect(relay, &MouseRelay::MouseMove, this,
                     [this](int index, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) {
                         if (index == 2)
                             panelMouseMove();
                     });
    QObject::connect(relay, &MouseRelay::MouseUp, this,
                     [this, background](int index, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint pos) {
                         if (index == 2 && background(pos))
                             panelMouseUp(b);
                     });
}

void WriteHear::SetWriteSenEnglishLabel()
{
    // Puts the mask in both the label and the answer row. Other methods tell a masked row from a
    // shown one by comparing its text with sentence(), so the two must be changed together. The
    // row takes its size from the label.
    StudyPanels &p = main.lesson().panels();
    const QString shape = WriteHearCheck::mask(sentence());
    p.WriteSenEnglishLabel()->setText(shape);
    setFamily(*p.WriteSenEnglishLabel(), WriteHear::MaskFamily);
    setFamily(*p.RichTextBox2(), WriteHear::MaskFamily);
    p.RichTextBox2()->setPlainText(shape);
    p.RichTextBox2()->resize(p.WriteSenEnglishLabel()->size());
}

void WriteHear::showSentence()
{
    // The opposite of SetWriteSenEnglishLabel(): label and row get the full sentence, which is
    // what the comparisons with sentence() recognise as shown.
    StudyPanels &p = main.lesson().panels();
    p.WriteSenEnglishLabel()->setText(sentence());
    setFamily(*p.WriteSenEnglishLabel(), WriteHear::SentenceFamily);
    setFamily(*p.RichTextBox2(), WriteHear::SentenceFamily);
    p.RichTextBox2()->setPlainText(sentence());
}

void WriteHear::showAnswerRow()
{
    // Brings the picture, the row and the menu item into line with WriteEnglishCheck without
    // changing it; SetEnglishText_Click() is the one that flips it here.
    Exercises &ex = main.exercises();
    ex.EnglishCheckImage = ex.WriteEnglishCheck == 0 ? QStringLiteral("\\Bitmap\\check_0.jpg")
                                                    : QStringLiteral("\\Bitmap\\check_1.jpg");
    if (QLabel *check = main.lesson().panels().label(QStringLiteral("EnglishCheckImage")))
        check->setPixmap(QPixmap(ProgramFolder::path(ex.EnglishCheckImage)));
    if (ex.WriteEnglishCheck == 0) {
        SetWriteSenEnglishLabel();
        // The menu item names what choosing it will do, so it offers to show the English while the
        // English is hidden.
        main.form2().SetEnglishText->setText(QStringLiteral("显示英文"));
    } else {
        showSentence();
        main.form2().SetEnglishText->setText(QStringLiteral("隐藏英文"));
    }
}

void WriteHear::SetWriteSenLayout()
{
    // The places are worked out from top to bottom: answer row, Chinese line, typing box, then the
    // tip. Each step reads the position set before it, so the order cannot be changed freely.
    StudyPanels &p = main.lesson().panels();
    if (!p.fills(StudyMode::WriteWhatYouHear))
        return;
    QLabel &frame = *p.WriteSenEnglishLabel();
    if (main.mode() == StudyMode::WriteWhatYouHear) {
        // The label holds the full sentence while sizeAnswerRow() runs. It is raised first and the
        // row after it, so the row ends on top. With the English hidden, keyPress() later finds
        // the sentence in the label and puts the mask back.
        frame.setText(sentence());
        frame.raise();
        sizeAnswerRow();
        p.RichTextBox2()->raise();
    }

    // The Chinese line under the answer row, its switch and caption beside it, the typing
    // box under it.
    QLabel &chinese = *p.WriteSenChineseLabel();
    // The gap below the answer row is 60 twips with SenYaHei set and 125 without.
    const int chineseTop = frame.y() + frame.height() + px(main.SenYaHei ? 60 : 125);
    chinese.setGeometry(chinese.x(), chineseTop, p.SenChineseLabel()->width(), p.SenChineseLabel()->height());
    QLabel &caption = main.Label1(4);
    caption.move(caption.x(), chineseTop);
    WindowLayout &layout = main.chrome().layout();
    // Centred on one line of Chinese and then lifted by 15 twips: with the line's top at 100, a
    // gauge height of 20 and a picture height of 12, that is 100 + 10 - 6 = 104, less the lift.
    if (QLabel *check = p.label(QStringLiteral("ChineseCheckImage")))
        check->move(check->x(), chineseTop + layout.chineseGauge().height() / 2 - check->height() / 2 - px(15));
    QTextEdit &box = input();
    box.move(box.x(), chineseTop + chinese.height() + px(110));
    sizeTypingBox(); // its foot stays inside the frame as its top moves
    // The box's caption centred on its first line, its mark a little above.
    QLabel &boxCaption = main.Label1(5);
    // Centred by the gauge's height, not the box's, so the caption stays at the first line however
    // tall the box becomes.
    boxCaption.move(boxCaption.x(), box.y() + layout.englishGauge().height() / 2 - boxCaption.height() / 2);
    QLabel &answerMark = main.Label1(6);
    answerMark.move(answerMark.x(), boxCaption.y() - px(15));
    // Comes last because it reads the new position of the typing box.
    placeTip();
}

void WriteHear::resetCheck()
{
    // Back to the state before a check: no marks, WriteChecked off and the wrong position at 1,
    // the first character, as these positions count from 1.
    Exercises &ex = main.exercises();
    WriteWrongPos = 1;
    ex.WriteChecked = false;
    QTextEdit &row = *main.lesson().panels().RichTextBox2();
    clearMarks(row);
    row.setTextCursor(QTextCursor(row.document()));
}

void WriteHear::selectInput(int start, int length)
{
    // Both ends are clamped to the text, so callers need not test the range. On an empty box a
    // start of -1 and a length of 1 give 0 and 0, a plain caret; on "cat" a start of 3 gives the
    // caret at the end.
    QTextEdit &box = input();
    const int size = int(box.toPlainText().size());
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(std::clamp(start, 0, size));
    cursor.setPosition(std::clamp(start + length, 0, size), QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

void WriteHear::refocus()
{
    main.lesson().panels().WriteModePicture->setFocus();
    main.form2().SetFoc();
}

void WriteHear::nextOrEnd()
{
    // The next control may be null or disabled, as at the end of the sentences; both cases go to
    // SenBegainCommand_Click() instead.
    RepeatLoop &loop = main.playback().loop();
    if (loop.SenNextCommand() && loop.SenNextCommand()->isEnabled())
        loop.SenNextCommand_Click();
    else
        loop.SenBegainCommand_Click();
}

void WriteHear::markWrongLetter()
{
    QTextEdit &row = *main.lesson().panels().RichTextBox2();
    clearMarks(row);
    QTextCursor cursor(row.document());
    // WriteWrongPos counts from 1 and the document from 0. characterCount() includes the closing
    // paragraph mark, hence the 1 taken off: "cat" counts 4, so offsets 0 to 2 can be marked and a
    // position past the end marks nothing.
    const int at = WriteWrongPos - 1;
    if (at >= 0 && at < row.document()->characterCount() - 1) {
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        QTextCharFormat mark;
        mark.setForeground(QColor(255, 0, 0));
        mark.setFontUnderline(true);
        cursor.mergeCharFormat(mark);
    }
    // Sets a fresh cursor at the start with no selection, so no highlight covers the red letter.
    row.setTextCursor(QTextCursor(row.document()));
}

void WriteHear::check()
{
    // Compares the typed text with the sentence by WriteHearCheck::walk(), then selects the
    // character where the walk stopped. A wrong answer ends with its sound; a right one brings up
    // the tip, which changes what the next Enter does.
    Exercises &ex = main.exercises();
    ex.WriteChecked = true;
    const WriteHearCheck::Walk walk = WriteHearCheck::walk(sentence(), input().toPlainText());
    WriteWrongPos = walk.wrongPos;
    // The letter is marked in the row only with the English switched on; otherwise the row is left
    // alone and the selection in the typing box is the sign.
    if (ex.WriteEnglishCheck == 1)
        markWrongLetter();
    refocus();
    // inputStop is one more than the offset selected: a stop at 3 selects the character at offset
    // 2.
    selectInput(walk.inputStop - 1, 1);
    if (!walk.right) {
        playSound(QStringLiteral("wrong.wav"));
        return;
    }
    // With no next sentence the message speaks of the end instead, using the library's SenEndText.
    const bool last = !main.lesson().panels().button(QStringLiteral("WriteSenNextCommand")).isOwnEnabled();
    QLabel &message = main.Label1(92);
    message.setText(last ? QStringLiteral("句子拼写正确，当前句为最后一句，请继续按回车键")
                               + main.bookLibrary().SenEndText + QStringLiteral("，或按F12键重做当前句子")
                         : QStringLiteral("句子拼写正确，请继续按回车键进入下一句，或按F12键重做当前句子"));
    // The new message may be longer or shorter than the last, so the tip is sized and placed again
    // before it is shown.
    sizeTip();
    placeTip();
    QWidget &tip = main.Picture7(31);
    tip.show();
    tip.raise();
    // One right check adds one sentence. Enter pressed again finds the tip shown, so keyPress()
    // moves on and does not count the same answer twice.
    ex.WriteSenCount += 1;
    ex.TodaySenCount += 1;
    playSound(QStringLiteral("SenDone.wav"));
}

bool WriteHear::keyPress(QKeyEvent &event)
{
    // Returns true to keep a key from the box and false to let it through. Enter on either part of
    // the keyboard is handled here in full, even when it carries no text.
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const QString text = event.text();
    // Only keys that give a character are typing (arrows and function keys are not).
    if (!enter && text.isEmpty())
        return false;
    Exercises &ex = main.exercises();
    StudyPanels &p = main.lesson().panels();
    // The sentence may stand in the label although the English is switched off; the first typing
    // key, or Enter, covers it again.
    if (ex.WriteEnglishCheck == 0 && p.WriteSenEnglishLabel()->text() == sentence())
        SetWriteSenEnglishLabel();
    if (!enter)
        playSound(QStringLiteral("type.wav"));
    if (enter) {
        // Enter has two stages. Without the tip it checks the answer; with the tip up it goes to
        // the next sentence, or to SenBegainCommand_Click() when the next button is off.
        if (tipShown()) {
            hideTip();
            if (p.button(QStringLiteral("WriteSenNextCommand")).isOwnEnabled())
                WriteSenNextCommand_Click();
            else
                main.playback().loop().SenBegainCommand_Click();
        } else {
            check();
        }
        return true;
    }
    // The backslash is swallowed and never reaches the text.
    if (text == QStringLiteral("\\"))
        return true;
    if (endsWord(text)) {
        // Counted by the key alone, before the box has the character and with no look at whether
        // the word is right.
        ex.WriteWordCount += 1;
        ex.TodayWordCount += 1;
        main.lesson().show().CurrentWriteCount += 1;
    }
    return false;
}

void WriteHear::WriteNextText()
{
    // One fill step: filled() gives the whole new text for the box from the sentence and what is
    // typed so far. The text is read first, as setPlainText() replaces it below.
    QTextEdit &box = input();
    const QString typed = box.toPlainText();
    const WriteHearCheck::Walk walk = WriteHearCheck::walk(sentence(), typed);
    WriteWrongPos = walk.wrongPos;
    refocus();
    selectInput(walk.inputStop - 1, 1);
    const QString next = WriteHearCheck::filled(sentence(), typed);
    box.setPlainText(next);
    moveCaretToEnd(box);
    // A sentence completed by filling brings up the tip but adds nothing to the sentence counts;
    // those are raised in check().
    if (next == sentence())
        main.Picture7(31).show();
}

void WriteHear::WriteBackText()
{
    // The text is about to change, so a tip saying that it is right must go first.
    hideTip();
    QTextEdit &box = input();
    // The selection's start is passed, so after a check deleting works from the character that
    // check() selected; with nothing selected it is the caret's position.
    box.setPlainText(WriteHearCheck::deleted(box.toPlainText(), box.textCursor().selectionStart()));
    moveCaretToEnd(box);
}

void WriteHear::WriteModeCommand_Click(int Index)
{
    // Handles 0 to 3. Buttons 4 and 5 do no more than SetFoc() here, as their work is done on
    // release in WriteModeCommand_MouseUp().
    StudyPanels &p = main.lesson().panels();
    if (Index == 0)
        main.playback().SenPlayCommand_Click();
    if (Index == 1) {
        input().clear();
        hideTip();
    }
    main.form2().SetFoc();
    if (Index == 2)
        main.exercises().SetFristCue();
    if (Index == 3) {
        // Only the jump depends on the button's state; the typing box is cleared either way.
        if (p.button(QStringLiteral("SenBegainCommand")).isOwnEnabled())
            main.playback().loop().SenBegainCommand_Click();
        input().clear();
        refocus();
    }
}

void WriteHear::WriteModeCommand_MouseDown(int Index, Qt::MouseButton button)
{
    if (Index == 0 && button == Qt::RightButton && !main.playback().backupEngine())
        main.form2().RightMenu->popup(QCursor::pos());
    // A press on 5 starts timer 17 and a press on 4 starts timer 18, whichever mouse button is
    // used. The release has to stop them again.
    if (Index == 5)
        main.Timer25(17).setEnabled(true);
    if (Index == 4)
        main.Timer25(18).setEnabled(true);
}

void WriteHear::WriteModeCommand_MouseUp(int Index)
{
    // A reference, so setting it to false below resets the shared flag itself.
    bool &repeated = main.playback().deferred().HoldRepeatDone; // WriteAutoFill
    if (Index == 5) {
        // A plain release fills one step, or moves on if the tip is up. After a held repeat it
        // fills even with the tip up, so letting go does not jump to another sentence.
        if (repeated || !tipShown())
            WriteNextText();
        else
            nextOrEnd();
        // Both timers of the button are stopped, whichever of them is running; left on, they would
        // outlast the press.
        main.Timer25(15).setEnabled(false);
        main.Timer25(17).setEnabled(false);
        repeated = false;
    }
    if (Index == 4) {
        WriteBackText();
        main.Timer25(16).setEnabled(false);
        main.Timer25(18).setEnabled(false);
    }
}

void WriteHear::WriteModeCommand_MouseEnter(int Index)
{
    if (Index == 3)
        TipPlace::showEndTip(main);
}

void WriteHear::WriteSenBackCommand_Click()
{
    // A null or disabled back control means no step. The typed text is not cleared here, unlike in
    // WriteSenNextCommand_Click().
    RepeatLoop &loop = main.playback().loop();
    if (loop.SenBackCommand() && loop.SenBackCommand()->isEnabled())
        loop.SenBackCommand_Click();
    main.form2().SetFoc();
}

void WriteHear::WriteSenNextCommand_Click()
{
    RepeatLoop &loop = main.playback().loop();
    if (loop.SenNextCommand() && loop.SenNextCommand()->isEnabled())
        loop.SenNextCommand_Click();
    // Cleared after the step, and also when there was no step to make.
    input().clear();
    refocus();
}

void WriteHear::WriteSenChineseLabel_Click()
{
    StudyPanels &p = main.lesson().panels();
    QLabel &line = *p.WriteSenChineseLabel();
    // Switches by the text now in the line, not by WriteChineseCheck, and leaves that setting, the
    // switch picture and the menu item as they are: a look at this one line.
    if (line.text() != p.SenChineseLabel()->text()) {
        line.setText(p.SenChineseLabel()->text());
        line.setStyleSheet(ShownChineseStyle);
        main.form2().SetFoc();
    } else {
        line.setText(main.Label1(114).text());
        line.setStyleSheet(HiddenChineseStyle);
    }
}

void WriteHear::ChineseCheckImage_Click()
{
    Exercises &ex = main.exercises();
    // The setting is flipped here because setChineseLine() shows the state it is given and does
    // not store it.
    ex.WriteChineseCheck = ex.WriteChineseCheck == 1 ? 0 : 1;
    setChineseLine(ex.WriteChineseCheck == 1);
}

void WriteHear::setChineseLine(bool shown)
{
    Exercises &ex = main.exercises();
    StudyPanels &p = main.lesson().panels();
    // Picture, line, style, remembered text and menu item are all set from `shown`, so calling it
    // again with the same value does no harm.
    ex.ChineseCheckImage = shown ? QStringLiteral("\\Bitmap\\check_1.jpg") : QStringLiteral("\\Bitmap\\check_0.jpg");
    if (QLabel *check = p.label(QStringLiteral("ChineseCheckImage")))
        check->setPixmap(QPixmap(ProgramFolder::path(ex.ChineseCheckImage)));
    QLabel &line = *p.WriteSenChineseLabel();
    line.setText(shown ? p.SenChineseLabel()->text() : main.Label1(114).text());
    line.setStyleSheet(shown ? ShownChineseStyle : HiddenChineseStyle);
    ex.WriteSenChineseText = line.text();
    main.form2().SetChineseText->setText(shown ? QStringLiteral("隐藏中文") : QStringLiteral("显示中文"));
}

void WriteHear::SetEnglishText_Click()
{
    // Flips the setting and then does the same as showAnswerRow(), picture included, and also
    // keeps the label's new text in WriteSenEnglishText.
    Exercises &ex = main.exercises();
    if (ex.WriteEnglishCheck == 1) {
        ex.WriteEnglishCheck = 0;
        ex.EnglishCheckImage = QStringLiteral("\\Bitmap\\check_0.jpg");
        SetWriteSenEnglishLabel();
        main.form2().SetEnglishText->setText(QStringLiteral("显示英文"));
    } else {
        ex.WriteEnglishCheck = 1;
        ex.EnglishCheckImage = QStringLiteral("\\Bitmap\\check_1.jpg");
        showSentence();
        main.form2().SetEnglishText->setText(QStringLiteral("隐藏英文"));
    }
    // The switch picture follows the menu item as it follows its own click.
    if (QLabel *check = main.lesson().panels().label(QStringLiteral("EnglishCheckImage")))
        check->setPixmap(QPixmap(ProgramFolder::path(ex.EnglishCheckImage)));
    ex.WriteSenEnglishText = main.lesson().panels().WriteSenEnglishLabel()->text();
}

void WriteHear::panelMouseDown(Qt::MouseButton button)
{
    PanelMouse::pauseOrMenu(main, button, main.form2().PenModeSet);
    main.form2().SetFoc();
}

void WriteHear::typingBoxMouseDown(Qt::MouseButton button)
{
    // No SetFoc() here, unlike panelMouseDown(): a left press goes on to the box, which places its
    // own caret.
    PanelMouse::pauseOrMenu(main, button, main.form2().PenModeSet);
    main.words().WordCardShown = false;
}

void WriteHear::panelMouseMove()
{
    // The picture stays while timer 7 runs; otherwise a move over the panel hides it.
    if (!main.Picture7(17).isHidden() && !main.Timer25(7).enabled())
        main.Picture7(17).hide();
    if (!main.chrome().mouse().WordCardHold())
        main.Timer25(26).setEnabled(true);
}

void WriteHear::panelMouseUp(Qt::MouseButton button)
{
    Words &words = main.words();
    if (button == Qt::LeftButton) {
        // A left click on blank panel moves on only if the English is switched off, no word card
        // was up and the row nevertheless shows the sentence. With a card up, the click just
        // clears WordCardShown, and it takes another click to move on.
        if (main.exercises().WriteEnglishCheck == 0 && !words.WordCardShown
            && main.lesson().panels().RichTextBox2()->toPlainText() == sentence()) {
            nextOrEnd();
            refocus();
        }
        words.WordCardShown = false;
    }
    main.chrome().mouse().WordCardHold() = false;
}

void WriteHear::answerRowUp(Qt::MouseButton button)
{
    // A left click switches the row by its text: anything but the full sentence asks for the
    // English hint, and the full sentence is masked again. A right click looks up the word at
    // WriteMouseOffset, which eventFilter() has set just before.
    main.Timer25(26).setEnabled(false);
    main.chrome().mouse().WordCardHold() = false;
    if (button == Qt::LeftButton) {
        if (main.lesson().panels().RichTextBox2()->toPlainText() != sentence())
            main.exercises().CueEnglishCommand_Click();
        else
            SetWriteSenEnglishLabel();
    } else if (button == Qt::RightButton) {
        lookUpWordAt(WriteMouseOffset);
    }
    main.form2().SetFoc();
}

void WriteHear::lookUpWordAt(int offset)
{
    StudyPanels &p = main.lesson().panels();
    const QString text = p.RichTextBox2()->toPlainText();
    main.words().GetWord();
    // The letter under the pointer, or the nearest one before it.
    qsizetype at = std::max(0, offset);
    // The offset may lie just past the last character. For an empty text this gives -1, which
    // skips the loop below and ends at the return.
    if (at >= text.size())
        at = text.size() - 1;
    while (at >= 0 && !WriteHearCheck::isLetter(text.at(at)))
        --at;
    if (at < 0)
        return;
    qsizetype s = at, e = at;
    while (s > 0 && WriteHearCheck::isLetter(text.at(s - 1)))
        --s;
    while (e + 1 < text.size() && WriteHearCheck::isLetter(text.at(e + 1)))
        ++e;
    const QString word = text.mid(s, e - s + 1);
    const int count = main.lesson().show().SenWordCount;
    int found = 0;
    // Labels count from 1, so 0 can mean not found. Whole captions are tried first; otherwise "am"
    // could stop at an earlier "name".
    for (int k = 1; k <= count && !found; ++k)
        if (const QLabel *label = p.SenWordLabel.at(k); label && label->text() == word)
            found = k;
    // The second pass accepts a caption that merely contains the word, such as one with its
    // punctuation attached.
    for (int k = 1; k <= count && !found; ++k)
        if (const QLabel *label = p.SenWordLabel.at(k); label && label->text().contains(word))
            found = k;
    if (!found)
        return;
    // Set before the call to WordAction() below, and kept even if the caption test ends the
    // method.
    main.playback().deferred().SenCurrentWord = found;
    const QString caption = p.SenWordLabel(found).text();
    if (caption.isEmpty() || !WriteHearCheck::isLetter(caption.at(0)))
        return;
    // As a right click on the sentence row's word: with Ctrl its new-word mark is toggled,
    // then it is looked up and read.
    main.fulltext().mouse().WordAction(found, true);
}

bool WriteHear::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true ends an event here and false passes it on. Mouse events of a text box arrive
    // at its viewport and keys at the box itself, hence the separate branches.
    StudyPanels &p = main.lesson().panels();
    if (watched == p.WriteText()->viewport()) {
        if (event->type() == QEvent::ContextMenu)
            return true; // the right press has opened the panel's menu
        if (event->type() == QEvent::MouseButtonPress) {
            const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
            typingBoxMouseDown(button);
            // The right press is kept from the editor, while a left press goes through so that the
            // caret can be placed.
            return button == Qt::RightButton;
        }
        if (event->type() == QEvent::MouseMove)
            main.words().WordCardShown = false;
        return false;
    }
    if (watched == p.WriteText()) {
        if (event->type() == QEvent::KeyPress)
            return keyPress(*static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::InputMethod) {
            // The text an input method commits is typed text: each of its word ends counts.
            const QString commit = static_cast<QInputMethodEvent *>(event)->commitString();
            // Empty while the input method is still composing, so there is neither a sound nor a
            // count until text is committed.
            if (!commit.isEmpty()) {
                playSound(QStringLiteral("type.wav"));
                Exercises &ex = main.exercises();
                for (QChar c : commit) {
                    if (endsWord(QString(c))) {
                        ex.WriteWordCount += 1;
                        ex.TodayWordCount += 1;
                        main.lesson().show().CurrentWriteCount += 1;
                    }
                }
            }
        }
        // The box still has to get the event, or the committed text would not be entered.
        return false;
    }
    if (watched == p.RichTextBox2() && event->type() == QEvent::FocusIn) {
        main.form2().SetFoc();
        return false;
    }
    if (watched == p.RichTextBox2()->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            auto *move = static_cast<QMouseEvent *>(event);
            // This is a caret position between characters, from 0 up to the length of the text, so
            // lookUpWordAt() has to cope with the value at the end.
            WriteMouseOffset = p.RichTextBox2()->cursorForPosition(move->position().toPoint()).position();
            if (!main.Picture7(17).isHidden() && !main.Timer25(7).enabled())
                main.Picture7(17).hide();
            // Coming from a word label, the pointer lets the word card go.
            int &hover = main.exercises().HoverLabelIndex;
            // The hover index is cleared after this test, so the timer is started on the first
            // move after a word label and not on each one that follows.
            if (!main.chrome().mouse().WordCardHold() && hover != 0)
                main.Timer25(26).setEnabled(true);
            hover = 0;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *up = static_cast<QMouseEvent *>(event);
            // Taken again from the release point, as the pointer may have moved since the last
            // move event.
            WriteMouseOffset = p.RichTextBox2()->cursorForPosition(up->position().toPoint()).position();
            answerRowUp(up->button());
            return true;
        } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            // Presses are swallowed so that no selection can be started in the row; its clicks are
            // acted on at release.
            return true;
        }
    }
    return false;
}
