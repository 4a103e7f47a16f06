// FullText: the study-count badge beside the current sentence, the sentence-number switch
// and the underline of the current sentence.
#include "fulltext/fulltext.h"

#include "app/form1.h"
#include "data/study_mode.h"
#include "fulltext/form32.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/rich_text_box.h"

#include <QAction>
#include <QLineEdit>

namespace {

// Top left of `widget` in the main window.
QPoint inMain(const QWidget &widget, const Form1 &main)
{
    // Relative to the main window; SetNumForm adds the window's global origin to it before moving
    // the badge.
    return widget.mapTo(&main, QPoint(0, 0));
}

} // namespace

void FullText::SetNumForm()
{
    Form32 &badge = m_main.form32();
    const QAction *item = m_main.form2().ShowNumForm;
    // The menu item's text is the switch itself: while it offers to hide the counts, the badge is
    // wanted. Changing or translating this text in one place only would keep the badge hidden.
    // This return also skips the SetFoc call at the end.
    if (!item || item->text() != u"隐藏句子学习次数") {
        badge.hide();
        return;
    }
    StudyPanels &panels = m_main.lesson().panels();
    LessonRows &r = m_main.lesson().opener().rows();
    const QPoint origin = m_main.mapToGlobal(QPoint(0, 0));
    const auto px = [&panels](double twips) { return panels.px(twips); };
    // Shown only while it lies wholly inside the visible band of `view`.
    const auto showInside = [&](const QWidget &view) {
        // Reads the badge's present position, so the badge must be moved before this is called.
        // With a band from 200 to 600 and a badge 20 high, it shows for tops from 200 to 580.
        const int top = origin.y() + inMain(view, m_main).y();
        badge.setVisible(top <= badge.y() && badge.y() + badge.height() <= top + view.height());
    };

    switch (studyMode(m_main.ModeIndex)) {
    case StudyMode::SentenceStudy:
    case StudyMode::WordOrderDictation:
    case StudyMode::ListeningRecall:
    case StudyMode::SentenceFillIn:
    case StudyMode::Ordering:
    case StudyMode::FreeSentenceSpelling: {
        // The label at index SenWordCount is taken as the end of the sentence, and the badge goes
        // to its right.
        const QLabel *last = panels.SenWordLabel.at(m_main.lesson().show().SenWordCount);
        if (!last) {
            badge.hide();
            break;
        }
        const QPoint at = inMain(*last, m_main);
        const int x0 = origin.x() + at.x() + last->width();
        const QLabel &icon = m_main.lesson().opener().IconImage(28);
        const bool iconShown = !icon.isHidden();
        int left = x0;
        // A trailing blank already widens the label, so the badge moves 60 twips back over it
        // instead of 90 forward. A visible icon adds its own width and a gap in both cases.
        if (last->text().endsWith(u' '))
            left = x0 - px(60) + (iconShown ? icon.width() + px(120) : 0);
        else
            left = x0 + px(90) + (iconShown ? icon.width() + px(30) : 0);
        // Centred on the label, then raised by 15 twips: a label at 100, 30 high, with a badge 20
        // high gives 105 before the raise.
        badge.move(left, origin.y() + at.y() + last->height() / 2 - badge.height() / 2 - px(15));
        badge.show();
        break;
    }
    case StudyMode::WriteWhatYouHear: {
        const QWidget &box = *panels.RichTextBox2();
        const QPoint at = inMain(box, m_main);
        badge.move(origin.x() + at.x() + box.width() - px(15), origin.y() + at.y() + px(60));
        badge.show();
        break;
    }
    case StudyMode::FullText: {
        const QAction *numbers = m_main.form2().ShowNumForm;
        const RowLabel *note = r.NoteImage.at(m_main.f);
        // Here the menu item must also be enabled, and the current sentence must have a note image
        // to place the badge by.
        if (!numbers->isEnabled() || !note) {
            badge.hide();
            break;
        }
        const QPoint at = inMain(*note, m_main);
        // The first word label stands for the height of a text line; without one the height is 0
        // and the badge centres on the note's top edge.
        const int lineHeight = r.AllWordTextLabel.exists(1) ? r.AllWordTextLabel(1).height() : 0;
        // A hidden note image still gives the position; a visible one needs the larger offset.
        badge.move(origin.x() + at.x() + px(note->isHidden() ? 105 : 210),
                   origin.y() + at.y() + lineHeight / 2 - badge.height() / 2 - px(15));
        showInside(*panels.AllWordTextPicture);
        break;
    }
    case StudyMode::TextRecall: {
        const QLineEdit *box = r.Text2.at(m_main.f);
        if (!box) {
            badge.hide();
            break;
        }
        const QPoint at = inMain(*box, m_main);
        // The height comes from the template label, not the row's own, so a wrapped row does not
        // push the badge down.
        badge.move(origin.x() + at.x() + box->width() + px(60),
                   origin.y() + at.y() + r.EnglishTextLabel(0).height() / 2 - badge.height() / 2 - px(15));
        showInside(*panels.TextPicture);
        break;
    }
    default:
        badge.hide();
        break;
    }
    m_main.form2().SetFoc();
}

void FullText::TheSenIndex()
{
    Form2 &menus = m_main.form2();
    LessonRows &r = m_main.lesson().opener().rows();
    // The menu text holds the state here too: any text but "显示句子序号" means the numbers are on, and
    // this call turns them off.
    const bool numbersShown = menus.ShowIndex->text() != u"显示句子序号";
    menus.ShowIndex->setText(numbersShown ? QStringLiteral("显示句子序号") : QStringLiteral("隐藏句子序号"));
    for (int i = 1; i <= m_main.AllSenCount; ++i) {
        // Number and voice image take turns, so each sentence shows exactly one of them.
        r.SenNumLabel(i).setVisible(!numbersShown);
        r.AllVoiceImage(i).setVisible(numbersShown);
    }
    SenIndexShown = numbersShown ? QStringLiteral("0") : QStringLiteral("1");
    SetEnglishMode();
    SetVScroll();
    // Comes after the layout calls because it reads the positions of the labels.
    SetNumForm();
    // A sorted order is applied again to the new layout.
    if (om > 1)
        m_main.LoadData();
}

void FullText::SetSenOrder()
{
    LessonOpener &opener = m_main.lesson().opener();
    LessonRows &r = opener.rows();
    const int count = opener.AllWordCount;
    // All lines are cleared first, so the previous sentence keeps none when the current one
    // changes.
    for (int k = 1; k <= count; ++k)
        showWordLine(k, false);
    int n = 0;
    for (int j = 1; j <= count; ++j) {
        // A caption starting with "#" closes a sentence, so the label where the count reaches
        // m_main.f is the end of the current one.
        if (r.AllWordTextLabel(j).caption().startsWith(u'#'))
            ++n;
        if (n != m_main.f)
            continue;
        for (int k = j - 1; k >= 1; --k) {
            showWordLine(k, true);
            if (r.AllWordTextLabel(k).caption().startsWith(u'#'))
                break;
        }
        break;
    }
}
