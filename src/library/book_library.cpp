// BookLibrary: lesson navigation, downloads, favourites and the book introduction.
#include "library/book_library.h"

#include "app/form1.h"
#include "library/book_intro_window.h"
#include "library/download_form.h"
#include "library/favourites_window.h"

BookLibrary::BookLibrary(Form1 &main)
    : main(main)
{
}

BookLibrary::~BookLibrary() = default;

Form34 &BookLibrary::form34()
{
    // Closing the window deletes it; the next opening loads it anew, centred on the main
    // window where it is made (away from 96 dots per inch the set-up has shown it already).
    if (!m_form34) {
        m_form34 = new Form34(main);
        m_form34->move(main.geometry().center() - m_form34->rect().center());
    }
    return *m_form34;
}

void BookLibrary::showFavourites()
{
    Form34 &window = form34();
    if (!window.isVisible())
        window.move(main.geometry().center() - window.rect().center());
    window.show();
    window.raise();
}

Form30 &BookLibrary::form30()
{
    if (!m_form30) {
        // Centred on the main window where it is made: away from 96 dots per inch the
        // set-up has shown it already, so a first showing does not place it.
        m_form30 = new Form30(main);
        m_form30->move(main.geometry().center() - m_form30->rect().center());
    }
    return *m_form30;
}

void BookLibrary::flushBookIntro()
{
    if (m_form30)
        m_form30->save();
}

DownLoadForm &BookLibrary::downLoadForm()
{
    if (!m_downLoadForm)
        m_downLoadForm = std::make_unique<DownLoadForm>(main);
    return *m_downLoadForm;
}
