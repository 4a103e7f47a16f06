// Exercises::WrongWordList: one error of the current word counted in the lesson's
// wrong-word text and the text saved to the lesson's wrong-word file.
#include "exercises/exercises.h"

#include "app/form1.h"
#include "exercises/wrong_words_text.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "platform/file_io.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "words/words.h"

void Exercises::WrongWordList()
{
    LessonOpener &opener = m_main.lesson().opener();
    opener.WrongWordText = WrongWords::counted(opener.WrongWordText, m_main.words().TokenHeadword);
    // A file that is there but could not be read is never replaced by a shorter list.
    if (!opener.WrongWordWritable)
        return;

    // The list belongs to the lesson the records were read from, whatever the tree
    // selection has become since.
    const ResolvedPath target = WrongWords::location(m_main.LastBook, m_main.LastLessonIndex).prepare();
    QString error = target.error;
    if (target.ok() && FileIo::writePlainText(target.path, opener.WrongWordText, &error))
        return;
    // The dictation goes on; the learner is told once per lesson that its list is not kept.
    const QString lesson = m_main.LastBook + u'\\' + NumberText::str(m_main.LastLessonIndex);
    if (m_wrongWordFailureTold == lesson)
        return;
    m_wrongWordFailureTold = lesson;
    NoticeBox::open(&m_main, QStringLiteral("无法保存本课的错词记录：%1").arg(error), QMessageBox::Warning);
}
