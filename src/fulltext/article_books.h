// ArticleBooks: the built-in books shown as running text in the full text, read from the
// program folder's \SETTING\ArticleBooks.dat.
//
// The file is UTF-8 (a byte-order mark allowed), one book a line as "<kind>|<title>";
// blank lines and lines starting with "#" are skipped:
//     article|<title>        an article book: running paragraphs while its Chinese is hidden
//     dialogue|<title>       an article book whose every lesson shows pictures and speakers
//     dialogue-even|<title>  an article book whose even-numbered lessons do so
//     wide-title|<title>     a dialogue book whose title line stands 5 label widths left
//                            of the centre instead of 3
// A dialogue book of either kind is an article book too.
#pragma once

#include <QString>
#include <QStringList>

struct ArticleBooks
{
    QStringList articles;      // every article book, in file order
    QStringList dialogue;      // every lesson in the dialogue-picture layout
    QStringList dialogueEven;  // the even-numbered lessons in that layout
    QStringList wideTitle;     // title line factor 5

    static ArticleBooks parse(const QString &text);
    static ArticleBooks readProgramFolder();

    // The list as the caption of Label1(236): the titles between "$" signs.
    QString caption() const;
    // Whether lesson `lesson` of `book` takes the dialogue-picture layout.
    bool dialogueLesson(const QString &book, int lesson) const;
};
