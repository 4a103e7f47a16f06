// FreeSpelling: the typing box BackText: its change, key-press and mouse-up handling, the
// wrong-word check at a separator and the acceptance of the chosen word.
#include "exercises/free_spelling.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/hint_keys.h"
#include "modes/key_shortcuts.h"
#include "modes/menu_array.h"
#include "platform/effect_sound.h"
#include "platform/image_button.h"
#include "platform/no_context_menu.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "playback/deferred_timers.h"
#include "playback/deferred_widgets.h"
#include "playback/playback.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

namespace {

void playEffect(const char16_t *relative)
{
    EffectSound::shared().play(ProgramPath(relative).path());
}

// The box hands its character keys, mouse releases, pasted and composed text to the
// panel's handlers; text that arrives in one piece (a paste, a committed composition) is
// handled as the same characters typed one by one, so no letter bypasses the checks.
class BackTextBox : public QLineEdit
{
public:
    BackTextBox(FreeSpelling &owner, QWidget *parent) : QLineEdit(parent), m_owner(owner)
    {
        setObjectName(QStringLiteral("BackText"));
        setAccessibleName(QStringLiteral("BackText"));
        setDragEnabled(false);
        setAcceptDrops(false);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event == QKeySequence::Paste) {
            typeText(QApplication::clipboard()->text());
            return;
        }
        int ascii = keyAscii(*event);
        if (ascii == 0) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        m_owner.BackText_KeyPress(ascii);
        if (ascii == 0)
            return;
        if (ascii == '\r' || ascii == 27)
            return; // no action of their own in this box
        QLineEdit::keyPressEvent(event);
    }

    void inputMethodEvent(QInputMethodEvent *event) override
    {
        const QString commit = event->commitString();
        if (commit.isEmpty() || event->replacementLength() != 0) {
            QLineEdit::inputMethodEvent(event);
            return;
        }
        // The pre-edit part stays with the box; the committed part is typed.
        QInputMethodEvent preedit(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&preedit);
        typeText(commit);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::MiddleButton) {
            // The X11 selection paste.
            typeText(QApplication::clipboard()->text(QClipboard::Selection));
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
        m_owner.BackText_MouseUp(event->button());
    }

private:
    // The character code of a key as a key press sees it; 0 for a key that is no character.
    static int keyAscii(const QKeyEvent &event)
    {
        if (event.key() == Qt::Key_Backspace)
            return 8;
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
            return '\r';
        if (event.key() == Qt::Key_Escape)
            return 27;
        if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return 0;
        const QString text = event.text();
        if (text.size() != 1 || !text.at(0).isPrint())
            return 0;
        return text.at(0).unicode();
    }

    void typeText(const QString &text)
    {
        for (QChar c : text) {
            if (c.isSpace())
                c = QLatin1Char(' ');
            else if (!c.isPrint())
                continue;
            int ascii = c.unicode();
            m_owner.BackText_KeyPress(ascii);
            if (ascii != 0)
                insert(QString(QChar(char16_t(ascii))));
        }
    }

    FreeSpelling &m_owner;
};

bool isSeparator(QChar c)
{
    return c == u' ' || c == u',' || c == u'.' || c == u'?' || c == u'!';
}

} // namespace

FreeSpelling::FreeSpelling(Form1 &main)
    : main(main)
{
}

FreeSpelling::~FreeSpelling() = default;

QLineEdit &FreeSpelling::BackText()
{
    if (!m_box)
        setUp();
    return *m_box;
}

int FreeSpelling::tw(double twips) const
{
    return main.tw(twips * main.DpiRatio);
}

void FreeSpelling::setUp()
{
    QWidget &area = main.Picture7(3);
    auto *box = new BackTextBox(*this, &area);
    m_box = box;
    noContextMenu(box);
    box->setFont(main.lesson().panels().englishFont());
    QLabel &caption = main.Label1(62);
    caption.setParent(&area);
    caption.move(0, tw(90));
    caption.adjustSize();
    caption.show();
    box->setGeometry(caption.width() + tw(60), tw(30), tw(1245), tw(420));
    box->show();
    QLabel &line = main.Label1(70);
    line.setParent(&area);
    line.move(0, box->y() + box->height() + tw(60));
    line.adjustSize();
    line.show();
    QLabel &more = main.Label1(109);
    more.setParent(&area);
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
    wordRight.hide();
    QWidget &done = main.Picture7(2);
    done.setParent(&area);
    QLabel &doneText = main.Label1(64);
    doneText.setParent(&done);
    doneText.setStyleSheet(QStringLiteral("color: #b35900;"));
    doneText.move(tw(130), tw(30));
    doneText.show();
    done.move(0, line.y() + line.height() + tw(90));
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
    for (int n = 0; n <= 7; ++n) {
        ImageButton &button = main.lesson().panels().button(QStringLiteral("BackModeCommand(%1)").arg(n));
        connect(&button, &ImageButton::mouseDown, this,
                [this, n](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) { BackModeCommand_MouseDown(n, b); });
        connect(&button, &ImageButton::mouseUp, this,
                [this, n](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) { BackModeCommand_MouseUp(n, b); });
        if (n == 0)
            connect(&button, &ImageButton::mouseEnter, this, [this] {
                main.Picture7(17).show();
                main.Timer25(7).setEnabled(true);
            });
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
    NoticeBox::open(&main, text);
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

void FreeSpelling::showMarker()
{
    QWidget &marker = main.Picture7(24);
    marker.show();
    marker.raise();
}

void FreeSpelling::nextSentence()
{
    RepeatLoop &loop = main.playback().loop();
    if (loop.SenNextCommand && loop.SenNextCommand->isEnabled())
        loop.SenNextCommand_Click();
    else
        loop.SenBegainCommand_Click();
}

bool FreeSpelling::countWrongWord(const QString &typed)
{
    // Only a slot of the sentence has a word to count, and one wrong text counts once.
    const int k = main.exercises().BackWordIndex;
    const QString key = QString::number(k) + u':' + typed.toLower();
    if (k < 1 || k > slotCount() || key == m_lastWrong)
        return false;
    m_lastWrong = key;
    main.exercises().WrongWordList();
    Q_EMIT wrongWordCounted(k);
    return true;
}

// --- The change of the box ---------------------------------------------------------------

void FreeSpelling::BackText_Change()
{
    QLineEdit &box = BackText();
    Exercises &ex = main.exercises();
    QString text = box.text();

    // 1. A leading space (the one that accepted the word before) is dropped.
    if (text.startsWith(u' ')) {
        box.clear(); // runs this handler on the empty box
        ex.BackFillCount = 0;
        main.Picture7(24).hide();
        SetBackNo();
        return;
    }

    // 2. The wrong-word check at a separator typed after as many letters as the word. A
    //    word typed right and the same wrong text typed again lose the separator only:
    //    right input is never charged, and a wrong text once.
    const int chosenSlot = ex.BackWordIndex;
    const QString word = slotCaption(chosenSlot);
    if (text.size() - 1 >= word.size() && !text.isEmpty() && isSeparator(text.back())) {
        text.chop(1);
        box.setText(text);
        box.setCursorPosition(int(text.size()));
        int i = 0;
        while (i < text.size() && (i < word.size() ? text.at(i).toLower() == word.at(i).toLower() : false))
            ++i;
        // i is now the number of right leading letters.
        box.setSelection(i, int(text.size()) - i);
        if (text.compare(word, Qt::CaseInsensitive) != 0 && countWrongWord(text)) {
        if (QLabel *wrong = main.lesson().panels().label(QStringLiteral("WrongCountLabel")))
            wrong->setText(NumberText::str(NumberText::val(wrong->text()) + 1));
        QLabel &list = main.Label1(153);
        list.setText(list.text() + NumberText::str(chosenSlot) + QLatin1Char('*'));
        ex.wnt = i;
        playEffect(u"\\SETTING\\Sound\\Wrong.wav");
        if (testMenuChecked()) {
            const int blanks = main.form2().hints().SenSlotCount();
            const int charge = blanks <= 5 ? 10 : blanks <= 10 ? 5 : 3;
            if (QLabel *score = main.lesson().panels().label(QStringLiteral("SenFractionLabel"))) {
                const double left = NumberText::val(score->text()) - charge;
                score->setText(left < 0 ? QStringLiteral("0") : NumberText::str(left));
            }
        }
        }
    }

    // 3. The word is not known right until step 6 says so.
    main.Picture7(6).hide();
    main.chrome().mouse().WordCardHold() = false;

    // 4. The box grows with its text.
    QLabel &measure = main.Label1(67);
    measure.setText(text);
    measure.adjustSize();
    box.resize(std::max(tw(1245), measure.width()), box.height());
    main.Picture7(6).move(box.x() + box.width() - tw(15) + tw(30), main.Picture7(6).y());

    // 5. The typed text chooses its slot unless the learner chose one.
    if (!BackIndexChosen) {
        const int n = slotCount();
        const auto choose = [this, &ex](int k) {
            ex.BackWordIndex = k;
            placeMarker(k, 15, false);
            SetBackXY();
        };
        for (int k = 1; k <= n; ++k)
            if (isMasked(k) && slotCaption(k).startsWith(text, Qt::CaseInsensitive)) {
                choose(k);
                break;
            }
        for (int k = 1; k <= n; ++k)
            if (isMasked(k) && slotCaption(k).compare(text, Qt::CaseInsensitive) == 0) {
                choose(k);
                break;
            }
    }

    // 6. The word typed right: the prompt to accept it.
    const int chosen = ex.BackWordIndex;
    if (chosen >= 1 && chosen <= slotCount() && !text.isEmpty()
        && text.compare(slotCaption(chosen), Qt::CaseInsensitive) == 0) {
        QWidget &prompt = main.Picture7(6);
        prompt.move(prompt.x(), box.y() + tw(60) - prompt.height() / 2);
        if (main.form2().BackSetNum(1).isChecked()) {
            Words &words = main.words();
            main.playback().deferred().SenCurrentWord = chosen;
            words.ChosenWordIndex = chosen;
            words.GetWord();
            words.lookUpToken(chosen);
            words.ReadWord();
            words.WordPictureSet();
            ex.WordCueVisible = false;
            words.ShowWordPicture();
            words.SetWordButtons();
        }
        prompt.show();
        prompt.raise();
        main.chrome().mouse().WordCardHold() = true;
        if (QLabel *slot = main.lesson().panels().BackLabel.at(chosen))
            slot->setCursor(Qt::PointingHandCursor);
    }
}

void FreeSpelling::placeMarker(int k, int gapTwips, bool scaled)
{
    const QLabel *slot = main.lesson().panels().BackLabel.at(k);
    const QWidget *panel = main.lesson().panels().BackModePicture;
    if (!slot || !panel || k < 1 || k > slotCount())
        return;
    QWidget &marker = main.Picture7(24);
    const int gap = scaled ? tw(gapTwips) : main.tw(gapTwips);
    marker.move(panel->x() + slot->x() + slot->width() / 2 - tw(30), panel->y() + slot->y() + slot->height() + gap);
}

// --- Accepting a word --------------------------------------------------------------------

void FreeSpelling::acceptWord(bool spaceKey)
{
    Exercises &ex = main.exercises();
    if (spaceKey) {
        ex.Form26Shown = false;
        if (QWidget *tip = main.words().Form26)
            tip->hide();
        ex.WriteWordCount += 1;
        ex.TodayWordCount += 1;
        main.lesson().show().CurrentWriteCount += 1;
    }
    reveal(ex.BackWordIndex);
    main.words().ChosenWordIndex = ex.BackWordIndex;
    main.words().GetWord();
    BackText().clear();
    ex.BackFillCount = 0;
    FindNextBack();
    main.Picture7(24).hide();
    SetBackNo();
    playEffect(u"\\SETTING\\Sound\\WordRight.wav");
    const QColor colour = backColor(main.Label1(220));
    for (int k = 1; k <= slotCount(); ++k)
        if (isMasked(k))
            if (QLabel *slot = main.lesson().panels().BackLabel.at(k))
                setForeColor(*slot, colour);
}

// --- The key press in the box ------------------------------------------------------------

void FreeSpelling::BackText_KeyPress(int &KeyAscii)
{
    Exercises &ex = main.exercises();
    QLineEdit &box = BackText();

    // 1. Every key.
    setWordPrompt(QStringLiteral("请按空格键继续，或按删除键重写"));
    ex.FinishPromptMode = 2;
    main.form2().keys().CueFromKey = 1;
    main.words().WordCardShown = false;
    showMarker();
    SetBackLevel();

    // 2. Space accepts a word typed right; every other key clicks.
    if (KeyAscii == ' ' && !main.Picture7(6).isHidden()) {
        acceptWord(true);
        // 8. The sentence is written once all its words came by Space.
        SentenceShow &show = main.lesson().show();
        if (!m_sentenceCounted && show.CurrentWriteCount >= main.form2().hints().SenSlotCount()) {
            m_sentenceCounted = true;
            ex.WriteSenCount += 1;
            ex.TodaySenCount += 1;
        }
    } else {
        playEffect(u"\\SETTING\\Sound\\type.wav");
    }

    // 3. Backspace in an empty box.
    if (KeyAscii == 8 && box.text().isEmpty()) {
        if (BackIndexChosen) {
            showMarker();
            SetBackLevel();
        } else {
            main.Picture7(24).hide();
            SetBackNo();
        }
    }

    // 4. No slot to mark once the sentence is complete.
    const bool complete = !main.Picture7(2).isHidden();
    if (complete)
        main.Picture7(24).move(main.Picture7(24).x(), -tw(90));

    // 5, 6. "=" fills the chosen word, "\" one more letter of it.
    if (KeyAscii == '=' || KeyAscii == '\\') {
        const bool oneLetter = KeyAscii == '\\';
        KeyAscii = 0;
        setWordPrompt(QStringLiteral("继续点击进入下一词，点击右侧图标可以重写"));
        main.words().WordCardShown = false;
        ex.FinishPromptMode = oneLetter ? 10 : 11;
        if (testMode()) {
            notice(QStringLiteral("测试模式下请使用键盘进行输入"));
            return;
        }
        typedFill(oneLetter);
        return;
    }

    // 7. "w" at a complete sentence writes the misspelled words again.
    if (KeyAscii == 'w' && complete && main.mode() == StudyMode::FreeSentenceSpelling) {
        KeyAscii = 0;
        rewriteMistakes();
    }
}

void FreeSpelling::typedFill(bool oneLetter)
{
    Exercises &ex = main.exercises();
    showMarker();
    SetBackLevel();
    if (!main.Picture7(2).isHidden()) {
        nextSentence();
    } else if (!main.Picture7(6).isHidden()) {
        acceptWord(false);
    } else {
        const int k = ex.BackWordIndex;
        if (k < 1 || k > slotCount())
            return; // no slot chosen: nothing to fill
        const QString word = slotCaption(k);
        QLineEdit &box = BackText();
        if (oneLetter) {
            ex.BackFillCount += 1;
            box.setText(word.left(ex.BackFillCount));
        } else {
            box.setText(word);
        }
        box.setCursorPosition(int(box.text().size()));
    }
}

void FreeSpelling::rewriteMistakes()
{
    const QString list = main.Label1(153).text();
    if (list == QLatin1String("*")) {
        notice(QStringLiteral("本次拼写没有错词"));
        return;
    }
    main.words().WordCardShown = false;
    main.lesson().show().LastBack.clear();
    const int n = slotCount();
    for (int k = 1; k <= n; ++k) {
        if (isWordSlot(k))
            mask(k);
        else
            reveal(k);
    }
    main.Picture7(2).hide();
    main.Picture7(6).hide();
    main.chrome().mouse().WordCardHold() = false;
    BackText().clear();
    main.exercises().BackFillCount = 0;
    for (int k = 1; k <= n; ++k)
        if (isMasked(k) && !list.contains(QLatin1Char('*') + QString::number(k) + QLatin1Char('*')))
            reveal(k);
    FindNextBack();
}

// --- The mouse in the box ----------------------------------------------------------------

void FreeSpelling::BackText_MouseUp(Qt::MouseButton button)
{
    Exercises &ex = main.exercises();
    setWordPrompt(QStringLiteral("继续点击进入下一词，点击右侧图标可以重写"));
    main.words().WordCardShown = false;
    ex.FinishPromptMode = 6;
    if (button == Qt::LeftButton) {
        if (testMode()) {
            notice(QStringLiteral("测试模式下请使用键盘进行输入"));
            return;
        }
        typedFill(true);
    } else if (button == Qt::RightButton) {
        main.form2().keys().CueFromKey = 1;
        if (!main.Picture7(2).isHidden()) {
            nextSentence();
            return;
        }
        showMarker();
        SetBackLevel();
        main.playback().deferred().CueWordIndex = ex.BackWordIndex;
        if (ex.WordCueVisible) {
            ex.SetBackLabel();
            return;
        }
        const QWidget &area = main.Picture7(3);
        const QWidget *panel = main.lesson().panels().BackModePicture;
        openHintBox((panel ? panel->x() : 0) + area.x() + BackText().x() - main.tw(15), area.y() + tw(2160));
    }
}

void FreeSpelling::openHintBox(int left, int top)
{
    Exercises &ex = main.exercises();
    ex.wnt = 0;
    ex.WordCueWidth = tw(1935);
    ex.SetOrderWidth();
    ex.SetCueStart();
    ex.WordCueLeft = left;
    ex.WordCueTop = top;
    if (ex.WordCueLeft + ex.WordCueWidth > main.width() - main.tw(180))
        ex.WordCueLeft = main.width() - ex.WordCueWidth - tw(180);
    ex.WordCueVisible = true;
}
