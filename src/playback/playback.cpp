// Playback: the engine choice and the engine calls of the start-up.
#include "playback/playback.h"

#include <QRadioButton>

bool Playback::backupEngine() const
{
    return Option3 && Option3->isChecked();
}

void Playback::VoiceOpen() {}

void Playback::SenPlayCommand_Click() {}

void Playback::VoiceSetPosition() {}

void Playback::VoicePlay() {}

void Playback::VoicePause() {}
