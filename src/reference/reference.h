// Reference: the point-reading page (zoom, panel, courseware icons), the grammar topic, the
// help viewer and the phonetic chart.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>

class Form1;
class Form11;
class Form19;
class Form36;
class Form5;
class PicturePageMouse;

// Members of subsystem 26 that the start-up restores.
class Reference
{
public:
    explicit Reference(Form1 &main);
    ~Reference();
    Reference(const Reference &) = delete;
    Reference &operator=(const Reference &) = delete;

    double PictureZoomIndex = 0; // zoom factor of the point-reading page pictures
    QString PictureStep;         // the zoom step whose pictures the page shows ("1.4" ... "0.9")
    QString GraLesson;           // last grammar topic opened
    QString FlashPath;           // the courseware file of the balloon clicked last

    // Shows the book introduction window with the current book's introduction (defined
    // with the window, in library/book_intro_window.cpp).
    void wsf();
    // The current lesson's Word document \Book\<book>\<n>.doc opened with the desktop's
    // program; a missing one is first written as plain text (code page 936) from the lesson
    // notes window's text, or empty when that window does not hold this lesson's note
    // (lesson_document.cpp).
    void wse();

    // --- The point-reading page (picture_page.cpp) ----------------------------------------
    // Makes the page's panel controls and connects the page, its regions and its balloons.
    void wirePicturePage();
    // A picture book's page at the largest zoom step whose picture fits the viewport: the
    // page box sized and centred, the regions, underline and balloons laid out anew for
    // that step (the lesson is not read or played again). Nothing for other books.
    void SetPictureSize();
    // The current lesson's page picture of the step shown, at the page box's size: as drawn,
    // or shrunk when even the smallest step did not fit the viewport. Null when the lesson
    // has no page.
    QPixmap pagePicture() const;
    // The point-reading panel laid out from the text panel's size.
    void cvl();
    // The page emptied when a book without pages opens: no picture, region, underline,
    // balloon or tip of the picture book before is left to show or click.
    void clearPicturePage();
    // The courseware balloons of the current lesson placed beside their sentences.
    void vdm();
    // The balloons' press and release: a left release opens Form36 on the sentence's
    // courseware file, another button hands the file to the desktop.
    void FlashImage_MouseDown(int index);
    void FlashImage_MouseUp(int index, Qt::MouseButton button);
    PicturePageMouse &pageMouse();
    Form36 *form36() const;

    // --- The "更多" menu's links (help_links.cpp) -------------------------------------------
    // "常见问题": the local page \SETTING\question.htm in the browser.
    void tsn_Click();
    // "访问主页": the home page whose http(s) address \SETTING\HomePage.dat holds.
    void WebSite_Click();
    // That address, or an empty one when the file is missing or holds no web address.
    static QUrl HomePageAddress();

    // The grammar course Form5 modeless over the main window; an open one only comes to
    // the front (form5.cpp).
    void showForm5();
    Form5 *form5() const;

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
    void makePanelControls();
    // The courseware file of sentence `index`, or a message when it cannot be used.
    bool coursewarePath(int index, QString *path);

    Form1 &m_main;
    QPointer<QWidget> m_form11;
    QPointer<QWidget> m_form19;
    QPointer<QWidget> m_form36;
    QPointer<QWidget> m_form5;
    std::unique_ptr<PicturePageMouse> m_pageMouse;
    bool m_panelMade = false;
};
