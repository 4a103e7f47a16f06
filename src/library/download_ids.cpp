// The download ids of the built-in books: the short name under which a book's lesson
// sounds lie on the download servers.
#include "library/book_library.h"

#include "app/form1.h"

void BookLibrary::DownLoadBook() {}

void BookLibrary::DownLoadNote() {}
