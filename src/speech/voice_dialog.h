// VoiceDialog: the settings face of a voice host: "电子语音设置" of the English voice
// (Form7) and "中文朗读设置" of the Chinese voice (Form16). The learner picks the voice
// and its rate, tries them on a text, and for the Chinese voice sets how often the
// translation is read and whether it shows meanwhile. Every choice is stored at once.
#pragma once

#include <QPoint>
#include <QWidget>

class Form1;
class ImageButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QTextEdit;
class Speech;
class SpeechVoice;

class VoiceDialog : public QWidget
{
    Q_OBJECT

public:
    VoiceDialog(Form1 &main, Speech &speech, bool chinese);

    // Fills the lists from the voice and the stored slots.
    void Form_Load();
    void showCentredOnScreen();
    void showCentredOn(QWidget *owner);

    void VoiceCB_Click(int index);
    void RateSldr_Scroll();
    void Command3_Click(); // "朗读": the test text, with nothing handed back
    void Combo1_Click(int index);
    void Check1_MouseUp();
    // The support site's page "tts.htm" (Label3) or "ttsreg.htm" (Label4).
    void openSupportPage(const QString &page);

    QLabel *IconImage24 = nullptr; // IconImage(24), the title icon
    QTextEdit *Text1 = nullptr;
    QComboBox *VoiceCB = nullptr;
    QSlider *RateSldr = nullptr;
    QComboBox *Combo1 = nullptr; // the Chinese voice only
    QCheckBox *Check1 = nullptr; // the Chinese voice only
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    ImageButton *Command3 = nullptr;
    ImageButton *Command4 = nullptr;
    ImageButton *ExitCommand = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SpeechVoice &voice();
    QRect twips(double left, double top, double width, double height) const;
    QLabel *label(const QString &name, const QString &text, double left, double top);

    Form1 &m_main;
    Speech &m_speech;
    bool m_chinese;
    bool m_loading = false;
    QPoint m_grip;
};
