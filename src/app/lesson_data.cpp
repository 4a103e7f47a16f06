// The study data of the open lesson: LoadData opens it, SaveData saves it with its
// progress, StudySave and StudyWin mark the sentences and passes, SenStudyAdd counts the
// study of the sentence shown.
#include "app/file_problems.h"
#include "app/form1.h"
#include "app/startup_dates.h"
#include "data/book_list.h"
#include "data/lesson_file.h"
#include "data/lesson_progress.h"
#include "data/record_fields.h"
#include "data/study_list_record.h"
#include "data/study_marks.h"
#include "fulltext/fulltext.h"
#include "fulltext/fulltext_mouse.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/panel_steps.h"
#include "lesson/study_panels.h"
#include "lesson/sentence_show.h"
#include "notes/notes.h"
#include "platform/file_io.h"
#include "platform/notice_box.h"
#include "platform/program_folder.h"
#include "platform/number_text.h"
#include "platform/read_cache.h"
#include "platform/repaint_once.h"
#include "platform/write_behind.h"
#include "reference/reference.h"
#include "scores/scores.h"
#include "words/words.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSet>

namespace {

// Tells the user once per file and run that a save failed: the change is lost.
void reportSaveFailure(Form1 &main, const QString &what, const QString &error)
{
    static QSet<QString> reported;
    if (reported.contains(what))
        return;
    reported.insert(what);
    NoticeBox::open(&main, QStringLiteral("无法保存“%1”：%2").arg(what, error), QMessageBox::Warning);
}

} // namespace

void Form1::watchLateSaves()
{
    const QPointer<Form1> window(this);
    WriteBehind::setFailureReport([window](const QString &path, const QString &error) {
        // Named as the other save failures are, within the program folder.
        const QString what = QDir(ProgramFolder::root()).relativeFilePath(path).replace(u'/', u'\\');
        // Told from the event loop: the opening that waited for the save is ending.
        QMetaObject::invokeMethod(
            qApp, [window, what, error] {
                if (window)
                    reportSaveFailure(*window, what, error);
            },
            Qt::QueuedConnection);
    });
}

// Reads the study list of a book: the file when there is one, else a new list from the
// book's list. A file that cannot be read or is no study list is kept as it is: the list
// is then worked on in memory only.
static void loadStudyList(Form1 &main, const QString &book)
{
    main.StudyListBook = book;
    const ResolvedPath path = StudyList::location(book).find();
    if (!path.ok()) {
        main.StudyListText = StudyList();
        main.StudyListWritable = false;
        return;
    }
    if (!QFileInfo(path.path).isFile()) {
        main.StudyListText = StudyList::fromBookList(BookList::read(book));
        main.StudyListWritable = true;
        return;
    }
    bool read = false;
    const QString text = FileIo::readText(path.path, &read);
    QString flat = text;
    flat.remove(QStringLiteral("\r\n"));
    if (!read || FileProblems::isDamagedRecordText(flat)) {
        main.addStartupProblem(FileProblems::studyListMessage(book));
        main.StudyListText = StudyList();
        main.StudyListWritable = false;
        return;
    }
    main.StudyListText = StudyList::parse(text);
    main.StudyListWritable = true;
}

// Saves the working copy of the study list to the file of its own book.
static void saveStudyList(Form1 &main)
{
    if (!main.StudyListWritable)
        return;
    QString error;
    if (!main.StudyListText.saveForBook(main.StudyListBook, &error))
        reportSaveFailure(main, QStringLiteral("setting\\studylist\\%1.dat").arg(main.StudyListBook), error);
}

// Whether the study list in memory belongs to the lesson whose records are loaded.
static bool listOfLoadedLesson(const Form1 &main)
{
    return main.StudyListBook == main.LastBook;
}

void Form1::LoadData()
{
    // One opening of a lesson: each of its files is read once.
    const ReadCache::Opening opening;
    // 1. The key-sentence filter starts again.
    fulltext().KeySenFilterCount = 0;
    // Phrase outlines of the lesson before go.
    fulltext().mouse().c22();

    // 2, 3. The book's study list, and the study count starts afresh.
    loadStudyList(*this, CurrentBook);
    tallies.LastStudyKey.clear();

    // 4. The lesson itself.
    lesson().msx();
    // 5. The key-sentence view is rebuilt over the lesson just read.
    if (notes().ShowLessonMode == 1)
        fulltext().ShowKeySen();

    // 6. The study list of the lesson that is open now: the lesson before, when the
    //    chosen one could not be opened. Every change to the list is saved as it is made,
    //    so the copy in memory is the file's.
    if (StudyListBook != LastBook)
        loadStudyList(*this, LastBook);

    // 7. The first-study date, stamped once; a list new to the disk is written now.
    const QString title = Label1(13).text();
    const int record = StudyListText.find(title);
    const ResolvedPath listPath = StudyList::location(StudyListBook).find();
    const bool onDisk = listPath.ok() && QFileInfo(listPath.path).isFile();
    if (record >= 0 && StudyListText.field(record, StudyListRecord::FirstStudy).isEmpty()) {
        StudyListText.setRecord(record, StudyListRecord::withFirstStudy(StudyListText.record(record),
                                                                        StartupDates::dateText(CurrentTime)));
        saveStudyList(*this);
    } else if (record < 0 || !onDisk) {
        saveStudyList(*this);
    }

    // 8. Pass labels of the scored exercises and of the study passes, with the rows the
    //    opening rendered: part of the opening's step, so a panel the opening left behind
    //    gets them with its rows when it catches up.
    {
        const PanelSteps::Run passes(lesson().panels().steps(), PanelStep::Lesson, PanelSteps::Run::Continue);
        showPassLabels();
    }

    // 9. The exam centre.
    const QString rec = StudyListText.record(record);
    Label1(371).setText(StudyListRecord::nextExam(rec));
    Label1(376).setText(RecordFields::field(rec, StudyListRecord::ExamCompletion));
    Label1(383).setText(RecordFields::field(rec, StudyListRecord::ExamScore));

    Label1(371).adjustSize();
    Label1(391).move(Label1(371).x() + Label1(371).width(), Label1(391).y());

    // 10. The key-sentence selector and the lesson notes of another lesson close.
    notes().lessonOpened();

    // 11. Open score windows follow the lesson and its book.
    scores().scoresChanged();
    // 12. A picture book's page at the zoom step that fits the window.
    reference().SetPictureSize();

    // The rows shown by the opening are drawn with one repaint of the window.
    RepaintOnce::collapsePendingUpdates();
}

void Form1::showPassLabels()
{
    // The rendering has shown each completion icon when the lesson's pass of that exercise
    // is finished: its score is stored then, so the label counts it, not a pass beyond it.
    StudyPanels &panels = lesson().panels();
    const QString rec = StudyListText.record(StudyListText.find(Label1(13).text()));
    using StudyListRecord::ScoredExercise;
    const struct {
        ScoredExercise exercise;
        int label;
        int icon;
        int Scores::*count;
    } exercises[] = {
        {ScoredExercise::Ordering, 294, 59, &Scores::OrderPassCount},
        {ScoredExercise::Dictation, 296, 36, &Scores::WritePassCount},
        {ScoredExercise::FillIn, 303, 34, &Scores::FillPassCount},
        {ScoredExercise::MeaningChoice, 322, 62, &Scores::ChoicePassCount},
        {ScoredExercise::ListenTranslate, 348, 75, &Scores::ListenPassCount},
    };
    for (const auto &e : exercises) {
        const int count = StudyListRecord::scoreCount(rec, e.exercise);
        if (panels.fillsWindow()) {
            scores().*e.count = count;
            if (e.exercise == ScoredExercise::Ordering) {
                const int passes = StudyListRecord::passCount(rec);
                scores().StudyPassCount = passes;
                const bool complete = form27.ProgressBar1 >= 100;
                form27.Label1 = StudyListRecord::passLabel(StudyListRecord::passNumber(passes, complete));
                form27.Image1 = complete;
            }
        }
        if (!panels.fillsLabel1(e.label))
            continue;
        QLabel &icon = lesson().opener().IconImage(e.icon);
        QLabel &pass = Label1(e.label);
        const bool complete = !icon.isHidden();
        // The label fits its new caption; the icon after it keeps its gap.
        const int gap = icon.x() - (pass.x() + pass.width());
        pass.setText(StudyListRecord::passLabel(StudyListRecord::passNumber(count, complete)));
        pass.adjustSize();
        icon.move(pass.x() + pass.width() + gap, icon.y());
    }
}

bool Form1::SaveData()
{
    // The progress of the shown sentences goes into the study list of the lesson's book,
    // and the whole lesson into its own file.
    if (listOfLoadedLesson(*this)) {
        applyProgress(StudyListText, Label1(13).text(), LessonProgress::of(BasicLabel));
        saveStudyList(*this);
    }
    lesson().LessonData = BasicLabel.lessonText();
    if (!LessonWritable || LastBook.isEmpty())
        return false;
    const ResolvedPath path = LessonFile::location(LastBook, LastLessonIndex).prepare();
    QString error = path.error;
    if (path.ok() && LessonFile::save(path.path, lesson().LessonData, &error))
        return true;
    reportSaveFailure(*this, QStringLiteral("Book\\%1\\%2.dat").arg(LastBook).arg(LastLessonIndex), error);
    return false;
}

void Form1::StudySave()
{
    StudyMarks::studySave(BasicLabel, f);
    SaveData();
}

void Form1::StudyWin()
{
    if (BasicLabel.count() == 0)
        return;
    StudyList scratch;
    StudyList &list = listOfLoadedLesson(*this) ? StudyListText : scratch;
    const StudyMarks::PassProgress progress = StudyMarks::studyWin(BasicLabel, list, Label1(13).text());
    form27.ProgressBar1 = progress.progress;
    form27.Label2 = QString::number(progress.studied);
    form27.Label3 = QString::number(progress.total);
    if (!progress.recordFound)
        return;
    form27.Label4 = progress.passMarks;
    form27.Label5 = progress.passComplete;
    form27.Image1 = progress.complete;
    if (progress.listChanged() && &list == &StudyListText)
        saveStudyList(*this);
}

void Form1::SenStudyAdd()
{
    // Sentences shown while the learner works in the full text's word list with its tip
    // hidden are not counted (a tip never made is hidden).
    const QWidget *tip = Picture7.peek(49);
    const bool tipHidden = !tip || tip->isHidden();
    const bool countable = !(mode() == StudyMode::FullText && words().SeeMode == 2 && tipHidden);
    const SenStudyResult result = tallies.senStudyAdd(PendingStudyKey, countable, BasicLabel, f);
    if (!result.counted)
        return;
    if (result.newSentence) {
        Label1(167).setText(StudyTally::raised(Label1(167).text()));
        Label1(201).setText(StudyTally::raised(Label1(201).text()));
    }
    if (result.newToday) {
        Label1(282).setText(StudyTally::raised(Label1(282).text()));
        Label1(279).setText(StudyTally::raised(Label1(279).text()));
    }
    scores().SpokenNum += 1;
    Label1(164).setText(NumberText::str(scores().SpokenNum));
    Label1(202).setText(StudyTally::raised(Label1(202).text()));
    SenStudyNum = result.SenStudyNum;
    SaveData();
    lesson().show().setStudyCount(NumberText::str(SenStudyNum));
}
