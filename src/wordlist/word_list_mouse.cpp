// WordList: the mouse on the rows of the lesson word list (click areas, speaker, menu icon,
// phonetic, background), the row's word made current, its level tags, the row menu and
// the removal of a word from the list.
#include "wordlist/word_list.h"

#include "app/form1.h"
#include "fulltext/form32.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/notice_box.h"
#include "platform/program_folder.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "exercises/exercises.h"
#include "words/words.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>

#include <algorithm>

namespace {

// Runs the stored index through subModeIndex before looking up the sub-mode, then picks the flag
// of the column that was hit. The press and the click both ask here, so they agree on whether a
// row reads aloud or toggles.
bool readsOnClick(WordList::Area area, int studyIndex)
{
    const WordListRules::SubMode mode = WordListRules::subMode(WordListRules::subModeIndex(studyIndex));
    return area == WordList::Area::English ? mode.englishReads : mode.chineseReads;
}

} // namespace

// --- The row's word made current --------------------------------------------------------

void WordList::WordInLesson()
{
    Words &words = main.words();
    const int row = words.WordRowIndex;
    // Rows past WordListCount may still exist, hidden, from a longer list, so the check is against
    // the count and not against the controls.
    if (row < 1 || row > WordListCount)
        return;
    const QString w = WordEnglishLabel(row).caption();
    const QStringList records = main.BasicLabel.records();
    // A list out of step with the lesson (no sentence holds the word marked) keeps the
    // current sentence as it is.
    const int sentence = WordListRules::firstMarkedSentence(records, w);
    if (sentence < 1)
        return;
    // The sentence has to be current and shown before the loop below, which searches the labels
    // and SenWordCount of the shown sentence.
    main.setSentence(sentence);
    main.lesson().ShowCurrentSentence();
    // The labels are compared with the word as the sentence writes it, since that form can differ
    // from the headword in the row.
    const QString surface = WordListRules::firstSurface(main.BasicLabel.record(sentence), w);
    StudyPanels &p = panels();
    // Cleared first, so that a search without a match leaves 0 and not the index of the previous
    // word. When two labels carry the same text, the lower index is taken.
    words.ChosenWordIndex = 0;
    const int count = main.lesson().show().SenWordCount;
    for (int j = 1; j <= count; ++j) {
        const QLabel *label = p.SenWordLabel.at(j);
        if (label && label->text() == surface) {
            words.ChosenWordIndex = j;
            break;
        }
    }
    words.GetWord();
    Playback &playback = main.playback();
    playback.VoicePause();
    playback.ReadTimer.setEnabled(false);
    playback.CloseTimer();
    playback.CurrentReadCount = -100;
}

// --- Click areas ------------------------------------------------------------------------

void WordList::ClickArea_MouseDown(Area area, int k, Qt::MouseButton Button)
{
    // The row number must be stored before WordInLesson, which takes no argument and reads
    // WordRowIndex. The click that follows relies on the word chosen here.
    Words &words = main.words();
    words.SeeMode = 2;
    if (Button == Qt::LeftButton)
        main.Timer25(main.playback().deferred().AllMiniWord ? 36 : 40).setEnabled(true);
    words.WordRowIndex = k;
    WordInLesson();
    if (Button == Qt::LeftButton && readsOnClick(area, int(words.WordStudyIndex)))
        showReadIcon(k, true);
    if (Button == Qt::RightButton) {
        // The captions depend on the current sentence and word, so the menu is prepared after
        // WordInLesson and before it pops up.
        rowMenu();
        main.form2().WordListSet->popup(QCursor::pos());
    }
}

void WordList::ClickArea_MouseUp(int k, Qt::MouseButton Button)
{
    if (main.AllSetWord && inUse(k))
        main.words().OpenWebDic(WordEnglishLabel(k).caption());
    // The press started either timer 36 or timer 40, depending on AllMiniWord. A left release
    // stops both without asking which one it was; other buttons stop just 40.
    main.Timer25(40).setEnabled(false);
    if (Button == Qt::LeftButton)
        main.Timer25(36).setEnabled(false);
}

void WordList::ClickArea_Click(Area area, int k)
{
    Words &words = main.words();
    if (k < 1 || k > WordListCount)
        return;
    MenuWordSen = false;
    main.form32().hide();
    // This is the same test as at the press, so an icon shown pressed there returns to rest here.
    // In a column that does not read, the click shows or hides the text instead.
    if (readsOnClick(area, int(words.WordStudyIndex))) {
        showReadIcon(k, false);
        words.ReadWord();
    } else if (area == Area::English) {
        // The state is read once from the headword and applied to both parts. The phonetic can be
        // toggled alone by WordPronLabel_Click, and this brings it back in step with the headword.
        const bool hide = shown(WordEnglishLabel(k), WordEnglishLabel);
        setHidden(WordEnglishLabel(k), hide, WordEnglishLabel);
        setHidden(WordPronLabel(k), hide, WordPronLabel);
    } else {
        setHidden(WordChineseLabel(k), shown(WordChineseLabel(k), WordChineseLabel), WordChineseLabel);
    }
    main.Picture7(49).hide();
    main.form2().SetFoc();

    // The frequency tag beside the row's menu icon, then the grade and count tags after it.
    QLabel &level = main.Label1(270);
    QWidget &levelTag = main.Picture7(61);
    level.setText(words.Label7_0);
    const bool graded = !level.text().isEmpty();
    // The placeholder gives the label a size for the layout below, while the tag itself stays
    // hidden. From here on the label's text no longer tells whether there is a grade; graded does.
    if (!graded)
        level.setText(QStringLiteral("当前单词无分级"));
    level.adjustSize();
    level.move(px(45), px(15));
    QLabel &stars = main.lesson().opener().IconImage(67);
    const bool pictured = !stars.pixmap().isNull();
    stars.move(level.x() + level.width() + px(45), level.y() + (level.height() - stars.height()) / 2);
    stars.setVisible(pictured);
    // The tag ends after the picture, or after the text when there is none. With px(45) = 3 and
    // px(30) = 2, a text 40 by 16 and a picture 30 by 12 put the picture at x 46 and make the tag
    // 79 by 18; without the picture it is 46 by 18.
    levelTag.resize((pictured ? stars.x() + stars.width() : level.x() + level.width()) + px(45),
                    std::max(level.height(), pictured ? stars.height() : 0) + px(30));
    levelTag.setVisible(graded);
    main.Picture7(67).setVisible(graded);
    main.Picture7(71).show();
    levelTag.move(WordAddImage(k).x() + px(375), WordAddImage(k).y() + px(30));
    levelTag.raise();
    // Has to follow the move of the frequency tag, because the other two tags are placed from its
    // position. It also settles whether Picture7(67) shows, by that tag's own text.
    SetListLevel();
    words.WordStudyAdd();
}

// The row number is not needed: the press before the double click has already made the row's word
// current, and the tip works from that.
void WordList::ClickArea_DblClick(int)
{
    WordSenTip();
}

void WordList::ClickArea_MouseMove(Area area, int k)
{
    Words &words = main.words();
    if (k < 1 || k > WordListCount)
        return;
    main.form2().SetFoc();
    main.lesson().ViewMode = 2;
    const int studyIndex = WordListRules::subModeIndex(words.WordStudyIndex);
    if (!shown(WordEnglishLabel(k), WordEnglishLabel) && studyIndex == 3) {
        // Moves inside one row leave the timer alone. Going from row 4 to row 5 stops it, stores 5
        // in WordRowIndex and starts it again. WordInLesson is not called here, so the current
        // word is still the earlier one at this point.
        if (k != words.WordListHoverRow) {
            VbTimer &hover = main.Timer25(14);
            hover.setEnabled(false);
            words.WordRowIndex = k;
            hover.setEnabled(true);
            if (!MenuWordSen)
                main.Picture7(49).hide();
        }
        words.WordListHoverRow = k;
    }
    const RowLabel &under = area == Area::English ? EnglishClickLabel(k) : ChineseClickLabel(k);
    // The frame begins px(30) left of the click area and is wider by the same amount, so both end
    // at the same x. With px(30) = 2, an area at x 100 and 200 wide gives a frame at x 98 and 202
    // wide, both ending at 300. The test spares a geometry change on moves within the same area.
    if (ModeShape29->x() != under.x() - px(30) || ModeShape29->y() != under.y())
        ModeShape29->setGeometry(under.x() - px(30), under.y(), under.width() + px(30), under.height() + px(15));
    ModeShape29->raise();
    words.ModeShape29Visible = studyIndex == 3;
    // Tags placed by a click stay while the pointer remains in that row and go when it enters
    // another. LastTagItem starts at 0, which is no row, so the first move counts as a change. A
    // tip opened from the row menu survives it.
    if (k != LastTagItem) {
        for (int tag : {61, 67, 71})
            main.Picture7(tag).hide();
        if (!MenuWordSen)
            main.Picture7(49).hide();
    }
    LastTagItem = k;
}

// --- Level tags -------------------------------------------------------------------------

void WordList::SetListLevel()
{
    QLabel &grade = main.Label1(275);
    grade.setText(main.Label1(272).text());
    grade.adjustSize();
    grade.move(px(45), px(15));
    QWidget &frequency = main.Picture7(61);
    QWidget &gradeTag = main.Picture7(67);
    gradeTag.resize(main.Picture7(64).width(), grade.height() + px(30));
    // Label7_0 is asked and not the tag's label, which may hold the placeholder text. With the
    // frequency tag at x 100, 50 wide and px(30) = 2, the grade tag goes to x 152; without a
    // frequency grade it takes the hidden tag's place at x 100.
    const int left = main.words().Label7_0.isEmpty() ? frequency.x() : frequency.x() + frequency.width() + px(30);
    gradeTag.move(left, frequency.y() - px(15));
    QWidget &count = main.Picture7(71);
    QLabel &studies = main.Label1(170);
    QLabel &mastered = main.Label1(209);
    studies.adjustSize();
    mastered.adjustSize();
    studies.move(px(45), px(15));
    mastered.move(studies.x() + studies.width() + px(30), px(15));
    count.resize(mastered.x() + mastered.width() + px(45), std::max(studies.height(), mastered.height()) + px(30));
    // Placed from the grade tag's geometry, which is set even when that tag is then hidden for an
    // empty text.
    count.move(gradeTag.x() + gradeTag.width(), gradeTag.y());
    gradeTag.setVisible(!grade.text().isEmpty());
    count.show();
    gradeTag.raise();
    count.raise();
}

// --- Row menu ---------------------------------------------------------------------------

void WordList::rowMenu()
{
    Form2 &menus = main.form2();
    // The current sentence is a key sentence when its first full-text word is opaque.
    const QStringList records = main.BasicLabel.records();
    // An index of 0 or a missing label leaves firstWord null, and the sentence then counts as not
    // being a key sentence.
    const int first = WordListRules::fullTextLabel(records, main.f, 1);
    const RowLabel *firstWord = first > 0 ? main.lesson().opener().rows().AllWordTextLabel.at(first) : nullptr;
    const bool key = firstWord && firstWord->opaque();
    menus.WebListWord(4).setText(key ? QStringLiteral("取消单词所在句为重点句") : QStringLiteral("将单词所在句设为重点句"));
    menus.ListDelWord->setText(QStringLiteral("删除当前单词"));
    menus.ListAddWord->setVisible(true);
    menus.WebListWord(3).setVisible(true);
    menus.ToRecordMode->setVisible(true);
    const QString current = main.Label1(142).text();
    // A space or a hyphen marks a phrase: "look up" and "well-known" show the two items below,
    // "lesson" hides them.
    const bool phrase = current.contains(u'-') || current.contains(u' ');
    menus.CutListWord->setVisible(phrase);
    menus.LookWordFind->setVisible(phrase);
    tzb();
}

// Sets visibility both ways on each call, so items hidden in one study mode come back when the
// menu is next prepared in FullText.
void WordList::tzb()
{
    Form2 &menus = main.form2();
    const bool fullText = main.mode() == StudyMode::FullText;
    for (int i = 0; i <= 3; ++i)
        menus.ClickListWord(i).setVisible(fullText);
    menus.WebListWord(6).setVisible(fullText);
    menus.LookThisSen->setVisible(false);
    menus.ListToWrite->setText(QStringLiteral("用当前单词做填空"));
}

// --- Icons, phonetic and background -------------------------------------------------------

void WordList::showReadIcon(int row, bool pressed)
{
    // Row 0 fails inUse, so the template is never changed here and its colour remains the resting
    // colour for the rows.
    RowLabel *icon = inUse(row) ? WordReadImage.at(row) : nullptr;
    if (!icon)
        return;
    const QPixmap picture(ProgramFolder::path(pressed ? u"\\Bitmap\\Read_1.gif" : u"\\Bitmap\\Read_0.gif"));
    if (!picture.isNull())
        icon->setPixmap(picture);
    // Without the pictures the sign shows the press by its colour.
    icon->setForeColor(pressed ? QColor(200, 60, 0) : WordReadImage(0).foreColor());
}

// The press selects the word and prepares the menu; the release opens it, and does so in FullText
// mode alone. Unlike on the click areas, any button leads to the menu.
void WordList::WordAddImage_MouseDown(int k, Qt::MouseButton Button)
{
    Words &words = main.words();
    main.lesson().ViewMode = 2;
    words.SeeMode = 2;
    words.WordRowIndex = k;
    WordInLesson();
    rowMenu();
    if (Button == Qt::LeftButton)
        main.Timer25(36).setEnabled(true);
}

void WordList::WordAddImage_MouseUp(int, Qt::MouseButton Button)
{
    if (Button == Qt::LeftButton)
        main.Timer25(36).setEnabled(false);
    if (main.mode() == StudyMode::FullText)
        main.form2().WordListSet->popup(QCursor::pos());
}

void WordList::WordReadImage_MouseDown(int k)
{
    showReadIcon(k, true);
}

void WordList::WordReadImage_MouseUp(int k)
{
    Words &words = main.words();
    main.lesson().ViewMode = 2;
    words.SeeMode = 2;
    showReadIcon(k, false);
    words.WordRowIndex = k;
    WordInLesson();
    // Reading comes last because WordInLesson pauses the playback and stops its timers; called the
    // other way round, it would cut off the word just started.
    words.ReadWord();
}

void WordList::WordPronLabel_Click(int k)
{
    main.words().WordRowIndex = k;
    WordInLesson();
    RowLabel &pron = WordPronLabel(k);
    // Toggles the phonetic by itself and leaves the headword as it is.
    setHidden(pron, shown(pron, WordPronLabel), WordPronLabel);
}

void WordList::WordListPicture_Click()
{
    Words &words = main.words();
    words.SeeMode = 2;
    // With the flag cleared, a later move onto another row may close the tip panel again.
    MenuWordSen = false;
    main.form2().SetFoc();
    words.WordCardShown = false; // the word card window comes with the card
    main.Picture7(49).hide();
}

void WordList::WordListPicture_MouseMove()
{
    // Over the background no row is hovered, so a wait begun on a row in sub-mode 3 is cancelled.
    if (WordListRules::subModeIndex(main.words().WordStudyIndex) == 3)
        main.Timer25(14).setEnabled(false);
    if (main.CurrentBook == u"我的笔记本") {
        main.SenSetWord = false;
        main.AllSetWord = false;
        main.form2().modeSwitch().KeyReturn();
    }
    for (int tag : {61, 67, 71})
        main.Picture7(tag).hide();
}

// --- Removing a word --------------------------------------------------------------------

void WordList::DelKeyWord()
{
    Words &words = main.words();
    QString word;
    if (main.mode() == StudyMode::FullText) {
        if (!inUse(words.WordRowIndex))
            return;
        word = WordEnglishLabel(words.WordRowIndex).caption();
    } else {
        word = main.Label1(142).text();
    }
    // One occurrence is looked up, not all of them. If the word is marked in sentences 2 and 5,
    // sentence 2 loses its mark and the word can still be listed because of sentence 5.
    const WordListRules::Entry place = WordListRules::firstMarkedToken(main.BasicLabel.records(), word);
    if (place.sentence < 1)
        return;
    unmark(place);
}

void WordList::unmark(const WordListRules::Entry &place)
{
    // The mark leaves the token of the shown record, which is its whole-lesson record by
    // index, so the filtered views write the right sentence of the lesson.
    LessonRows &r = main.lesson().opener().rows();
    const QStringList records = main.BasicLabel.records();
    // The label is looked up before anything changes, so a token without a full-text label ends
    // the removal with the record and the file untouched.
    const int label = WordListRules::fullTextLabel(records, place.sentence, place.token);
    RowLabel *fullTextWord = label > 0 ? r.AllWordTextLabel.at(label) : nullptr;
    if (!fullTextWord)
        return;
    // Kept for putting the record back when saving fails. SaveData takes no argument, so the
    // changed record has to be in place before the call, and the labels are recoloured only after
    // it succeeds.
    const QString record = main.BasicLabel.record(place.sentence);
    main.BasicLabel.setRecord(place.sentence, WordListRules::withoutNewWordMark(record, place.token));
    if (!main.SaveData()) {
        // The file keeps the mark: so do the lesson in memory, the views and the list, as
        // the other edits of the lesson do when it cannot be written.
        main.BasicLabel.setRecord(place.sentence, record);
        main.lesson().LessonData = main.BasicLabel.lessonText();
        NoticeBox::open(&main,
                        QStringLiteral("课文文件无法保存，“%1”仍标为生词：Book\\%2\\%3.dat")
                            .arg(place.surface, main.LastBook)
                            .arg(main.LastLessonIndex),
                        QMessageBox::Warning);
        return;
    }
    fullTextWord->setForeColor(r.AllWordTextLabel(0).foreColor());
    if (RowLabel *shape = r.WordShape.at(label))
        shape->hide();
    StudyPanels &p = panels();
    // The sentence labels belong to the current sentence and are indexed by token, so they are
    // touched only when the mark was removed from that sentence. For another sentence the same
    // index would recolour an unrelated word.
    if (place.sentence == main.f) {
        if (QLabel *sentenceWord = p.SenWordLabel.at(place.token)) {
            QPalette palette = sentenceWord->palette();
            palette.setColor(QPalette::WindowText, p.SenWordLabel(0).palette().color(QPalette::WindowText));
            sentenceWord->setPalette(palette);
        }
        if (QLabel *marker = p.KeyWordPicture.at(place.token))
            marker->hide();
    }
    LessonOpener &opener = main.lesson().opener();
    opener.WordCountLabel = std::max(0, opener.WordCountLabel - 1);
    // The rebuild leaves the rows in the template colours with all parts visible, so ListMode has
    // to follow to hide what the sub-mode hides.
    LoadWordList();
    ListMode();
    // Row numbers may have shifted, so the remembered row is dropped; the next move in sub-mode 3
    // over a hidden headword then counts as entering a new row.
    main.words().WordListHoverRow = 0;
}
