// KeyFocus: the keyboard focus of each study mode (SetFoc, SetFocusTimer) and the detour return GoAll.
#include "modes/key_focus.h"

#include "app/form1.h"
#include "fulltext/form32.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/no_context_menu.h"
#include "playback/playback.h"
#include "video/video.h"
#include "window/mini_mode.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QChildEvent>
#include <QEvent>
#include <QLineEdit>
#include <QTextEdit>

namespace {

// The sentence boxes of the text panel are named "Text2(n)".
bool isSentenceBox(const QObject *object)
{
    return qobject_cast<const QLineEdit *>(object)
           && object->objectName().startsWith(QLatin1String("Text2("));
}

} // namespace

KeyFocus::KeyFocus(Form1 &main)
    : main(main)
{
    connect(&main.SetFocusTimer, &VbTimer::Timer, this, &KeyFocus::SetFocusTimer_Timer);

    // The typing boxes show no context menu of their own: a right click in them is the
    // panels' hint click. The boxes of the panels that are not built yet get it with them.
    const struct
    {
        StudyMode mode;
        const char *name;
    } boxes[] = {{StudyMode::SentenceFillIn, "CurrentWordWriteText"},
                 {StudyMode::WordOrderDictation, "WriteWordText"},
                 {StudyMode::FreeSentenceSpelling, "BackText"},
                 {StudyMode::WordOrderDictation, "Text1(2)"},
                 {StudyMode::WriteWhatYouHear, "WriteText"}};
    for (const auto &box : boxes)
        main.lesson().panels().onBuild(box.mode, [this, box] {
            if (QWidget *widget = typingBox(box.mode, box.name))
                noContextMenu(widget);
        });
    LessonRows &rows = main.lesson().opener().rows();
    rows.Text2.forEach([](int, QLineEdit &box) { noContextMenu(&box); });
    // Every further sentence box the lesson loader makes, as soon as it is set up.
    if (QWidget *list = main.lesson().panels().MainPicture)
        list->installEventFilter(this);
}

KeyFocus::~KeyFocus() = default;

bool KeyFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildPolished) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (isSentenceBox(child))
            noContextMenu(static_cast<QWidget *>(child));
    }
    return QObject::eventFilter(watched, event);
}

QWidget *KeyFocus::typingBox(StudyMode mode, const char *name) const
{
    StudyPanels &panels = main.lesson().panels();
    const QString objectName = QString::fromLatin1(name);
    if (QWidget *designed = panels.control(mode, objectName))
        return designed;
    QWidget *panel = panels.modePanel(mode);
    return panel ? panel->findChild<QWidget *>(objectName) : nullptr;
}

QWidget *KeyFocus::focusTarget(StudyMode mode) const
{
    StudyPanels &panels = main.lesson().panels();
    switch (mode) {
    case StudyMode::FullText: return panels.AllWordModePicture;
    case StudyMode::SentenceStudy: return panels.SenModePicture;
    case StudyMode::TextRecall: return panels.TextModePicture;
    case StudyMode::WordOrderDictation: {
        QWidget *box = panels.WriteWordText();
        return box && !box->isHidden() ? box : nullptr;
    }
    case StudyMode::VideoPlay: return panels.VideoModePicture;
    case StudyMode::WordBrowse: return typingBox(StudyMode::WordBrowse, "Text1(3)");
    case StudyMode::WriteWhatYouHear: return panels.WriteText();
    case StudyMode::SentenceFillIn: {
        QWidget *box = typingBox(StudyMode::SentenceFillIn, "CurrentWordWriteText");
        return box && !box->isHidden() ? box : nullptr;
    }
    case StudyMode::FreeSentenceSpelling: return typingBox(StudyMode::FreeSentenceSpelling, "BackText");
    case StudyMode::PointReading: return panels.Picture2;
    default: return nullptr; // listening recall, ordering, the mini window: the focus stays where it is
    }
}

void KeyFocus::SetFoc()
{
    const StudyMode mode = main.mode();

    if (!(main.windowState() & Qt::WindowMinimized)) {
        // A control that cannot take the focus now is left alone; no other is tried.
        if (QWidget *target = focusTarget(mode); target && target->isVisible() && target->isEnabled())
            target->setFocus(Qt::OtherFocusReason);
    }

    // The word-level tip: framed in listening recall and free spelling, plain elsewhere in
    // the full text's colours. It is neither shown nor hidden here.
    Words::TipLook &look = main.words().Form26Look;
    const bool framed = mode == StudyMode::ListeningRecall || mode == StudyMode::FreeSentenceSpelling;
    look.Shape1Visible = framed;
    look.BackColor = framed ? QColor(255, 255, 255)
                            : main.lesson().panels().AllWordTextPicture->palette().color(QPalette::Window);
    look.TextColor = framed ? QColor(60, 60, 60) : QColor(110, 110, 110);
}

void KeyFocus::SetFocusTimer_Timer()
{
    main.SetFocusTimer.setEnabled(false);
    SetFoc();
    main.video().SetMovieSize();
    main.fulltext().SetNumForm();
    if (!main.Picture7(16).isHidden())
        main.form32().hide();
}

void KeyFocus::GoAll()
{
    Playback &play = main.playback();
    ModeSwitch &modes = main.form2().modeSwitch();
    if (!main.Picture7(63).isHidden() && !main.video().VideoWrite) {
        if (modes.TabModeIndex == StudyMode::MiniWindow) {
            // Back into the mini window, always on top, playing the current sentence.
            main.chrome().mini().EnterMiniModeReturn();
        } else {
            main.setMode(modes.TabModeIndex);
            modes.ModeSelect();
            modes.tabs().moveMarker(main.mode());
            main.video().sck();
            SetFoc();
        }
    }
    play.deferred().KeepWordCard = false;
    main.video().VideoWrite = false;
}
