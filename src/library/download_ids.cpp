// The download ids of the books: the short name under which a book's lesson sounds lie on
// the download mirrors.
#include "library/book_library.h"

#include "app/form1.h"
#include "library/download_form.h"
#include "library/download_ids_table.h"
#include "notes/notes.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"

void BookLibrary::DownLoadBook()
{
    const LibraryState &state = main.library;
    // A title without an id gets none: the id of the book opened before would fetch that
    // book's sounds and count its words under the wrong book.
    DownLoadIndex = DownloadIds::idOf(main.CurrentBook, {state.NewBook1, state.NewBook2, state.NewBook3,
                                                         state.NewBook4, state.NewBook5});
    // Nothing reads the file back; a failed write is skipped.
    FileIo::writeRtfText(ProgramFolder::path(u"\\downloadindex.dat"), DownLoadIndex);
    if (downLoadFormLoaded())
        downLoadForm().lessonOpening(main.CurrentBook, main.LessonIndex);
}

void BookLibrary::DownLoadNote()
{
    DownLoadNoteIndex = DownloadIds::builtInId(main.notes().NoteCurrentBook);
}
