// Reference: the point-reading page's panel, its zoom step, its layout and the courseware
// balloons beside the sentences.
#include "reference/reference.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "platform/control_array_events.h"
#include "platform/drawn_icons.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "platform/shell.h"
#include "reference/form36.h"
#include "reference/picture_page_rules.h"
#include "reference/picture_regions.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>

#include <algorithm>

namespace {

// The balloon is 20 x 25 pixels at 96 dpi (300 x 375 twips).
constexpr int BalloonWidth = 20;
constexpr int BalloonHeight = 25;

} // namespace

Reference::Reference(Form1 &main)
    : m_main(main)
{
}

Reference::~Reference() = default;

PicturePageMouse &Reference::pageMouse()
{
    // Made on the first request, and the same object is handed out afterwards, so its relays and
    // menu are kept between calls.
    if (!m_pageMouse)
        m_pageMouse = std::make_unique<PicturePageMouse>(m_main);
    return *m_pageMouse;
}

Form36 *Reference::form36() const
{
    // The cast is unchecked: it relies on FlashImage_MouseUp() storing nothing but a Form36 here.
    // Before a window is made the result is null.
    return static_cast<Form36 *>(m_form36.data());
}

void Reference::makePanelControls()
{
    // Both cvl() and SetPictureSize() call this, so whichever comes first builds the panel and
    // later calls return here.
    if (m_panelMade)
        return;
    // clearPicturePage() reads the same flag and does nothing until it is set.
    m_panelMade = true;
    StudyPanels &p = m_main.lesson().panels();
    QWidget *panel = p.ImageModePicture;

    // The viewport clips the page; the page holds the regions, underlines, balloons and the
    // Chinese tip.
    QWidget &view = m_main.Picture7(92);
    view.setParent(panel);
    view.move(0, 0);
    view.show();
    p.Picture2->setParent(&view);
    p.Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    p.Picture2->setAccessibleName(QStringLiteral("课文点读"));
    p.Picture2->show();

    QWidget &tip = m_main.Picture7(97);
    // As a child of the page the tip moves with it, and its position is in page coordinates, the
    // same ones the regions use.
    tip.setParent(p.Picture2);
    // Without this a plain widget does not paint its Window colour, and the page would show
    // through the tip.
    tip.setAutoFillBackground(true);
    QPalette white = tip.palette();
    white.setColor(QPalette::Window, Qt::white);
    tip.setPalette(white);
    tip.hide();
    QLabel &chinese = m_main.Label1(411);
    chinese.setParent(&tip);
    // This inset of 75 and 45 twips is half of the 150 and 90 that PictureClickLabel_DblClick()
    // adds to the label's size, so the margins are even on all sides.
    chinese.move(p.px(75), p.px(45));
    chinese.show();

    QLabel &icon = m_main.lesson().opener().IconImage(77);
    icon.setParent(panel);
    icon.setPixmap(DrawnIcons::speaker(16));
    icon.resize(16, 16);
    icon.move(p.px(120), 0);
    icon.show();
    QLabel &hint = m_main.Label1(414);
    hint.setParent(panel);
    hint.setText(QStringLiteral("点击句子朗读，双击显示中文，按住或点鼠标右键查词"));
    hint.setAccessibleName(hint.text());
    hint.adjustSize();
    hint.move(p.px(420), 0);
    hint.show();
    QLabel &more = m_main.Label1(416);
    more.setParent(panel);
    more.adjustSize();
    // Placed from the hint's width, so adjustSize() on the hint has to come first. cvl() later
    // changes only the height of both labels.
    more.move(hint.x() + hint.width() + p.px(120), 0);
    more.show();
    for (int i : {52, 53})
        if (ImageButton *button = m_main.form2().commandBar().button(i))
            button->show();
}

void Reference::wirePicturePage()
{
    LessonRows &rows = m_main.lesson().opener().rows();
    // Balloons: the template's look for every element, made now or later.
    const auto look = [](RowLabel &balloon) {
        balloon.resize(BalloonWidth, BalloonHeight);
        balloon.setPixmap(DrawnIcons::balloon(BalloonWidth, BalloonHeight));
        balloon.setToolTip(QStringLiteral("点击打开动画课件"));
        balloon.setAccessibleName(QStringLiteral("点击打开动画课件"));
        balloon.setCursor(Qt::PointingHandCursor);
    };
    look(rows.FlashImage(0));
    // Elements that already exist are styled here; the factory set below covers those made later.
    // Both are needed, because the factory does not run again for an existing element.
    for (int i = 1; i <= rows.FlashImage.UBound(); ++i)
        if (RowLabel *balloon = rows.FlashImage.at(i))
            look(*balloon);
    // The former factory is captured before it is replaced, so it still makes the label and this
    // one only adds the look.
    rows.FlashImage.setFactory([make = rows.FlashImage.factory(), look](int index) {
        RowLabel *balloon = make(index);
        look(*balloon);
        return balloon;
    });
    // The relay is a child of the page and also the context of both connections, so they end when
    // the page is destroyed.
    auto *balloons = new MouseRelay(m_main.lesson().panels().Picture2);
    watchArray(rows.FlashImage, balloons, false);
    QObject::connect(balloons, &MouseRelay::MouseDown, balloons,
                     [this](int i, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { FlashImage_MouseDown(i); });
    QObject::connect(balloons, &MouseRelay::MouseUp, balloons,
                     [this](int i, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) { FlashImage_MouseUp(i, b); });
    pageMouse().wire();
}

void Reference::cvl()
{
    if (!BookKinds::isPictureBook(m_main.CurrentBook))
        return;
    makePanelControls();
    StudyPanels &p = m_main.lesson().panels();
    QWidget *panel = p.ImageModePicture;
    // Its left edge with the text panel's, as the other panels' (the video size step moves
    // them, not this one).
    panel->move(p.TextModePicture->x(), panel->y());
    panel->resize(p.TextModePicture->width() + p.px(15), std::max(0, p.TextModePicture->height() - p.px(15)));
    QWidget &view = m_main.Picture7(92);
    // The 470 twips left below the viewport hold the icon, the hints and the two buttons. The
    // floor of 0 keeps a very low panel from giving a negative height.
    view.resize(panel->width(), std::max(0, panel->height() - p.px(470)));

    QLabel &icon = m_main.lesson().opener().IconImage(77);
    icon.move(icon.x(), panel->height() - p.px(360));
    QLabel &hint = m_main.Label1(414);
    hint.move(hint.x(), icon.y() + p.px(30));
    QLabel &more = m_main.Label1(416);
    more.move(more.x(), hint.y());

    CommandBar &bar = m_main.form2().commandBar();
    ImageButton *back = bar.button(52);
    ImageButton *next = bar.button(53);
    if (!back || !next)
        return;
    // This sets only the height, which the next button copies. The final x of this button follows
    // two lines down, once the next button stands at the right edge.
    back->move(back->x(), panel->height() - back->height() - p.px(60));
    next->move(panel->width() - next->width() - p.px(15), back->y());
    back->move(next->x() - back->width() - p.px(30), back->y());
}

void Reference::clearPicturePage()
{
    if (!m_panelMade)
        return;
    LessonRows &rows = m_main.lesson().opener().rows();
    // The rows are hidden, not deleted, so the next lesson can reuse them. Element 0, the
    // template, is left out. vdm() and PictureClickLabel_DblClick() take a hidden region as not
    // part of the page.
    for (int k = 1; k <= rows.PictureClickLabel.UBound(); ++k)
        if (RowLabel *region = rows.PictureClickLabel.at(k))
            region->hide();
    for (int k = 1; k <= rows.PictureClickLine.UBound(); ++k)
        if (RowLine *line = rows.PictureClickLine.at(k))
            line->hide();
    for (int n = 1; n <= rows.FlashImage.UBound(); ++n)
        if (RowLabel *balloon = rows.FlashImage.at(n))
            balloon->hide();
    m_main.Picture7(97).hide();
    m_main.lesson().panels().Picture2->clear();
}

void Reference::SetPictureSize()
{
    if (!BookKinds::isPictureBook(m_main.CurrentBook))
        return;
    makePanelControls();
    const int lesson = m_main.LessonIndex;
    // Each candidate is measured from its file's header: no picture is decoded to choose.
    const auto measure = [lesson](const QString &step) -> std::optional<QSize> {
        const ResolvedPath file = ProgramPath(PicturePage::pictureFile(step, lesson)).find();
        if (!file.ok() || !QFileInfo(file.path).isFile())
            return std::nullopt;
        const QSize size = QImageReader(file.path).size();
        return size.isValid() ? std::optional<QSize>(size) : std::nullopt;
    };
    // The choice rests on the viewport's present size, which cvl() sets, so after a resize cvl()
    // has to run before this.
    const PicturePage::ZoomChoice choice = PicturePage::chooseZoom(m_main.Picture7(92).size(), measure);
    // With the largest step's picture unreadable, the former zoom and step stay as they are.
    if (choice.step.isEmpty())
        return;
    PictureZoomIndex = choice.zoom;
    PictureStep = choice.step;
    // An incomplete choice has already stored its zoom and step, but the page keeps its former
    // size and layout.
    if (!choice.complete)
        return;

    StudyPanels &p = m_main.lesson().panels();
    QLabel *page = p.Picture2;
    // At zoom 1.2 this is 16200 x 11340 twips, which is 1080 x 756 pixels at 96 dpi.
    page->resize(p.px(PictureZoomIndex * PicturePage::PageWidthTwips),
                 p.px(PictureZoomIndex * PicturePage::PageHeightTwips));
    page->move(0, 0);
    // Only the page follows the new step: regions, underline, picture, balloons and panel.
    m_main.lesson().opener().layOutPicturePage();
    // Centred; a page larger than the viewport (a picture missing on the way down) keeps its
    // top left in view, where its title and the start of its lines are.
    const QWidget &view = m_main.Picture7(92);
    // A viewport 1200 wide and a page 1080 wide give 600 - 540 = 60 on the left; a page 1300 wide
    // would give -50 and is held at 0.
    page->move(std::max(0, view.width() / 2 - page->width() / 2), std::max(0, view.height() / 2 - page->height() / 2));
}

QPixmap Reference::pagePicture() const
{
    // Until SetPictureSize() has chosen a step, the zoom number itself names the folder.
    const QString step = PictureStep.isEmpty() ? NumberText::str(PictureZoomIndex) : PictureStep;
    const ResolvedPath file = ProgramPath(PicturePage::pictureFile(step, m_main.LessonIndex)).find();
    QPixmap page;
    if (!file.ok() || !QFileInfo(file.path).isFile() || !page.load(file.path))
        return {};
    // The zoom is below the step only when chooseZoom() shrank the smallest step. Otherwise the
    // file is used as it is, without the blur of rescaling.
    if (PictureZoomIndex >= step.toDouble())
        return page;
    const StudyPanels &p = m_main.lesson().panels();
    // The target is computed just as SetPictureSize() sizes the page, so the picture covers it
    // exactly: zoom 0.72 gives 9720 x 6804 twips. Keeping the file's own proportions could leave a
    // strip uncovered.
    return page.scaled(QSize(p.px(PictureZoomIndex * PicturePage::PageWidthTwips), p.px(PictureZoomIndex * PicturePage::PageHeightTwips)),
                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Reference::vdm()
{
    if (!BookKinds::isPictureBook(m_main.CurrentBook))
        return;
    LessonRows &rows = m_main.lesson().opener().rows();
    // All balloons are hidden first, since a lesson with fewer sentences would otherwise keep some
    // from the lesson before.
    for (int i = 1; i <= rows.FlashImage.UBound(); ++i)
        if (RowLabel *balloon = rows.FlashImage.at(i))
            balloon->hide();
    const int count = m_main.lesson().opener().AllWordCount;
    const double r = m_main.DpiRatio;
    int n = 0;
    int lastRegion = 0; // the sentence's last visible region
    for (int i = 1; i <= count; ++i) {
        const QString caption = rows.AllWordTextLabel(i).caption();
        // A caption starting with "#" closes a sentence; the words before it only update the last
        // visible region.
        if (!caption.startsWith(u'#')) {
            if (const RowLabel *region = rows.PictureClickLabel.at(i); region && !region->isHidden())
                lastRegion = i;
            continue;
        }
        // Counted for every sentence, with or without a balloon, because n picks both the record
        // and the balloon.
        ++n;
        const int last = lastRegion;
        // Reset before the checks below, so a sentence without a visible region cannot take over
        // the previous sentence's place.
        lastRegion = 0;
        const QString record = m_main.BasicLabel.record(n);
        if (!record.contains(u'}') || last == 0)
            continue;
        const RowLabel &region = rows.PictureClickLabel(last);
        RowLabel &balloon = rows.FlashImage(n);
        // The gap grows with the page: at zoom 1.2 it is 18 twips for a record with "}}" and 456
        // for one with a single "}", each then multiplied by r.
        const double gap = PictureZoomIndex * (record.contains(QStringLiteral("}}")) ? 15 : 380) * r;
        balloon.move(region.x() + region.width() + m_main.tw(gap), region.y() + region.height() / 2 - balloon.height() / 2);
        balloon.show();
        balloon.raise();
    }
}

bool Reference::coursewarePath(int index, QString *path)
{
    // A missing row gives an empty sentence. The path is written only when the result is true; on
    // false the notice has already been shown, so the caller just returns.
    const RowLabel *english = m_main.lesson().opener().rows().EnglishTextLabel.at(index);
    const QString name = PicturePage::coursewareName(english ? english->caption() : QString());
    const QString shown = QStringLiteral("\\Flash\\%1\\%2.swf").arg(m_main.LessonIndex).arg(name);
    // The name is made from lesson text, so one that cannot serve as a single path component stops
    // here, before any lookup.
    if (!ProgramFolder::isSafeComponent(name)) {
        NoticeBox::open(&m_main, QStringLiteral("找不到动画课件文件：%1").arg(shown));
        return false;
    }
    const ResolvedPath file = ProgramPath(u"\\Flash").add(QString::number(m_main.LessonIndex)).add(name, u".swf").find();
    if (!file.ok() || !QFileInfo(file.path).isFile()) {
        NoticeBox::open(&m_main, QStringLiteral("找不到动画课件文件：%1").arg(shown));
        return false;
    }
    *path = file.path;
    return true;
}

void Reference::FlashImage_MouseDown(int index)
{
    // The pressed look: one step right and down.
    RowLabel &balloon = m_main.lesson().opener().rows().FlashImage(index);
    // FlashImage_MouseUp() takes back this same step, so the two distances must stay equal or the
    // balloon drifts with every click.
    balloon.move(balloon.x() + m_main.tw(15), balloon.y() + m_main.tw(15));
}

void Reference::FlashImage_MouseUp(int index, Qt::MouseButton button)
{
    RowLabel &balloon = m_main.lesson().opener().rows().FlashImage(index);
    // Undone before any of the returns below, so the balloon is back in place even when nothing
    // opens.
    balloon.move(balloon.x() - m_main.tw(15), balloon.y() - m_main.tw(15));
    if (!BookKinds::isPictureBook(m_main.CurrentBook))
        return;
    QString path;
    if (!coursewarePath(index, &path))
        return;
    FlashPath = path;
    // Any button but the left hands the file to the shell; the left one uses the program's own
    // window.
    if (button != Qt::LeftButton) {
        Shell::openProgramFile(FlashPath);
        return;
    }
    // An open window keeps the file it loaded and only comes to the front.
    if (Form36 *open = form36()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto *window = new Form36(m_main, &m_main);
    // Kept so that form36() finds this window on the next click instead of a second one being
    // made.
    m_form36 = window;
    window->Form_Load(FlashPath);
    window->show();
}
