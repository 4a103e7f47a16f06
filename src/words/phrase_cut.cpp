// Words: splitting the current phrase token into its parts (CutWord, CutListSet) and the
// word card for the word-list word (LookChinese).
#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "fulltext/fulltext_mouse.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/notice_box.h"
#include "playback/playback.h"
#include "words/phrase_split.h"
#include "words/words.h"

#include <QFrame>
#include <QLabel>

void Words::CutWord()
{
    const int f = m_main.f;
    StudyPanels &p = m_main.lesson().panels();
    const QLabel *word = p.SenWordLabel.at(CurrentWriteIndex);
    const QString surface = word && CurrentWriteIndex > 0 ? word->text() : QString();
    const std::optional<PhraseSplit::Cut> cut = PhraseSplit::cut(surface);
    if (!cut) {
        NoticeBox::open(&m_main, QStringLiteral("“%1”不是词组，没有可拆分的部分。").arg(surface));
        return;
    }
    WordCutPos1 = int(cut->pos1);
    WordCutPos2 = int(cut->pos2);
    // The head form is the current token's own, whatever token was read since.
    LoadTokenIndex = CurrentWriteIndex;
    LoadWordToken();
    const QString record = f >= 1 && f <= m_main.BasicLabel.count() ? m_main.BasicLabel.record(f) : QString();
    const QStringList parts = {CardPart[0], CardPart[1], CardPart[2]};
    const QString split = PhraseSplit::split(record, surface, TokenHeadword, parts);
    if (record.isEmpty() || split == record) {
        // A token whose spelling or choice result is stored is no longer the phrase as the
        // lesson made it: it stays whole, and the lesson is not written.
        NoticeBox::open(&m_main, QStringLiteral("未能拆分词组“%1”：本句中的这个词组已有测试记录或已改动，未作拆分。").arg(surface),
                        QMessageBox::Warning);
        return;
    }
    // The shown record is its whole-lesson record: the filtered view keeps the split.
    m_main.BasicLabel.setRecord(f, split);

    // The phrase outlines of the full text are drawn again after the reload when they were.
    LessonOpener &opener = m_main.lesson().opener();
    bool outlined = false;
    for (int k = 1; k <= opener.AllWordCount && !outlined; ++k)
        outlined = opener.rows().AllWordTextLabel(k).frameShape() == QFrame::Box;

    if (!m_main.SaveData()) {
        // The file keeps the phrase whole: so does the lesson in memory, and nothing is
        // reopened as if the split had been made.
        m_main.BasicLabel.setRecord(f, record);
        m_main.lesson().LessonData = m_main.BasicLabel.lessonText();
        NoticeBox::open(&m_main,
                        QStringLiteral("课文文件无法保存，词组“%1”没有拆分：Book\\%2\\%3.dat")
                            .arg(surface, m_main.LastBook)
                            .arg(m_main.LastLessonIndex),
                        QMessageBox::Warning);
        return;
    }
    m_main.LoadData();
    m_main.playback().VoicePause();
    if (outlined)
        m_main.fulltext().mouse().c21();
    NoticeBox::open(&m_main, QStringLiteral("词组拆分完毕"));
}

void Words::CutListSet()
{
    setCurrentWord(TokenHeadword);
    FindCurrentWord();
    WordPictureSet();
    SetWordButtons();
    CutWord();
}

void Words::LookChinese()
{
    showCardFor(TokenHeadword, false);
}
