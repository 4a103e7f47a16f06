// FullText: the choice among the full-text layouts by the Chinese switch and the book.
#include "fulltext/fulltext.h"

#include "app/form1.h"
#include "fulltext/article_books.h"
#include "fulltext/fulltext_mouse.h"
#include "fulltext/scroll_bars.h"
#include "fulltext/text_recall.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"

#include <QPixmap>

FullText::FullText(Form1 &main)
    : m_main(main)
    , m_recall(std::make_unique<TextRecallMouse>(main))
{
    LessonImage.setFactory([this](int index) {
        auto *picture = new QLabel(m_main.lesson().panels().AllWordMainPicture);
        picture->setObjectName(QStringLiteral("LessonImage(%1)").arg(index));
        picture->setScaledContents(false);
        if (index != 0)
            if (const QLabel *model = LessonImage.at(0))
                picture->move(model->pos());
        picture->hide();
        return picture;
    });
}

FullText::~FullText()
{
    for (const QPointer<QObject> &watch : m_noteWatches)
        delete watch.data();
}

int FullText::ShowIndexMode() const
{
    return NumberText::val(SenIndexShown) != 0 ? 1 : 0;
}

const ArticleBooks &FullText::articleBooks()
{
    if (!m_articleBooks) {
        m_articleBooks = std::make_unique<ArticleBooks>(ArticleBooks::readProgramFolder());
        m_main.Label1(236).setText(m_articleBooks->caption());
    }
    return *m_articleBooks;
}

bool FullText::isArticleBook()
{
    articleBooks(); // the list is read at its first use
    const QString book = m_main.CurrentBook;
    // Whole titles between the "$" signs: a title inside another one does not match.
    return !book.isEmpty() && m_main.Label1(236).text().contains(u'$' + book + u'$');
}

void FullText::showChineseCheck(const char16_t *file)
{
    // A re-layout after every resize must not read the picture again.
    QLabel *image = AllChineseCheckImage;
    if (!image)
        return;
    const QString path = ProgramFolder::path(file);
    if (image->property("picture").toString() != path) {
        image->setPixmap(QPixmap(path));
        image->setProperty("picture", path);
    }
}

void FullText::SetEnglishMode()
{
    articleBooks(); // the list behind the article-book test
    const auto check = [this](const char16_t *file) { showChineseCheck(file); };
    // The text-recall covers follow every layout.
    if (NumberText::val(AllChineseCheck) == 0) {
        check(u"\\Bitmap\\check_0.jpg");
        if (isArticleBook()) {
            ShowEnglishChinese();
            ShowTextMode();
        } else {
            OnlyShowEnglish();
        }
        ResetCommand_Click();
        return;
    }
    AllChineseCheck = QStringLiteral("1");
    check(u"\\Bitmap\\check_1.jpg");
    ShowEnglishChinese();
    ResetCommand_Click();
    m_main.Picture7(8).hide();
}

void FullText::wireControls()
{
    m_recall->wire();
    wireChineseSwitch();
    wireNoteBoxes();
}
