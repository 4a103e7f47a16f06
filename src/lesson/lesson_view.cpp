// LessonView: the lesson loader, the sentence show and the study panels.
#include "lesson/lesson_view.h"

#include "app/file_problems.h"
#include "app/form1.h"
#include "data/book_list.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/study_tallies.h"
#include "lesson/lesson_opener.h"
#include "lesson/sentence_show.h"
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

#include <algorithm>

LessonView::LessonView(Form1 &main)
    : QObject(&main)
    , main(main)
    , m_panels(std::make_unique<StudyPanels>(main))
    , m_opener(std::make_unique<LessonOpener>(main))
    , m_show(std::make_unique<SentenceShow>(main))
{
    // A panel left behind by lesson openings or sentence shows is filled with the lesson and
    // the sentence shown.
    m_panels->steps().setFill(PanelStep::Lesson, [this, form = &main] {
        m_opener->openLesson();
        form->showPassLabels();
    });
    // The sentence show sets the ordering's completion icon, which the opening's pass label
    // reads: a panel catching up takes the label again after it, as the opening's order
    // (sentence shown, then the labels) gives it.
    m_panels->steps().setFill(PanelStep::Sentence, [this, form = &main] {
        m_show->fillPanels();
        form->showPassLabels();
    });
}

LessonView::~LessonView() = default;

QLabel *LessonView::SenEnglishTextLabel() const
{
    return m_panels->SenEnglishTextLabel();
}

QLabel *LessonView::SenChineseLabel() const
{
    return m_panels->SenChineseLabel();
}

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
    m_opener->msx();
}

void LessonView::ShowCurrentSentence()
{
    m_show->ShowCurrentSentence();
}
