// Video: the subtitle strip's layout (xdp), a click on a subtitle word, the English and
// Chinese switches and the subtitle fonts.
#include "video/video.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "notes/notes.h"
#include "platform/font_points.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "video/subtitle_layout.h"
#include "video/subtitle_strip.h"
#include "video/video_form.h"
#include "window/view_fonts.h"
#include "words/words.h"

#include <QLabel>

#include <optional>

// Copies the sentence's labels, numbered from 1, into a list numbered from 0. A missing label
// becomes an empty string instead of being skipped, so strip label i still matches SenWordLabel i,
// which VideoWord relies on.
void Video::fillSubtitles()
{
    StudyPanels &p = m_main.lesson().panels();
    const int count = m_main.lesson().show().SenWordCount;
    Form15Words.clear();
    for (int i = 1; i <= count; ++i) {
        const QLabel *label = p.SenWordLabel.at(i);
        Form15Words.append(label ? label->text() : QString());
    }
    const QLabel *chinese = m_main.lesson().SenChineseLabel();
    Form15Chinese = chinese ? chinese->text() : QString();
    ::Form15 &strip = subtitleStrip();
    strip.fill(Form15Words, Form15Chinese);
    // Summed only after fill(), which sizes each label to its text.
    double width = 0;
    for (int i = 1; i <= strip.wordCount; ++i)
        width += m_main.twips(strip.Label1(i).width());
    SubtitleWordsWidth = width;
}

// Refills the strip, measures it in twips, lets SubtitleLayout compute the places and applies them
// in pixels. It can be run again after any change of sentence, font, width or Chinese switch.
void Video::xdp()
{
    Form1 &m = m_main;
    fillSubtitles();
    ::Form15 &strip = subtitleStrip();
    SubtitleLayout::Input in;
    in.stripWidth = m.twips(strip.width());
    in.wordsWidth = SubtitleWordsWidth;
    for (int i = 1; i <= strip.wordCount; ++i) {
        const QLabel &label = strip.Label1(i);
        in.words.append({label.text(), m.twips(label.width()), m.twips(label.height())});
    }
    // Label 0 is the hidden template. Its top is used for the first word, and its whole rectangle
    // stands in for the last word when the sentence has none, so the Chinese line still has
    // something to sit under.
    const QLabel &model = strip.Label1(0);
    in.firstTop = m.twips(model.y());
    in.templateLeft = m.twips(model.x());
    in.templateWidth = m.twips(model.width());
    in.templateHeight = m.twips(model.height());
    // Gives the height of one Chinese line and the width of two characters, which the layout adds
    // as slack when wrapping. A text of 9000 twips on a strip of 4000 makes 3 lines; with 600 of
    // slack each is (9000 + 600) / 3 = 3200 wide.
    QLabel measure(QStringLiteral("点击"));
    measure.setFont(strip.Label2->font());
    measure.adjustSize();
    // An earlier pass may have left wrapping on, and a wrapped label would not report the one-line
    // width from which the lines are counted.
    strip.Label2->setWordWrap(false);
    strip.Label2->adjustSize();
    in.chineseWidth = m.twips(strip.Label2->width());
    in.chineseLineHeight = m.twips(measure.height());
    in.twoCharWidth = m.twips(measure.width());
    in.chineseShown = VideoChineseCheck != 0;
    in.r = m.DpiRatio;
    const SubtitleLayout::Result out = SubtitleLayout::layout(in);
    for (int i = 1; i <= strip.wordCount; ++i)
        strip.Label1(i).setGeometry(m.tw(out.words[i - 1]));
    strip.Label2->setWordWrap(out.chineseLines > 1);
    strip.Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    strip.Label2->setGeometry(m.tw(out.chinese));

    // Bottom-aligned to the video.
    const int height = m.tw(out.stripHeight);
    // The strip is a window of its own, so it needs screen coordinates: the video form's, or with
    // the backup engine those of Picture8 mapped to the screen. A form at y 100, 600 high, puts a
    // strip of 90 at y 610.
    if (!m.playback().backupEngine() && m_form) {
        strip.setGeometry(m_form->x(), m_form->y() + m_form->height() - height, strip.width(), height);
    } else {
        StudyPanels &p = m.lesson().panels();
        const QPoint corner = p.VideoModePicture->mapToGlobal(p.Picture8()->pos());
        strip.setGeometry(corner.x(), corner.y() + p.Picture8()->height() - height, strip.width(), height);
    }
    // Comes last because the mask is cut from the labels' final places and sizes; it also shows
    // the labels that fill() hid.
    strip.applyMask();
}

// Works on VideoIndex and VideoButton, which the strip's press handler sets before calling.
void Video::VideoWord()
{
    Form1 &m = m_main;
    Words &words = m.words();
    const int k = subtitleStrip().VideoIndex;
    m.playback().deferred().SenCurrentWord = k;
    const QLabel *label = m.lesson().panels().SenWordLabel.at(k);
    // A missing label gives an empty token, which the test below turns away. It also stops "1990"
    // and "école", whose first characters fall outside a to z.
    const QString token = label ? label->text() : QString();
    // Only a token that begins with a letter is a word.
    if (token.isEmpty() || token.front().toLower() < u'a' || token.front().toLower() > u'z')
        return;
    // 2 is the right button; the left (1) and middle (4) take the other branch.
    if (VideoButton == 2) {
        words.setCurrentWord(k);
        words.SetSenKeyWord();
    } else {
        m.notes().SetAllKeySen();
        if (!BookKinds::isNotebook(m.CurrentBook) && m.form2().modeSwitch().ShiftDown)
            m.notes().SetNote();
    }
    words.ChosenWordIndex = k;
    words.GetWord();
    words.setCurrentWord(k);
    words.FindCurrentWord();
    words.ReadWord();
    words.WordPictureSet();
    words.ShowWordPicture();
    words.SetWordButtons();
}

// Only the mask is renewed: the layout does not depend on this switch, so hidden words keep their
// places and the Chinese line does not move.
void Video::VideoSetEnglish_Click()
{
    Form2 &menus = m_main.form2();
    const bool on = VideoEnglishCheck != 1;
    VideoEnglishCheck = on ? 1 : 0;
    if (menus.VideoSetEnglish)
        menus.VideoSetEnglish->setText(on ? QStringLiteral("关闭英文字幕") : QStringLiteral("显示英文字幕"));
    showSubtitleSwitches();
    if (m_strip)
        m_strip->applyMask();
}

// Needs the full xdp(), as the strip's height depends on this switch: it ends below the Chinese
// line when shown, else below the last English one.
void Video::VideoSetChinese_Click()
{
    Form2 &menus = m_main.form2();
    const bool on = VideoChineseCheck == 0;
    VideoChineseCheck = on ? 1 : 0;
    if (menus.VideoSetChinese)
        menus.VideoSetChinese->setText(on ? QStringLiteral("关闭中文字幕") : QStringLiteral("显示中文字幕"));
    showSubtitleSwitches();
    xdp();
}

// Index 0 sets the English font, 1 the Chinese, 3 resets both; others change no font. The guard
// matters because xxcc() is a toggle and would enter full screen from a window.
void Video::VideoFont_Click(int Index)
{
    if (fullScreen())
        xxcc();
    VideoPauseCommand_Click();
    ::Form15 &strip = subtitleStrip();
    if (Index == 0 || Index == 1) {
        QFont start = Index == 0 ? strip.Label1(0).font() : strip.Label2->font();
        // Cancelling keeps the fonts and stored settings, but playback stays paused and full
        // screen stays left.
        const std::optional<QFont> picked = m_main.fonts().chooseFont(start);
        if (!picked)
            return;
        // Only the size and the name are taken; bold stays.
        start.setFamily(picked->family());
        start.setPointSizeF(picked->pointSizeF());
        // Setting the template is enough for English, since fill() copies its font to every word
        // label.
        if (Index == 0)
            strip.Label1(0).setFont(start);
        else
            strip.Label2->setFont(start);
    } else if (Index == 3) {
        QFont english = strip.Label1(0).font();
        english.setFamily(QStringLiteral("Arial"));
        english.setPointSizeF(FontPoints::control(26.25, m_main.DpiRatio));
        strip.Label1(0).setFont(english);
        QFont chinese = strip.Label2->font();
        chinese.setFamily(QStringLiteral("新宋体"));
        chinese.setPointSizeF(FontPoints::control(21.75, m_main.DpiRatio));
        strip.Label2->setFont(chinese);
    } else {
        return;
    }
    // Kept for the next save of the settings, in 96-dpi points as the file holds them.
    ViewFonts &fonts = m_main.fonts();
    // Converts back from the scaled size, so that applyStoredFonts(), which scales again, arrives
    // at the same font on screen.
    const auto stored = [this](const QFont &font) {
        return StoredFont{font.family(), FontPoints::stored(font.pointSizeF(), m_main.DpiRatio)};
    };
    fonts.Form15Label1_0 = stored(strip.Label1(0).font());
    fonts.Form15Label2 = stored(strip.Label2->font());
    m_main.Label1(55).setFont(strip.Label2->font());
    m_main.LoadData();
}
