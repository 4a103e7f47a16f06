// SetDat: every setting written to \SETTING\SetFile.dat.
#include "app/font_copy.h"
#include "app/form1.h"
#include "app/settings_reads.h"
#include "exercises/exercises.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "platform/font_points.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "reference/reference.h"
#include "scores/scores.h"
#include "selfbuilt/selfbuilt.h"
#include "speech/speech.h"
#include "video/video.h"
#include "window/view_fonts.h"
#include "window/window_chrome.h"
#include "words/form4.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>

namespace F = SettingsField;
using NumberText::str;

namespace {

// Gives "True" or "False", the two words SettingsRead::boolean reads back. The action is
// dereferenced at once, so it must not be null.
QString mark(const QAction *item)
{
    return SettingsRead::booleanText(item->isChecked());
}

// Takes an action given by reference, so the field table in SetDat can write mark(...) for either
// form.
QString mark(const QAction &item)
{
    return mark(&item);
}

// A font size as the font holds it: single precision, written with its 7 digits.
QString single(double size)
{
    // The cast drops the digits a float cannot hold, and the 7-digit text then hides the float's
    // own tail: 10.1 is held as about 10.1000004 and comes out as 10.1, while 34/3 comes out as
    // 11.33333. The text is turned back into a number so that str does the final formatting, as it
    // does for the other numeric fields.
    return str(QString::number(float(size), 'g', 7).toDouble());
}

} // namespace

// Works in three stages. Live values go into Slots and the scroll positions into FullText; a copy
// of SetRichTextBox is then overwritten field by field and receives the slots; last, the copy
// replaces SetRichTextBox and is saved. The stages depend on this order: a slot set after writeTo,
// or a scroll position taken after the table is built, would miss this save.
void Form1::SetDat()
{
    // The live values of 24 settings go into their slots first.
    SelfBuilt &self = selfbuilt();
    Exercises &ex = exercises();
    Words &w = words();
    Scores &sc = scores();
    Slots.setTM(Slot::PickIndex, self.PickIndex);
    Slots.setTM(Slot::PickBook, self.PickBook);
    Slots.setTM(Slot::NewBook1, library.NewBook1);
    Slots.setTM(Slot::NewBook2, library.NewBook2);
    Slots.setTM(Slot::NewBook3, library.NewBook3);
    Slots.setTM(Slot::NewBook4, library.NewBook4);
    Slots.setTM(Slot::NewBook5, library.NewBook5);
    // Counters such as this one pass through str to become text; ShowKeyMode, LastWordColor and
    // TestNum go in without conversion.
    Slots.setTM(Slot::OrderRightRes, str(ex.OrderRightRes));
    Slots.setTM(Slot::ShowKeyMode, w.ShowKeyMode);
    // The state is read from the caption itself: while it is "关闭视频" the slot gets "0", with any
    // other caption "1". If that caption is reworded, the comparison has to change with it, or the
    // slot would be "1" in both states.
    Slots.setTM(Slot::VideoOff, form4().VideoSize(3).text() == QStringLiteral("关闭视频") ? QStringLiteral("0")
                                                                            : QStringLiteral("1"));
    Slots.setTM(Slot::LastWordColor, w.LastWordColor);
    Slots.setTM(Slot::FillModeIndex, str(ex.FillModeIndex));
    Slots.setTM(Slot::TheFillIndex, str(ex.TheFillIndex));
    // This tally and the one for words below come from the text their labels show, so the stored
    // value is exactly what is on the label, with no number check here.
    Slots.setTM(Slot::SentencesStudied, Label1(279).text());
    Slots.setTM(Slot::WordsStudied, Label1(283).text());
    Slots.setTM(Slot::WordPassNum, str(w.WordPassNum));
    Slots.setTM(Slot::TodayWordCount, str(ex.TodayWordCount));
    Slots.setTM(Slot::TodaySenCount, str(ex.TodaySenCount));
    Slots.setTM(Slot::WriteWordCount, str(ex.WriteWordCount));
    Slots.setTM(Slot::WriteSenCount, str(ex.WriteSenCount));
    Slots.setTM(Slot::OrderPassCount, str(sc.OrderPassCount));
    Slots.setTM(Slot::TestNum, sc.TestNum);
    // The visibility flag of the exam bar decides the stored mode; no separate exam state is
    // consulted.
    Slots.setTM(Slot::ExamMode, sc.ExamBarVisible ? QStringLiteral("1") : QStringLiteral("0"));
    // At the next start loadSettings puts this slot back into the same label, so the label carries
    // the options from one run to the next.
    Slots.setTM(Slot::ExamSavedOptions, Label1(387).text());
    // The sentence list's scroll position as it stands, in twips.
    StudyPanels &panels = lesson().panels();
    // Both pictures must exist before either position is taken. If one is missing, FullText keeps
    // the positions it already had, and the table below writes those.
    if (panels.MainPicture && panels.MoveImage) {
        fulltext().MainPictureTop = twips(panels.MainPicture->y());
        fulltext().MoveImageTop = twips(panels.MoveImage->y());
    }

    // Then the text is built field by field from the one read at start, so a field this
    // run knows nothing of comes back as it was.
    Form2 &menus = form2();
    const Playback &play = playback();
    // Refers to the object that has just taken the scroll positions, so the table reads the new
    // values.
    const FullText &text = fulltext();
    const ViewFonts &fo = fonts();
    const Video &vid = video();
    // The edits go to a copy, and SetRichTextBox keeps its previous content until the table and
    // the slots are both in.
    SettingsText settings = SetRichTextBox;
    // The fonts the views show.
    LessonRows &rows = lesson().opener().rows();
    // The label at index 0 stands for its whole view: its font alone is stored, so a different
    // font on another row would not be remembered.
    const QFont fullEnglish = rows.AllWordTextLabel(0).font();
    const QFont fullChinese = rows.AllChineseLabel(0).font();
    const QFont sentenceWord = lesson().panels().SenWordLabel(0).font();
    const QFont sentenceChinese = lesson().panels().SenChineseLabel()->font();
    // A control's size is kept in the file as 96-dpi points.
    const auto points = [this](const QFont &font) { return single(FontPoints::stored(font.pointSizeF(), DpiRatio)); };
    // Each entry pairs a field number with its finished text, and the values are all worked out
    // here, before the first setField. Fonts taken from controls go through points, which converts
    // with DpiRatio; sizes from ViewFonts are only rounded by single, so the two must not be
    // swapped. Reserved48 gets Field48, which loadSettings filled from that same field.
    const std::pair<int, QString> values[] = {
        {F::NodeIndex, str(this->NodeIndex)},
        {F::SavedSen, str(this->SavedSen)},
        {F::ModeIndex, str(this->ModeIndex)},
        {F::MainPictureTop, str(text.MainPictureTop)},
        {F::MoveImageTop, str(text.MoveImageTop)},
        {F::WindowsMode, chrome().WindowsMode},
        {F::AllChineseCheck, text.AllChineseCheck},
        {F::ClickMode, ex.ClickMode},
        {F::SetFraction, str(ex.SetFraction)},
        {F::SenReadCount, str(play.SenReadCount)},
        {F::Timer3Interval, str(play.Timer3Interval)},
        {F::WriteReadCount, str(play.WriteReadCount)},
        {F::Timer4Interval, str(play.Timer4Interval)},
        {F::AllReadCount, str(play.AllReadCount)},
        {F::Timer5Interval, str(play.Timer5Interval)},
        {F::ClickReadCount, str(play.ClickReadCount)},
        {F::Timer6Interval, str(play.Timer6Interval)},
        {F::PenReadCount, str(play.PenReadCount)},
        {F::Timer7Interval, str(play.Timer7Interval)},
        {F::SenChineseCheck, str(text.SenChineseCheck)},
        {F::ClickChineseCheck, str(ex.ClickChineseCheck)},
        {F::WordChineseCheck, str(ex.WordChineseCheck)},
        {F::WriteEnglishCheck, str(ex.WriteEnglishCheck)},
        {F::WriteChineseCheck, str(ex.WriteChineseCheck)},
        {F::PlayMode, str(play.PlayMode)},
        {F::VideoEnglishCheck, str(vid.VideoEnglishCheck)},
        {F::VideoChineseCheck, str(vid.VideoChineseCheck)},
        {F::WordColor, str(w.WordColor)},
        {F::CurrentWordChinese, mark(menus.CurrentWordChinese)},
        {F::CurrentWordPron, mark(menus.CurrentWordPron)},
        {F::CurrentWordEnglish, mark(menus.CurrentWordEnglish)},
        {F::CurrentWordRead, mark(menus.CurrentWordRead)},
        // The learner's variant, also while the exam's stand-in takes its place.
        {F::WriteMode, sc.LearnerWriteMode.isEmpty() ? ex.WriteMode : sc.LearnerWriteMode},
        {F::PlayEngine, play.PlayEngine},
        {F::SenIndexShown, text.SenIndexShown},
        {F::OrderReadCount, str(play.OrderReadCount)},
        {F::Timer9Interval, str(play.Timer9Interval)},
        {F::BackReadCount, str(play.BackReadCount)},
        {F::Timer10Interval, str(play.Timer10Interval)},
        {F::SenColor, str(notes().SenColor)},
        {F::ShowLessonMode, str(notes().ShowLessonMode)},
        {F::WriteTestMode, str(ex.WriteTestMode)},
        {F::MiniReadCount, str(play.MiniReadCount)},
        {F::Timer12Interval, str(play.Timer12Interval)},
        {F::MiniShowChinese, str(chrome().MiniShowChinese)},
        {F::TreeStyle, str(this->TreeStyle)},
        {F::StartCount, str(this->StartCount)},
        {F::Reserved48, Field48},
        {F::MiniNextLesson, str(chrome().MiniNextLesson)},
        {F::RecordMode, str(speech().RecordMode)},
        {F::CueChinese, mark(menus.CueChinese)},
        {F::CueFrist, mark(menus.CueFrist)},
        {F::CueRead, mark(menus.CueRead)},
        {F::CuePron, mark(menus.CuePron)},
        {F::CueWord, mark(menus.CueWord)},
        {F::AutoCueMode, ex.AutoCueMode},
        {F::CurrentWordFrist, mark(menus.CurrentWordFrist)},
        {F::NoteBookIndex, str(notes().NoteBookIndex)},
        {F::GetChineseCheck, str(ex.GetChineseCheck)},
        {F::OrderChineseCheck, str(ex.OrderChineseCheck)},
        {F::BackChineseCheck, str(ex.BackChineseCheck)},
        {F::CueOrderMode, str(ex.CueOrderMode)},
        {F::WordStudyIndex, str(w.WordStudyIndex)},
        {F::CloseWord, str(w.CloseWord)},
        {F::WriteReadWord, mark(menus.WriteReadWord)},
        {F::BackSetNum1, mark(menus.BackSetNum(1))},
        {F::WordAutoMode, SettingsRead::booleanText(w.WordAutoMode)},
        {F::WordReadCount, str(w.WordReadCount)},
        {F::Timer25_11Interval, str(Timer25(11).interval())},
        {F::RecordReadCount, str(play.RecordReadCount)},
        {F::RecordInterval, str(play.RecordInterval)},
        {F::ViewIndex, speech().ViewIndex},
        {F::AutoNextLesson, mark(menus.AutoNextLesson)},
        {F::StudyTime, str(sc.StudyTime)},
        {F::SpokenTime, str(sc.SpokenTime)},
        {F::SpokenNum, str(sc.SpokenNum)},
        {F::WordOrderTab0, mark(menus.WordOrderTab(0))},
        {F::ReadWordSen, mark(menus.ReadWordSen)},
        {F::Label1_172Caption, Label1(172).text()},
        {F::LastDate, this->LastDate},
        {F::Label1_201Caption, Label1(201).text()},
        {F::Label1_202Caption, Label1(202).text()},
        {F::Label1_200Caption, Label1(200).text()},
        {F::Label1_199Caption, Label1(199).text()},
        {F::TodayStudyTime, str(sc.TodayStudyTime)},
        {F::TodaySpokenTime, str(sc.TodaySpokenTime)},
        {F::FristDay, sc.FristDay}, // normalised by setField: "-" for "/", no time
        {F::AllWordTextPictureBackColor, str(fo.textBackground())},
        {F::AllWordTextLabelFontSize, points(fullEnglish)},
        {F::AllWordTextLabelFontName, fullEnglish.family()},
        {F::AllChineseLabelFontSize, points(fullChinese)},
        {F::AllChineseLabelFontName, fullChinese.family()},
        {F::SenWordLabelFontName, sentenceWord.family()},
        {F::SenWordLabelFontSize, points(sentenceWord)},
        {F::SenChineseLabelFontSize, points(sentenceChinese)},
        {F::SenChineseLabelFontName, sentenceChinese.family()},
        {F::Form15Label1FontSize, single(fo.Form15Label1_0.size)},
        {F::Form15Label1FontName, fo.Form15Label1_0.name},
        {F::Form15Label2FontSize, single(fo.Form15Label2.size)},
        {F::Form15Label2FontName, fo.Form15Label2.name},
        {F::MiniEnglishTextLabelFontSize, single(fo.MiniEnglishTextLabel0.size)},
        {F::MiniEnglishTextLabelFontName, fo.MiniEnglishTextLabel0.name},
        {F::MiniChineseTextLabelFontSize, single(fo.MiniChineseTextLabel.size)},
        {F::MiniChineseTextLabelFontName, fo.MiniChineseTextLabel.name},
        {F::ToolColor, fo.ToolColor},
        {F::CurrentVideoSize, str(vid.CurrentVideoSize)},
        {F::Label1_220BackColor, str(FontCopy::backColour(Label1(220)))},
        {F::Label1_221BackColor, str(FontCopy::backColour(Label1(221)))},
        {F::DicIndex, w.DicIndex},
        {F::GraLesson, reference().GraLesson},
    };
    // Entries are applied in table order, so if a field were listed twice the later entry would
    // stand.
    for (const auto &[n, value] : values)
        settings.setField(n, value);
    // The setTM calls above must have run by now; a slot changed after this line would wait for
    // the next SetDat.
    Slots.writeTo(settings);
    // The member is replaced before the save because saveSetFile is called on it. Startup::field
    // reads the same member, so later reads see these values even when no file is written.
    SetRichTextBox = settings;

    // The folder is part of the program folder; without it nothing is written.
    SetRichTextBox.saveSetFile();
}
