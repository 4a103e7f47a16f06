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
    const QString surface = p.SenWordLabel(CurrentTokenIndex).text();
    if (const std::optional<PhraseSplit::Cut> cut = PhraseSplit::cut(surface)) {
        WordCutPos1 = cut->pos1;
        WordCutPos2 = cut->pos2;
        if (f >= 1 && f <= m_main.BasicLabel.count()) {
            // The shown record is its whole-lesson record: the filtered view keeps the split.
            const QStringList parts = {CardPart[0], CardPart[1], CardPart[2]};
            m_main.BasicLabel.setRecord(f, PhraseSplit::split(m_main.BasicLabel.record(f), surface, TokenHeadword, parts));
        }
    }

    // The phrase outlines of the full text are drawn again after the reload when they were.
    LessonOpener &opener = m_main.lesson().opener();
    bool outlined = false;
    for (int k = 1; k <= opener.AllWordCount && !outlined; ++k)
        outlined = opener.rows().AllWordTextLabel(k).frameShape() == QFrame::Box;

    m_main.SaveData();
    m_main.LoadData();
    m_main.playback().VoicePause();
    if (outlined)
        m_main.fulltext().mouse().c21();
    NoticeBox::open(&m_main, QStringLiteral("词组拆分完毕"));
}

void Words::CutListSet()
{
    CurrentWord = TokenHeadword;
    FindCurrentWord();
    WordPictureSet();
    SetWordButtons();
    CutWord();
}

void Words::LookChinese()
{
    showCardFor(TokenHeadword, false);
}
