// The book tree and the last book and lesson: the tree built with the stored node
// selected, the stored lesson reopened (or the default one when its file is gone), and
// the lesson count of its book.
#include "app/form1.h"
#include "app/file_problems.h"
#include "app/startup_steps.h"
#include "data/book_kinds.h"
#include "data/book_list.h"
#include "data/lesson_file.h"
#include "lesson/lesson_counters.h"
#include "lesson/lesson_view.h"
#include "library/book_catalogue.h"
#include "library/book_library.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "window/view_fonts.h"

#include <QFileInfo>

namespace {

// A colour number (red + 256 green + 65536 blue) as a QColor.
QColor colourOf(qint64 number)
{
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

// Every node in the background colour with black text, and the tree itself in that colour.
void paintTree(BookTreeView &tree, const QColor &background)
{
    tree.setItemColours(background, Qt::black);
    QPalette palette = tree.palette();
    palette.setColor(QPalette::Base, background);
    tree.setPalette(palette);
}

bool lessonFileExists(const QString &book, int lesson)
{
    const ResolvedPath path = LessonFile::location(book, lesson).find();
    return path.ok() && QFileInfo(path.path).isFile();
}

} // namespace

void Form1::bkw()
{
    // The categorised tree or the flat list, both from the catalogue. The self-built book
    // menu and its separator go with the categorised tree, the only one that holds them.
    const bool categorised = TreeStyle == 1;
    bool catalogueRead = false;
    if (categorised)
        dmn(bookTree(), &catalogueRead);
    else
        dmh(bookTree(), &catalogueRead);
    if (!catalogueRead)
        addStartupProblem(FileProblems::catalogueMessage());
    form2().SelfBook->setVisible(categorised);
    form2().ytg(5).setVisible(categorised);
}

void Form1::TreeColor()
{
    paintTree(*TreeView1, colourOf(fonts().textBackground()));
}

void Startup::buildTree(Form1 &main)
{
    main.bkw();
    main.bookTree().TreeToNum();
    main.lesson().PreviousBook = main.CurrentBook;
    main.TreeView1->selectNode(main.NodeIndex);
    paintTree(*main.TreeView1, Qt::white);
}

void Startup::reopenLesson(Form1 &main)
{
    // A lesson whose file is gone (or a node that names none) gives way to the first
    // lesson of the default book; the stored sentence and mode stay.
    if (!lessonFileExists(main.CurrentBook, main.LessonIndex)) {
        main.LessonIndex = 1;
        main.CurrentBook = Form1::defaultBook();
        main.NodeIndex = main.fallbackNode();
        main.TreeView1->selectNode(main.NodeIndex);
    }
    main.LoadData();
    if (BookKinds::isNotebook(main.CurrentBook) && main.mode() != StudyMode::FullText)
        main.lesson().ViewMode = 1;
}

void Startup::countBookLessons(Form1 &main)
{
    // The lesson opening's count; a list that cannot be read counts as empty.
    main.lesson().BookLessonCountLabel = LessonCounters::bookLessonCount(BookList::read(main.CurrentBook));
}

void Form1::TreeView1_NodeClick(int n)
{
    bookLibrary().TreeView1_NodeClick(n);
}
