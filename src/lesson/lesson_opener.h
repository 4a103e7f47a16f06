// LessonOpener: opening the current lesson (msx): the lesson text read and normalised,
// the records held, the counters and control pools set, the media file located and the
// stored sentence shown.
#pragma once

class Form1;

class LessonOpener
{
public:
    explicit LessonOpener(Form1 &main);

    // The lesson loader (see LessonView::msx).
    void msx();

private:
    Form1 &main;
};
