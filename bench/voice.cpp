// bench_voice [repeats] [recording seconds]: the voices and the recorder.
//  - request to first sound at the output, a 20-word text, for every voice;
//  - synthesis speed as a multiple of real time, per engine;
//  - "录音" to capturing and "停止" to a playable file;
//  - the process's resident memory over a long recording (default 60 s; 600 for ten
//    minutes).
// Sound goes to the null output unless QUORLEN_MEDIA_OUTPUT says otherwise; the recorder
// then records its live test tone.
#include "platform/audio_capture.h"
#include "platform/speech_voice.h"
#include "platform/voice_synth.h"

#include "bench_figures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdio>

namespace {

// Measures in one process, one after another, the delay to the first sound for each voice, the
// synthesis speed of some voices, the start and stop times of the recorder, and the memory held
// during one long recording. The delays come from the speaking objects themselves, while synthesis
// and the recorder are timed here from outside. The memory part comes last, so whatever the
// earlier parts still hold is already in its starting figure.
const QString Twenty = QStringLiteral(
    "We read a short story every evening, and then we talk about the people in it before we go to bed.");

// Resident memory of this process in kilobytes.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmRSS:   51200 kB" loses its six-character label, then its blanks, and the
    // first field left is 51200. Without such a line the result is -1, as when the file cannot be
    // opened.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents returns at once when nothing is pending, so without this sleep the loop
        // would keep a processor core busy and disturb what is being measured.
        QThread::msleep(2);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Set before the application and any voice or recorder object exist, so that they all find it;
    // a value given by the user is kept.
    if (qEnvironmentVariableIsEmpty("QUORLEN_MEDIA_OUTPUT"))
        qputenv("QUORLEN_MEDIA_OUTPUT", "null");
    QCoreApplication app(argc, argv);
    const int repeats = BenchFigures::countArgument(argc, argv, 1, 5);
    const int recordSeconds = BenchFigures::countArgument(argc, argv, 2, 60);

    std::printf("request to first sound at the output (ms), %d runs per voice:\n", repeats);
    const std::vector<VoiceId> voices = VoiceSynth::instance().voices();
    SpeechVoice english(false), chinese(true);
    for (int i = 0; i < int(voices.size()); ++i) {
        const VoiceId &id = voices[size_t(i)];
        SpeechVoice &voice = id.mandarin ? chinese : english;
        // An English voice is chosen by its place in the whole list, which counts on the English
        // voices coming first. A Mandarin voice at the end of a list of 10 has i = 9 and gets 9 -
        // 10 + 1 = 0.
        voice.setVoice(id.mandarin ? i - int(voices.size()) + 1 : i);
        std::vector<double> delays;
        for (int r = 0; r < repeats; ++r) {
            voice.cutOff();
            voice.speak(id.mandarin ? QStringLiteral("我们每天晚上读一个短故事，然后在睡觉前谈论故事里的人。") : Twenty);
            // This timer only limits the wait to five seconds; the figure kept is the voice's own.
            // A negative delay means no sound yet.
            QElapsedTimer t;
            t.start();
            while (voice.firstSoundDelayMs() < 0 && t.elapsed() < 5000)
                QThread::msleep(1);
            delays.push_back(voice.firstSoundDelayMs());
        }
        voice.cutOff();
        std::printf("  %-50s median %6.1f  worst %6.1f\n", qPrintable(id.description), BenchFigures::median(delays),
                    BenchFigures::largest(delays));
    }

    std::printf("synthesis speed (x real time), %d runs:\n", repeats);
    for (const VoiceId &id : voices) {
        if (id.name != "slt" && id.name != "gmw/en-US" && !id.mandarin)
            continue;
        std::vector<double> speed;
        for (int r = 0; r < repeats; ++r) {
            QElapsedTimer t;
            t.start();
            const PcmMono pcm = VoiceSynth::instance().synthesize(id, Twenty, 0);
            // Seconds of sound per second of work: 6 s of speech made in 0.05 s gives 120.
            speed.push_back(pcm.seconds() / (double(t.nsecsElapsed()) / 1e9));
        }
        std::printf("  %-50s median %6.1f  worst %6.1f\n", qPrintable(id.description), BenchFigures::median(speed),
                    *std::min_element(speed.begin(), speed.end()));
    }

    std::printf("recorder (ms), %d runs, source %s:\n", repeats, qPrintable(AudioCapture::sourceDescription()));
    BenchFigures::Timings starting, stopping;
    AudioCapture capture;
    for (int r = 0; r < repeats; ++r) {
        QString error;
        bool started = false;
        starting.measure([&] { started = capture.start({11025, 1, 16}, &error); });
        if (!started) {
            std::printf("  cannot record: %s\n", qPrintable(error));
            return 1;
        }
        // Half a second of recording, with events handled, lies between the two timed steps and
        // counts in neither.
        wait(500);
        stopping.measure([&] { capture.stop(); });
    }
    std::printf("  录音 to capturing  median %6.1f  worst %6.1f\n", starting.median(), starting.worst());
    std::printf("  停止 to playable   median %6.1f  worst %6.1f\n", stopping.median(), stopping.worst());

    QString error;
    capture.start({44100, 2, 16}, &error);
    // Read after the start, so what starting the recorder takes is not counted as growth.
    const long before = residentKb();
    long most = before;
    for (int s = 0; s < recordSeconds; ++s) {
        wait(1000);
        // One reading a second: a peak that comes and goes between two readings is not seen.
        most = std::max(most, residentKb());
    }
    capture.stop();
    std::printf("resident memory over %d s of recording (kB): at start %ld, largest %ld, growth %ld\n", recordSeconds,
                before, most, most - before);
    return 0;
}
