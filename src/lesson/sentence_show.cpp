// SentenceShow: showing the current sentence (ShowCurrentSentence).
#include "lesson/sentence_show.h"

#include "app/file_problems.h"
#include "app/form1.h"
#include "data/book_list.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/study_tallies.h"
#include "lesson/lesson_view.h"
#include "lesson/token_table.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "selfbuilt/selfbuilt.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>

#include <algorithm>

namespace {

// The menu item of a pause code: 10, 1000, ... 60000 ms are items 0 to 8, the codes of
// 0.5 to 3.0 sentence lengths items 9 to 13; -1 for any other code.
int pauseItem(double code)
{
    static const double codes[] = {10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000,
                                   70000, 80000, 90000, 100000, 110000};
    for (int i = 0; i < int(std::size(codes)); ++i)
        if (code == codes[i])
            return i;
    return -1;
}

} // namespace

SentenceShow::SentenceShow(Form1 &main)
    : main(main)
{
}

void SentenceShow::ShowCurrentSentence()
{
    main.SavedSen = main.f;
    const QString record = main.BasicLabel.record(main.f);
    main.S1 = RecordFields::field(record, SentenceRecord::Start);
    main.S2 = RecordFields::field(record, SentenceRecord::End);
    if (main.playback().backupEngine()) {
        // The backup engine counts in milliseconds.
        main.S1 = NumberText::str(NumberText::val(main.S1) * 1000);
        main.S2 = NumberText::str(NumberText::val(main.S2) * 1000);
    }
    main.S3 = RecordFields::field(record, SentenceRecord::Note);
    main.S4 = RecordFields::field(record, SentenceRecord::DictationScore);

    // The pause menus show the stored pause code of each mode.
    Form2 &menus = main.form2();
    const Playback &play = main.playback();
    const std::pair<double, MenuArray *> pauses[] = {
        {play.Timer3Interval, &menus.SenReadTimeSet},    {play.Timer4Interval, &menus.WriteReadTimeSet},
        {play.Timer5Interval, &menus.AllReadTimeSet},    {play.Timer6Interval, &menus.ClickReadTimeSet},
        {play.Timer7Interval, &menus.PenReadTimeSet},    {play.Timer9Interval, &menus.OrderReadTimeSet},
        {play.Timer10Interval, &menus.BackReadTimeSet},  {play.Timer12Interval, &menus.MiniReadTimeSet},
        {play.RecordInterval, &menus.RecordReadTimeSet},
    };
    for (const auto &[code, menu] : pauses)
        if (const int item = pauseItem(code); item >= 0 && menu->exists(item))
            (*menu)(item).setChecked(true);

    LessonView &view = main.lesson();
    view.titleLabel()->setText(main.SenCountLabel > 0
                         ? QStringLiteral("%1    %2 / %3").arg(main.Label1(13).text()).arg(main.f).arg(main.SenCountLabel)
                         : main.Label1(13).text());
    view.SenEnglishTextLabel()->setText(LessonView::englishText(record));
    view.SenChineseLabel()->setText(RecordFields::field(record, SentenceRecord::Chinese));
    view.SenEnglishTextLabel()->setAccessibleName(view.SenEnglishTextLabel()->text());
    view.SenChineseLabel()->setAccessibleName(view.SenChineseLabel()->text());

    if (main.BasicLabel.count() == 0)
        return;
    main.PendingStudyKey = StudyTally::sentenceKey(main.NodeIndex, main.SavedSen);
    main.Timer25(46).setEnabled(true);
    main.StudySave();
    main.StudyWin();
}
