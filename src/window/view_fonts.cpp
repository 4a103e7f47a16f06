// ViewFonts: the background colour shared by the study panels.
#include "window/view_fonts.h"

#include "app/form1.h"
#include "fulltext/form32.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/rich_text_box.h"
#include "words/words.h"
#include "wordlist/word_list.h"

#include <QLineEdit>
#include <QTextEdit>

#include <initializer_list>

void ViewFonts::setBackground(QWidget &widget, const QColor &colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

qint64 ViewFonts::textBackground() const
{
    return number(m_main.lesson().panels().AllWordTextPicture->palette().color(QPalette::Window));
}

void ViewFonts::setTextBackground(qint64 value)
{
    StudyPanels &panels = m_main.lesson().panels();
    const QColor background = colour(value);
    for (QWidget *area : {panels.AllWordTextPicture, panels.AllWordMainPicture,
                          m_main.words().wordList().WordListPicture, panels.TextPicture, panels.MainPicture})
        setBackground(*area, background);
}

void ViewFonts::dml()
{
    // The badge window, the study panels (the fill of their frames) and the badges take
    // the background of AllWordTextPicture, so a row coloured as the view background
    // stands on it unseen; the typing boxes not built yet take it when they are.
    StudyPanels &panels = m_main.lesson().panels();
    const QColor colour = panels.AllWordTextPicture->palette().color(QPalette::Window);
    setBackground(m_main.form32(), colour);
    for (StudyMode mode : StudyModes)
        if (QWidget *panel = panels.modePanel(mode))
            setBackground(*panel, colour);
    // The note prompt and the first word mark box of the sentence panel, the boxes of
    // word browse and listening recall.
    for (QWidget *surface : std::initializer_list<QWidget *>{panels.NoneNotePicture(), panels.KeyWordPicture.at(0),
                                                             panels.control(QStringLiteral("SoundChineseModePicture"))})
        if (surface)
            setBackground(*surface, colour);
    for (QWidget *box : std::initializer_list<QWidget *>{panels.SenNoteText(), panels.WriteWordText(), panels.WriteText(),
                                                         panels.RichTextBox2(),
                                                         panels.control(QStringLiteral("RichTextBox5"))}) {
        if (!box)
            continue;
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, colour);
        box->setPalette(palette);
    }
    static const int pictures[] = {3, 6, 11, 24, 35, 37, 38, 42, 61, 62, 64, 65, 67, 78, 83};
    for (const int i : pictures)
        setBackground(m_main.Picture7(i), colour);
    // These take the fill colour of ModeShape(10), which is the same background.
    static const int filled[] = {27, 47, 48, 55, 71, 72};
    for (const int i : filled)
        setBackground(m_main.Picture7(i), colour);
}

void ViewFonts::setPanelBackground(int index, qint64 value)
{
    setBackground(m_main.Picture7(index), colour(value));
}

qint64 ViewFonts::panelBackground(int index) const
{
    const QColor c = m_main.Picture7(index).palette().color(QPalette::Window);
    return c.red() + 256 * c.green() + 65536 * qint64(c.blue());
}
