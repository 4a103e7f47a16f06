// ArticleBooks: the article-book list of the program folder.
#include "fulltext/article_books.h"

#include "platform/file_io.h"
#include "platform/program_folder.h"

// Reads one "kind|title" pair per line. Lines without a kind, without a title or with an unknown
// kind are skipped, and the rest still count.
ArticleBooks ArticleBooks::parse(const QString &text)
{
    ArticleBooks books;
    QString body = text;
    // A byte order mark is not trimmed as white space; left in place, it would spoil the first
    // line's kind or its "#".
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    for (const QString &raw : body.split(u'\n')) {
        // Trimming also drops the "\r" of Windows line ends.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype bar = line.indexOf(u'|');
        if (bar <= 0)
            continue;
        const QString kind = line.left(bar).trimmed();
        const QString title = line.mid(bar + 1).trimmed();
        if (title.isEmpty())
            continue;
        QStringList *list = nullptr;
        if (kind == u"dialogue")
            list = &books.dialogue;
        else if (kind == u"dialogue-even")
            list = &books.dialogueEven;
        else if (kind == u"wide-title")
            list = &books.wideTitle;
        else if (kind != u"article")
            continue;
        if (list)
            list->append(title);
        // A title under several kinds is listed once, in the place of its first line. A
        // "wide-title" line alone does not list its book.
        if (kind != u"wide-title" && !books.articles.contains(title))
            books.articles.append(title);
    }
    return books;
}

ArticleBooks ArticleBooks::readProgramFolder()
{
    const QByteArray bytes = FileIo::readWhole(ProgramFolder::path(u"\\SETTING\\ArticleBooks.dat"));
    return parse(QString::fromUtf8(bytes));
}

QString ArticleBooks::caption() const
{
    if (articles.isEmpty())
        return QString();
    // Titles A and B give "$A$B$", so each one stands between two "$".
    return u'$' + articles.join(u'$') + u'$';
}

bool ArticleBooks::dialogueLesson(const QString &book, int lesson) const
{
    return dialogue.contains(book) || (dialogueEven.contains(book) && lesson % 2 == 0);
}
