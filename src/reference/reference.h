// Reference: the picture zoom and the grammar topic.
#pragma once

#include <QString>

class Form1;
class QWidget;

// Members of subsystem 26 that the start-up restores.
class Reference
{
public:
    explicit Reference(Form1 &main) : m_main(main) {}

    double PictureZoomIndex = 0; // zoom factor of the point-reading page pictures
    QString GraLesson;           // last grammar topic opened

    // Shows the book introduction window with the current book's introduction (defined
    // with the window, in library/book_intro_window.cpp).
    void wsf();
    // Loads the page picture of a picture book anew for the window's size; it does
    // nothing until picture books exist.
    void SetPictureSize() {}

    // Shows the phonetic-symbol chart Form19, owned by the main window; it does nothing
    // until the chart exists.
    void showForm19() {}
    // The help viewer Form11 with its title and a help text of the program folder, modeless
    // over `owner`; built by the reference windows.
    void showForm11(const QString &title, const QString &file, QWidget *owner) { (void)title, (void)file, (void)owner; }

private:
    [[maybe_unused]] Form1 &m_main;
};
