// PicturePageMouse: the word regions of the point-reading page, its background and its menu.
#include "reference/picture_regions.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "data/slot_names.h"
#include "fulltext/form32.h"
#include "fulltext/fulltext.h"
#include "fulltext/fulltext_mouse.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "notes/notes.h"
#include "platform/control_array_events.h"
#include "platform/mouse_relay.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "reference/reference.h"
#include "scores/scores.h"
#include "words/words.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>

// Turns mouse events on the picture page into reading, word lookup, the Chinese tip and the page's
// menu. wire() connects two relays, one for the word regions and one for the bare page. A press on
// a region stores the word and starts a timer; the release stops it and plays the sentence or
// looks the word up. Moving over the bare page hides the tip and other popups. The menu is built
// on first use, and its entries are known by their position.
PicturePageMouse::PicturePageMouse(Form1 &main)
    : main(main)
{
}

PicturePageMouse::~PicturePageMouse() = default;

void PicturePageMouse::wire()
{
    // A second call would add a second pair of relays and wrap the factory again, so each click
    // would be handled twice.
    if (m_regions)
        return;
    QLabel *page = main.lesson().panels().Picture2;
    // Two relays, because the handlers read the index differently: for regions it is the word
    // number, for the page it is always 0 and ignored. Both are children of the page and go with
    // it.
    m_regions = new MouseRelay(page);
    m_page = new MouseRelay(page);
    LessonRows &rows = main.lesson().opener().rows();
    // Regions show the pointing hand and are named by the word under them.
    const auto look = [](RowLabel &region) { region.setCursor(Qt::PointingHandCursor); };
    for (int i = 1; i <= rows.PictureClickLabel.UBound(); ++i)
        if (RowLabel *region = rows.PictureClickLabel.at(i))
            look(*region);
    // Regions made later get the hand cursor as well; the captured former factory still creates
    // them.
    rows.PictureClickLabel.setFactory([make = rows.PictureClickLabel.factory(), look](int index) {
        RowLabel *region = make(index);
        look(*region);
        return region;
    });
    watchArray(rows.PictureClickLabel, m_regions);
    m_page->watch(page, 0);
    // Keeps mouse events that the page does not accept from passing on to the widgets around it.
    page->setAttribute(Qt::WA_NoMousePropagation);

    using B = Qt::MouseButton;
    using S = Qt::KeyboardModifiers;
    QObject::connect(m_regions, &MouseRelay::MouseDown, m_regions,
                     [this](int k, B b, S, QPoint) { PictureClickLabel_MouseDown(k, b); });
    QObject::connect(m_regions, &MouseRelay::MouseUp, m_regions,
                     [this](int k, B b, S, QPoint) { PictureClickLabel_MouseUp(k, b); });
    QObject::connect(m_regions, &MouseRelay::DblClick, m_regions, [this](int k) { PictureClickLabel_DblClick(k); });
    QObject::connect(m_page, &MouseRelay::MouseMove, m_page, [this](int, Qt::MouseButtons, S, QPoint) { Picture2_MouseMove(); });
    QObject::connect(m_page, &MouseRelay::MouseDown, m_page, [this](int, B b, S, QPoint) { Picture2_MouseDown(b); });
}

bool PicturePageMouse::pageIsCurrent() const
{
    // The regions belong to the open lesson only while it is a picture book's.
    return BookKinds::isPictureBook(main.CurrentBook);
}

void PicturePageMouse::PictureClickLabel_MouseDown(int k, Qt::MouseButton button)
{
    if (!pageIsCurrent())
        return;
    DeferredActions &deferred = main.playback().deferred();
    deferred.ski = true;
    main.form2().SetFoc();
    main.lesson().ViewMode = 1;
    main.words().SeeMode = 1;
    main.words().WordListHoverRow = 0;
    // The word number is stored before the timer starts, so it is in place when the timer fires.
    deferred.nzc = k;
    // One of two timers runs, depending on AllMiniWord. The release stops both, so it need not
    // know which one was started.
    if (button == Qt::LeftButton)
        main.Timer25(deferred.AllMiniWord ? 34 : 39).setEnabled(true);
}

void PicturePageMouse::PictureClickLabel_MouseUp(int k, Qt::MouseButton button)
{
    Words &words = main.words();
    words.SeeMode = 1;
    const int count = main.lesson().opener().AllWordCount;
    // The range check drops a region whose number lies beyond the open lesson's words.
    if (main.mode() == StudyMode::PointReading && pageIsCurrent() && k >= 1 && k <= count) {
        Playback &play = main.playback();
        DeferredActions &deferred = play.deferred();
        // A release within 300 ms cancels the hold and the pending hiding of the card.
        main.Timer25(46).setEnabled(true);
        // 39 and 34 are the two that the press may have started; 26 is started by moving over the
        // bare page.
        for (int t : {39, 26, 34})
            main.Timer25(t).setEnabled(false);
        deferred.WordEditMode = false;
        main.lesson().ViewMode = 1;
        words.WordListHoverRow = 0;
        FullTextMouse &text = main.fulltext().mouse();
        // Taken once here, so playback and the lookup below go by the same value.
        const bool alt = deferred.AllMiniWord;
        if (button == Qt::LeftButton) {
            main.NoteReadSen = true;
            ++text.WordClickCount;
            // The full text's first-use tips, beside the word's full-text label: its rows
            // laid out for this lesson first, which the hidden full text may not be yet.
            StudyPanels &panels = main.lesson().panels();
            panels.ready(StudyMode::FullText);
            const RowLabel &label = main.lesson().opener().rows().AllWordTextLabel(k);
            const QPoint at = label.mapTo(&main, QPoint(label.width() + panels.px(60), label.height() + panels.px(30)));
            // The count has already been raised, so the first click sees 1. One tip shows on the
            // first click while StartCount is at most 2, the other on the second click while it is
            // at most 1; any other click hides both.
            const bool rightClickTip = text.WordClickCount <= 1 && main.StartCount <= 2;
            const bool engineTip = text.WordClickCount == 2 && main.StartCount <= 1;
            for (auto [tip, shown] : {std::pair{41, rightClickTip}, std::pair{30, engineTip}}) {
                QWidget &box = main.Picture7(tip);
                // The point is in main window coordinates, while move() expects the parent's, so
                // it is converted for a box that lies inside another widget.
                box.move(box.parentWidget() ? box.parentWidget()->mapFrom(&main, at) : at);
                box.setVisible(shown);
            }
            play.CurrentReadCount = 0;
            int b = 0, e = 0;
            text.walkSentence(k, b, e);
            // Word numbers count through the lesson, but the current word counts from its
            // sentence's start: with b = 9, e = 15 and k = 12 the fields become 9, 16 and 3.
            text.ClickSenStart = b;
            text.ClickSenNext = e + 1;
            words.setCurrentWord(k - b);
            words.ChosenWordIndex = k - b;
            play.VoiceSetPosition();
            if (play.AllReadCount > 0)
                play.VoicePlay();
            play.ReadTimer.setEnabled(true);
            play.CloseTimer();
            words.WordCardShown = false;
            main.notes().SetAllKeySen();
            // With Shift held, the click also goes to the notes, after the sentence's bounds and
            // current word are set.
            if (main.form2().modeSwitch().ShiftDown)
                main.notes().noteOrDelete();
        }
        // Alt with the left button plays the sentence first, then looks the word up.
        if (button == Qt::RightButton || (button == Qt::LeftButton && alt))
            text.lookUp(k, true);
        main.Picture7(49).hide();
        main.form2().SetFoc();
    }
    // Outside the check above, so a release counts here even when it neither played nor looked up
    // anything.
    if (QLabel *badge = main.form32().Label2; badge && badge->text() == u"0")
        badge->setText(QStringLiteral("1"));
}

void PicturePageMouse::PictureClickLabel_DblClick(int k)
{
    LessonRows &rows = main.lesson().opener().rows();
    StudyPanels &panels = main.lesson().panels();
    const int count = main.lesson().opener().AllWordCount;
    if (k < 1 || k > count || !pageIsCurrent())
        return;
    // A caption starting with "#" is a sentence's tail; the two loops below use it to find the
    // sentence around k.
    const auto isTail = [&rows](int i) { return rows.AllWordTextLabel(i).caption().startsWith(u'#'); };
    const auto region = [&rows](int i) -> const RowLabel * { return i >= 1 ? rows.PictureClickLabel.at(i) : nullptr; };
    const auto visible = [&region](int i) { return region(i) && !region(i)->isHidden(); };

    QWidget &tip = main.Picture7(97);
    QLabel &label = main.Label1(411);
    const RowLabel *chinese = rows.ChineseTextLabel.at(main.f);
    label.setText(chinese ? chinese->caption() : QString());
    label.setAccessibleName(label.text());

    // Stops at the tail of the sentence before, or at 0 in the first sentence. With tails at 8 and
    // 15 and k = 12, before is 8 and after is 15, so the words are 9 to 14.
    int before = k;
    while (before > 0 && !isTail(before))
        --before;
    int after = k;
    while (after < count && !isTail(after))
        ++after;
    // The first word may have no visible region, so the second is tried, and no further. The line
    // below does the same from the end: 14, then 13. With neither found, the edge falls back to 0.
    const RowLabel *leftRegion = region(visible(before + 1) ? before + 1 : before + 2);
    const RowLabel *lowRegion = region(visible(after - 1) ? after - 1 : after - 2);
    const int left = leftRegion ? leftRegion->x() : 0;
    const int top = (lowRegion ? lowRegion->y() + lowRegion->height() : 0) + panels.px(30);

    // One line, or wrapped at the text line's width.
    label.setWordWrap(false);
    label.adjustSize();
    const RowLabel *firstEnglish = rows.EnglishTextLabel.at(1);
    const int limit = panels.MainPicture->width() - (firstEnglish ? firstEnglish->x() : 0) - panels.px(60);
    // The test for a positive limit also keeps the division below from dividing by zero.
    if (limit > 0 && label.width() > limit) {
        // Rounded up with some slack: a width of 1000 and a limit of 400 give 1003 / 400 + 1 = 3
        // lines at 96 dpi. The branch needs a width above the limit, so it gives at least 2.
        const int lines = (label.width() + panels.px(45)) / limit + 1;
        // Read before wrapping is switched on, while the label still has the height of one line.
        const int oneLine = label.height();
        label.setWordWrap(true);
        label.resize(limit, oneLine * lines);
    }
    tip.setGeometry(left, top, label.width() + panels.px(150), label.height() + panels.px(90));
    const int pageWidth = panels.Picture2->width();
    // A tip that would pass the page's right edge is moved left until it ends 485 twips inside it.
    if (tip.x() + tip.width() > pageWidth)
        tip.move(pageWidth - tip.width() - panels.px(485), tip.y());
    label.show();
    tip.show();
    // Brings the tip in front of the regions and balloons, which are children of the same page.
    tip.raise();
}

void PicturePageMouse::Picture2_MouseMove()
{
    main.Picture7(97).hide();
    main.form2().modeSwitch().KeyReturn();
    main.lesson().ViewMode = 1;
    Words &words = main.words();
    words.WordListHoverRow = 0;
    main.Picture7(49).hide();
    if (words.WordStudyIndex == 3)
        main.Timer25(14).setEnabled(false);
    if (main.Slots.TM(Slot::ContinuousPlay) == u"0")
        main.Picture7(16).hide();
    // Starts a delay instead of hiding the card at once; releasing the mouse on a region stops
    // this timer again.
    if (!main.playback().deferred().KeepWordCard)
        main.Timer25(26).setEnabled(true);
    for (int i : {61, 67, 71})
        main.Picture7(i).hide();
}

void PicturePageMouse::Picture2_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton && pageIsCurrent())
        PictureClikMenu().popup(QCursor::pos());
}

QMenu &PicturePageMouse::PictureClikMenu()
{
    if (m_menu)
        return *m_menu;
    // The main window owns the menu, and it is reused for every later right click.
    m_menu = new QMenu(QStringLiteral("点读菜单"), &main);
    m_menu->setObjectName(QStringLiteral("PictureClikMenu"));
    const char16_t *captions[] = {u"查看/添加当前句注释", u"查看/添加当前课程笔记", u"-", u"复制句子到剪切版",
                                  u"复制课文到剪切版", u"-", u"查看课文信息", u"查看教材简介", u"-",
                                  u"学习统计", u"课程复习", u"考试中心"};
    // n counts separators too, so an entry added to the captions shifts the submenu's 9, the
    // hidden range, the count of 12 and the cases in PictureCurrentIndex_Click().
    for (int n = 0; n < 12; ++n) {
        const QString caption = QString::fromUtf16(captions[n]);
        QAction *item = nullptr;
        if (caption == u"-") {
            item = m_menu->addSeparator();
        } else if (n == 9) {
            QMenu *statistics = m_menu->addMenu(caption);
            statistics->setObjectName(QStringLiteral("lk"));
            const char16_t *sub[] = {u"课文学习进度", u"单词学习进度", u"学习概况", u"每日积分"};
            for (int i = 0; i < 4; ++i) {
                QAction *lk = statistics->addAction(QString::fromUtf16(sub[i]));
                lk->setObjectName(QStringLiteral("lk(%1)").arg(i));
                QObject::connect(lk, &QAction::triggered, m_menu, [this, i] { main.form2().OpenWin_Click(i); });
            }
            // The submenu's own action fills slot 9. It is not connected to
            // PictureCurrentIndex_Click(); its four entries call OpenWin_Click() with their own
            // index.
            item = statistics->menuAction();
        } else {
            item = m_menu->addAction(caption);
            QObject::connect(item, &QAction::triggered, m_menu, [this, n] { PictureCurrentIndex_Click(n); });
        }
        item->setObjectName(QStringLiteral("PictureCurrentIndex(%1)").arg(n));
        // Items 5 to 7 are part of the menu but never shown.
        item->setVisible(n < 5 || n > 7);
        m_items[n] = item;
    }
    return *m_menu;
}

QAction *PicturePageMouse::PictureCurrentIndex(int n)
{
    // Builds the menu first if need be, since the array is filled only there. A number outside 0
    // to 11 gives null.
    PictureClikMenu();
    return n >= 0 && n < 12 ? m_items[n] : nullptr;
}

void PicturePageMouse::PictureCurrentIndex_Click(int n)
{
    switch (n) {
    case 0: main.fulltext().SetAnnoShow(); break;
    case 1: main.notes().wsv(); break;
    case 3: main.fulltext().AllSenCopyTo(); break;
    case 4: main.fulltext().CopyTo(); break;
    case 6: main.scores().showForm29(); break;
    case 7: main.reference().wsf(); break;
    case 10: main.form2().LessonFace_Click(2); break; // "课程复习"
    case 11: main.scores().openExamCentre(); break;
    default: break; // separators and the submenu head
    }
}
