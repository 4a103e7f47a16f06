// Fuzz target: a book list \SETTING\BookList\<book>.dat: its lesson titles as the book
// tree reads them from the program folder (a built-in book takes every title, a self-built
// one the count its slot holds), the study list made from them, and the course editor's
// renaming of a title. A title put back unchanged leaves the list as it was.
#include "fuzz_support.h"

#include "data/book_list.h"
#include "data/study_list.h"
#include "library/book_tree_model.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "selfbuilt/course_lists.h"

#include <QDir>

namespace {

// The lesson nodes the tree gets for the list, as book `title` of `kind`.
int lessonNodes(const QString &title, BookNodeKind kind, int slotCount, bool *complete)
{
    LibraryState state;
    state.NewBookLesson1 = slotCount;
    BookTreeModel tree(state);
    state.BookName = title;
    tree.addNode(0, title, title, BookTreeModel::ImageBook, kind);
    *complete = tree.BookLessons();
    return tree.count() - 1;
}

} // namespace

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int slotCount = data[0] % 8;
    const QByteArray file = Fuzz::bytes(data + 1, size - 1);
    const QString text = TextCodec::decodeFileText(file);
    const QStringList titles = BookList::titles(text);
    FUZZ_CHECK(BookList::titleCount(text) == titles.size());

    // The titles through the tree's own read of the file.
    const QString root = Fuzz::freshProgramFolder();
    QDir(root).mkpath(QStringLiteral("SETTING/BookList"));
    const QString book = QStringLiteral("日常口语入门");
    const QString selfBuilt = QStringLiteral("[自建]课本1");
    FUZZ_CHECK(FileIo::writeAtomic(root + QStringLiteral("/SETTING/BookList/") + book + QStringLiteral(".dat"), file));
    FUZZ_CHECK(FileIo::writeAtomic(root + QStringLiteral("/SETTING/BookList/") + selfBuilt + QStringLiteral(".dat"), file));
    bool complete = false;
    FUZZ_CHECK(lessonNodes(book, BookNodeKind::Book, 0, &complete) == titles.size());
    FUZZ_CHECK(complete == BookList::isClosed(text));
    const int taken = lessonNodes(selfBuilt, BookNodeKind::SelfBuiltBook, slotCount, &complete);
    FUZZ_CHECK(taken == std::min<qsizetype>(slotCount, titles.size()));
    FUZZ_CHECK(complete == (taken == slotCount));

    const StudyList list = StudyList::fromBookList(text);
    FUZZ_CHECK(list.count() == titles.size());

    if (!text.startsWith(u'^'))
        return 0;
    for (int n = 1; n <= std::min<qsizetype>(titles.size(), 16); ++n) {
        const std::optional<QString> same = CourseLists::withLessonTitle(text, n, titles[n - 1]);
        FUZZ_CHECK(same && *same == text);
        const std::optional<QString> renamed = CourseLists::withLessonTitle(text, n, QStringLiteral("新课"));
        FUZZ_CHECK(renamed);
        QStringList expected = titles;
        expected[n - 1] = QStringLiteral("新课");
        FUZZ_CHECK(BookList::titles(*renamed) == expected);
    }
    FUZZ_CHECK(!CourseLists::withLessonTitle(text, int(titles.size()) + 1, QStringLiteral("x")));
    return 0;
}
