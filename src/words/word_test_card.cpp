// Words: the word test card of word browse (WordView), its views (WordFindView,
// setWordView), its button row and the sentence translation's click.
#include "words/words.h"

#include "app/form1.h"
#include "exercises/choice_meaning.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "exercises/word_test_notice.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "platform/image_button.h"
#include "platform/mouse_relay.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "playback/deferred_widgets.h"
#include "playback/playback.h"
#include "speech/speech.h"
#include "window/view_fonts.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"

#include <QAction>
#include <algorithm>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

int rightOf(const QWidget &w)
{
    return w.x() + w.width();
}

int bottomOf(const QWidget &w)
{
    return w.y() + w.height();
}

ImageButton &browseButton(Form1 &main, int index)
{
    return main.lesson().panels().button(u"VoiceModeCommand(%1)"_s.arg(index));
}

// An icon of the card: its picture from the program folder, else a sign in its place.
void iconPicture(QLabel &icon, const QString &picture, const QString &sign)
{
    const QString path = ProgramFolder::path(picture);
    if (QFileInfo(path).isFile())
        icon.setPixmap(QPixmap(path));
    else if (icon.pixmap().isNull())
        icon.setText(sign);
    icon.adjustSize();
}

// The banner of the meaning choice for a word that is not a test word, as large as its
// text in the font the window has now.
QWidget &notTestBanner(Form1 &main, QWidget &choice)
{
    QWidget &banner = main.Picture7(82);
    QLabel &text = main.Label1(341);
    if (banner.parentWidget() != &choice) {
        text.setText(u"提示：当前单词非测试词，请点击“下一词”开始测试"_s);
        WordTestNotice::make(banner, choice, {&text});
    }
    WordTestNotice::fit(banner);
    return banner;
}

// The meaning question covers the card from the meaning line down, so the answer cannot be
// read beside its options.
void coverWithQuestion(Form1 &main, QWidget &choice)
{
    QWidget *panel = main.lesson().panels().VoiceModePicture;
    if (!panel)
        return;
    // Inside the panel's frame, so its lines stay drawn round the question.
    const QRect frame = main.chrome().layout().panelFrame(*panel).adjusted(1, 1, -1, -1);
    const int top = main.Label1(144).y();
    choice.setGeometry(frame.x(), top, frame.width(), std::max(0, frame.bottom() + 1 - top));
    setBackColor(choice, backColor(*panel));
    choice.raise();
}

} // namespace

void Words::wireTestCard()
{
    m_main.lesson().panels().onBuild(StudyMode::WordBrowse, [this] { wireTestCardPanel(); });
}

void Words::wireTestCardPanel()
{
    Form1 &main = m_main;
    StudyPanels &panels = main.lesson().panels();
    QWidget *panel = panels.VoiceModePicture;
    if (!panel)
        return;
    RichTextBox5Visible.attach(panels.control(StudyMode::WordBrowse, u"RichTextBox5"_s));

    // The read-word icon beside the headword and the help icon beside the origin.
    LessonOpener &icons = main.lesson().opener();
    QLabel &read = icons.IconImage(33);
    read.setParent(panel);
    iconPicture(read, u"\\Bitmap\\Read_0.gif"_s, u"♪"_s);
    read.setAccessibleName(u"读词"_s);
    read.setToolTip(read.accessibleName());
    read.show();
    QLabel &help = icons.IconImage(2);
    help.setParent(panel);
    help.setText(u"?"_s);
    help.adjustSize();
    help.setAccessibleName(u"说明"_s);
    help.setToolTip(help.accessibleName());
    help.show();
    main.Label1(150).setCursor(Qt::PointingHandCursor);
    main.Label1(143).setCursor(Qt::PointingHandCursor);

    // The button row and its inert previous-word button; element 3, "标准读音", sits on
    // the sentence-study panel and is wired with that panel (speech/learner_recording.cpp).
    for (int index : {0, 1, 2, 4, 5, 6}) {
        ImageButton &button = browseButton(main, index);
        button.setAccessibleName(button.caption());
        QObject::connect(&button, &ImageButton::clicked, &button, [this, index] { VoiceModeCommand_Click(index); });
    }
    // Element 5 stays out of sight behind the previous-word buttons, whenever the sentence
    // show makes it visible.
    browseButton(main, 5).lower();
    browseButton(main, 4).setToolTip(u"快捷键：F3"_s);
    browseButton(main, 6).setToolTip(u"快捷键：F9"_s);
    ImageButton &inert = panels.button(u"Command7(4)"_s);
    inert.setAccessibleName(inert.caption());
    QObject::connect(&inert, &ImageButton::clicked, &inert, [&main] {
        main.Picture7(19).show();
        main.Picture7(19).raise();
        main.Timer25(4).setEnabled(true);
        main.form2().SetFoc();
    });

    // The sentence translation: a click hides it behind its placeholder line (the line's
    // own click, the link labels', shows it again).
    if (QLabel *translation = panels.VoiceChineseTextLabel()) {
        auto *relay = new MouseRelay(translation);
        relay->watch(translation, 0, false);
        translation->setAttribute(Qt::WA_NoMousePropagation);
        QObject::connect(relay, &MouseRelay::Click, translation, [this](int) { VoiceChineseTextLabel_Click(); });
    }
}

void Words::stackHeadwordLines()
{
    Form1 &main = m_main;
    QLabel &headword = main.Label1(142);
    QLabel &phonetic = main.Label1(143);
    QLabel &meaning = main.Label1(144);
    headword.adjustSize();
    phonetic.adjustSize();
    meaning.adjustSize();
    phonetic.move(phonetic.x(), bottomOf(headword) + main.tw(90 * main.DpiRatio));
    meaning.move(meaning.x(), bottomOf(phonetic) + main.tw(150 * main.DpiRatio));
}

void Words::setWordView(int view)
{
    Form1 &main = m_main;
    Form2 &menus = main.form2();
    for (int i = 0; i < 3; ++i)
        menus.WordLate(i).setChecked(i == view - 1);
    const bool choice = view == 3;
    SelectModePictureVisible = choice;
    // The question lies over word browse's panel once that is made.
    if (main.lesson().panels().built(StudyMode::WordBrowse))
        showWordView();
    for (QAction *item : {&menus.SelectPlayMode(0), &menus.SelectPlayMode(1), menus.RecordModeRead,
                          menus.RecordReadTime, menus.vju, menus.mbn, menus.RecordPlayRate, menus.WordToolColor})
        if (item)
            item->setVisible(!choice);
    for (int i : {2, 3})
        menus.SelectPlayMode(i).setVisible(choice);
}

void Words::showWordView()
{
    QWidget &question = m_main.exercises().meaningChoice().SelectModePicture();
    SelectModePictureVisible.attach(&question);
    if (SelectModePictureVisible)
        coverWithQuestion(m_main, question);
}

void Words::placeQuestion()
{
    coverWithQuestion(m_main, m_main.exercises().meaningChoice().SelectModePicture());
}

void Words::WordFindView()
{
    setWordView(1);
    m_main.speech().ViewIndex = u"1"_s;
    m_main.speech().WordChineseSet();
}

void Words::WordView()
{
    Form1 &main = m_main;
    StudyPanels &panels = main.lesson().panels();
    const bool browsing = main.mode() == StudyMode::WordBrowse;

    // The word's state, which the other panels and the word list read: the headword shown,
    // the meaning's mask, the spelling box's count.
    if (panels.fillsWindow()) {
        ShownHeadword = TokenHeadword;
        main.Label1(320).setText(TokenHeadword);
        main.Label1(320).adjustSize();
        MeaningMask = QString(WordChineseText.size(), u'■');
        // The spelling box starts empty, and this showing may count one spelling.
        SpellBoxNewWord();
    }
    SetWordLevel();
    if (panels.fills(StudyMode::WordBrowse))
        showWordOnPanel();
    if (browsing && panels.fillsWindow()) {
        ReadWord();
        // A phrase or a hyphenated word fills the word card for itself.
        if (TokenHeadword.contains(u' ') || TokenHeadword.contains(u'-'))
            WordPictureSet();
        CurrentDic = CurrentWord;
        FindDic();
    }
    // The entry loader shows the dictionary box; "点出词义" hides it again.
    main.speech().WordChineseSet();

    // The rows under the meaning follow the texts just written.
    main.chrome().layout().SetCnTop();
    if (panels.fills(StudyMode::WordBrowse)) {
        placeQuestion();
        if (browsing)
            if (QWidget *box = panels.control(StudyMode::WordBrowse, u"RichTextBox5"_s))
                box->resize(box->width(), std::max(0, panels.VoiceModePicture->height() - box->y() - panels.px(PanelDesign::ContentFoot)));
    }
}

void Words::showWordOnPanel()
{
    Form1 &main = m_main;
    StudyPanels &panels = main.lesson().panels();
    MeaningChoice &choice = main.exercises().meaningChoice();
    const double r = main.DpiRatio;
    const auto tw = [&main, r](double twips) { return main.tw(twips * r); };

    // The current word of the sentence row in the marking colour.
    if (QLabel *current = panels.RecordWordLabel.at(CurrentWriteIndex); current && CurrentWriteIndex > 0)
        setForeColor(*current, ViewFonts::colour(qint64(NumberText::val(main.fonts().ToolColor))));

    QLabel &headword = main.Label1(142);
    headword.setText(TokenHeadword);
    headword.setAccessibleName(TokenHeadword);
    headword.adjustSize();

    // The meaning question: the banner for a word that is not tested, the options drawn
    // and placed anew with their marks unchosen, the right and wrong marks hidden.
    QWidget &choicePanel = choice.SelectModePicture();
    QWidget &banner = notTestBanner(main, choicePanel);
    // The notice of a lesson without new words stands in its place while it shows.
    banner.setVisible(bmf.isEmpty() && main.Picture7(99).isHidden());
    choice.SetSelectOptions();
    const QLabel &again = main.Label1(330);
    banner.move(again.x(), again.isHidden() ? again.y() : bottomOf(again) + tw(90));
    banner.raise();

    // Phonetic and meaning as the card's look-up found them; the meaning is also the
    // answer of the question, so the option from the same look-up is the right one.
    QLabel &phonetic = main.Label1(143);
    phonetic.setText(u"["_s + WordPronText + u"]"_s);
    phonetic.adjustSize();
    QLabel &meaning = main.Label1(144);
    meaning.setText(WordChineseText);
    stackHeadwordLines();

    QLabel &ordinal = main.Label1(147);
    ordinal.setText(OrdinalText);
    ordinal.adjustSize();

    // The read-word icon after the headword, the level icon after it, the return hint
    // above the level icon.
    QLabel &read = main.lesson().opener().IconImage(33);
    read.move(rightOf(headword) + tw(45), headword.y() + (headword.height() - read.height()) / 2 + tw(30));
    if (QWidget *star = panels.control(StudyMode::WordBrowse, u"IconImage(64)"_s)) {
        star->move(rightOf(read) + tw(60), read.y() + tw(30));
        QWidget &hint = main.Picture7(63);
        hint.move(hint.x(), star->y() - tw(90));
    }

    // Where the word came from: clicked by the learner, a new word, or the program's pick.
    QLabel &origin = main.Label1(150);
    const QLabel *inSentence = panels.SenWordLabel.at(LoadTokenIndex);
    const bool newWord = inSentence && LoadTokenIndex > 0
                         && inSentence->palette().color(QPalette::WindowText) == ViewFonts::colour(qint64(WordColor));
    origin.setText(ChosenWordIndex > 0 ? u"用户指定"_s : newWord ? u"生词"_s : u"系统指定"_s);
    origin.setAccessibleName(origin.text());
    origin.adjustSize();
    QLabel &help = main.lesson().opener().IconImage(2);
    help.move(rightOf(origin) + tw(45), origin.y());
    // The end tip shown for the word before keeps clear of this word.
    if (main.Picture7(17).isVisible())
        placeEndTip();
}

void Words::VoiceModeCommand_Click(int Index)
{
    Form1 &main = m_main;
    Playback &playback = main.playback();
    switch (Index) {
    case 1:
        if (Command5Enabled)
            Command5_Click();
        WordView();
        break;
    case 2:
        // The next-word step presents the word, its card included.
        if (Command1Enabled)
            Command1_Click();
        break;
    case 0:
        if (Command6Enabled)
            Command6_Click();
        WordView();
        break;
    case 4:
        playback.VoicePause();
        ReadWord();
        break;
    case 6:
        // An explicit request: the sentence may play in word browse, and a sentence of a
        // self-built book without a recording is spoken (PickReadSen, also SenReadAsked).
        main.NoteReadSen = true;
        playback.PickReadSen = true;
        [[fallthrough]];
    case 3:
        playback.SenPlayCommand_Click();
        break;
    default:
        break;
    }
    main.form2().SetFoc();
}

void Words::VoiceChineseTextLabel_Click()
{
    Form1 &main = m_main;
    main.Label1(151).show();
    if (QLabel *translation = main.lesson().panels().VoiceChineseTextLabel())
        translation->hide();
}
