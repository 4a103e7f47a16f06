// Form22: the floating one-line word tip beside the pointer: a word of a word list, its
// phonetic, its meaning and, in the word progress window, its study count and "√".
#pragma once

#include "library/tool_window_setup.h"
#include "words/word_tip_lookup.h"

#include <QWidget>

class Form1;
class QLabel;

class Form22 : public QWidget
{
    Q_OBJECT

public:
    // Made on first use, owned by `owner` (the window that shows it).
    Form22(Form1 &main, QWidget *owner);

    QWidget *Picture1 = nullptr;              // the white face; the tip takes its size
    QLabel *WordEnglishTextLabel = nullptr;   // the headword
    QLabel *WordPronTextLabel = nullptr;      // "[phonetic]"
    QLabel *WordChineseTextLabel = nullptr;   // the meaning
    QLabel *Label1 = nullptr;                 // "[count]"
    QLabel *Label2 = nullptr;                 // "√"

    // Sets a label's caption and sizes the label to it.
    static void setCaption(QLabel *label, const QString &caption);
    // The word, phonetic and meaning lines of a look-up.
    void setLines(const WordTipLookup::Lines &lines);
    // The labels laid out in one row (gaps 60, 60, 30 and 0 twips), the face as wide as
    // `rightmost`'s right edge plus 90 twips, and the tip the face's size.
    void layOut(const QLabel *rightmost);
    // Shown without taking the focus, owned by `owner`, its corner 150 twips right of and
    // below the pointer at `pointer` (screen pixels).
    void showAt(QWidget *owner, const QPoint &pointer);

    ToolWinSetup &setup() { return m_setup; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int gap(double twips) const; // a scaled gap in pixels

    ToolWinSetup m_setup;
};
