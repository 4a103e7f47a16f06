// Words: the spelling box Text1(3) of word browse: the current headword typed from memory,
// checked on every change, with the wrong-attempt selection, the letter hint, the sounds
// and the spelled-word counters.
#include "words/words.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/typing_box_size.h"
#include "exercises/word_order_rules.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/effect_sound.h"
#include "platform/no_context_menu.h"
#include "platform/program_folder.h"
#include "platform/typed_line_edit.h"
#include "window/mini_mode.h"
#include "window/window_chrome.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

void playSound(const char *name)
{
    EffectSound::shared().play(ProgramFolder::path(u"\\SETTING\\Sound\\"_s + QString::fromLatin1(name)));
}

} // namespace

void Words::SpellBoxNewWord()
{
    Text1_3.clear();
    SpellHintCount = 0;
}

void Words::Text1_Change(int Index)
{
    QLineEdit *box = Text1_3.box();
    if (Index != 3 || !box)
        return;
    const QString head = m_main.Label1(142).text();
    QWidget &banner = m_main.Picture7(10);

    // A space or a punctuation mark after more letters than the headword has closes a
    // wrong attempt: it is taken out again and the part from the first wrong letter on is
    // selected. Taking it out runs this check on the shorter text first.
    const QString typed = box->text();
    if (typed.size() > head.size() && WordOrderRules::isWordEnd(typed.back())) {
        const QString shortened = typed.left(typed.size() - 1);
        box->setText(shortened);
        qsizetype wrong = shortened.size();
        for (qsizetype i = 0; i < shortened.size(); ++i) {
            if (i >= head.size() || shortened.at(i).toLower() != head.at(i).toLower()) {
                wrong = i;
                break;
            }
        }
        box->setCursorPosition(int(wrong));
        if (wrong < shortened.size())
            box->setSelection(int(wrong), int(shortened.size() - wrong));
        playSound("Wrong.wav");
    }

    banner.hide();
    placeSpellingRow();

    if (head.isEmpty() || box->text().compare(head, Qt::CaseInsensitive) != 0)
        return;
    banner.show();
    banner.raise();
    // Every change that makes the text the headword counts: retyping its last letter, or a
    // mark typed after it and taken out again (the check of the shortened text and the
    // check it interrupted both find the word).
    Exercises &ex = m_main.exercises();
    ex.WriteWordCount += 1;
    ex.TodayWordCount += 1;
    m_main.lesson().show().CurrentWriteCount += 1;
    QLabel &message = m_main.Label1(148);
    message.setText(WordCountLabel != 0 ? u"拼写正确，请按空格继续，或按删除键重写"_s
                                        : u"拼写正确，使用更多单词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词"_s);
    message.adjustSize();
    placeSpellingRow();
}

void Words::Text1_KeyPress(int Index, int &KeyAscii)
{
    if (Index != 3)
        return;
    const bool spelled = !m_main.Picture7(10).isHidden();
    switch (KeyAscii) {
    case '\r':
        KeyAscii = 0;
        spellBackToChosenMode();
        playSound("type.wav");
        break;
    case ' ':
        if (spelled) {
            KeyAscii = 0;
            spellNextWord();
        } else {
            playSound("type.wav");
        }
        break;
    case '\\':
        KeyAscii = 0;
        playSound("type.wav");
        if (spelled)
            spellNextWord();
        else
            spellRevealLetter();
        break;
    default:
        playSound("type.wav");
        break;
    }
}

void Words::Text1_MouseUp(int Index)
{
    if (Index != 3)
        return;
    if (!m_main.Picture7(10).isHidden())
        spellNextWord();
    else
        spellRevealLetter();
}

void Words::spellNextWord()
{
    if (Command1Enabled)
        Command1_Click();
    else if (Command6Enabled)
        Command6_Click();
    playSound("WordRight.wav");
}

void Words::spellRevealLetter()
{
    QLineEdit *box = Text1_3.box();
    if (!box)
        return;
    playSound("type.wav");
    const QString head = m_main.Label1(142).text();
    SpellHintCount += 1;
    box->setText(head.left(std::min<qsizetype>(SpellHintCount, head.size())));
    box->setCursorPosition(int(box->text().size()));
}

void Words::spellBackToChosenMode()
{
    ModeSwitch &modes = m_main.form2().modeSwitch();
    const StudyMode chosen = modes.TabModeIndex; // ReturnModeIndex
    if (chosen == StudyMode::None)
        return;
    if (chosen == StudyMode::MiniWindow) {
        // The mini window has no tab: it is entered as its other ways back enter it.
        m_main.chrome().mini().EnterMiniModeReturn();
        return;
    }
    m_main.setMode(chosen);
    modes.ModeSelect();
    modes.tabs().moveMarker(chosen);
    m_main.form2().SetFoc();
}

void Words::placeSpellingRow()
{
    QLineEdit *box = Text1_3.box();
    if (!box)
        return;
    StudyPanels &p = m_main.lesson().panels();
    QWidget &row = m_main.Picture7(11);
    QWidget &line = m_main.Picture7(40);
    QLabel &clear = m_main.lesson().opener().IconImage(32);
    QWidget &banner = m_main.Picture7(10);
    QLabel &message = m_main.Label1(148);

    // The box is as wide as its text needs, never under its design width.
    const int textWidth = box->fontMetrics().horizontalAdvance(box->text()) + p.px(120);
    box->resize(std::max(p.px(1060), textWidth), box->height());
    line.setGeometry(box->x(), box->y() + box->height(), box->width(), std::max(1, p.px(15)));
    clear.move(box->x() + box->width(), box->y() + (box->height() - clear.height()) / 2);

    message.move(p.px(120), (banner.height() - message.height()) / 2);
    banner.resize(message.width() + p.px(145), banner.height());
    banner.move(box->x() + box->width() + p.px(250), box->y() + (box->height() - banner.height()) / 2);
    if (auto *frame = banner.findChild<QFrame *>(u"ModeShape(26)"_s))
        frame->setGeometry(0, 0, banner.width(), banner.height());
    const int right = banner.x() + banner.width();
    row.resize(std::max(row.width(), right + p.px(30)), row.height());
}

void Words::wireWordBrowse()
{
    m_main.lesson().panels().onBuild(StudyMode::WordBrowse, [this] { wireWordBrowsePanel(); });
    wireWordButtons();
    wireEndTip();
}

void Words::wireWordBrowsePanel()
{
    StudyPanels &p = m_main.lesson().panels();
    QWidget &row = m_main.Picture7(11);
    QLabel *caption = row.findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    const int boxLeft = caption ? caption->x() + caption->width() + p.px(60) : p.px(1000);
    const int boxHeight = std::min(row.height(), p.px(330));

    auto *box = new TypedLineEdit(
        &row, u"Text1(3)"_s, u"拼写单词"_s, [this](int &ascii) { Text1_KeyPress(3, ascii); },
        [this](Qt::MouseButton) { Text1_MouseUp(3); });
    box->setFrame(false);
    noContextMenu(box);
    // The spelling box takes the word-order dictation box's font name.
    QFont typing = p.englishFont();
    if (p.WriteWordText())
        typing.setFamily(p.WriteWordText()->font().family());
    box->setFont(typing);
    // As high as a line of its font needs (a typed word's descenders stay whole), within
    // the row's own height.
    const int height = std::min(row.height(), std::max(boxHeight, TypingBoxSize::height(*box)));
    box->setGeometry(boxLeft, std::max(0, (row.height() - height) / 2 - p.px(15)), p.px(1060), height);
    box->setStyleSheet(u"QLineEdit { background: transparent; }"_s);
    box->show();
    Text1_3.attach(box);
    QObject::connect(box, &QLineEdit::textChanged, box, [this] { Text1_Change(3); });

    QWidget &line = m_main.Picture7(40);
    line.setParent(&row);
    line.setAutoFillBackground(true);
    line.setStyleSheet(u"background: #a0a0a0;"_s);
    line.show();

    QLabel &clear = m_main.lesson().opener().IconImage(32);
    clear.setParent(&row);
    if (clear.pixmap().isNull() && clear.text().isEmpty())
        clear.setText(u"✎"_s);
    clear.setToolTip(u"清空"_s);
    clear.setAccessibleName(u"清空"_s);
    clear.adjustSize();
    clear.show();

    // The correct banner: its message inside a frame.
    QWidget &banner = m_main.Picture7(10);
    banner.setParent(&row);
    banner.resize(banner.width(), boxHeight);
    QLabel &message = m_main.Label1(148);
    message.setParent(&banner);
    message.setStyleSheet(u"color: #b35900;"_s);
    message.show();
    auto *frame = new QFrame(&banner);
    frame->setObjectName(u"ModeShape(26)"_s);
    frame->setStyleSheet(u"#ModeShape\\(26\\) { border: 1px solid #b35900; background: transparent; }"_s);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->show();
    banner.hide();

    placeSpellingRow();
    wireSentenceRow();
}
