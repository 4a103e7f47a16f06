// Fuzz target: the book catalogue BookCatalog.dat read from the program folder, its checks,
// and both builds of the book tree from it over a program folder without book lists. Every
// line that is kept gives its nodes in order, every book without a list is reported, and
// no book name reaches outside the program folder.
#include "fuzz_support.h"

#include "data/book_list.h"
#include "library/book_catalogue.h"
#include "library/book_tree_model.h"
#include "platform/file_io.h"

#include <QDir>

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString root = Fuzz::freshProgramFolder();
    QDir(root).mkdir(QStringLiteral("SETTING"));
    const QString path = root + QStringLiteral("/SETTING/BookCatalog.dat");
    FUZZ_CHECK(FileIo::writeAtomic(path, Fuzz::bytes(data, size)));
    bool read = false;
    const BookCatalogue catalogue = BookCatalogue::read(path, &read);
    FUZZ_CHECK(read);
    (void)catalogue.validate();
    (void)catalogue.validateTotals();

    int nodes = 0;
    int books = 0;
    int lineNumber = 0;
    for (const CatalogueLine &line : catalogue.lines()) {
        FUZZ_CHECK(line.lineNumber > lineNumber);
        lineNumber = line.lineNumber;
        nodes += line.kind == CatalogueLine::Kind::SelfBuilt ? 5 : 1;
        if (line.kind == CatalogueLine::Kind::Book || line.kind == CatalogueLine::Kind::Notebook) {
            ++books;
            const ResolvedPath list = BookList::location(line.caption).find();
            FUZZ_CHECK(!list.ok() || list.path.startsWith(root + u'/'));
        }
    }
    FUZZ_CHECK(catalogue.bookTitles().size() == books);

    LibraryState state;
    BookTreeModel tree(state);
    FUZZ_CHECK(dmn(tree, catalogue).size() == books);
    FUZZ_CHECK(tree.count() == nodes);
    FUZZ_CHECK(dmh(tree, catalogue).size() == books);
    FUZZ_CHECK(tree.count() == books);
    return 0;
}
