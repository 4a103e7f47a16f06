// SentenceShow: the presentation of the current sentence (ShowCurrentSentence) in every
// study panel.
#pragma once

class Form1;

class SentenceShow
{
public:
    explicit SentenceShow(Form1 &main);

    // Shows sentence f in every panel (see LessonView::ShowCurrentSentence).
    void ShowCurrentSentence();

private:
    Form1 &main;
};
