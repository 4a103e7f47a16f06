// FreeSpelling: the panel's controls made (the typing box and its prompts, the slot
// marker, the buttons' events) and the slot states the steps share.
#include "exercises/free_spelling.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/prompt_frame.h"
#include "exercises/tip_place.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/panel_design.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/hint_keys.h"
#include "modes/key_shortcuts.h"
#include "modes/menu_array.h"
#include "platform/drawn_icons.h"
#include "platform/effect_sound.h"
#include "platform/event_hook.h"
#include "platform/image_button.h"
#include "platform/no_context_menu.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "platform/typed_line_edit.h"
#include "playback/deferred_timers.h"
#include "playback/deferred_widgets.h"
#include "playback/playback.h"
#include "window/panel_mouse.h"
#include "window/view_fonts.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QAction>



FreeSpelling::FreeSpelling(Form1 &main)
    : main(main)
{
}

FreeSpelling::~FreeSpelling() = default;

QLineEdit &FreeSpelling::BackText()
{
    setUp();
    return *m_box;
}

int FreeSpelling::tw(double twips) const
{
    return main.tw(twips * main.DpiRatio);
}

void FreeSpelling::setUp()
{
    if (m_box)
        return;
    QWidget &area = main.Picture7(3);
    // Escape is typed here too: it gives up the word.
    auto *box = new TypedLineEdit(
        &area, QStringLiteral("BackText"), QStringLiteral("BackText"), [this](int &ascii) { BackText_KeyPress(ascii); },
        [this](Qt::MouseButton button) { BackText_MouseUp(button); }, true);
    m_box = box;
    noContextMenu(box);
    // The box types in the sentence word font's name at the panels' English size.
    QFont typing = main.lesson().panels().englishFont();
    typing.setFamily(main.lesson().panels().SenWordLabel(0).font().family());
    box->setFont(typing);
    // Its face in the text background, whenever the box is made.
    main.fonts().paintTypingBox(*box);
    QLabel &caption = main.Label1(62);
    caption.setParent(&area);
    caption.move(0, tw(90));
    caption.adjustSize();
    caption.show();
    box->setGeometry(caption.width() + tw(60), tw(30), tw(1245), tw(420));
    box->show();
    // The instructions and their "更多" stand on the panel's hint row at its foot, as the
    // other panels' help lines do; under the box the hint box that opens there covered them.
    QWidget *panel = main.lesson().panels().BackModePicture;
    QLabel &line = main.Label1(70);
    line.setParent(panel);
    line.move(tw(390), panel->height() - tw(PanelDesign::PanelArea.height() - PanelDesign::HintRowTop));
    line.adjustSize();
    line.show();
    QLabel &more = main.Label1(109);
    more.setParent(panel);
    if (more.text().isEmpty())
        more.setText(QStringLiteral("更多"));
    more.setAccessibleName(more.text());
    more.adjustSize();
    more.show();
    QLabel &measure = main.Label1(67);
    measure.setParent(&area);
    measure.setFont(box->font());
    measure.hide();
    // The word-correct prompt beside the box and the sentence-complete prompt under it.
    QWidget &wordRight = main.Picture7(6);
    wordRight.setParent(&area);
    QLabel &wordText = main.Label1(73);
    wordText.setParent(&wordRight);
    wordText.setStyleSheet(QStringLiteral("color: #b35900;"));
    wordText.setText(QStringLiteral("请按空格键继续，或按删除键重做"));
    wordText.adjustSize();
    wordText.move(tw(120), tw(30));
    wordText.show();
    wordRight.resize(wordText.width() + tw(145), wordText.height() + tw(60));
    PromptFrame::attach(wordRight, 22);
    wordRight.hide();
    // The strip under the box and the rewrite icon right of it; a click on the icon empties
    // the box for the word to be written again.
    QWidget &strip = main.Picture7(44);
    strip.setParent(&area);
    strip.setAccessibleName(QStringLiteral("Picture7(44)"));
    setBackColor(strip, QColor(176, 184, 196));
    strip.resize(box->width(), tw(30));
    strip.show();
    QLabel &rewrite = main.lesson().opener().IconImage(13);
    rewrite.setParent(&area);
    rewrite.setPixmap(DrawnIcons::rewrite(tw(240)));
    rewrite.resize(tw(240), tw(240));
    rewrite.setAccessibleName(QStringLiteral("重写"));
    rewrite.show();
    // They follow the box wherever its caption and its text move and size it.
    for (QEvent::Type type : {QEvent::Move, QEvent::Resize})
        EventHook::on(*box, type, [this] { placeBoxParts(); });
    placeBoxParts();
    QWidget &done = main.Picture7(2);
    done.setParent(&area);
    QLabel &doneText = main.Label1(64);
    doneText.setParent(&done);
    doneText.setStyleSheet(QStringLiteral("color: #b35900;"));
    doneText.move(tw(130), tw(30));
    doneText.show();
    // Right under the box, so that it ends above the score strip, which the sentence's end
    // puts 900 twips below the area's top.
    done.move(0, box->y() + box->height() + tw(60));
    PromptFrame::attach(done, 14);
    done.hide();
    area.resize(area.width(), done.y() + tw(600));
    // The slot marker is the main window's own, over the panel.
    QWidget &marker = main.Picture7(24);
    marker.setParent(&main);
    marker.resize(tw(60), tw(60));
    setBackColor(marker, QColor(255, 120, 0));
    marker.hide();
    main.exercises().BackText.attach(box);
    connect(box, &QLineEdit::textChanged, this, [this] { BackText_Change(); });
    BackCaption();
    if (QWidget *panel = main.lesson().panels().BackModePicture)
        panel->installEventFilter(this);
    static const char *const shortcuts[8] = {"Home", "PageUp", "PageDown", "F9", "F6", "F12", "PageUp", "F6"};
    for (int n = 0; n <= 7; ++n) {
        ImageButton &button = main.lesson().panels().button(QStringLiteral("BackModeCommand(%1)").arg(n));
        button.setToolTip(QStringLiteral("快捷键：") + QString::fromLatin1(shortcuts[n]));
        connect(&button, &ImageButton::mouseDown, this,
                [this, n](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) { BackModeCommand_MouseDown(n, b); });
        connect(&button, &ImageButton::mouseUp, this,
                [this, n](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) { BackModeCommand_MouseUp(n, b); });
        if (n == 0)
            connect(&button, &ImageButton::mouseEnter, this, [this] { TipPlace::showEndTip(main); });
    }
}

bool FreeSpelling::testMode() const
{
    return main.exercises().WriteTestMode == 1;
}

bool FreeSpelling::testMenuChecked() const
{
    return main.form2().BackTestSet(1).isChecked();
}

void FreeSpelling::notice(const QString &text)
{
    // Named as the other panels' messages are.
    NoticeBox::open(&main, text)->setObjectName(QStringLiteral("PanelMessage"));
}

int FreeSpelling::slotCount() const
{
    return main.lesson().show().SenWordCount;
}

QString FreeSpelling::slotCaption(int k) const
{
    // Labels past the sentence keep the words of a longer sentence before.
    return k >= 1 && k <= slotCount() ? deferredCaption(main.lesson().panels().BackLabel, k) : QString();
}

bool FreeSpelling::isMasked(int k) const
{
    const QLabel *slot = main.lesson().panels().BackLabel.at(k);
    return slot && k >= 1 && k <= slotCount() && backColor(*slot) == backColor(main.Label1(220));
}

bool FreeSpelling::isWordSlot(int k) const
{
    const QString caption = deferredCaption(main.lesson().panels().SenWordLabel, k);
    if (caption.isEmpty())
        return false;
    const QChar first = caption.at(0).toLower();
    return first >= u'a' && first <= u'z';
}

void FreeSpelling::mask(int k)
{
    if (QLabel *slot = main.lesson().panels().BackLabel.at(k)) {
        const QColor colour = backColor(main.Label1(220));
        setBackColor(*slot, colour);
        setForeColor(*slot, colour);
        slot->setCursor(Qt::PointingHandCursor);
    }
}

void FreeSpelling::reveal(int k)
{
    StudyPanels &panels = main.lesson().panels();
    if (QLabel *slot = panels.BackLabel.at(k)) {
        setBackColor(*slot, panels.AllWordTextPicture ? backColor(*panels.AllWordTextPicture) : QColor(Qt::white));
        setForeColor(*slot, Qt::black);
        slot->setCursor(Qt::ArrowCursor);
    }
}

void FreeSpelling::setWordPrompt(const QString &text)
{
    QLabel &label = main.Label1(73);
    label.setText(text);
    label.adjustSize();
    main.Picture7(6).resize(label.width() + tw(145), main.Picture7(6).height());
}

void FreeSpelling::placeBoxParts()
{
    const QLineEdit &box = *m_box;
    main.Picture7(44).setGeometry(box.x(), box.y() + box.height(), box.width(), tw(30));
    QLabel &icon = main.lesson().opener().IconImage(13);
    icon.move(box.x() + box.width() - tw(15), box.y() + (box.height() - icon.height()) / 2);
    QWidget &prompt = main.Picture7(6);
    prompt.move(icon.x() + icon.width() + tw(30), prompt.y());
}

void FreeSpelling::showMarker()
{
    QWidget &marker = main.Picture7(24);
    marker.show();
    marker.raise();
}

void FreeSpelling::nextSentence()
{
    RepeatLoop &loop = main.playback().loop();
    if (loop.SenNextCommand() && loop.SenNextCommand()->isEnabled())
        loop.SenNextCommand_Click();
    else
        loop.SenBegainCommand_Click();
}

bool FreeSpelling::countWrongWord()
{
    // Only a slot of the sentence has a word to count: once the sentence is complete the
    // chosen slot lies past its end.
    const int k = main.exercises().BackWordIndex;
    if (k < 1 || k > slotCount())
        return false;
    // The wrong-word list counts the headword of the slot's token.
    Words &words = main.words();
    words.LoadTokenIndex = k;
    words.LoadWordToken();
    main.exercises().WrongWordList();
    Q_EMIT wrongWordCounted(k);
    return true;
}

