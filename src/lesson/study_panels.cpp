// StudyPanels: the panel of each study mode and its sentence controls.
#include "lesson/study_panels.h"

#include "app/form1.h"

namespace {

QWidget *makePanel(QWidget *parent, const char *name)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->hide();
    return panel;
}

} // namespace

StudyPanels::StudyPanels(Form1 &main)
    : main(main)
{
    AllWordModePicture = makePanel(&main, "AllWordModePicture");
    SenModePicture = makePanel(&main, "SenModePicture");
    TextModePicture = makePanel(&main, "TextModePicture");
    WriteWordModePicture = makePanel(&main, "WriteWordModePicture");
    VideoModePicture = makePanel(&main, "VideoModePicture");
    VoiceModePicture = makePanel(&main, "VoiceModePicture");
    WriteModePicture = makePanel(&main, "WriteModePicture");
    ClickWordModePicture = makePanel(&main, "ClickWordModePicture");
    CurrentWordModePicture = makePanel(&main, "CurrentWordModePicture");
    OrderModePicture = makePanel(&main, "OrderModePicture");
    BackModePicture = makePanel(&main, "BackModePicture");
    MiniModePicture = makePanel(&main, "MiniModePicture");
    ImageModePicture = makePanel(&main, "ImageModePicture");

    TextPicture = makePanel(TextModePicture, "TextPicture");
    TextPicture->show();
    MainPicture = makePanel(TextPicture, "MainPicture");
    MainPicture->show();
    MoveImage = new QLabel(TextModePicture);
    MoveImage->setObjectName(QStringLiteral("MoveImage"));
    AllWordTextPicture = makePanel(AllWordModePicture, "AllWordTextPicture");
    AllWordTextPicture->show();
    AllWordMainPicture = makePanel(AllWordTextPicture, "AllWordMainPicture");
    AllWordMainPicture->show();
    AllWordMoveImage = new QLabel(AllWordModePicture);
    AllWordMoveImage->setObjectName(QStringLiteral("AllWordMoveImage"));
    Picture2 = new QLabel(ImageModePicture);
    Picture2->setObjectName(QStringLiteral("Picture2"));

    const auto rowOf = [](QWidget *panel, const char *name) {
        return [panel, name](int index) {
            auto *label = new QLabel(panel);
            label->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index));
            label->hide();
            return label;
        };
    };
    SenWordLabel.setFactory(rowOf(SenModePicture, "SenWordLabel"));
    ClickWordLabel.setFactory(rowOf(ClickWordModePicture, "ClickWordLabel"));
    RecordWordLabel.setFactory(rowOf(VoiceModePicture, "RecordWordLabel"));
    OrderLabel.setFactory(rowOf(OrderModePicture, "OrderLabel"));
    ShowClickLabel.setFactory(rowOf(OrderModePicture, "ShowClickLabel"));
    BackLabel.setFactory(rowOf(BackModePicture, "BackLabel"));
    WriteWordLabel.setFactory(rowOf(WriteWordModePicture, "WriteWordLabel"));
    CurrentWordSenLabel.setFactory(rowOf(CurrentWordModePicture, "CurrentWordSenLabel"));
}

StudyPanels::~StudyPanels() = default;

QWidget *StudyPanels::modePanel(int mode) const
{
    QWidget *const panels[] = {AllWordModePicture,   SenModePicture,      TextModePicture,
                               WriteWordModePicture, VideoModePicture,    VoiceModePicture,
                               WriteModePicture,     ClickWordModePicture, CurrentWordModePicture,
                               OrderModePicture,     BackModePicture,     MiniModePicture,
                               ImageModePicture};
    return mode >= 1 && mode <= 13 ? panels[mode - 1] : nullptr;
}

void StudyPanels::showMode(int mode)
{
    for (int m = 1; m <= 13; ++m)
        if (QWidget *panel = modePanel(m))
            panel->setVisible(m == mode);
}
