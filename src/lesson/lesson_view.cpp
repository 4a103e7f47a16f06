// LessonView: the lesson loader and the sentence display in their start-up form.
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
#include <QVBoxLayout>

#include <algorithm>

LessonView::LessonView(Form1 &main)
    : QObject(&main)
    , main(main)
    , m_panels(std::make_unique<StudyPanels>(main))
    , m_opener(std::make_unique<LessonOpener>(main))
    , m_show(std::make_unique<SentenceShow>(main))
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
    m_opener->msx();
}

void LessonView::ShowCurrentSentence()
{
    m_show->ShowCurrentSentence();
}
