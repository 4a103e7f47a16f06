// FillIn: the panel's controls, the typing box's check and keys, the two fills, going on
// from a complete word and the panel's buttons and mouse.
#include "exercises/fill_in.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/slot_names.h"
#include "exercises/exercises.h"
#include "exercises/fill_in_rules.h"
#include "exercises/tip_place.h"
#include "exercises/typing_box_size.h"
#include "exercises/written_marks.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/sentence_split.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/key_shortcuts.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/effect_sound.h"
#include "platform/font_points.h"
#include "platform/image_button.h"
#include "platform/no_context_menu.h"
#include "platform/notice_box.h"
#include "platform/program_folder.h"
#include "platform/typed_line_edit.h"
#include "platform/virtual_keys.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "window/panel_mouse.h"
#include "window/view_fonts.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The button row along the panel's top: name, left, width and caption (twips; top 30,
// height 375). The lefts count from the panel frame's left edge (FillIn::RowInset), so the
// row starts inside the frame.
constexpr int RowTop = 30;
constexpr int RowHeight = 375;
struct ButtonPlace
{
    const char *name;
    int left;
    int width;
    const char *caption;
};

constexpr ButtonPlace Buttons[] = {
    {"Command5", 15, 1200, "上一词"},   {"Command7(3)", 15, 1200, "上一词"},
    {"Command1", 1230, 1200, "下一词"}, {"Command6", 1230, 1200, "首词"},
    {"Command7(2)", 2445, 1170, "删除"}, {"Command9", 3630, 1170, "填写"},
    {"Command7(1)", 4815, 1170, "提示"}, {"Command7(0)", 6000, 1170, "读词"},
    {"Command8", 7185, 1170, "读句"},
};

// Keys the check does not count as typing the word (F5, F6, F8, F10, "\", "=", Right).
constexpr int NotTypedKeys[] = {116, 117, 119, 121, 220, 187, 39};


} // namespace

FillIn::FillIn(Form1 &main)
    : main(main)
{
    setUp();
}

FillIn::~FillIn() = default;

int FillIn::tw(double twips) const
{
    return main.tw(twips * main.DpiRatio);
}

bool FillIn::testMode() const
{
    return main.Slots.TM(Slot::FillInTestMode) == u"1"_s;
}

QLineEdit &FillIn::CurrentWordWriteText()
{
    return *m_box;
}

QLabel &FillIn::CurrentWordTextLabel(int n)
{
    return *m_lines[std::clamp(n, 0, 4)];
}

ImageButton &FillIn::button(const QString &name)
{
    auto *found = m_panel->findChild<ImageButton *>(name, Qt::FindDirectChildrenOnly);
    Q_ASSERT(found);
    return *found;
}

void FillIn::setUp()
{
    StudyPanels &panels = main.lesson().panels();
    m_panel = panels.CurrentWordModePicture;
    m_panel->installEventFilter(this);
    m_panel->setMouseTracking(true);
    Exercises &ex = main.exercises();

    auto *box = new TypedLineEdit(
        m_panel, u"CurrentWordWriteText"_s, u"填空输入框"_s, [this](int &ascii) { CurrentWordWriteText_KeyPress(ascii); },
        [this](Qt::MouseButton button) { CurrentWordWriteText_MouseUp(button); });
    m_box = box;
    noContextMenu(box);
    TypingBoxSize::standInRow(*box);
    // The box types in the sentence word font.
    box->setFont(panels.SenWordLabel(0).font());
    main.fonts().paintTypingBox(*box);
    box->hide();
    ex.CurrentWordWriteText.attach(box);
    connect(box, &QLineEdit::textChanged, this, [this] { CurrentWordWriteText_Change(); });

    // The hint lines: word, meaning, phonetic, letters; the sound line is a marker out of
    // sight, whose "复读" only records that the word's sound was given. The word and its
    // letters take the sentence word font's name, the meaning the Chinese line's.
    const QString wordFamily = panels.SenWordLabel(0).font().family();
    const QString chineseFamily = panels.SenChineseLabel()->font().family();
    for (int n = 0; n < 5; ++n) {
        auto *line = new QLabel(m_panel);
        line->setObjectName(u"CurrentWordTextLabel(%1)"_s.arg(n));
        QFont font(n == 2 ? u"Arial"_s : n == 1 ? chineseFamily : n == 4 ? QString::fromLatin1("Noto Sans CJK SC") : wordFamily);
        font.setPointSizeF(FontPoints::control(n == 2 ? 9.75 : 10.5, main.DpiRatio));
        font.setBold(n == 2);
        line->setFont(font);
        line->setCursor(Qt::PointingHandCursor);
        // Its moves are its own: over a hint line the panel's move does not arm the hide
        // of the word card.
        line->setMouseTracking(true);
        line->installEventFilter(this);
        line->setVisible(n != 4);
        m_lines[n] = line;
    }

    // The word-complete prompt and the return prompt under the hint lines.
    QWidget &prompt = main.Picture7(0);
    prompt.setParent(m_panel);
    QLabel &promptText = main.Label1(46);
    promptText.setParent(&prompt);
    promptText.setStyleSheet(u"color: #b35900;"_s);
    promptText.move(tw(90), tw(45));
    promptText.show();
    // Its frame, as wide as the prompt.
    auto *promptFrame = new QFrame(&prompt);
    promptFrame->setObjectName(u"ModeShape(11)"_s);
    promptFrame->setStyleSheet(u"#ModeShape\\(11\\) { border: 1px solid #b35900; background: transparent; }"_s);
    promptFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    promptFrame->show();
    prompt.hide();
    QWidget &back = main.Picture7(59);
    back.setParent(m_panel);
    auto *backText = new QLabel(u"请点击页面空白处或按回车键返回"_s, &back);
    backText->setStyleSheet(u"color: #b35900;"_s);
    backText->move(tw(90), tw(45));
    back.resize(backText->sizeHint().width() + tw(180), backText->sizeHint().height() + tw(90));
    back.hide();
    // The notice of the first word, under the row's first button.
    QWidget &first = main.Picture7(28);
    first.setParent(m_panel);
    auto *firstText = new QLabel(u"当前已是第1词"_s, &first);
    first.resize(firstText->sizeHint() + QSize(tw(60), tw(30)));
    first.move(tw(RowInset + 15), tw(RowTop + RowHeight + 45));
    first.hide();

    // The button row.
    for (const ButtonPlace &place : Buttons) {
        auto *button = new ImageButton(QString::fromUtf8(place.caption), m_panel);
        button->setObjectName(QString::fromLatin1(place.name));
        button->setAccessibleName(QString::fromUtf8(place.caption));
        button->setCursor(Qt::PointingHandCursor);
        button->setGeometry(tw(RowInset + place.left), tw(RowTop), tw(place.width), tw(RowHeight));
        button->show();
    }
    button(u"Command7(3)"_s).hide();
    button(u"Command6"_s).hide();
    button(u"Command7(2)"_s).setEnabled(false);
    connect(&button(u"Command9"_s), &ImageButton::mouseDown, this, [this] { Command9_MouseDown(); });
    connect(&button(u"Command9"_s), &ImageButton::mouseUp, this, [this] { Command9_MouseUp(); });
    for (int n = 0; n <= 3; ++n)
        connect(&button(u"Command7(%1)"_s.arg(n)), &ImageButton::mouseUp, this,
                [this, n](Qt::MouseButton b) { Command7_MouseUp(n, b); });
    Words &words = main.words();
    connect(&button(u"Command1"_s), &ImageButton::clicked, this, [&words] { words.Command1_Click(); });
    connect(&button(u"Command5"_s), &ImageButton::clicked, this, [&words] { words.Command5_Click(); });
    connect(&button(u"Command6"_s), &ImageButton::clicked, this, [&words] { words.Command6_Click(); });
    connect(&button(u"Command8"_s), &ImageButton::clicked, this, [&words] { words.Command8_Click(); });
    connect(&button(u"Command8"_s), &ImageButton::mouseDown, this,
            [&words](Qt::MouseButton b) { words.Command8_MouseDown(b); });
    // The end button's tip: "点击这里或按Home键返回首句", for a moment.
    connect(&button(u"Command6"_s), &ImageButton::mouseEnter, this, [this] { TipPlace::showEndTip(main); });

    // The ordinal of the current word among the lesson's new words.
    QLabel &ordinal = main.Label1(49);
    ordinal.setParent(m_panel);
    ordinal.move(m_panel->width() - tw(1500), tw(150));
    ordinal.show();

    // The word's frequency picture stands in the cue line, which places it.
    main.lesson().opener().IconImage(66).setParent(m_panel);

    makeResultsBox();
    tzm();
}

// ---- The check --------------------------------------------------------------------------

QString FillIn::surface() const
{
    const QLabel *word = main.lesson().panels().CurrentWordSenLabel.at(main.words().CurrentWriteIndex);
    return word ? word->text() : QString();
}

bool FillIn::promptShown() const
{
    return !main.Picture7(0).isHidden();
}

int FillIn::slotWidth() const
{
    const QLabel *word = main.lesson().panels().CurrentWordSenLabel.at(main.words().CurrentWriteIndex);
    return std::max(word ? word->width() : 0, TypingBoxSize::leastWidth(main));
}

void FillIn::placeBox(const QRect &place)
{
    // As wide as the word, so the punctuation after it stays in sight, and as its text
    // needs; as high as the box's font needs, on the word's line.
    const int text = m_box->text().isEmpty() ? 0 : TypingBoxSize::width(*m_box, m_box->text());
    TypingBoxSize::placeOver(*m_box, place, std::max(TypingBoxSize::leastWidth(main), text));
}

void FillIn::playSound(const char *name)
{
    EffectSound::shared().play(ProgramFolder::path(u"\\SETTING\\Sound\\"_s + QString::fromLatin1(name)));
}

void FillIn::CurrentWordWriteText_Change()
{
    QLineEdit &box = *m_box;
    Exercises &ex = main.exercises();
    Words &words = main.words();
    main.NoteReadSen = false;
    const QString text = box.text();
    const QString word = surface();
    const QLabel *wordLabel = main.lesson().panels().CurrentWordSenLabel.at(main.words().CurrentWriteIndex);
    // The fill word's own token gives its headword and mark, whatever token was read last.
    const QString token = SentenceSplit::tokens(RecordFields::field(main.BasicLabel.record(main.f), SentenceRecord::English))
                              .value(main.words().CurrentWriteIndex - 1);
    const QString headword = token.section(u'$', 1, 1);

    // The mark the sentence prints after the word, typed after the word in full, is typed
    // as written: it is taken out again at no cost. The word was found complete when its
    // last letter came, so it is not counted, saved or announced again.
    if (text.size() > 1 && FillInRules::isComplete(text.chopped(1), word, headword)
        && WrittenMarks::isOwnMark(text.back(),
                                   WrittenMarks::after(main.BasicLabel.record(main.f), main.words().CurrentWriteIndex))) {
        std::optional<QSignalBlocker> quiet;
        if (promptShown())
            quiet.emplace(box);
        box.setText(text.chopped(1));
        box.setCursorPosition(int(box.text().size()));
        return;
    }

    // The box is as wide as the word, wider while the text needs more, and never narrower
    // than a letter. The typed text is measured as the box shows it, with its frame and
    // margins: measured without them, the word itself lost a letter to the frame.
    if (!text.isEmpty()) {
        const int typed = TypingBoxSize::width(box, text);
        box.resize(std::max(typed, wordLabel ? slotWidth() : box.width()), box.height());
    }

    if (FillInRules::isComplete(text, word, headword)) {
        QWidget &prompt = main.Picture7(0);
        prompt.show();
        prompt.raise();
        placeResultsBox();
        if (testMode() && SentenceSplit::isNewWord(token))
            CurrentWordSave();
        const int key = main.form2().keys().LastKeyCode;
        if (ex.FinishPromptMode == FillInRules::Typed && std::find(std::begin(NotTypedKeys), std::end(NotTypedKeys), key) == std::end(NotTypedKeys)) {
            ++TypedWordCount;
            main.Label1(298).setText(QString::number(TypedWordCount));
            ex.WriteWordCount += 1;
            ex.TodayWordCount += 1;
        }
        Form2 &menus = main.form2();
        if (menus.ReadAfterWrite && menus.ReadAfterWrite->isChecked()) {
            main.playback().VoicePause();
            words.ReadWord();
        }
        setPrompt();
        playSound("WordRight.wav");
    } else {
        main.Picture7(0).hide();
        if (!text.isEmpty())
            playSound("type.wav");
    }

    // Wrong at full length: the wrong part selected, so the next key replaces it.
    if (text.size() >= word.size() && !FillInRules::isComplete(text, word, headword)) {
        const int p = FillInRules::firstWrongPosition(text, headword);
        if (p > 0) {
            box.setSelection(p - 1, int(text.size()) - p + 1);
            ex.wnp = p - 1;
        }
        playSound("wrong.wav");
        ex.FillHintUsed = true;
    }
    // Too long: the last character goes (the check runs again on the shorter text).
    if (text.size() > word.size() && !word.isEmpty()) {
        box.setText(text.chopped(1));
        box.setCursorPosition(int(box.text().size()));
    }
    enableDelete();
}

void FillIn::enableDelete()
{
    const bool any = !m_box->text().isEmpty();
    main.exercises().Command7_2Enabled = any;
    button(u"Command7(2)"_s).setEnabled(any);
}

void FillIn::setPrompt()
{
    Words &words = main.words();
    Form2 &menus = main.form2();
    const bool autoNext = menus.AutoNextLesson && menus.AutoNextLesson->isChecked();
    const bool next = button(u"Command1"_s).isEnabled();
    if (!next && words.WordCountLabel != 0)
        EndWordText = autoNext ? u"进入下一课"_s : u"返回首词"_s;
    QLabel &text = main.Label1(46);
    text.setText(FillInRules::completionPrompt(main.exercises().FinishPromptMode, next, words.WordCountLabel != 0, autoNext));
    text.adjustSize();
    QWidget &prompt = main.Picture7(0);
    prompt.resize(text.width() + tw(180), text.height() + tw(90));
    if (auto *frame = prompt.findChild<QFrame *>(u"ModeShape(11)"_s, Qt::FindDirectChildrenOnly))
        frame->setGeometry(0, 0, prompt.width(), prompt.height());
    bool anyLine = false;
    for (int n = 0; n <= 3; ++n)
        anyLine = anyLine || !m_lines[n]->text().isEmpty();
    const QLabel &meaning = *m_lines[1];
    const int top = anyLine ? meaning.y() + meaning.height() + tw(132) : main.lesson().panels().SenChineseLabel()->y();
    prompt.move(prompt.x(), top);
    main.Picture7(59).move(main.Picture7(59).x(), top);
}

// ---- Keys and fills ---------------------------------------------------------------------

void FillIn::CurrentWordWriteText_KeyPress(int &KeyAscii)
{
    Exercises &ex = main.exercises();
    main.NoteReadSen = false;
    ex.FinishPromptMode = FillInRules::Typed;
    switch (KeyAscii) {
    case ' ':
        if (promptShown()) {
            KeyAscii = 0;
            goOn();
            m_box->clear();
            ex.CurrentWordFillCount = 0;
        }
        break;
    case '=':
        KeyAscii = 0;
        ex.FinishPromptMode = FillInRules::Equals;
        testMode() ? refuse() : hmk();
        break;
    case '\r':
        KeyAscii = 0;
        backToTabMode();
        break;
    case '\\':
        KeyAscii = 0;
        ex.FinishPromptMode = FillInRules::Backslash;
        testMode() ? refuse() : hmc();
        break;
    case 8:
        if (main.lesson().panels().CurrentWordSenLabel.at(main.words().CurrentWriteIndex) && m_box->width() > slotWidth())
            m_box->resize(slotWidth(), m_box->height());
        break;
    default:
        break;
    }
}

void FillIn::refuse()
{
    NoticeBox::open(&main, u"测试模式下请使用键盘进行输入"_s);
}

void FillIn::hmk()
{
    if (promptShown()) {
        goOn();
    } else {
        button(u"Command9"_s).setEnabled(true);
        main.exercises().Command9Enabled = true;
        m_box->setText(surface());
        m_box->setCursorPosition(int(m_box->text().size()));
    }
    enableDelete();
    main.form2().SetFoc();
}

void FillIn::hmc()
{
    if (promptShown())
        goOn();
    else
        addLetter();
    enableDelete();
    main.form2().SetFoc();
}

void FillIn::addLetter()
{
    Exercises &ex = main.exercises();
    button(u"Command9"_s).setEnabled(true);
    ex.Command9Enabled = true;
    ex.CurrentWordFillCount += 1;
    const QString word = surface();
    m_box->setText(word.left(ex.CurrentWordFillCount));
    if (promptShown())
        m_box->setText(word);
    m_box->setCursorPosition(int(m_box->text().size()));
}

void FillIn::sbl()
{
    main.NoteReadSen = false;
    main.words().WordCardShown = false;
    hmc();
}

void FillIn::holdFillStep()
{
    Exercises &ex = main.exercises();
    main.playback().deferred().HoldRepeatDone = true; // FillHoldFlag
    main.NoteReadSen = false;
    ex.FinishPromptMode = FillInRules::BoxClick;
    main.words().WordCardShown = false;
    if (!promptShown())
        addLetter();
    enableDelete();
    main.form2().SetFoc();
}

void FillIn::goOn()
{
    Words &words = main.words();
    if (button(u"Command1"_s).isEnabled())
        words.Command1_Click();
    else if (button(u"Command6"_s).isEnabled())
        words.Command6_Click();
}

void FillIn::backToTabMode()
{
    ModeSwitch &modes = main.form2().modeSwitch();
    if (modes.TabModeIndex == StudyMode::None)
        return;
    if (modes.TabModeIndex == StudyMode::SentenceFillIn) {
        // The fill-in is the mode chosen on the tabs: there is nowhere to go back to, and
        // entering it again would set the word up anew and drop what was typed. The
        // learner is told why nothing moves; the box keeps its text.
        if (!promptShown())
            NoticeBox::open(&main, m_box->text().isEmpty() ? u"请在输入框中输入单词"_s
                                                           : u"单词拼写不正确，请修改后继续输入（F2提示字母，F5提示单词）"_s);
        return;
    }
    main.setMode(modes.TabModeIndex);
    modes.ModeSelect();
    modes.tabs().moveMarker(main.mode());
    main.form2().SetFoc();
}

void FillIn::CurrentWordWriteText_MouseUp(Qt::MouseButton b)
{
    Exercises &ex = main.exercises();
    main.NoteReadSen = false;
    ex.FinishPromptMode = FillInRules::BoxClick;
    main.words().WordCardShown = false;
    if (b == Qt::LeftButton) {
        testMode() ? refuse() : hmc();
    } else if (b == Qt::RightButton) {
        if (promptShown()) {
            m_box->clear();
            ex.CurrentWordFillCount = 0;
        } else {
            WordCueMenu().popup(m_box->mapToGlobal(QPoint(0, m_box->height() + tw(30))));
        }
        main.form2().SetFoc();
    }
}

// ---- Buttons and the panel's mouse ------------------------------------------------------

void FillIn::Command9_MouseDown()
{
    if (main.exercises().TheFillIndex == 0)
        main.Timer25(43).setEnabled(true);
}

void FillIn::Command9_MouseUp()
{
    main.NoteReadSen = false;
    main.exercises().FinishPromptMode = FillInRules::FillButton;
    main.Timer25(43).setEnabled(false);
    main.Timer25(44).setEnabled(false);
    bool &held = main.playback().deferred().HoldRepeatDone; // FillHoldFlag
    if (main.exercises().TheFillIndex == 1)
        hmk();
    else if (!held)
        sbl();
    held = false;
}

void FillIn::Command7_MouseUp(int n, Qt::MouseButton b)
{
    Exercises &ex = main.exercises();
    main.NoteReadSen = false;
    switch (n) {
    case 0: main.words().ReadWord(); break;
    case 1: {
        ex.FinishPromptMode = FillInRules::HintButton;
        if (b == Qt::LeftButton) {
            TextCueOrder();
        } else if (b == Qt::RightButton) {
            const ImageButton &hint = button(u"Command7(1)"_s);
            WordCueMenu().popup(hint.mapToGlobal(QPoint(0, hint.height() + tw(30))));
        }
        break;
    }
    case 2:
        m_box->clear();
        ex.CurrentWordFillCount = 0;
        enableDelete();
        break;
    default:
        main.Picture7(28).show();
        main.Picture7(28).raise();
        main.Timer25(4).setEnabled(true);
        main.form2().SetFoc();
        break;
    }
    if (main.mode() == StudyMode::SentenceFillIn)
        main.form2().SetFoc();
}

void FillIn::CurrentWordModePicture_MouseDown(Qt::MouseButton b)
{
    if (b == Qt::RightButton)
        main.Picture7(59).hide();
    PanelMouse::pauseOrMenu(main, b, main.form2().CurrentWordModeSet);
    main.form2().SetFoc();
    main.words().WordCardShown = false;
}

void FillIn::CurrentWordModePicture_MouseUp()
{
    // Opened for one word from another view (the mini window too): a click on the
    // background goes back there, as a click on the return prompt does.
    main.chrome().mouse().FillInReturn();
}

void FillIn::CurrentWordSenLabel_MouseUp(int i)
{
    StudyPanels &panels = main.lesson().panels();
    Words &words = main.words();
    words.WordCardShown = false;
    const QLabel *row = panels.SenWordLabel.at(i);
    if (row && row->cursor().shape() == Qt::PointingHandCursor) {
        words.ChosenWordIndex = i; // GetWordIndex
        words.GetWord();
        if (main.form2().CurrentWordPron && main.form2().CurrentWordPron->isChecked())
            words.ReadWord();
    }
    main.setMode(StudyMode::SentenceFillIn);
    main.form2().modeSwitch().ModeSelect();
    main.form2().SetFoc();
    main.form2().modeSwitch().tabs().moveMarker(StudyMode::SentenceFillIn);
}

void FillIn::CurrentWordTextLabel_Click(int)
{
    Words &words = main.words();
    words.showCardFor(words.TokenHeadword, true);
    // The card stays: a hide that the pointer's way here armed is called off.
    main.Timer25(26).setEnabled(false);
    main.chrome().mouse().WordCardHold() = false; // CardKeepFlag
}

void FillIn::CurrentWordModePicture_MouseMove()
{
    main.playback().deferred().ski = false; // WordHoldFlag
    if (!main.Picture7(17).isHidden() && !main.Timer25(7).enabled())
        main.Picture7(17).hide();
    if (!main.chrome().mouse().WordCardHold()) // CardKeepFlag
        main.Timer25(26).setEnabled(true);
    for (int n : {69, 70, 73})
        main.Picture7(n).hide();
}

void FillIn::placeStudyCount()
{
    // The study count stands on the row's line, right of its last button, as in word browse.
    QLabel *count = main.lesson().panels().label(StudyMode::SentenceFillIn, u"StudyCount"_s);
    if (!count)
        return;
    int right = 0;
    for (const ButtonPlace &place : Buttons)
        if (const ImageButton &b = button(QString::fromLatin1(place.name)); !b.isHidden())
            right = std::max(right, b.x() + b.width());
    count->move(right + tw(150), tw(105));
}

bool FillIn::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove && watched == m_panel)
        CurrentWordModePicture_MouseMove();
    if (type == QEvent::MouseMove && std::find(std::begin(m_lines), std::end(m_lines), watched) != std::end(m_lines))
        return true; // a move over a hint line does nothing
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (watched == m_panel) {
        // A word of the sentence row lies on the panel too: its release chooses it.
        const QPoint at = mouse->position().toPoint();
        ControlArray<QLabel> &row = main.lesson().panels().CurrentWordSenLabel;
        for (int i = 1; i <= row.UBound(); ++i) {
            const QLabel *word = row.at(i);
            if (word && !word->isHidden() && word->geometry().contains(at)) {
                if (type == QEvent::MouseButtonRelease)
                    CurrentWordSenLabel_MouseUp(i);
                return true;
            }
        }
        if (type == QEvent::MouseButtonPress)
            CurrentWordModePicture_MouseDown(mouse->button());
        else
            CurrentWordModePicture_MouseUp();
        return false;
    }
    // A hint line's press and release are its own: they never reach the panel, whose
    // release would leave the fill-in while the return prompt shows.
    for (int n = 0; n < 5; ++n)
        if (watched == m_lines[n]) {
            if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton
                && m_lines[n]->rect().contains(mouse->position().toPoint()))
                CurrentWordTextLabel_Click(n);
            return true;
        }
    return QObject::eventFilter(watched, event);
}

// ---- The component's place among the exercises -----------------------------------------

FillIn &Exercises::fillIn()
{
    // Its controls are its panel's: reaching it makes the panel and brings it up to date.
    m_main.lesson().panels().ready(StudyMode::SentenceFillIn);
    if (!m_fillIn)
        m_fillIn = std::make_shared<FillIn>(m_main);
    return *m_fillIn;
}

void Exercises::tzm()
{
    // A fill-in panel made later sets its buttons by the mode when it is made.
    if (m_main.lesson().panels().built(StudyMode::SentenceFillIn))
        fillIn().tzm();
    else
        FillIn::testModeState(m_main);
}
void Exercises::SetCue() { fillIn().SetCue(); }
void Exercises::hmk() { fillIn().hmk(); }
void Exercises::TextCueOrder() { fillIn().TextCueOrder(); }
