// CommandBar: the command buttons Command12 of the main window's small panels and the settings icons.
#pragma once

#include "platform/control_array.h"
#include "platform/image_button.h"

#include <QHash>
#include <QString>

#include <optional>

class Form1;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

class CommandBar
{
public:
    explicit CommandBar(Form1 &main);
    ~CommandBar();
    CommandBar(const CommandBar &) = delete;
    CommandBar &operator=(const CommandBar &) = delete;

    // The click of command button `Index`.
    void Command12_Click(int Index);
    // The click of the settings icon of a study panel: pops up that mode's menu.
    void Image10_Click(int Index);

    // The close button of the backup engine's video box Picture13, made with the box.
    ImageButton &makeVideoBoxClose();
    // The buttons, made with the panels (the video box's with the box); an index without
    // a button gives nullptr.
    ImageButton *button(int Index) const { return Command12.at(Index); }
    ImageButton *settingsIcon(int Index) const { return Image10.at(Index); }

    // The typing boxes of the panels: 0 start and 1 end of the sound adjustment, 7 its
    // batch shift, 9 the notebook name; nullptr for other numbers.
    QLineEdit *Text1(int Index) const { return m_text1.value(Index); }
    // The exam scope options of the exam centre: 0 "全文", 1 "重点句".
    QRadioButton *Option1(int Index) const { return m_option1.value(Index); }

    // A sentence was shown: the sound adjustment's boxes take its start and end.
    void ShowAdjustTimes();
    // The menu item "语音调整": shows the sound adjustment and hides the study-count badge.
    void ShowAdjustPanel();
    // The menu item "重命名笔记本": the rename panel, where the sound adjustment sits,
    // with the current notebook's name in its box.
    void ShowRenamePanel();

    // The message shown when a time box holds no number.
    static QString notNumberMessage();
    // The number a time box holds: blanks around an optional sign and a decimal number;
    // none for any other text.
    static std::optional<double> boxNumber(const QString &text);
    // Writes the start and end boxes into fields 3 and 4 of the record they were filled
    // from (times below 0 as 0); a box without a number is refused with a message.
    bool storeTimes(bool mirror);

private:
    void buildPanels();
    // The blue title strip of panel Picture7(picture7), `height` pixels, with its icon
    // and white title.
    void titleStrip(int picture7, QLabel &title, int height);
    void buildButtons();
    void buildIcons();
    QWidget *host(int place) const;

    void closeButton(int Index);
    void nudge(QLineEdit *box, double step);
    void readAndPlay();
    void batchShift();
    void openNotebook();
    void renameNotebook();
    void startExam();
    void SetAllMenu();
    void message(const QString &text, const QString &title);

    Form1 &main;
    ControlArray<ImageButton> Command12{"Command12", {1, 53}};
    ControlArray<ImageButton> Image10{"Image10", {0, 9}};
    QHash<int, QLineEdit *> m_text1;
    QHash<int, QRadioButton *> m_option1;
};
