// LessonView: opening the current lesson (msx) and showing its current sentence
// (ShowCurrentSentence), in the small form the start-up needs: the records read, the
// study marks and counts kept, and the sentence shown in plain labels.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class Form1;
class QLabel;
class QWidget;
class LessonOpener;
class SentenceShow;
class StudyPanels;

class LessonView : public QObject
{
    Q_OBJECT

public:
    explicit LessonView(Form1 &main);
    ~LessonView() override;

    // The lesson loader: reads the lesson named by CurrentBook and LessonIndex into the
    // records and shows sentence SavedSen (bounded by the lesson's sentences). A missing
    // lesson file keeps the lesson open before; an unreadable one is opened without
    // sentences and never rewritten.
    void msx();

    // Shows sentence f: SavedSen, S1 to S4, the pause menus' marks, the labels; then the
    // deferred study count is armed and the sentence marked studied.
    void ShowCurrentSentence();

    // The panels of the study modes and their sentence controls.
    StudyPanels &panels() { return *m_panels; }
    LessonOpener &opener() { return *m_opener; }
    SentenceShow &show() { return *m_show; }

    // The sentence panel's English and Chinese labels (the captions every panel copies).
    QLabel *SenEnglishTextLabel() const;
    QLabel *SenChineseLabel() const;

    QString LessonData;          // the lesson text as last loaded or joined for saving
    QString LastData;            // the text as read from the file
    QString PreviousBook;        // the book whose lesson the loader opened last
    bool CurrentKeyMode = false; // the filtered view is rendering
    int BookLessonCountLabel = 0; // lessons of the current book
    int fwl = 390;               // right edge of the first word label of the sentence rows, twips
    int ViewMode = 0;            // 1 the text views, 2 the lesson word list (set by their pointer events)

    // The English sentence of a record: the surfaces of its word tokens and the plain
    // tokens between them.
    static QString englishText(const QString &record);

private:
    Form1 &main;
    std::unique_ptr<StudyPanels> m_panels;
    std::unique_ptr<LessonOpener> m_opener;
    std::unique_ptr<SentenceShow> m_show;
};
