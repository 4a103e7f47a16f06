// The pages of the demo picture book: one picture per lesson and zoom step, a scene with a
// speech bubble per sentence, and the region of every word on it.
#pragma once

#include "sentence_tokens.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QVector>

struct PageSentence
{
    QString speaker; // the speaker code: "K" the child, any other the grown-up
    QVector<SentenceTokens::Token> *tokens = nullptr; // their regions are filled in
};

class PicturePageLayout
{
public:
    // Lays the page of a lesson out at step 1 (900 x 630 pixels) and writes each word
    // token's region (its bubble's line), in twips of that page, into its sixth field and
    // the underline under the word into its seventh.
    PicturePageLayout(const QString &title, QVector<PageSentence> sentences);

    // The page painted at zoom `zoom` (its size multiplied by it), as JPEG bytes. Every
    // step is the step-1 layout painted under scale(zoom), so the regions fit each step.
    QByteArray paint(double zoom) const;

    // The word boxes in step-1 pixels, in token order (for checks).
    const QVector<QRectF> &wordBoxes() const { return m_boxes; }

private:
    struct Bubble
    {
        QRectF box;
        QPointF tail; // the point of the bubble's tail, at the speaker
        bool child = false;
        QString text;
        QPointF baseline;
    };
    QString m_title;
    QVector<Bubble> m_bubbles;
    QVector<QRectF> m_boxes;
};

// A courseware file of our own: a one-frame Shockwave movie with a plain background.
QByteArray tinySwf(int red, int green, int blue);
