// LessonReopen: saving the lesson and showing it again, from its file or from memory.
#include "exercises/lesson_reopen.h"

#include "app/form1.h"
#include "data/lesson_file.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "notes/notes.h"

namespace LessonReopen {

bool saveAndReopen(Form1 &main)
{
    if (main.SaveData()) {
        main.LoadData();
        return true;
    }
    LessonView &view = main.lesson();
    if (main.notes().ShowLessonMode == 1) {
        // The key-sentence view over the shown records, as its own edits render it.
        view.LessonData = LessonFile::join(main.BasicLabel.records());
        main.fulltext().wsd();
    } else {
        view.LessonData = LessonFile::join(main.BasicLabel.wholeLesson());
        view.CurrentKeyMode = true; // rendered from LessonData, not read from the file
        view.msx();
        view.CurrentKeyMode = false;
    }
    return false;
}

} // namespace LessonReopen
