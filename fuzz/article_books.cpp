// Fuzz target: ArticleBooks.dat, the books the full text shows as running text: every
// dialogue book is an article book, each listed once, and the books a lesson takes the
// dialogue layout in are the ones the file names so.
#include "fuzz_support.h"

#include "fulltext/article_books.h"

#include <QSet>

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Read as the program folder's file is: UTF-8, a byte-order mark allowed.
    const ArticleBooks books = ArticleBooks::parse(QString::fromUtf8(Fuzz::bytes(data, size)));
    const QSet<QString> articles(books.articles.cbegin(), books.articles.cend());
    FUZZ_CHECK(articles.size() == books.articles.size());
    for (const QString &title : books.articles)
        FUZZ_CHECK(!title.isEmpty() && title == title.trimmed());
    for (const QString &title : books.dialogue) {
        FUZZ_CHECK(articles.contains(title));
        FUZZ_CHECK(books.dialogueLesson(title, 1) && books.dialogueLesson(title, 2));
    }
    for (const QString &title : books.dialogueEven) {
        FUZZ_CHECK(articles.contains(title));
        FUZZ_CHECK(books.dialogueLesson(title, 2));
    }
    const QString caption = books.caption();
    for (const QString &title : books.articles)
        FUZZ_CHECK(caption.contains(u'$' + title + u'$'));
    return 0;
}
