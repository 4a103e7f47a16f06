// ViewFonts: the background colour shared by the study panels.
#include "window/view_fonts.h"

#include "app/font_copy.h"
#include "app/form1.h"
#include "fulltext/form32.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/font_points.h"
#include "platform/rich_text_box.h"
#include "words/words.h"
#include "wordlist/word_list.h"

#include <QLineEdit>
#include <QTextEdit>

#include <initializer_list>

namespace {

QFont withStored(QFont font, const StoredFont &stored, double dpiRatio)
{
    const StoredFont scaled{stored.name, FontPoints::control(stored.size, dpiRatio)};
    if (scaled.size > 0)
        font.setPointSizeF(scaled.size);
    if (!scaled.name.isEmpty())
        font.setFamily(scaled.name);
    return font;
}

} // namespace

QFont ViewFonts::sentenceWordFont() const
{
    const StudyPanels &panels = m_main.lesson().panels();
    if (const QLabel *master = panels.SenWordLabel.peek(0))
        return master->font();
    return withStored(panels.englishFont(), SenWordLabel0, m_main.DpiRatio);
}

QFont ViewFonts::sentenceChineseFont() const
{
    const StudyPanels &panels = m_main.lesson().panels();
    if (const QLabel *master = panels.sentenceChineseAsMade())
        return master->font();
    return withStored(panels.chineseFont(), SenChineseLabel, m_main.DpiRatio);
}

void ViewFonts::applySentenceFonts()
{
    StudyPanels &panels = m_main.lesson().panels();
    if (!panels.fills(StudyMode::SentenceStudy))
        return;
    panels.SenWordLabel(0).setFont(withStored(panels.SenWordLabel(0).font(), SenWordLabel0, m_main.DpiRatio));
    panels.SenChineseLabel()->setFont(withStored(panels.SenChineseLabel()->font(), SenChineseLabel, m_main.DpiRatio));
}

void ViewFonts::setBackground(QWidget &widget, const QColor &colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void ViewFonts::setBoxBackground(QWidget &box, const QColor &colour)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, colour);
    box.setPalette(palette);
}

void ViewFonts::paintTypingBox(QWidget &box) const
{
    setBoxBackground(box, m_main.lesson().panels().AllWordTextPicture->palette().color(QPalette::Window));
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
    const PanelSteps::Run look(panels.steps(), PanelStep::Look);
    const QColor colour = panels.AllWordTextPicture->palette().color(QPalette::Window);
    if (panels.fillsWindow()) {
        setBackground(m_main.form32(), colour);
        for (StudyMode mode : StudyModes)
            if (QWidget *panel = panels.modePanel(mode))
                setBackground(*panel, colour);
        if (QLabel *firstMark = panels.KeyWordPicture.at(0))
            setBackground(*firstMark, colour);
    }
    // The note prompt of the sentence panel, the boxes of word browse and listening
    // recall, and the typing boxes.
    using M = StudyMode;
    if (panels.fills(M::SentenceStudy))
        setBackground(*panels.NoneNotePicture(), colour);
    if (panels.fills(M::ListeningRecall))
        setBackground(*panels.control(QStringLiteral("SoundChineseModePicture")), colour);
    const auto setBase = [&colour](QWidget *box) {
        if (box)
            setBoxBackground(*box, colour);
    };
    if (panels.fills(M::SentenceStudy))
        setBase(panels.SenNoteText());
    if (panels.fills(M::WordOrderDictation))
        setBase(panels.WriteWordText());
    if (panels.fills(M::WriteWhatYouHear)) {
        setBase(panels.WriteText());
        setBase(panels.RichTextBox2());
    }
    if (panels.fills(M::WordBrowse))
        setBase(panels.control(QStringLiteral("RichTextBox5")));
    // The typing boxes of free spelling and of the fill-in, when they are made by now.
    if (panels.fills(M::FreeSentenceSpelling))
        setBase(FontCopy::made(m_main.Picture7.peek(3), QStringLiteral("BackText")));
    if (panels.fills(M::SentenceFillIn))
        setBase(FontCopy::made(panels.CurrentWordModePicture, QStringLiteral("CurrentWordWriteText")));
    static const int pictures[] = {3, 6, 11, 24, 35, 37, 38, 42, 61, 62, 64, 65, 67, 78, 83};
    for (const int i : pictures)
        if (panels.fillsPicture7(i))
            setBackground(m_main.Picture7(i), colour);
    // These take the fill colour of ModeShape(10), which is the same background.
    static const int filled[] = {27, 47, 48, 55, 71, 72};
    for (const int i : filled)
        if (panels.fillsPicture7(i))
            setBackground(m_main.Picture7(i), colour);
}

void ViewFonts::setPanelBackground(int index, qint64 value)
{
    // A box of a panel's design in a panel not filled now takes the view background when
    // the panel catches up (dml).
    const StudyMode mode = StudyPanels::panelOfPicture7(index);
    if (mode == StudyMode::None || m_main.lesson().panels().fills(mode))
        setBackground(m_main.Picture7(index), colour(value));
}

qint64 ViewFonts::panelBackground(int index) const
{
    const QColor c = m_main.Picture7(index).palette().color(QPalette::Window);
    return c.red() + 256 * c.green() + 65536 * qint64(c.blue());
}
