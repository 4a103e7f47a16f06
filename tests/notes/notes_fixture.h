// The main window of the notes tests: started over a copy of the demo program folder in
// the full text, nothing playing, and the message boxes it showed taken.
#pragma once

#include "app/form1.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "playback/playback.h"

#include "demo_form.h"

#include <QMessageBox>
#include <QStringList>

class NotesTest : public DemoFormTest
{
protected:
    void SetUp() override { useDemo(); }

    Form1 &startFullText()
    {
        DemoFormTest::start({.show = true, .quiet = true});
        m().resize(1000, 700);
        m().form2().modeSwitch().TabImage_Click(1);
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        m().StartCount = 5; // no beginner tips
        takeMessages(m());
        return m();
    }

    // The texts of the message boxes shown over `parent` since the last call; the boxes go.
    static QStringList takeMessages(QObject &parent)
    {
        QStringList texts;
        for (QMessageBox *box : parent.findChildren<QMessageBox *>()) {
            texts << box->text();
            delete box;
        }
        return texts;
    }
    QStringList takeMessages() { return takeMessages(m()); }
};
