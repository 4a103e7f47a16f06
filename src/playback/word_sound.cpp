// Playback: single words from their sound files, or spoken when there is none, and the
// folders the user puts sound files in.
#include "playback/playback.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "modes/form2.h"
#include "platform/program_folder.h"
#include "selfbuilt/selfbuilt.h"
#include "speech/speech.h"
#include "words/words.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// The first character of a word as shown (a character outside the basic plane whole).
QString firstCharacter(const QString &word)
{
    if (word.isEmpty())
        return {};
    return word.left(word.at(0).isHighSurrogate() && word.size() > 1 ? 2 : 1);
}

// Shortest and longest usable repeat interval of a looped word, and the one used instead.
constexpr int ShortestWordLength = 10;
constexpr int LongestWordLength = 60000;
constexpr int DefaultWordLength = 300;

} // namespace

QString Playback::wordSoundPath(const QString &word)
{
    if (word.isEmpty())
        return {};
    const ResolvedPath path = ProgramPath(u"\\Word").add(firstCharacter(word)).add(word, u".wav").find();
    return path.ok() ? path.path : QString();
}

int Playback::wordSoundLength() const
{
    const int length = m_main.exercises().WordSoundLen;
    return length >= ShortestWordLength && length <= LongestWordLength ? length : DefaultWordLength;
}

bool Playback::playWordFile(const QString &word)
{
    const QString path = wordSoundPath(word);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    playOnWordPlayer(path);
    return true;
}

void Playback::playOnWordPlayer(const QString &path)
{
    if (path.isEmpty())
        return;
    if (backupEngine()) {
        MediaEngine &player = MMControl3();
        player.close();
        if (player.open(path))
            player.play();
    } else {
        MediaEngine &player = WindowsMediaPlayer2();
        player.open(path);
        player.setPosition(0);
    }
}

void Playback::voiceForWord()
{
    // A reading still running is cut off first, except in the word-order dictation.
    Speech &speech = m_main.speech();
    if (m_main.mode() != StudyMode::WordOrderDictation && speech.TsRead == 1) {
        speech.TsPause();
        speech.unloadForm7();
    }
    speech.loadForm7();
}

void Playback::WordSoundOpen()
{
    Words &words = m_main.words();
    words.WordStudyAdd();
    if (playWordFile(words.CardWord))
        return;
    // No recording (or a word that cannot name a file): the English voice speaks it.
    voiceForWord();
    m_main.speech().Form7_Command1_Click();
}

void Playback::WordSoundStop()
{
    if (backupEngine()) {
        if (m_mci3)
            m_mci3->stop();
    } else if (m_wmp2) {
        m_wmp2->stop();
    }
}

void Playback::connectWordPlayer(MediaEngine &player, bool backup)
{
    if (backup) {
        QObject::connect(&player, &MediaEngine::endOfFile, &player, [this] { wordSoundEnded(WordSoundSource::Mci); });
        return;
    }
    QObject::connect(&player, &MediaEngine::playStateChanged, &player, [this](MediaEngine::PlayState state) {
        if (state == MediaEngine::PlayState::Stopped)
            wordSoundEnded(WordSoundSource::MediaPlayer);
    });
}

void Playback::wordSoundEnded(WordSoundSource source)
{
    const StudyMode mode = m_main.mode();
    Form2 &menus = m_main.form2();
    if (mode == StudyMode::WordBrowse && (source == WordSoundSource::Voice || !m_main.words().SelectModePictureVisible))
        m_main.Timer25(11).setEnabled(true);
    if (mode == StudyMode::SentenceFillIn && menus.ReadWordSen && menus.ReadWordSen->isChecked()) {
        m_main.NoteReadSen = true;
        if (source == WordSoundSource::Voice)
            PickReadSen = true;
        SenPlayCommand_Click();
    }
    if (source != WordSoundSource::MediaPlayer)
        m_main.words().WordStudyAdd();
    if (mode == StudyMode::ListeningRecall && m_main.exercises().ClickWordRead) {
        VbTimer &repeat = m_main.Timer25(29);
        repeat.setInterval(wordSoundLength());
        if (menus.CueWordPlay && menus.CueWordPlay->isChecked())
            repeat.setEnabled(true);
    }
}

namespace {

// Opens a folder with the desktop's file browser.
void openFolder(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

void Playback::SenSoundDir()
{
    // Made when missing: the learner is asked to copy the lesson's recording into it.
    const ResolvedPath folder = ProgramPath(u"\\Sound").add(m_main.selfbuilt().PickBook).makeFolder();
    if (!folder.ok()) {
        information(folder.error);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder.path)))
        information(QStringLiteral("无法打开文件夹：%1").arg(QDir::toNativeSeparators(folder.path)));
}

void Playback::WordSoundDir()
{
    const ResolvedPath folder = ProgramPath(u"\\Word").add(firstCharacter(m_main.words().CardWord)).find();
    if (!folder.ok()) {
        information(folder.error);
        return;
    }
    openFolder(folder.path);
}
