// LessonOpener: opening the current lesson (msx).
#include "lesson/lesson_opener.h"

#include "app/file_problems.h"
#include "app/form1.h"
#include "data/book_list.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/study_tallies.h"
#include "lesson/lesson_view.h"
#include "lesson/token_table.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "selfbuilt/selfbuilt.h"
#include "words/words.h"

#include <QFileInfo>
#include <QLabel>

#include <algorithm>

LessonOpener::LessonOpener(Form1 &main)
    : main(main)
{
}

void LessonOpener::msx()
{
    main.words().SeeMode = 1;
    if (main.CurrentBook.contains(QStringLiteral("自建"))) {
        main.selfbuilt().PickBook = main.CurrentBook;
        main.selfbuilt().PickIndex = NumberText::str(main.LessonIndex);
    }

    const ResolvedPath path = LessonFile::location(main.CurrentBook, main.LessonIndex).find();
    if (!path.ok() || !QFileInfo(path.path).isFile()) {
        // The lesson opened before stays open.
        if (!main.LastBook.isEmpty()) {
            main.NodeIndex = main.LastNodeIndex;
            main.LessonIndex = main.LastLessonIndex;
            main.CurrentBook = main.LastBook;
            main.TreeView1->selectNode(main.NodeIndex);
        }
        if (main.BasicLabel.count() > 0)
            main.lesson().ShowCurrentSentence();
        return;
    }

    main.LastNodeIndex = main.NodeIndex;
    main.LastLessonIndex = main.LessonIndex;
    main.LastBook = main.CurrentBook;

    bool read = false;
    const QString text = LessonFile::read(path.path, &read);
    const bool damaged = !read || FileProblems::isDamagedRecordText(text);
    if (damaged)
        main.addStartupProblem(FileProblems::lessonMessage(main.CurrentBook, main.LessonIndex));
    main.lesson().LessonData = text;
    main.lesson().LastData = text;
    main.LessonWritable = !damaged;
    main.BasicLabel = ShownRecords(damaged ? QStringList() : LessonFile::split(text, TokenTable::apply));
    main.SenCountLabel = main.BasicLabel.count();
    main.AllSenCount = main.BasicLabel.count();
    main.Label1(13).setText(main.bookTree().text(main.NodeIndex));
    main.lesson().BookLessonCountLabel = BookList::titleCount(BookList::read(main.CurrentBook));
    main.LastGoodNode = main.NodeIndex;
    main.lesson().PreviousBook = main.CurrentBook;

    // A stored sentence beyond a shortened lesson shows its last sentence.
    main.f = std::clamp(main.SavedSen, 1, std::max(1, main.SenCountLabel));
    main.lesson().ShowCurrentSentence();
}

