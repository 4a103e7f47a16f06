// LessonView: the lesson loader and the sentence display in their start-up form.
#include "lesson/lesson_view.h"

#include "app/file_problems.h"
#include "app/form1.h"
#include "data/book_list.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/study_tallies.h"
#include "lesson/study_panels.h"
#include "lesson/token_table.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "selfbuilt/selfbuilt.h"
#include "words/words.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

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

LessonView::LessonView(Form1 &main)
    : QObject(&main)
    , main(main)
    , m_panels(std::make_unique<StudyPanels>(main))
{
    m_display = new QWidget(&main);
    m_display->setObjectName(QStringLiteral("SenModePicture"));
    m_display->setAutoFillBackground(true);
    QPalette palette = m_display->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_display->setPalette(palette);

    m_title = new QLabel(m_display);
    m_title->setObjectName(QStringLiteral("LessonTitleLabel"));
    m_english = new QLabel(m_display);
    m_english->setObjectName(QStringLiteral("SenEnglishTextLabel"));
    m_chinese = new QLabel(m_display);
    m_chinese->setObjectName(QStringLiteral("SenChineseLabel"));
    for (QLabel *label : {m_title, m_english, m_chinese}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    QFont english = m_english->font();
    english.setPointSizeF(18);
    m_english->setFont(english);
    QFont chinese = m_chinese->font();
    chinese.setPointSizeF(12);
    m_chinese->setFont(chinese);

    auto *layout = new QVBoxLayout(m_display);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(m_title);
    layout->addStretch(1);
    layout->addWidget(m_english);
    layout->addWidget(m_chinese);
    layout->addStretch(2);
}

LessonView::~LessonView() = default;

QString LessonView::englishText(const QString &record)
{
    const QString english = RecordFields::field(record, SentenceRecord::English);
    QString text;
    for (const QString &token : english.split(u'^', Qt::SkipEmptyParts)) {
        const qsizetype dollar = token.indexOf(u'$');
        text += dollar < 0 ? token : token.left(dollar);
    }
    return text;
}

void LessonView::msx()
{
    main.words().SeeMode = 1;
    if (main.CurrentBook.contains(QStringLiteral("自建"))) {
        main.selfbuilt().PickBook = main.CurrentBook;
        main.selfbuilt().PickIndex = NumberText::str(main.LessonIndex);
    }

    const ResolvedPath path = LessonFile::location(main.CurrentBook, main.LessonIndex).find();
    if (!path.ok() || !QFileInfo(path.path).isFile()) {
        // The lesson opened before stays open.
        if (!main.LastBook.isEmpty()) {
            main.NodeIndex = main.LastNodeIndex;
            main.LessonIndex = main.LastLessonIndex;
            main.CurrentBook = main.LastBook;
            main.TreeView1->selectNode(main.NodeIndex);
        }
        if (main.BasicLabel.count() > 0)
            ShowCurrentSentence();
        return;
    }

    main.LastNodeIndex = main.NodeIndex;
    main.LastLessonIndex = main.LessonIndex;
    main.LastBook = main.CurrentBook;

    bool read = false;
    const QString text = LessonFile::read(path.path, &read);
    const bool damaged = !read || FileProblems::isDamagedRecordText(text);
    if (damaged)
        main.addStartupProblem(FileProblems::lessonMessage(main.CurrentBook, main.LessonIndex));
    LessonData = text;
    LastData = text;
    main.LessonWritable = !damaged;
    main.BasicLabel = ShownRecords(damaged ? QStringList() : LessonFile::split(text, TokenTable::apply));
    main.SenCountLabel = main.BasicLabel.count();
    main.AllSenCount = main.BasicLabel.count();
    main.Label1(13).setText(main.bookTree().text(main.NodeIndex));
    BookLessonCountLabel = BookList::titleCount(BookList::read(main.CurrentBook));
    main.LastGoodNode = main.NodeIndex;
    PreviousBook = main.CurrentBook;

    // A stored sentence beyond a shortened lesson shows its last sentence.
    main.f = std::clamp(main.SavedSen, 1, std::max(1, main.SenCountLabel));
    ShowCurrentSentence();
}

void LessonView::ShowCurrentSentence()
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

    m_title->setText(main.SenCountLabel > 0
                         ? QStringLiteral("%1    %2 / %3").arg(main.Label1(13).text()).arg(main.f).arg(main.SenCountLabel)
                         : main.Label1(13).text());
    m_english->setText(englishText(record));
    m_chinese->setText(RecordFields::field(record, SentenceRecord::Chinese));
    m_english->setAccessibleName(m_english->text());
    m_chinese->setAccessibleName(m_chinese->text());

    if (main.BasicLabel.count() == 0)
        return;
    main.PendingStudyKey = StudyTally::sentenceKey(main.NodeIndex, main.SavedSen);
    main.Timer25(46).setEnabled(true);
    main.StudySave();
    main.StudyWin();
}
