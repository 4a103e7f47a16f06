// WindowLayout: the small parts of the panels that only the re-layout places: the icons
// before the panels' help lines, the fill-in's loading cover, the strip right of write what
// you hear's frame, the line over the video picture and the left pane's edge line.
#include "window/window_layout.h"

#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/drawn_icons.h"
#include "video/backup_display.h"
#include "window/window_frame_design.h"

#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace {

// Each help line of a panel with the icon before it (IconImage and Label1 indexes).
struct HintIcon
{
    int icon;
    StudyMode mode;
    int line;
};

constexpr HintIcon HintIcons[] = {
    {1, StudyMode::SentenceStudy, 38},       {0, StudyMode::ListeningRecall, 41},
    {5, StudyMode::WriteWhatYouHear, 14},    {3, StudyMode::WordOrderDictation, 42},
    {6, StudyMode::SentenceFillIn, 48},      {8, StudyMode::Ordering, 65},
    {15, StudyMode::FreeSentenceSpelling, 70}, {4, StudyMode::TextRecall, 8},
    {65, StudyMode::FullText, 266},
};

// Design sizes in twips.
constexpr double HintIconSize = 225;
constexpr double HintIconGap = 45;
constexpr double CoverInset = 30;
constexpr double WriteStripWidth = 1935;
constexpr double WriteStripHeight = 6045;
constexpr double VideoLineHeight = 15;
constexpr QRect LeftPaneLine{3065, 1665, 15, 7095};

QColor colour(unsigned rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

void setBackColour(QWidget &widget, const QColor &back)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, back);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// `element` made part of `panel`, keeping whether it was shown.
void adopt(QWidget &element, QWidget &panel)
{
    if (element.parentWidget() == &panel)
        return;
    const bool shown = !element.isHidden();
    element.setParent(&panel);
    element.setVisible(shown);
}

} // namespace

void WindowLayout::makePanelParts()
{
    StudyPanels &p = panels();
    for (const HintIcon &hint : HintIcons)
        p.onBuild(hint.mode, [this, hint] {
            QWidget *panel = panels().modePanel(hint.mode);
            QLabel &icon = main.lesson().opener().IconImage(hint.icon);
            adopt(icon, *panel);
            icon.setPixmap(DrawnIcons::hint(std::max(8, px(HintIconSize))));
            icon.resize(icon.pixmap().size());
            icon.setAccessibleName(QStringLiteral("提示"));
            placeHintIcon(hint.icon, hint.line);
        });

    // The cover over the fill-in while a lesson step loads; the steps show and hide it in
    // any mode, so it joins the panel only when the panel is made.
    p.onBuild(StudyMode::SentenceFillIn, [this] {
        QWidget &cover = main.Picture7(14);
        adopt(cover, *panels().CurrentWordModePicture);
        setBackColour(cover, panels().CurrentWordModePicture->palette().color(QPalette::Window));
        placeFillInCover();
    });
    // Write what you hear's strip right of its frame, in the panel's colour, with its
    // captionless label.
    p.onBuild(StudyMode::WriteWhatYouHear, [this] {
        QWidget &panel = *panels().WriteModePicture;
        QWidget &strip = main.Picture7(13);
        adopt(strip, panel);
        setBackColour(strip, panel.palette().color(QPalette::Window));
        strip.resize(px(WriteStripWidth), px(WriteStripHeight));
        QLabel &label = main.Label1(24);
        label.setText(QString());
        label.setParent(&strip);
        label.move(0, 0);
        label.show();
        strip.show();
        placeWriteStrip();
    });
    // The line just above the video picture, as wide as the picture: a label of the
    // panel's frame, which the window makes with itself; it is placed once the picture is.
    QLabel &videoLine = main.Label1(50);
    adopt(videoLine, *p.VideoModePicture);
    videoLine.setText(QString());
    setBackColour(videoLine, colour(FrameDesign::PanelFrame));
    videoLine.resize(0, 0);
    videoLine.show();

    // The one-pixel line at the left pane's right edge, over the separator strip.
    QLabel &edge = main.Label1(112);
    edge.setText(QString());
    setBackColour(edge, colour(FrameDesign::PanelFrame));
    edge.setGeometry(px(LeftPaneLine.x()), px(LeftPaneLine.y()), std::max(1, px(LeftPaneLine.width())),
                     px(LeftPaneLine.height()));
    edge.show();
    edge.raise();
}

void WindowLayout::placeHintIcon(int iconIndex, int lineIndex)
{
    // Before its line, centred on it; shown while the line is.
    LessonOpener &opener = main.lesson().opener();
    QLabel *line = main.Label1.at(lineIndex);
    if (!line || !opener.fillsIconImage(iconIndex))
        return;
    QLabel &icon = opener.IconImage(iconIndex);
    if (icon.parentWidget() != line->parentWidget())
        return;
    icon.move(line->x() - icon.width() - px(HintIconGap), line->y() + (line->height() - icon.height()) / 2);
    icon.setVisible(!line->isHidden());
}

void WindowLayout::placeHintIcons()
{
    for (const HintIcon &hint : HintIcons)
        if (panels().fills(hint.mode))
            placeHintIcon(hint.icon, hint.line);
}

void WindowLayout::placeFillInCover()
{
    // 30 twips inside the panel's frame all round.
    StudyPanels &p = panels();
    QWidget *cover = main.Picture7.at(14);
    if (!p.fills(StudyMode::SentenceFillIn) || !cover || cover->parentWidget() != p.CurrentWordModePicture)
        return;
    const QRect frame = panelFrame(*p.CurrentWordModePicture);
    const int inset = px(CoverInset);
    cover->setGeometry(frame.adjusted(inset, inset, -inset, -inset));
    cover->raise();
}

void WindowLayout::placeWriteStrip()
{
    StudyPanels &p = panels();
    QWidget *strip = main.Picture7.at(13);
    if (!p.fills(StudyMode::WriteWhatYouHear) || !strip || strip->parentWidget() != p.WriteModePicture)
        return;
    const QRect frame = panelFrame(*p.WriteModePicture);
    strip->move(frame.x() + frame.width(), strip->y());
}

void WindowLayout::placeVideoLine()
{
    StudyPanels &p = panels();
    QLabel *line = main.Label1.at(50);
    if (!p.fills(StudyMode::VideoPlay) || !line || line->parentWidget() != p.VideoModePicture)
        return;
    const QWidget &picture = *p.Picture8();
    const int height = std::max(1, px(VideoLineHeight));
    line->setGeometry(picture.x(), picture.y() - height, picture.width(), height);
}

void WindowLayout::placePanelParts()
{
    placeHintIcons();
    placeFillInCover();
    placeWriteStrip();
    placeVideoLine();
    if (panels().fills(StudyMode::VideoPlay))
        BackupDisplay::centre(main);
}
