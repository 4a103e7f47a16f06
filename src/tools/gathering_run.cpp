// cnk and nct: the word sounds and entry texts of the current sentence gathered, and the
// download list of the lesson's missing sounds.
#include "tools/tools.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "platform/file_io.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "platform/voice_synth.h"
#include "platform/wave_pcm.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "speech/voice_slots.h"
#include "tools/download_list.h"
#include "tools/gathering.h"
#include "tools/tool_paths.h"
#include "words/words.h"

#include <QFileInfo>
#include <QLabel>

namespace {

QString readTool(const ProgramPath &path)
{
    return FileIo::readText(path.path());
}

ProgramPath reportFile() { return ToolPaths::drive(u'D').fixed(u"mds.dat"); }
ProgramPath extractFile() { return ToolPaths::drive(u'F').fixed(u"1.dat"); }

} // namespace

void Tools::cnk()
{
    Form1 &main = m_main;
    const QString report = readTool(reportFile());
    const QString extract = readTool(extractFile());
    Gathering::Known known = Gathering::known(extract, report);
    const QString where = main.Label1(1).text() + QStringLiteral("第") + NumberText::str(main.f) + QStringLiteral("句");
    // A word without a recording is spoken into the store by the English voice chosen in
    // "电子语音设置"; without a voice it is listed.
    const auto speak = [&main](const QString &word) {
        VoiceSynth &synth = VoiceSynth::instance();
        const std::vector<VoiceId> voices = synth.voicesFor(false);
        if (voices.empty())
            return false;
        const int chosen = main.Slots.TM(Slot::EnglishVoice).toInt();
        const VoiceId &voice = voices[chosen >= 0 && size_t(chosen) < voices.size() ? size_t(chosen) : 0];
        const int rate = main.Slots.TM(Slot::EnglishVoiceRate).toInt();
        const PcmMono pcm = synth.synthesize(voice, word, rate >= -10 && rate <= 10 ? rate : 0);
        const ResolvedPath target = ProgramPath(u"\\Word").add(word.left(1)).add(word, u".wav").prepare();
        QString failed;
        return !pcm.samples.empty() && target.ok() && FileIo::writeAtomic(target.path, WavePcm::write(pcm), &failed);
    };
    const Gathering::Run run = Gathering::gather(Gathering::sentenceHeadwords(main.BasicLabel.record(main.f)),
                                                 main.words().WordData, known, where, speak);

    // On to the next sentence, or the lesson-end step at the last one.
    RepeatLoop &loop = main.playback().loop();
    if (loop.SenNextCommand() && loop.SenNextCommand()->isEnabled())
        loop.SenNextCommand_Click();
    else
        loop.SenBegainCommand_Click();

    // Both files are appended to, so a restart loses nothing gathered before.
    QStringList problems;
    QString error;
    if (!run.reportAdded.isEmpty() && !ToolPaths::appendPlain(reportFile(), run.reportAdded, QString(), &error))
        problems.append(error);
    if (!ToolPaths::appendPlain(extractFile(), run.extractAdded, QStringLiteral("$"), &error))
        problems.append(error);
    if (!run.unspoken.isEmpty())
        problems.append(QStringLiteral("无录音，未生成语音：") + run.unspoken.join(QStringLiteral("，")));
    if (!run.unnamed.isEmpty())
        problems.append(QStringLiteral("不能用作文件名，已跳过：") + run.unnamed.join(QStringLiteral("，")));
    if (!problems.isEmpty())
        say(problems.join(u'\n'));
    Command3_Click();
}

void Tools::nct()
{
    Form1 &main = m_main;
    DownloadList::Store store;
    const DownloadList::List list = DownloadList::build(main.lesson().LessonData, main.LastLessonIndex,
                                                        [&store](const QString &word) { return store.has(word); });
    // Both lists are the open lesson's: a run for the next lesson replaces them.
    QString message;
    if (!ToolPaths::writeList(ProgramPath(u"\\downloadfile.dat"), list.text, true, &message)
        || !ToolPaths::writeList(ProgramPath(u"\\downloadlesson.dat"), main.LastBook, true, &message)) {
        say(message);
        return;
    }
    if (!list.unnamed.isEmpty())
        say(QStringLiteral("不能用作文件名，已跳过：") + list.unnamed.join(QStringLiteral("，")));
}
