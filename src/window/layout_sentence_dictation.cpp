// WindowLayout: the sentence, note, dictation and video panels: the sentence's English and
// Chinese wrapped to the text width, and every row that hangs below the Chinese line.
#include "window/window_layout.h"

#include "app/form1.h"
#include "exercises/choice_listen.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/panel_design.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "platform/rich_text_box.h"
#include "video/video.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <algorithm>

void WindowLayout::sentenceAndDictation()
{
    StudyPanels &p = panels();
    SentenceShow &show = main.lesson().show();
    const int W = main.width();
    QWidget &sen = *p.SenModePicture;
    QWidget &video = *p.VideoModePicture;
    const bool sentence = p.fills(StudyMode::SentenceStudy);

    if (p.fillsWindow()) {
        // Write what you hear takes the sentence panel's size; the video panel reaches 90
        // twips short of the window's right edge.
        p.WriteModePicture->resize(sen.size());
        video.resize(std::max(0, W - px(90) - video.x()), sen.height());
        p.WriteWordModePicture->resize(sen.size());
        // The version label and the mail link on the window's bottom line.
        main.chrome().mouse().placeBottomLine();
        main.video().SetVideoTreeView();
        main.video().SetNoteTreeView();
        main.chrome().SetModeIconPos();
    }
    // Write what you hear's counter at the sentence panel's Left.
    if (p.fillsLabel1(10))
        main.Label1(10).move(main.Label1(9).x(), main.Label1(10).y());
    if (sentence) {
        // The note box: its width now (300 twips short of the panel's right edge; the box
        // starts right of its caption), a provisional height until the Chinese line is
        // placed.
        p.SenNoteText()->resize(std::max(0, sen.width() - p.SenNoteText()->x() - px(300)),
                                std::max(0, sen.height() - px(2800)));
        // The show-Chinese check box keeps 1200 twips from the right edge, its caption
        // beside it; both hang on the panel's foot as far as they stood at design, like the
        // buttons.
        for (const PanelDesign::Item &item : PanelDesign::items(StudyMode::SentenceStudy)) {
            const QString name = QString::fromLatin1(item.name);
            QLabel *label = name == QLatin1String("SenChineseCheckImage") ? p.SenChineseCheckImage()
                          : name == QLatin1String("SenShowChineseLabel")  ? p.SenShowChineseLabel()
                                                                          : nullptr;
            if (label)
                label->move(sen.width() - px(label == p.SenChineseCheckImage() ? 1200 : 1200 - 310),
                            sen.height() - px(PanelDesign::PanelArea.height() - item.twips.y()));
        }
    }
    if (p.fills(StudyMode::VideoPlay))
        p.Picture8()->resize(std::max(0, video.width() - px(120)), p.Picture8()->height());

    // The word rows of every panel, then the English line wrapped at the text width (the
    // video picture's while the video plays full screen).
    show.ReflowSentenceWords();
    const bool fullScreen = main.form2().AllScreen && main.form2().AllScreen->text() != QStringLiteral("全屏播放");
    show.SenTextMaxWidth = (fullScreen ? p.Picture8()->width() : p.TextPicture->width()) - px(800); // SenWrapWidth
    show.WriteSenMaxWidth = show.writeWrapWidth(); // WriteWrapWidth
    if (sentence)
        wrapSentenceLine(*p.SenEnglishTextLabel(), show.SenTextMaxWidth, false);
    if (p.fills(StudyMode::WordBrowse))
        p.VoiceEnglishTextLabel()->resize(p.SenEnglishTextLabel()->size());

    // The Chinese line under the last row of words, the four choices from it down.
    if (sentence) {
        placeSentenceRows();
        const QLabel &chinese = *p.SenChineseLabel();
        // The score strip of the two scored dictations under the Chinese line, lower while
        // the completion banner is up.
        const bool dictation = main.mode() == StudyMode::WordOrderDictation;
        const int gap = dictation ? (main.Picture7(5).isHidden() ? 210 : 590) : (panels().picture7Shown(2) ? 1025 : 645);
        QWidget &strip = main.Picture7(27);
        strip.move(strip.x(), sen.y() + chinese.y() + chinese.height() + px(gap));
        // Its pass counter and tick after its progress, and its Left.
        main.chrome().SetPassCountPos();
    }
    if (p.fills(StudyMode::ListeningRecall)) {
        QWidget *choices = p.control(QStringLiteral("SoundChineseModePicture"));
        choices->setGeometry(ListenChoice::boxPlace(main, p.SenChineseLabel()->y()));
    }
    if (p.fills(StudyMode::WordBrowse))
        p.VoiceChineseTextLabel()->resize(p.SenChineseLabel()->size());

    SetCnTop();
    if (p.fills(StudyMode::WordBrowse))
        p.VoiceChineseTextLabel()->resize(show.SenTextMaxWidth, p.VoiceChineseTextLabel()->height());

    // The other panels' Chinese lines copy the sentence panel's.
    if (p.fills(StudyMode::WordOrderDictation)) {
        const QLabel &chinese = *p.SenChineseLabel();
        p.WriteWordChineseLabel()->setText(chinese.text());
        p.WriteWordChineseLabel()->resize(chinese.size());
        p.WriteWordChineseLabel()->move(p.WriteWordChineseLabel()->x(), chinese.y() + px(30));
    }
    if (p.fills(StudyMode::ListeningRecall)) {
        const QLabel &chinese = *p.SenChineseLabel();
        p.ClickWordChineseLabel()->setText(chinese.text());
        p.ClickWordChineseLabel()->resize(chinese.size());
        p.ClickWordChineseLabel()->move(p.ClickWordChineseLabel()->x(), chinese.y());
    }

    // Write what you hear: its answer row, and the rows under its Chinese line.
    main.exercises().SetWriteSenLayout();

    // The video picture above the command bar, the bar 45 twips above the panel's bottom.
    if (p.fills(StudyMode::VideoPlay)) {
        p.Picture8()->resize(p.Picture8()->width(), std::max(0, video.height() - p.Picture4()->height() - px(520)));
        p.Picture4()->move(p.Picture4()->x(), video.height() - p.Picture4()->height() - px(45));
    }

    // The settings icons 625 twips short of the sentence panel's right edge (the video
    // panel's 138 twips further right); the full text's stays where SetModeIconPos put it.
    if (p.fillsWindow()) {
        CommandBar &bar = main.form2().commandBar();
        if (ImageButton *model = bar.settingsIcon(2)) {
            model->move(sen.width() - px(625), model->y());
            for (int n : {3, 5, 1, 0, 9, 6, 7})
                if (ImageButton *icon = bar.settingsIcon(n))
                    icon->move(model->x(), icon->y());
            if (ImageButton *icon = bar.settingsIcon(8))
                icon->move(model->x() + px(138), icon->y());
        }
    }
}

void WindowLayout::placeSentenceRows()
{
    StudyPanels &p = panels();
    const SentenceShow &show = main.lesson().show();
    const bool yaHei = main.SenYaHei;
    QLabel &chinese = *p.SenChineseLabel();
    const QLabel &last = p.SenWordLabel(std::max(0, show.SenWordCount));
    chinese.move(chinese.x(), last.y() + last.height() + px(yaHei ? 75 : 135));
    wrapSentenceLine(chinese, show.SenTextMaxWidth, true);
    // The note row under the Chinese line.
    const int noteTop = chinese.y() + chinese.height() + px(yaHei ? 90 : 155);
    QTextEdit &note = *p.SenNoteText();
    note.move(note.x(), noteTop);
    p.NoneNotePicture()->move(p.NoneNotePicture()->x(), noteTop);
    main.Label1(2).move(main.Label1(2).x(), noteTop);
    // It ends above the row of the readings ("标准读音", "朗读"), which stands over the
    // buttons inside the panel's frame.
    const int readingsRise = PanelDesign::PanelArea.height() - PanelDesign::senPlayPlace().y();
    note.resize(note.width(), std::max(0, p.SenModePicture->height() - noteTop - px(readingsRise + PanelDesign::FrameInset)));
}
