// Form9: the voice-making window "语音制作".
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"
#include "platform/vb_timer.h"

#include <QString>
#include <QWidget>

#include <memory>

class Form1;
class GstEngine;
class ImageButton;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSlider;

// A modeless tool window owned by the main window: the learner plays the open self-built
// lesson's MP3 file in the window's own player and marks each sentence's start and end,
// which are stored as fields 3 and 4 of its record. It moves between sentences through the
// main window's own next and previous operations.
class Form9 : public QWidget
{
    Q_OBJECT

public:
    explicit Form9(Form1 &main);
    ~Form9() override;

    // Centred on the main window and shown; an open window only comes to the front.
    void open();

    // The boxes and "朗读句子" from the main window's current sentence (kmd).
    void kmd();
    // The sentence the boxes show: the lesson and sentence number they were filled from.
    QString boundBook() const { return m_book; }
    int boundLesson() const { return m_lesson; }
    int boundSentence() const { return m_sentence; }

    // The lesson's sound file, \Sound\<book>\<n>.mp3 of the open lesson (empty when the
    // book cannot name a folder).
    QString soundPath() const;

    void Command8_Click();  // "添加MP3"
    void Command3_Click();  // "打开"
    void Command2_Click();  // "上一句"
    void Command4_Press();  // "开始点"
    void Command5_Press();  // "结束点"
    void Command1_Click();  // "下一句"
    void Command6_Click();  // "朗读句子"
    // The nudges: box 3 (start) or 4 (end) by ±0.1 second, never below 0.
    void nudge(QLineEdit *box, double step);
    void Label2_Click();    // "使用说明"

    GstEngine &MMControl1() { return *m_player; }

    QLabel *Label1 = nullptr; // the title
    ImageButton *ExitCommand = nullptr;
    QLabel *Label2 = nullptr; // "使用说明"
    QFrame *Line1 = nullptr;
    QLabel *Label3 = nullptr; // "英文："
    QPlainTextEdit *Text1 = nullptr;
    QLabel *Label4 = nullptr; // "中文："
    QPlainTextEdit *Text2 = nullptr;
    QFrame *Frame1 = nullptr;
    QLabel *Label5 = nullptr; // "开始点："
    ImageButton *Command11 = nullptr; // "-"
    QLineEdit *Text3 = nullptr;       // the start in seconds
    ImageButton *Command10 = nullptr; // "+"
    QLabel *Label6 = nullptr; // "结束点："
    ImageButton *Command13 = nullptr; // "-"
    QLineEdit *Text4 = nullptr;       // the end in seconds
    ImageButton *Command12 = nullptr; // "+"
    QSlider *Slider1 = nullptr;
    ImageButton *Command8 = nullptr; // "添加MP3"
    ImageButton *Command3 = nullptr; // "打开"
    ImageButton *Command2 = nullptr; // "上一句"
    ImageButton *Command4 = nullptr; // "开始点"
    ImageButton *Command5 = nullptr; // "结束点"
    ImageButton *Command1 = nullptr; // "下一句"
    ImageButton *Command6 = nullptr; // "朗读句子"

    VbTimer Timer1{1000, false}; // the sound file check
    VbTimer Timer2{100, false}; // the slider follows the position

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void openSound(bool play);
    void markers(bool on); // "开始点", "结束点" and the slider
    void updateReadButton();
    QString positionText();
    void sliderReleased();

    Form1 &m_main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    std::unique_ptr<GstEngine> m_player;
    QString m_book;
    int m_lesson = 0;
    int m_sentence = 0;
    bool m_closed = false;
};
