// Notes: the current sentence and the lesson's key sentences copied into the current
// notebook, the choice of the current notebook, and the panel that confirms a copy.
#include "notes/notes.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "data/lesson_file.h"
#include "data/sentence_record.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_text.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "notes/notebook_text.h"
#include "platform/effect_sound.h"
#include "platform/notice_box.h"
#include "platform/program_folder.h"
#include "playback/playback.h"

#include <QAction>
#include <QLabel>

#include <algorithm>

namespace {

// The current notebook's file, for writing.
ResolvedPath notebookFile(const Notes &notes)
{
    // A number outside the range, such as 0 or 21, leads to notebook 1.
    return NotebookText::location(NotebookText::validIndex(notes.NoteBookIndex)).prepare();
}

} // namespace

// Takes the whole new notebook text, not just the added record. The opener's buffer follows only
// after the write succeeded, so later copies do not build on text that never reached the file.
bool Notes::saveNotebook(const QString &text)
{
    LessonOpener &opener = m_main.lesson().opener();
    const ResolvedPath path = notebookFile(*this);
    // A notebook that could not be read would lose its sentences to the copy.
    if (!opener.NotebookReadable) {
        NoticeBox::open(&m_main, QStringLiteral("无法读取笔记本文件：%1").arg(path.path), QMessageBox::Warning);
        return false;
    }
    // Starts with the path's error, because a path that failed skips the save and the notice still
    // needs a reason.
    QString error = path.error;
    if (!path.ok() || !LessonFile::save(path.path, text, &error)) {
        NoticeBox::open(&m_main, QStringLiteral("笔记本无法保存：%1").arg(error), QMessageBox::Warning);
        return false;
    }
    opener.NotebookText = text;
    return true;
}

void Notes::SetNote()
{
    Form1 &main = m_main;
    const int f = main.f;
    if (f < 1 || f > main.BasicLabel.count())
        return;
    // The source is the lesson the records were read from.
    const QString record = NotebookText::record(main.BasicLabel.record(f), main.LastBook, main.LastLessonIndex);
    LessonOpener &opener = main.lesson().opener();
    // Only the English field is compared, so the same sentence copied from another lesson also
    // counts as present.
    if (NotebookText::holdsEnglish(opener.NotebookText, record)) {
        NoticeBox::open(&main, QStringLiteral("当前句子在笔记本中已存在"));
        return;
    }
    if (!saveNotebook(NotebookText::appended(opener.NotebookText, record)))
        return;
    showNoteConfirm(QStringLiteral("已将当前句子导入到笔记本（快捷键：Shift+鼠标点击句子）"));
    main.playback().VoicePause();
    main.form2().modeSwitch().ShiftDown = false;
    EffectSound::shared().play(ProgramPath(u"\\SETTING\\Sound\\Reg.wav").path());
}

// Collects the key sentences in a local text and saves once, so a failed write leaves the buffer
// without any of them.
void Notes::smw()
{
    Form1 &main = m_main;
    const QStringList &lesson = main.BasicLabel.wholeLesson();
    if (std::none_of(lesson.begin(), lesson.end(), [](const QString &r) { return SentenceRecord::isKeySentence(r); })) {
        NoticeBox::open(&main, QStringLiteral("本课没有重点句"));
        return;
    }
    // A sentence of a notebook already names its source lesson, and keeps it.
    const bool fromNotebook = BookKinds::isNotebook(main.LastBook);
    QString text = main.lesson().opener().NotebookText;
    for (const QString &sentence : lesson) {
        if (!SentenceRecord::isKeySentence(sentence))
            continue;
        const QString record = fromNotebook ? NotebookText::reimported(sentence)
                                            : NotebookText::record(sentence, main.LastBook, main.LastLessonIndex);
        // Compared whole, source included: the same English from another lesson is added. The
        // check runs on the growing text, so a record that occurs twice in the lesson goes in
        // once.
        if (!NotebookText::holdsRecord(text, record))
            text = NotebookText::appended(text, record);
    }
    if (!saveNotebook(text))
        return;
    showNoteConfirm(QStringLiteral("提示：已将本课所有的重点句导入到笔记本中。"));
    main.playback().VoicePause();
    main.form2().modeSwitch().ShiftDown = false;
}

void Notes::chooseNotebook(int Index)
{
    if (Index < 0 || Index >= NotebookText::Count)
        return;
    // Menu items count from 0 and notebooks from 1: item 4 chooses notebook 5.
    NoteBookIndex = Index + 1;
    Form2 &menus = m_main.form2();
    // Goes over all the items, so that the former choice loses its check.
    for (int k = 0; k < NotebookText::Count; ++k)
        menus.CurrentNoteIndex(k).setChecked(k == Index);
    LessonOpener &opener = m_main.lesson().opener();
    // The buffer and its readable flag must change together with NoteBookIndex. Otherwise the next
    // copy would write the former notebook's text into the new notebook's file, or be judged by
    // the wrong flag.
    opener.NotebookText = LessonText::notebookBuffer(Index + 1, &opener.NotebookReadable);
}

void Notes::showNoteConfirm(const QString &text)
{
    Form1 &main = m_main;
    QWidget &panel = main.Picture7(23);
    main.Label1(110).setText(text);
    main.Label1(110).setAccessibleName(text);
    // The panel stands right of the centre by 760 design units, scaled by DpiRatio and tw;
    // vertically it is centred.
    const int left = main.tw(760 * main.DpiRatio) + main.width() / 2 - panel.width() / 2;
    panel.move(left, main.height() / 2 - panel.height() / 2);
    panel.show();
    panel.raise();
}
