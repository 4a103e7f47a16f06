// VideoLesson: the demo's video lessons.
#include "video_lesson.h"

#include "platform/file_io.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Makes a video from spoken sentences, or takes it from a cache folder under a hash of its inputs.
// On a cache miss the sentences are spoken to PCM, the sample spans of the speech drive an ffmpeg
// filter that paints a scene for each sentence, and the result is decoded again to compare its
// sound length. Sample counts are the common time base and become seconds only as text. The cache
// is written last, after that check has passed.
constexpr int kRate = 22050;
// 22050 / 25 = 882 samples, with no remainder, so frame bounds are whole sample numbers.
constexpr int kFrame = kRate / VideoLesson::FramesPerSecond; // samples of one frame
constexpr const char *kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Bump when the way a video lesson is made changes, so that cached videos are redone.
constexpr const char *kRecipe = "video-lesson 2";

// Three decimals are enough for a frame bound: 882 samples give "0.040".
QString seconds(qint64 samples)
{
    return QString::number(double(samples) / kRate, 'f', 3);
}

QString colourText(unsigned rgb)
{
    return QStringLiteral("0x%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

} // namespace

unsigned VideoLesson::sceneColour(int i)
{
    static constexpr unsigned colours[] = {0xC0392B, 0x2980B9, 0x27AE60, 0xD35400,
                                           0x8E44AD, 0x16A085, 0xB7950B, 0x2C3E90};
    // The ninth sentence gets the first one's colour again. The divisor has to match the length of
    // the table, and i must not be negative.
    return colours[i % 8];
}

VideoLesson::VideoLesson(LessonSound &sound, const QString &cacheFolder)
    : m_sound(sound)
    , m_cacheFolder(cacheFolder)
{
}

// Hashes the recipe mark, the tool versions and the sentences in order. Frame rate, colours, font
// and layout are not part of it, so a change to them needs a new kRecipe to reach cached lessons.
// The sentence text is filled in last, so a "%1" inside it is not taken for a placeholder.
QString VideoLesson::cacheKey(const QVector<SpokenSentence> &sentences) const
{
    QString recipe = QStringLiteral("%1\n%2\n").arg(QLatin1String(kRecipe), m_sound.toolVersions());
    for (const SpokenSentence &s : sentences)
        recipe += QStringLiteral("%1 %2 %3|%4\n").arg(s.voice).arg(s.wordsPerMinute).arg(s.pitch).arg(s.text);
    return QString::fromLatin1(QCryptographicHash::hash(recipe.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool VideoLesson::make(const QVector<SpokenSentence> &sentences, QByteArray *wmv, QVector<SentenceSpan> *spans,
                       bool *reused, QString *error)
{
    const QString key = cacheKey(sentences);
    const QString cached = m_cacheFolder + u'/' + key;
    // An empty folder name turns the cache off, for reading here and for writing at the end.
    if (!m_cacheFolder.isEmpty()) {
        bool okVideo = false, okSpans = false;
        *wmv = FileIo::readWhole(cached + QStringLiteral(".wmv"), &okVideo);
        const QByteArray text = FileIo::readWhole(cached + QStringLiteral(".wspans"), &okSpans);
        spans->clear();
        // Lines without exactly two fields are passed over, such as the empty piece after the last
        // line break.
        for (const QByteArray &line : text.split('\n'))
            if (const QList<QByteArray> f = line.split(' '); f.size() == 2)
                spans->append(SentenceSpan{QString::fromLatin1(f[0]), QString::fromLatin1(f[1])});
        // A hit needs both files, a video that is not empty and one span for each sentence;
        // otherwise the lesson is made anew.
        if (okVideo && okSpans && !wmv->isEmpty() && spans->size() == sentences.size()) {
            *reused = true;
            return true;
        }
    }
    *reused = false;

    PcmMono pcm;
    QVector<std::pair<qint64, qint64>> sampleSpans;
    if (!m_sound.speak(sentences, kFrame, &pcm, &sampleSpans, error))
        return false;
    // The folder and its files go when this object leaves scope, so the finished video has to be
    // read into memory before the return.
    QTemporaryDir work;
    if (!work.isValid()) {
        *error = QStringLiteral("no temporary folder: %1").arg(work.errorString());
        return false;
    }
    const QString wavPath = work.filePath(QStringLiteral("lesson.wav"));
    const QString outPath = work.filePath(QStringLiteral("lesson.wmv"));
    if (!FileIo::writeAtomic(wavPath, WavePcm::write(pcm), error))
        return false;

    // One grey picture for the whole lesson; each sentence's scene painted over it from its
    // first frame to its last, its English in the middle. The window reaches half a frame
    // past both ends: a frame's time is a sum of frame lengths that can land a hair past a
    // bound written in milliseconds, which would leave the frame at S1 or S2 grey.
    QString filter = QStringLiteral("color=c=%1:s=640x480:r=%2:d=%3")
                         .arg(colourText(PauseColour)).arg(FramesPerSecond).arg(seconds(qint64(pcm.samples.size())));
    QStringList keyFrames;
    for (qsizetype i = 0; i < sampleSpans.size(); ++i) {
        const auto [start, end] = sampleSpans[i];
        // The sentence reaches drawtext through a file, so quotes, colons and commas in it need no
        // escaping in the filter text.
        const QString textPath = work.filePath(QStringLiteral("%1.txt").arg(i));
        if (!FileIo::writeAtomic(textPath, sentences[i].text.toUtf8(), error))
            return false;
        // Half a frame is 441 samples, 0.020 s: a sentence from 22050 to 44100 is shown between
        // 0.980 and 2.020. The commas are escaped because a bare comma separates filters.
        const QString when =
            QStringLiteral("between(t\\,%1\\,%2)").arg(seconds(start - kFrame / 2), seconds(end + kFrame / 2));
        filter += QStringLiteral(",drawbox=x=0:y=0:w=iw:h=ih:color=%1:t=fill:enable='%2'")
                      .arg(colourText(sceneColour(int(i))), when);
        // Comes after the drawbox, which would otherwise cover the text.
        filter += QStringLiteral(",drawtext=fontfile=%1:textfile=%2:fontcolor=black:fontsize=22:"
                                 "x=(w-tw)/2:y=h/3:enable='%3'")
                      .arg(QLatin1String(kFont), textPath, when);
        // A key frame at the start of each sentence lets decoding begin there without earlier
        // frames.
        keyFrames << seconds(start);
    }
    if (!runTool(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                  QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), filter,
                  QStringLiteral("-i"), wavPath, QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-map"),
                  QStringLiteral("1:a"), QStringLiteral("-c:v"), QStringLiteral("wmv2"), QStringLiteral("-b:v"),
                  QStringLiteral("800k"), QStringLiteral("-force_key_frames"), keyFrames.join(u','),
                  QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), QStringLiteral("-ar"), QString::number(kRate),
                  QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("asf"), outPath},
                 nullptr, error, 300000))
        return false;

    // Decoded back: the sound as long as what was spoken, within one frame.
    QByteArray decoded;
    if (!runTool(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                  QStringLiteral("-i"), outPath, QStringLiteral("-map"), QStringLiteral("0:a"), QStringLiteral("-f"),
                  QStringLiteral("s16le"), QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-ar"),
                  QString::number(kRate), QStringLiteral("-")},
                 &decoded, error))
        return false;
    // The decoded stream is 16-bit mono, two bytes a sample.
    const qint64 samples = decoded.size() / 2;
    if (std::abs(samples - qint64(pcm.samples.size())) > kFrame) {
        *error = QStringLiteral("the video's sound is %1 samples long, %2 were spoken").arg(samples).arg(pcm.samples.size());
        return false;
    }

    *wmv = FileIo::readWhole(outPath);
    spans->clear();
    QByteArray text;
    // Callers and the cache file get the same rounded text, so a cached lesson returns the same
    // spans as a new one.
    for (const auto &[start, end] : sampleSpans) {
        spans->append(SentenceSpan{seconds(start), seconds(end)});
        text += seconds(start).toLatin1() + ' ' + seconds(end).toLatin1() + '\n';
    }
    // The spans are written only once the video is stored. A failed write does not fail the
    // lesson; without both files the next run makes it again.
    if (!m_cacheFolder.isEmpty() && QDir().mkpath(m_cacheFolder)
        && FileIo::writeAtomic(cached + QStringLiteral(".wmv"), *wmv))
        FileIo::writeAtomic(cached + QStringLiteral(".wspans"), text);
    return true;
}
