// BookLibrary: lesson navigation, downloads, favourites and the book introduction.
#include "library/book_library.h"

#include "app/form1.h"
#include "library/download_form.h"

BookLibrary::BookLibrary(Form1 &main)
    : main(main)
{
}

BookLibrary::~BookLibrary() = default;

void BookLibrary::CommandCaption() {}

DownLoadForm &BookLibrary::downLoadForm()
{
    if (!m_downLoadForm)
        m_downLoadForm = std::make_unique<DownLoadForm>(main);
    return *m_downLoadForm;
}
