// FullTextMouse: the wiring of the view's mouse events, and the press, hover, release and
// double click on the full-text word labels.
#include "fulltext/fulltext_mouse.h"

#include "app/form1.h"
#include "data/sentence_record.h"
#include "exercises/exercises.h"
#include "fulltext/form32.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "notes/notes.h"
#include "platform/control_array_events.h"
#include "platform/image_button.h"
#include "platform/mouse_relay.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "words/words.h"

#include <QLabel>
#include <QLineEdit>


// Only a to z count, in either case, so an empty caption, a number, a quotation mark or a
// terminator is no word. The hover, click and lookup steps all rest on this test.
bool startsWithLetter(QStringView caption)
{
    if (caption.isEmpty())
        return false;
    const QChar c = caption.at(0).toLower();
    return c >= u'a' && c <= u'z';
}

// Made on first use and kept, so callers share one object and its click state. Making it connects
// nothing; that is left to wire().
FullTextMouse &FullText::mouse()
{
    if (!m_mouse)
        m_mouse = std::make_unique<FullTextMouse>(m_main);
    return *m_mouse;
}

// Stores the form only; the panels and rows are first read in wire().
FullTextMouse::FullTextMouse(Form1 &main)
    : main(main)
{
}

FullTextMouse::~FullTextMouse() = default;

// Gives each array of labels a relay of its own, so the index a handler receives is the index
// within that array. The three pictures share one relay and are told apart by fixed numbers.
void FullTextMouse::wire()
{
    // A second run would make a second set of relays, and each click would then be handled twice.
    if (m_words)
        return;
    StudyPanels &panels = main.lesson().panels();
    QWidget *content = panels.AllWordMainPicture;
    m_words = new MouseRelay(content);
    m_chinese = new MouseRelay(content);
    m_voices = new MouseRelay(content);
    m_notes = new MouseRelay(content);
    m_keys = new MouseRelay(content);
    m_pictures = new MouseRelay(content);
    m_sentence = new MouseRelay(panels.SenModePicture);
    m_boxes = new MouseRelay(panels.MainPicture);
    watchArrays();

    using B = Qt::MouseButton;
    using Bs = Qt::MouseButtons;
    using S = Qt::KeyboardModifiers;
    // Word labels.
    QObject::connect(m_words, &MouseRelay::MouseDown, m_words,
                     [this](int i, B b, S, QPoint) { AllWordTextLabel_MouseDown(i, b); });
    QObject::connect(m_words, &MouseRelay::MouseMove, m_words, [this](int i, Bs, S, QPoint) { AllWordTextLabel_MouseMove(i); });
    QObject::connect(m_words, &MouseRelay::MouseUp, m_words, [this](int i, B b, S, QPoint) { AllWordTextLabel_MouseUp(i, b); });
    QObject::connect(m_words, &MouseRelay::Click, m_words, [this](int) { AllWordTextLabel_Click(); });
    QObject::connect(m_words, &MouseRelay::DblClick, m_words, [this](int i) { AllWordTextLabel_DblClick(i); });
    // Chinese lines, speaker, note and key icons.
    QObject::connect(m_chinese, &MouseRelay::Click, m_chinese, [this](int) { AllChineseLabel_Click(); });
    QObject::connect(m_chinese, &MouseRelay::MouseDown, m_chinese, [this](int, B b, S, QPoint) { AllChineseLabel_MouseDown(b); });
    QObject::connect(m_chinese, &MouseRelay::MouseMove, m_chinese, [this](int, Bs, S, QPoint) { AllChineseLabel_MouseMove(); });
    QObject::connect(m_voices, &MouseRelay::MouseDown, m_voices, [this](int i, B, S, QPoint) { AllVoiceImage_MouseDown(i); });
    QObject::connect(m_voices, &MouseRelay::MouseUp, m_voices, [this](int i, B b, S, QPoint) { AllVoiceImage_MouseUp(i, b); });
    QObject::connect(m_voices, &MouseRelay::MouseMove, m_voices, [this](int i, Bs, S, QPoint) { AllVoiceImage_MouseMove(i); });
    QObject::connect(m_notes, &MouseRelay::Click, m_notes, [this](int i) { NoteImage_Click(i); });
    QObject::connect(m_keys, &MouseRelay::Click, m_keys, [this](int) { KeyImage_Click(); });
    // The three pictures: 0 the mode panel, 1 the viewport, 2 the content.
    m_pictures->watch(panels.AllWordModePicture, 0);
    m_pictures->watch(panels.AllWordTextPicture, 1);
    m_pictures->watch(content, 2);
    // Without this, a mouse event that one of these widgets does not accept goes on to its parent,
    // which may be watched too, and one click could run two handlers.
    for (QWidget *picture : {panels.AllWordTextPicture, content})
        picture->setAttribute(Qt::WA_NoMousePropagation);
    QObject::connect(m_pictures, &MouseRelay::Click, m_pictures, [this](int i) {
        if (i == 0)
            AllWordModePicture_Click();
        else if (i == 1)
            AllWordTextPicture_Click();
        else
            AllWordMainPicture_Click();
    });
    // The mode panel, 0, has no press step, although it does take clicks and moves.
    QObject::connect(m_pictures, &MouseRelay::MouseDown, m_pictures, [this](int i, B b, S, QPoint) {
        if (i == 1)
            AllWordTextPicture_MouseDown(b);
        else if (i == 2)
            AllWordMainPicture_MouseDown(b);
    });
    QObject::connect(m_pictures, &MouseRelay::MouseMove, m_pictures, [this](int i, Bs, S, QPoint) {
        if (i == 0)
            AllWordModePicture_MouseMove();
        else if (i == 1)
            AllWordTextPicture_MouseMove();
        else
            AllWordMainPicture_MouseMove();
    });

    // The sentence-study panel's words and buttons, once it is made.
    panels.onBuild(StudyMode::SentenceStudy, [this] { wireSentencePanel(); });

    // The text-recall boxes: the right release picks the word under the pointer.
    QObject::connect(m_boxes, &MouseRelay::MouseUp, m_boxes, [this](int i, B b, S, QPoint pos) {
        // The position is handed on because the index names only the box, not the word in it.
        if (b == Qt::RightButton)
            Text2_MouseUpRight(i, pos);
    });
}

// Runs from the onBuild callback, since the labels and buttons read here must exist before they
// can be watched. One relay serves the whole panel, and the handlers tell its parts apart by the
// sign of the index. wire() creates that relay before it registers the callback.
void FullTextMouse::wireSentencePanel()
{
    using B = Qt::MouseButton;
    using Bs = Qt::MouseButtons;
    using S = Qt::KeyboardModifiers;
    StudyPanels &panels = main.lesson().panels();
    // Words (their index), the Chinese line (0), the background (-1).
    watchArray(panels.SenWordLabel, m_sentence);
    m_sentence->watch(panels.SenChineseLabel(), 0);
    m_sentence->watch(panels.SenModePicture, -1);
    // Keeps a press on the Chinese line from going on to the panel behind it, where it would count
    // as a press on the background.
    panels.SenChineseLabel()->setAttribute(Qt::WA_NoMousePropagation);
    QObject::connect(m_sentence, &MouseRelay::MouseDown, m_sentence, [this](int i, B b, S, QPoint) {
        if (i > 0)
            SenWordLabel_MouseDown(i, b);
        else if (i < 0)
            SenModePicture_MouseDown(b);
    });
    QObject::connect(m_sentence, &MouseRelay::MouseUp, m_sentence, [this](int i, B, S, QPoint) {
        if (i > 0)
            SenWordLabel_MouseUp();
    });
    QObject::connect(m_sentence, &MouseRelay::MouseMove, m_sentence, [this](int i, Bs, S, QPoint) {
        if (i > 0)
            SenWordLabel_MouseMove(i);
        else if (i < 0)
            SenModePicture_MouseMove();
    });
    // Only the Chinese line acts on a click; words act on press and release, the background on
    // press.
    QObject::connect(m_sentence, &MouseRelay::Click, m_sentence, [this](int i) {
        if (i == 0)
            SenChineseLabel_Click();
    });
    ImageButton &begin = panels.button(QStringLiteral("SenBegainCommand"));
    QObject::connect(&begin, &ImageButton::mouseEnter, &begin, [this] { SenBegainCommand_Enter(); });
    ImageButton &first = panels.button(QStringLiteral("Command2"));
    QObject::connect(&first, &QAbstractButton::clicked, &first, [this] { Command2_Click(); });

}

void FullTextMouse::watchArrays()
{
    LessonRows &r = main.lesson().opener().rows();
    watchArray(r.AllWordTextLabel, m_words);
    watchArray(r.AllChineseLabel, m_chinese);
    watchArray(r.AllVoiceImage, m_voices);
    watchArray(r.NoteImage, m_notes, false);
    watchArray(r.KeyImage, m_keys, false);
    watchArray(r.Text2, m_boxes, false);
    // Picture-only icons are named by what they do, and show the hand.
    for (auto [icons, name] : {std::pair{&r.NoteImage, QStringLiteral("注释")}, std::pair{&r.KeyImage, QStringLiteral("重点句")},
                               std::pair{&r.AllVoiceImage, QStringLiteral("朗读")}}) {
        const auto look = [name](RowLabel &icon) {
            icon.setAccessibleName(name);
            icon.setCursor(Qt::PointingHandCursor);
        };
        // Covers the icons that exist by now. Element 0 is the template and is left out, and gaps
        // in the array are skipped.
        for (int i = 1; i <= icons->UBound(); ++i)
            if (RowLabel *icon = icons->at(i))
                look(*icon);
        // Icons made later get the same name and cursor. The factory in place is captured before
        // the new one replaces it, so the call inside reaches the earlier one and not itself, and
        // whatever that one does is kept.
        icons->setFactory([make = icons->factory(), look](int index) {
            RowLabel *icon = make(index);
            if (index != 0)
                look(*icon);
            return icon;
        });
    }
}

// --- Shared steps ---------------------------------------------------------------------------

bool FullTextMouse::keepWordCard() const
{
    return main.playback().deferred().KeepWordCard;
}

void FullTextMouse::hideWordCard()
{
    main.words().WordCardShown = false;
}

void FullTextMouse::setFoc()
{
    main.form2().SetFoc();
}

// Run by press, hover and release alike, so any of them over the text clears the word list's hover
// row.
void FullTextMouse::markers()
{
    main.lesson().ViewMode = 1;
    main.words().WordListHoverRow = 0;
}

// An index without a label counts as no word, so callers need not check the range first.
bool FullTextMouse::isWord(int label) const
{
    const RowLabel *l = main.lesson().opener().rows().AllWordTextLabel.at(label);
    return l && startsWithLetter(l->caption());
}

// Makes the sentence around a token the current one and underlines it. The caller gets b and e
// back to count from: a word's number in its sentence is its token index less b, so with b = 5
// token 8 is word 3.
int FullTextMouse::walkSentence(int from, int &b, int &e)
{
    LessonRows &r = main.lesson().opener().rows();
    const int count = main.lesson().opener().AllWordCount;
    const auto caption = [&r](int i) { return r.AllWordTextLabel(i).caption(); };
    const HeldWordPlace place = sentenceWalk(from, count, caption);
    b = place.b;
    e = place.e;
    FullText &text = main.fulltext();
    // Goes over all tokens, not just the sentence, so that the underline of the sentence before is
    // cleared. A b below 1 is raised to 1 here only; the caller gets it unchanged.
    for (int k = 1; k <= count; ++k)
        text.showWordLine(k, k >= std::max(1, place.b) && k <= place.e);
    text.UnderlineFrom = std::max(1, place.b);
    text.UnderlineTo = place.e;
    // The inner max keeps the bounds in order when there are no sentences, as std::clamp needs a
    // lower bound that is not above the upper. The returned number is not clamped.
    main.setSentence(std::clamp(place.f, 1, std::max(1, main.AllSenCount)));
    main.lesson().ShowCurrentSentence();
    return place.f;
}

// Needs the sentence number from walkSentence to find the Chinese line. The taller of the two tips
// decides the overlap: with a line at 300 that is 30 high and a tip at 280 that is 60 high, 280 is
// above 330 and 340 is below 300, so the tip goes under the line.
void FullTextMouse::placeBeginnerTips(const RowLabel &clicked, int place, bool rightClickTip, bool engineTip)
{
    StudyPanels &panels = main.lesson().panels();
    QWidget &content = *panels.AllWordMainPicture;
    QPoint at = clicked.mapTo(&content, QPoint(clicked.width() + panels.px(60), clicked.height() + panels.px(30)));
    // Under the sentence's last line stands its translation while the Chinese lines show:
    // a tip there would hide it, so it goes under that line.
    if (const RowLabel *chinese = main.lesson().opener().rows().AllChineseLabel.at(place);
        chinese && chinese->isVisibleTo(&content) && chinese->parentWidget() == &content
        && at.y() < chinese->y() + chinese->height()
        && at.y() + std::max(main.Picture7(41).height(), main.Picture7(30).height()) > chinese->y())
        at.setY(chinese->y() + chinese->height() + panels.px(30));
    // Both boxes get the same point, as the caller's conditions never show them together. A later
    // click passes false for a tip and so hides it. The point is converted because a box may have
    // another parent than the content.
    for (auto [tip, shown] : {std::pair{41, rightClickTip}, std::pair{30, engineTip}}) {
        QWidget &box = main.Picture7(tip);
        box.move(box.parentWidget() ? box.parentWidget()->mapFrom(&content, at) : at);
        box.setVisible(shown);
        if (shown)
            box.raise();
    }
}

// --- Word labels ----------------------------------------------------------------------------

void FullTextMouse::AllWordTextLabel_MouseDown(int Index, Qt::MouseButton Button)
{
    DeferredActions &deferred = main.playback().deferred();
    deferred.ski = true;
    setFoc();
    markers();
    main.words().SeeMode = 1;
    deferred.nzc = Index;
    // The release in the full-text mode stops both of these timers, so what they start takes a
    // press that is held long enough.
    if (Button == Qt::LeftButton)
        main.Timer25(deferred.AllMiniWord ? 34 : 39).setEnabled(true);
}

void FullTextMouse::AllWordTextLabel_MouseMove(int Index)
{
    markers();
    const RowLabel *label = main.lesson().opener().rows().AllWordTextLabel.at(Index);
    // The timer starts only on entering another label that holds a word, not on each move within
    // one, and not while the card is to be kept.
    if (!keepWordCard() && Index != LastHoverLabel && label && startsWithLetter(label->caption()))
        main.Timer25(26).setEnabled(true);
    // Recorded for punctuation as well, so going from word 4 to a comma at 5 and back to 4 starts
    // the timer again.
    LastHoverLabel = Index;
}

void FullTextMouse::AllWordTextLabel_Click()
{
    // This is the box that the double click fills with the Chinese text.
    main.Picture7(16).hide();
}

// The left button plays the sentence and makes the word current, the right one looks the word up,
// and left with Alt does both in that order. Outside the full-text mode, or with an index outside
// the tokens, only SeeMode and the badge at the end are touched.
void FullTextMouse::AllWordTextLabel_MouseUp(int Index, Qt::MouseButton Button)
{
    main.words().SeeMode = 1;
    const int count = main.lesson().opener().AllWordCount;
    if (main.mode() == StudyMode::FullText && count >= 1 && Index >= 1 && Index <= count) {
        Playback &play = main.playback();
        DeferredActions &deferred = play.deferred();
        main.Timer25(46).setEnabled(true);
        // Stops the two press timers and the hover timer, so that none of them acts after the
        // release has been handled.
        for (int k : {39, 26, 34})
            main.Timer25(k).setEnabled(false);
        deferred.WordEditMode = false;
        markers();
        // With Alt the left button looks the word up as the right button does, after its
        // own steps (the sentence played, its key mark and notebook copy with Ctrl and Shift).
        const bool alt = deferred.AllMiniWord; // AltDown
        if (Button == Qt::LeftButton) {
            main.NoteReadSen = true;
            ++WordClickCount;
            LessonRows &r = main.lesson().opener().rows();
            const RowLabel &clicked = r.AllWordTextLabel(Index);
            // The beginner tips beside the clicked word, during the first runs; placed once
            // the sentence is marked, by its Chinese line.
            const bool rightClickTip = WordClickCount <= 1 && main.StartCount <= 2;
            const bool engineTip = WordClickCount == 2 && main.StartCount <= 1;
            play.CurrentReadCount = 0;
            int b = 0, e = 0;
            // Must come before the steps below: it sets the current sentence, and the tips, the
            // word number and the double click depend on what it returns.
            const int place = walkSentence(Index, b, e);
            placeBeginnerTips(clicked, place, rightClickTip, engineTip);
            // Kept for the double click, which takes ClickSenNext - 1 as the sentence's closing
            // token.
            ClickSenStart = b;
            ClickSenNext = e + 1;
            // A click on punctuation plays the sentence but leaves the current word as it was.
            if (isWord(Index)) {
                // The clicked word is the current one for the card's and the list's menus.
                main.words().setCurrentWord(Index - b);
                main.words().ChosenWordIndex = Index - b;
            }
            play.VoiceSetPosition();
            // With a read count of 0 the position is still set, but nothing is played.
            if (play.AllReadCount > 0)
                play.VoicePlay();
            play.ReadTimer.setEnabled(true);
            play.CloseTimer();
            hideWordCard();
            main.notes().SetAllKeySen();
            if (main.form2().modeSwitch().ShiftDown)
                main.notes().noteOrDelete();
        }
        // With Alt this follows the left button's steps and overrides some of them: lookUp clears
        // NoteReadSen, stops ReadTimer and, unless the sentence is unrecorded, leaves the playback
        // paused.
        if (Button == Qt::RightButton || (Button == Qt::LeftButton && alt))
            lookUp(Index);
        main.Picture7(49).hide();
        setFoc();
    }
    // Stands outside the mode test, so any release on a word label turns a "0" into "1"; later
    // ones find nothing to change.
    if (QLabel *badge = main.form32().Label2; badge && badge->text() == u"0")
        badge->setText(QStringLiteral("1"));
}

// Makes the token's sentence and word current, fills and shows the word card, reads the word, and
// last cues the sentence's sound. Index must lie within the tokens, as the release handler checks.
void FullTextMouse::lookUp(int Index, bool seekPaused)
{
    main.NoteReadSen = false;
    const int count = main.lesson().opener().AllWordCount;
    LessonRows &r = main.lesson().opener().rows();
    // A quotation mark at 6 after a terminator at 5 leads to 7, while a comma at 9 leads to 8. It
    // is a single step, so the token reached may itself be no word. Index 1 is tested first, so
    // the token before it is not read.
    if (!isWord(Index)) {
        // One step off punctuation: forward at a sentence's opening, else back.
        const bool opens = Index == 1 || r.AllWordTextLabel(Index - 1).caption().startsWith(u'#');
        Index = std::clamp(opens ? Index + 1 : Index - 1, 1, count);
    }
    DeferredActions &deferred = main.playback().deferred();
    // Set after the step, so it names the token that is looked up, not the one clicked.
    deferred.AllCurrentWord = Index;
    main.Picture7(41).hide();
    int b = 0, e = 0;
    // Has to precede the word calls below, since b turns the token index into the word's number in
    // its sentence.
    walkSentence(Index, b, e);
    Words &words = main.words();
    words.setCurrentWord(Index - b);
    main.notes().SetAllKeyWord();
    words.ChosenWordIndex = Index - b;
    words.GetWord();
    Playback &play = main.playback();
    play.ReadTimer.setEnabled(false);
    words.lookUpToken(Index - b);
    words.WordPictureSet();
    words.ShowWordPicture();
    words.WordCardShown = true;
    words.ReadWord();
    words.SetWordButtons();
    // Cued at the sentence start without playing; a self-built sentence without a
    // recording has nothing to cue.
    const bool unrecorded = main.CurrentBook.contains(QStringLiteral("自建"))
                            && main.BasicLabel.record(main.f).contains(QStringLiteral("#0#0#"));
    // The card is complete by now; only the cueing is left out.
    if (unrecorded)
        return;
    // Both ways end paused. With seekPaused the playback is stopped first and then moved, and
    // never started; otherwise it is moved, started and paused at once.
    if (seekPaused) {
        play.VoicePause();
        play.VoiceSetPosition();
    } else {
        play.VoiceSetPosition();
        play.VoicePlay();
        play.VoicePause();
    }
}

// Qt delivers a double click after the first release, so the current sentence and its token range
// are already those of the clicked word. The sentence's Chinese text is shown as a tip; a sentence
// without a Chinese label gives an empty one.
void FullTextMouse::AllWordTextLabel_DblClick(int Index)
{
    FullText &text = main.fulltext();
    LessonRows &r = main.lesson().opener().rows();
    const int count = main.lesson().opener().AllWordCount;
    if (text.AllChineseCheck == u"0" && Index >= 1 && Index <= count) {
        main.form32().hide();
        const QString tip = r.ChineseTextLabel.exists(main.f) ? r.ChineseTextLabel(main.f).caption() : QString();
        const RowLabel &held = r.AllWordTextLabel(Index);
        // With a sentence ending at token 12, ClickSenNext is 13 and this gives 12. The clamp
        // keeps the index valid if no click has set the range yet.
        const int closing = std::clamp(ClickSenNext - 1, 1, count);
        const bool article = text.isArticleBook();
        int L = 0, T = 0;
        // The tip goes under the sentence's last line, flush with the left of the text.
        if (text.om == 1 && !article) {
            L = r.AllWordTextLabel(1).x();
            T = r.AllWordTextLabel(closing).y();
        } else if (text.om == 1) {
            // An article sentence can begin in the middle of a line. If it fits on one line the
            // tip starts at its first token, otherwise at its closing token on the last line.
            const RowLabel &S = r.AllWordTextLabel(std::clamp(ClickSenStart + 1, 1, count));
            const RowLabel &E = r.AllWordTextLabel(closing);
            L = S.y() == E.y() ? S.x() : E.x();
            T = E.y();
        } else if (!article) {
            // Here the tip goes under the line of the clicked word instead of the sentence's last
            // line.
            L = r.AllWordTextLabel(1).x();
            T = held.y();
        } else {
            L = held.x();
            T = held.y();
        }
        placeChineseTip(tip, L, T, held.height());
    }
    // Comes after the box has its final size, which the check needs.
    chineseTipRightEdge();
}

// L and T are a token's left and top in the content and H its height, so the tip starts 30 below
// the token.
void FullTextMouse::placeChineseTip(const QString &text, int L, int T, int H)
{
    StudyPanels &panels = main.lesson().panels();
    QWidget &box = main.Picture7(16);
    QLabel &label = main.Label1(129);
    // The label is moved into the box on the first use only. setParent hides a widget, which is
    // why the label is shown again at the end.
    if (label.parentWidget() != &box) {
        label.setParent(&box);
        label.move(panels.px(30), panels.px(30));
    }
    // Goes from the content to the form and from there to the box's parent, as the box need not be
    // a child of the content.
    const QPoint at = panels.AllWordMainPicture->mapTo(&main, QPoint(L, T + H + panels.px(30)));
    box.move(box.parentWidget() ? box.parentWidget()->mapFrom(&main, at) : at);
    label.setText(text);
    // The label may still be wrapped from an earlier tip, so wrapping is switched off before the
    // natural width is measured.
    label.setWordWrap(false);
    label.adjustSize();
    const int width = label.width();
    const int limit = main.fulltext().ChineseLineWidth;
    // ChineseLineWidth is set by the layout with the Chinese lines; a limit of 0 leaves the text
    // on one line and keeps the division below from failing.
    if (limit > 0 && width > limit) {
        // The height is still that of the unwrapped text and is multiplied by the lines. With a
        // width of 1000, a limit of 400 and a slack of 45, 1045 / 400 gives 2, plus 1 makes 3
        // lines.
        const int lines = (width + panels.px(45)) / limit + 1;
        label.setWordWrap(true);
        label.resize(limit, label.height() * lines);
    }
    // The box is sized from the label, so this must follow the wrapping.
    box.resize(label.width() + panels.px(60), label.height() + panels.px(main.WinOrder == 0 ? 90 : 45));
    label.show();
    box.show();
    box.raise();
}

// Pulls the tip back when it runs past the right edge of the viewport; its top is kept.
void FullTextMouse::chineseTipRightEdge()
{
    QWidget &box = main.Picture7(16);
    const QWidget &view = *main.lesson().panels().AllWordTextPicture;
    const QWidget *parent = box.parentWidget();
    if (!parent)
        return;
    // Measured in the viewport's coordinates.
    const QPoint left = view.mapFrom(&main, parent->mapTo(&main, box.pos()));
    if (left.x() + box.width() > view.width()) {
        // Leaves 485 free on the right: a box 400 wide at 700 in a view of 1000 would end at 1100,
        // so it moves to 115.
        const int x = view.width() - box.width() - main.lesson().panels().px(485);
        box.move(parent->mapFrom(&main, view.mapTo(&main, QPoint(x, left.y()))));
    }
}
