// Reference: the picture zoom, the grammar topic, the help viewer and the phonetic chart.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class Form1;
class Form11;
class Form19;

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

    // Shows the phonetic-symbol chart Form19 modeless, owned by the main window; an open
    // chart only comes to the front (form19.cpp).
    void showForm19();
    // The help viewer Form11 with `title` and the program-folder text `file`, modeless over
    // `owner`; an open viewer takes the new title and text and comes to the front
    // (form11.cpp).
    void showForm11(const QString &title, const QString &file, QWidget *owner);
    // The windows while they are open (each closes itself and is made again when next shown).
    Form11 *form11() const;
    Form19 *form19() const;

private:
    Form1 &m_main;
    QPointer<QWidget> m_form11;
    QPointer<QWidget> m_form19;
};
