// StudyPanels: the panel of each study mode and the controls inside them that show the
// current sentence. The panels' frames are made with the main window; a panel's controls
// are made the first time the panel is shown or any of them is reached. The steps that
// show the lesson fill the panels shown; a panel left behind catches up when it is next
// shown or reached (PanelSteps), so every way to a control finds it current.
#pragma once

#include "data/study_mode.h"
#include "lesson/panel_design.h"
#include "lesson/panel_steps.h"
#include "platform/control_array.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>

class Form1;
class ImageButton;
class QLineEdit;
class QTextEdit;
class RichTextBox;

class StudyPanels
{
public:
    explicit StudyPanels(Form1 &main);
    ~StudyPanels();
    StudyPanels(const StudyPanels &) = delete;
    StudyPanels &operator=(const StudyPanels &) = delete;

    // The panel of study mode `mode`, nullptr for a mode without one (its frame: its
    // controls may not be made yet).
    QWidget *modePanel(StudyMode mode) const;
    // Shows the panel of `mode` and hides the others (the least form of the mode switch).
    void showMode(StudyMode mode);
    // Shows or hides one panel; a panel shown is made and brought up to date first.
    void setShown(StudyMode mode, bool shown);

    // Makes the panel's controls when they are not made and brings the panel up to the
    // lesson and the sentence shown: every way to a panel's controls goes through it. While
    // a step runs that leaves the panel behind, it is made only (it catches up when shown).
    void ready(StudyMode mode);
    bool built(StudyMode mode) const { return m_built[size_t(mode)]; }
    // What other parts of the program add to a panel when its controls are made (in the
    // order they were added, after the panel's design), run once per panel; for no panel
    // (StudyMode::None), at once.
    void onBuild(StudyMode mode, std::function<void()> build);
    // Which panels the steps that show the lesson fill now.
    PanelSteps &steps() { return m_steps; }
    bool fills(StudyMode mode) const { return m_steps.fills(mode); }
    bool fillsWindow() const { return m_steps.fillsWindow(); }
    // Whether the step running now fills the panel of Label1(index) or Picture7(index):
    // the panel of its design, else the panel it stands in (for an element of no panel,
    // whether the step does the window's part).
    bool fillsLabel1(int index) const;
    bool fillsPicture7(int index) const;
    // The same for any element of a window array: `mode` is its panel by the tables,
    // `made` the element when it is made.
    bool fillsElement(StudyMode mode, const QWidget *made) const;
    // Label1(index) when it is there to be written: always for an element of no panel, for
    // an element of a panel once the panel is made (else nullptr: a panel made later takes
    // its state when it is made).
    QLabel *label1IfMade(int index);
    QWidget *picture7IfMade(int index);
    // Whether Picture7(index) is made and not hidden.
    bool picture7Shown(int index);
    // The panel a control stands in, StudyMode::None for one of no panel.
    StudyMode panelHolding(const QWidget *control) const;
    // Runs `apply` for each of `modes` whose panel is made (a panel made later takes the
    // state when it is made).
    void forEachBuilt(std::initializer_list<StudyMode> modes, const std::function<void(StudyMode)> &apply);

    // Places the book tree, the mode-tab strip, the panels and the command strip in the
    // main window at their design places.
    void placeMainWindow(QWidget &tree);

    // Pixels of a design length in twips (× DpiRatio).
    int px(double twips) const;
    // The top of a panel's hint row (its help line or key legend `line`): inside the
    // panel's frame, just above its bottom line, over the buttons.
    int hintRowTop(const QWidget &panel, const QLabel &line) const;

    // A control of the panels by its name ("SenBackCommand", "WriteCommand(1)",
    // "Label1(9)"), nullptr when no panel has it: the lookup for a caller that may ask for
    // a control that does not exist. A name used by two panels (the study count) is found
    // with its mode.
    QWidget *control(const QString &name) const;
    QWidget *control(StudyMode mode, const QString &name) const;
    // A button of the panels' design by its name. A name the design does not have is a
    // fault of the caller: it asserts in debug builds, and release builds get one hidden
    // stand-in button.
    ImageButton &button(const QString &name) const;
    QLabel *label(const QString &name) const;
    QLabel *label(StudyMode mode, const QString &name) const;
    // The panel whose design holds the control of that name (StudyMode::None for none;
    // the study count's is the sentence panel's).
    static StudyMode panelOf(const QString &name);
    // The panel a Label1, Picture7 or IconImage element stands in, by its design or as the
    // panel's parts take it (StudyMode::None for an element of no panel).
    static StudyMode panelOfLabel1(int index);
    static StudyMode panelOfPicture7(int index);
    static StudyMode panelOfIconImage(int index);
    // Runs `setUp` on Label1(index), or on the lesson opener's IconImage(index), now, or,
    // for an element of a panel not made yet, once the panel is made (a set-up that must
    // not make the panel).
    void whenMade(int label1Index, std::function<void(QLabel &)> setUp);
    void whenIconMade(int iconIndex, std::function<void(QLabel &)> setUp);
    void whenPicture7Made(int index, std::function<void(QWidget &)> setUp);

    // The panels, by study mode.
    QWidget *AllWordModePicture = nullptr;     // 1 full text
    QWidget *SenModePicture = nullptr;         // 2 sentence study
    QWidget *TextModePicture = nullptr;        // 3 sentence list (text panel)
    QWidget *WriteWordModePicture = nullptr;   // 4 word-order dictation
    QWidget *VideoModePicture = nullptr;       // 5 video
    QWidget *VoiceModePicture = nullptr;       // 6 word browse
    QWidget *WriteModePicture = nullptr;       // 7 write what you hear
    QWidget *ClickWordModePicture = nullptr;   // 8 listening recall
    QWidget *CurrentWordModePicture = nullptr; // 9 sentence fill-in
    QWidget *OrderModePicture = nullptr;       // 10 ordering
    QWidget *BackModePicture = nullptr;        // 11 free sentence spelling
    QWidget *MiniModePicture = nullptr;        // 12 mini window strip
    QWidget *ImageModePicture = nullptr;       // 13 picture book

    // The strips above and below the panels: the mode tabs and the command buttons are
    // placed into them by the mode switch.
    QWidget *ModeTabStrip = nullptr;
    QWidget *CommandStrip = nullptr;

    // Scrolled contents: the sentence list (TextPicture holds MainPicture, whose rows are
    // the lesson's sentences), the full text (AllWordTextPicture holds AllWordMainPicture,
    // the word labels) and the picture book's page Picture2.
    QWidget *TextPicture = nullptr;
    QWidget *MainPicture = nullptr;
    QLabel *MoveImage = nullptr; // the sentence list's scroll thumb
    QWidget *AllWordTextPicture = nullptr;
    QWidget *AllWordMainPicture = nullptr;
    QLabel *AllWordMoveImage = nullptr;
    QLabel *Picture2 = nullptr;

    // The sentence panel's English (the source the other panels copy; the words are shown
    // by the word row) and Chinese, and the other panels' sentence labels.
    QLabel *SenEnglishTextLabel() { return named<QLabel>(StudyMode::SentenceStudy, m_SenEnglishTextLabel); }
    QLabel *SenChineseLabel() { return named<QLabel>(StudyMode::SentenceStudy, m_SenChineseLabel); }
    QTextEdit *SenNoteText() { return named<QTextEdit>(StudyMode::SentenceStudy, m_SenNoteText); }
    QLabel *NoneNotePicture() { return named<QLabel>(StudyMode::SentenceStudy, m_NoneNotePicture); } // "[点此添加注释]"
    // Check box of the sentence panel's Chinese line, and its caption "中文".
    QLabel *SenChineseCheckImage() { return named<QLabel>(StudyMode::SentenceStudy, m_SenChineseCheckImage); }
    QLabel *SenShowChineseLabel() { return named<QLabel>(StudyMode::SentenceStudy, m_SenShowChineseLabel); }
    QLabel *VoiceEnglishTextLabel() { return named<QLabel>(StudyMode::WordBrowse, m_VoiceEnglishTextLabel); }
    QLabel *VoiceChineseTextLabel() { return named<QLabel>(StudyMode::WordBrowse, m_VoiceChineseTextLabel); }
    QLabel *WriteWordChineseLabel() { return named<QLabel>(StudyMode::WordOrderDictation, m_WriteWordChineseLabel); }
    QLabel *ClickWordChineseLabel() { return named<QLabel>(StudyMode::ListeningRecall, m_ClickWordChineseLabel); }
    QLabel *WriteSenEnglishLabel() { return named<QLabel>(StudyMode::WriteWhatYouHear, m_WriteSenEnglishLabel); }
    QLabel *WriteSenChineseLabel() { return named<QLabel>(StudyMode::WriteWhatYouHear, m_WriteSenChineseLabel); }
    // Write what you hear: the English or its mask, and the typing box.
    RichTextBox *RichTextBox2() { return named<RichTextBox>(StudyMode::WriteWhatYouHear, m_RichTextBox2); }
    QTextEdit *WriteText() { return named<QTextEdit>(StudyMode::WriteWhatYouHear, m_WriteText); }
    // Word-order dictation: the typing box.
    QLineEdit *WriteWordText() { return named<QLineEdit>(StudyMode::WordOrderDictation, m_WriteWordText); }
    QLabel *MiniChineseTextLabel() { return named<QLabel>(StudyMode::MiniWindow, m_MiniChineseTextLabel); }
    QLabel *MiniEnglishTextLabel() { return named<QLabel>(StudyMode::MiniWindow, m_MiniEnglishTextLabel); }
    QWidget *Picture8() { return named<QWidget>(StudyMode::VideoPlay, m_Picture8); } // video picture area
    QWidget *Picture4() { return named<QWidget>(StudyMode::VideoPlay, m_Picture4); } // video bar
    // The dictation score strip Picture7(27) (LessonOpener::makeScoreStrip): Label1(305) the
    // stored score, Picture7(35) its badge "（完成）", the progress track and its bar.
    QLabel *ScoreLabel = nullptr;
    QWidget *DoneBadge = nullptr;
    QWidget *ProgressPicture = nullptr;
    QWidget *WidthPicture = nullptr;

    // Word rows of the current sentence, one element per token of field 1, element 0 the
    // never-shown template; elements are made on first need.
    ControlArray<QLabel> SenWordLabel{"SenWordLabel", {0}};        // sentence study
    ControlArray<QLabel> ClickWordLabel{"ClickWordLabel", {0}};      // listening recall
    ControlArray<QLabel> RecordWordLabel{"RecordWordLabel", {0}};     // word browse
    ControlArray<QLabel> OrderLabel{"OrderLabel", {0}};          // ordering
    ControlArray<QLabel> ShowClickLabel{"ShowClickLabel", {0}};      // ordering: the word chips
    ControlArray<QLabel> BackLabel{"BackLabel", {0}};           // free sentence spelling
    ControlArray<QLabel> WriteWordLabel{"WriteWordLabel", {0}};      // word-order dictation
    ControlArray<QLabel> CurrentWordSenLabel{"CurrentWordSenLabel", {0}}; // sentence fill-in
    // Underlines of the exercise rows and the new-word marks (in window coordinates).
    ControlArray<QFrame> ClickWordLine{"ClickWordLine", {0}};
    ControlArray<QFrame> WriteWordLine{"WriteWordLine", {0}};
    ControlArray<QFrame> CurrentWordSenLine{"CurrentWordSenLine", {0}};
    ControlArray<QFrame> OrderLine{"OrderLine", {0}};
    ControlArray<QFrame> BackLine{"BackLine", {0}};
    ControlArray<QLabel> KeyWordPicture{"KeyWordPicture", {0}};

    // Fonts of the sentence rows and the Chinese lines.
    QFont englishFont() const;
    QFont chineseFont() const;
    // The sentence panel's Chinese line as it stands, nullptr while the panel is not made
    // (for a reader of its font, which no step of the lesson changes).
    const QLabel *sentenceChineseAsMade() const { return m_SenChineseLabel; }

private:
    // Whether the elements of `mode`'s panel are made: always for those of no panel.
    bool madeWith(StudyMode mode) const;
    template <typename T>
    T *named(StudyMode mode, T *&control)
    {
        ready(mode);
        return control;
    }
    void build(StudyMode mode);
    void buildPanel(StudyMode mode);
    QWidget *makeControl(const PanelDesign::Item &item, StudyMode mode);
    void takeNamedControls(StudyMode mode);
    void makeRows();

    Form1 &main;
    PanelSteps m_steps;
    std::array<bool, 14> m_built{};
    std::array<bool, 14> m_busy{};
    std::array<std::vector<std::function<void()>>, 14> m_builds;
    QHash<QString, QWidget *> m_controls;       // the controls of names outside the designs
    QHash<QString, QWidget *> m_modeControls;   // "<mode>:<name>"
    mutable std::unique_ptr<ImageButton> m_standIn; // what button() gives for a name not designed

    QLabel *m_SenEnglishTextLabel = nullptr;
    QLabel *m_SenChineseLabel = nullptr;
    QTextEdit *m_SenNoteText = nullptr;
    QLabel *m_NoneNotePicture = nullptr;
    QLabel *m_SenChineseCheckImage = nullptr;
    QLabel *m_SenShowChineseLabel = nullptr;
    QLabel *m_VoiceEnglishTextLabel = nullptr;
    QLabel *m_VoiceChineseTextLabel = nullptr;
    QLabel *m_WriteWordChineseLabel = nullptr;
    QLabel *m_ClickWordChineseLabel = nullptr;
    QLabel *m_WriteSenEnglishLabel = nullptr;
    QLabel *m_WriteSenChineseLabel = nullptr;
    RichTextBox *m_RichTextBox2 = nullptr;
    QTextEdit *m_WriteText = nullptr;
    QLineEdit *m_WriteWordText = nullptr;
    QLabel *m_MiniChineseTextLabel = nullptr;
    QLabel *m_MiniEnglishTextLabel = nullptr;
    QWidget *m_Picture8 = nullptr;
    QWidget *m_Picture4 = nullptr;
};
