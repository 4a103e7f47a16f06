// SelfBuilt's sentence merging and deletion: the lesson's records changed, its file
// rewritten whole and the lesson reopened.
#include "selfbuilt/selfbuilt.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "data/lesson_file.h"
#include "notes/notes.h"
#include "platform/notice_box.h"
#include "playback/playback.h"
#include "lesson/sentence_split.h"
#include "selfbuilt/form9.h"
#include "selfbuilt/lesson_edit_rules.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <functional>

namespace {

// A question with 是 and 否, window-modal without a loop of its own, so the main window's
// timers go on; `onYes` runs when the user agrees.
void askFirst(QWidget *parent, const QString &text, std::function<void()> onYes)
{
    // Allocated on the heap because open() returns at once; the box deletes itself when closed.
    auto *box = new QMessageBox(QMessageBox::Question, QStringLiteral("提示"), text,
                                QMessageBox::Yes | QMessageBox::No, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->button(QMessageBox::Yes)->setText(QStringLiteral("是"));
    box->button(QMessageBox::No)->setText(QStringLiteral("否"));
    // Pressing Enter straight away therefore answers no.
    box->setDefaultButton(QMessageBox::No);
    // The callback runs after the asking method has returned, so it must hold its own copies of
    // whatever it needs. Any result other than Yes does nothing.
    QObject::connect(box, &QMessageBox::finished, box, [onYes = std::move(onYes)](int result) {
        if (result == QMessageBox::Yes)
            onYes();
    });
    box->open();
}

} // namespace

// The gate for merging and deleting, which replace the whole lesson file: a partial list written
// back would lose sentences. When it returns true, f is a valid sentence number from 1 to the
// record count, and the caller may use it directly. When it returns false, the user has already
// been told why.
bool SelfBuilt::loadedLessonEditable(QWidget *parent)
{
    Form1 &main = m_main;
    if (main.BasicLabel.isFiltered() || main.notes().ShowLessonMode == 1) {
        NoticeBox::open(parent, QStringLiteral("请在“显示全文”模式下进行此操作。"));
        return false;
    }
    // The records are those of the lesson the tree names, read whole from its file.
    if (!main.LessonWritable || main.LastBook.isEmpty() || main.LastBook != main.CurrentBook
        || main.LastLessonIndex != main.LessonIndex || main.f < 1 || main.f > main.BasicLabel.count()) {
        NoticeBox::open(parent, QStringLiteral("当前课文未能完整读取，无法修改。"));
        return false;
    }
    return true;
}

// Saves the full list over the lesson file and reloads from it. If the path or the save fails, the
// user sees the error and nothing is reloaded, so the main window keeps the records it had;
// callers must then stop without reporting success.
bool SelfBuilt::rewriteLesson(const QStringList &records, int reopenAt)
{
    Form1 &main = m_main;
    const ResolvedPath path = LessonFile::location(main.LastBook, main.LastLessonIndex).prepare();
    QString error = path.error;
    if (!path.ok() || !LessonFile::save(path.path, LessonFile::join(records), &error)) {
        NoticeBox::open(&main, QStringLiteral("课文文件无法保存：%1").arg(error), QMessageBox::Warning);
        return false;
    }
    // Set before LoadData so that the wanted sentence number is in place when the lesson is
    // reopened.
    main.SavedSen = reopenAt;
    main.LoadData();
    return true;
}

// Joins the current sentence with the one after it and stays on it: at sentence 2 of 5, sentences
// 2 and 3 become the new 2 of 4. On the last sentence there is nothing to join, and it returns
// without a message.
void SelfBuilt::NextSaveAdd()
{
    if (!loadedLessonEditable(&m_main))
        return;
    const int f = m_main.f;
    const std::optional<QStringList> merged = LessonEditRules::mergedWithNext(m_main.BasicLabel.records(), f);
    if (!merged || !rewriteLesson(*merged, f))
        return;
    NoticeBox::open(&m_main, QStringLiteral("句子合并完成！"));
}

// Joins the current sentence to the one before it, as a merge with next seen from f - 1. At
// sentence 5 of 5, sentences 4 and 5 become the new 4.
void SelfBuilt::LastSaveAdd()
{
    if (!loadedLessonEditable(&m_main))
        return;
    const int f = m_main.f;
    if (f < 2)
        return;
    // Reopened at the merged sentence itself, so a merge of the last two stays in the lesson.
    const std::optional<QStringList> merged = LessonEditRules::mergedWithNext(m_main.BasicLabel.records(), f - 1);
    if (!merged || !rewriteLesson(*merged, f - 1))
        return;
    NoticeBox::open(&m_main, QStringLiteral("句子合并完成！"));
}

void SelfBuilt::SenDel()
{
    deleteSentence(true);
}

// Leaves out only the success message; refusals and the question about the last remaining sentence
// still appear.
void SelfBuilt::PickDel()
{
    deleteSentence(false);
}

// Works in two ways: with several sentences the shortened list is saved at once, without a
// question, while a single sentence means removing the file after the user agrees.
void SelfBuilt::deleteSentence(bool report)
{
    Form1 &main = m_main;
    if (!loadedLessonEditable(&main))
        return;
    const int f = main.f;
    const int count = main.BasicLabel.count();
    if (count > 1) {
        const std::optional<QStringList> rest = LessonEditRules::without(main.BasicLabel.records(), f);
        // The following sentence moves into the deleted one's number, so f stays; only deleting
        // the last steps back. Of five sentences, deleting 3 reopens at 3 (the former 4), deleting
        // 5 reopens at 4.
        if (!rest || !rewriteLesson(*rest, f == count ? f - 1 : f))
            return;
        // Pausing follows the reload, since opening a lesson can start its voice.
        main.playback().VoicePause();
        if (report)
            NoticeBox::open(&main, QStringLiteral("已将当前句从本课删除"));
        return;
    }
    // The only sentence: the lesson file itself goes, so the user is asked first.
    const QString book = main.LastBook;
    // Book and lesson are noted now because the main window goes on running while the question is
    // open.
    const int lesson = main.LastLessonIndex;
    askFirst(&main, QStringLiteral("本课只有这一个句子，删除后整篇课文将被删除，确定要删除吗？"),
             [this, book, lesson, report] {
                 Form1 &main = m_main;
                 // The answer applies only to the lesson that was asked about; if another one has
                 // been opened meanwhile, nothing is deleted.
                 if (main.LastBook != book || main.LastLessonIndex != lesson) {
                     NoticeBox::open(&main, QStringLiteral("当前课文已改变，未删除。"));
                     return;
                 }
                 if (!resetLesson(book, lesson))
                     return;
                 main.playback().VoicePause();
                 if (report)
                     NoticeBox::open(&main, QStringLiteral("已将当前句从本课删除"));
             });
}

// Needs neither the full text mode nor a completely read lesson, unlike the sentence edits,
// because it removes the file without using the records.
void SelfBuilt::DelAll()
{
    Form1 &main = m_main;
    const QString book = main.LastBook;
    const int lesson = main.LastLessonIndex;
    if (!BookKinds::isSelfBuilt(book) || book != main.CurrentBook || lesson != main.LessonIndex) {
        NoticeBox::open(&main, QStringLiteral("只能删除已打开的“自建课本”课文。"));
        return;
    }
    // Checked before asking, so that the user is not made to confirm the deletion of a lesson that
    // has no file.
    const ResolvedPath path = LessonFile::location(book, lesson).find();
    if (!path.ok() || !QFileInfo(path.path).isFile()) {
        NoticeBox::open(&main, QStringLiteral("本课还没有课文，无需删除。"));
        return;
    }
    askFirst(&main, QStringLiteral("确定要删除整篇课文“%1”吗？删除后不能恢复。").arg(main.Label1(13).text()),
             [this, book, lesson] {
                 Form1 &main = m_main;
                 if (main.LastBook != book || main.LastLessonIndex != lesson) {
                     NoticeBox::open(&main, QStringLiteral("当前课文已改变，未删除。"));
                     return;
                 }
                 resetLesson(book, lesson);
             });
}

// A file that is already gone counts as success, and the default lesson is opened all the same.
// Only a failed removal returns false, and then the open lesson stays as it was, still writable.
bool SelfBuilt::resetLesson(const QString &book, int lesson)
{
    Form1 &main = m_main;
    const ResolvedPath path = LessonFile::location(book, lesson).find();
    if (path.ok() && QFileInfo(path.path).isFile() && !QFile::remove(path.path)) {
        NoticeBox::open(&main, QStringLiteral("无法删除课文文件：Book\\%1\\%2.dat").arg(book).arg(lesson),
                        QMessageBox::Warning);
        return false;
    }
    // The records of the deleted lesson must never be saved back to its file.
    main.LessonWritable = false;

    main.notes().openDefaultLesson();
    return true;
}

// Stores the two time boxes of the voice window in the current sentence's record. Without that
// window there is nothing to store.
void SelfBuilt::SavePickSound()
{
    Form9 *window = m_form9;
    if (!window)
        return;
    Form1 &main = m_main;
    const int f = main.f;
    // The boxes belong to the sentence they were filled from. If the main window has moved on,
    // saving would put these times into another sentence's record, so book, lesson and sentence
    // must all still match.
    if (!main.LessonWritable || main.LastBook != window->boundBook() || main.LastLessonIndex != window->boundLesson()
        || f != window->boundSentence() || f < 1 || f > main.BasicLabel.count()) {
        NoticeBox::open(window, QStringLiteral("当前句子已改变，时间未保存。请点击“上一句”或“下一句”回到要设置的句子。"));
        return;
    }
    const std::optional<double> start = LessonEditRules::readTime(window->Text3->text());
    const std::optional<double> end = LessonEditRules::readTime(window->Text4->text());
    if (!start || !end) {
        NoticeBox::open(window, QStringLiteral("请在“开始点”和“结束点”中输入以秒为单位的时间。"));
        return;
    }
    // Start and end both 0 mark a sentence without recording and are allowed; otherwise 4 and 4 is
    // refused like 4 and 3.
    if (!(*start == 0 && *end == 0) && *end <= *start) {
        NoticeBox::open(window, QStringLiteral("结束点必须在开始点之后。"));
        return;
    }
    // Sentence 1 stored from the very start of the file starts at 0.01.
    double first = *start;
    // With 0 and 2.5 the record gets 0.01 and 2.5, and the box is updated to match. With 0 and 0
    // the end is not above 0.01, so the sentence stays unrecorded.
    if (f == 1 && window->Text3->text() == u"0" && *end > 0.01) {
        first = 0.01;
        window->Text3->setText(LessonEditRules::timeText(first));
    }
    // Times are written from the parsed numbers, not the typed text, so "2.50" is stored as 2.5.
    // Only this record changes, so the lesson is saved without being reopened.
    main.BasicLabel.setRecord(f, SentenceSplit::withTimes(main.BasicLabel.record(f), LessonEditRules::timeText(first),
                                                          LessonEditRules::timeText(*end)));
    main.SaveData();
}
