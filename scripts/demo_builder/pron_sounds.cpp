// makePronSounds: the phonetic chart's sounds.
#include "pron_sounds.h"

#include "platform/file_io.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// One row of the table that drives makePronSounds. The phoneme goes to espeak-ng, the symbol is
// what its IPA answer must equal, and the file name labels the finished sound. A row whose phoneme
// and symbol disagree stops the whole run.
struct PronInput
{
    // The name the sound is handed out under; the cache names its files by the phoneme input
    // instead.
    const char *file;
    const char16_t *ipa;  // the chart's symbol
    const char *phoneme;  // espeak-ng's phoneme input for it
};

// The chart's 47 recordings in the order of its cells ("e-sound.mp3" serves two cells).
constexpr PronInput Inputs[] = {
    {"p.mp3", u"p", "p"},          {"t.mp3", u"t", "t"},          {"k.mp3", u"k", "k"},
    {"f.mp3", u"f", "f"},          {"si.mp3", u"θ", "T"},         {"s.mp3", u"s", "s"},
    {"ss.mp3", u"ʃ", "S"},         {"h.mp3", u"h", "h"},          {"tss.mp3", u"tʃ", "tS"},
    {"ts.mp3", u"ts", "ts"},       {"tr.mp3", u"tr", "tr"},       {"b.mp3", u"b", "b"},
    {"d.mp3", u"d", "d"},          {"g.mp3", u"ɡ", "g"},          {"v.mp3", u"v", "v"},
    {"qq.mp3", u"ð", "D"},         {"z.mp3", u"z", "z"},          {"n3.mp3", u"ʒ", "Z"},
    {"r.mp3", u"r", "r"},          {"d3.mp3", u"dʒ", "dZ"},       {"dz.mp3", u"dz", "dz"},
    {"dr.mp3", u"dr", "dr"},       {"j.mp3", u"j", "j"},          {"w.mp3", u"w", "w"},
    {"m.mp3", u"m", "m"},          {"n.mp3", u"n", "n"},          {"ng.mp3", u"ŋ", "N"},
    {"l.mp3", u"l", "l"},          {"i-sound2.mp3", u"iː", "i:"}, {"er-sound.mp3", u"ɜː", "3:"},
    {"a-sound2.mp3", u"ɑː", "A:"}, {"o-sound2.mp3", u"ɔː", "O:"}, {"u-sound2.mp3", u"uː", "u:"},
    {"i-sound.mp3", u"ɪ", "I"},    {"e-sound.mp3", u"e", "e"},    {"an-sound.mp3", u"æ", "a"},
    {"^-sound.mp3", u"ʌ", "V"},    {"o-sound.mp3", u"ɒ", "0"},
    {"u-sound.mp3", u"ʊ", "U"},    {"ei.mp3", u"eɪ", "eI"},       {"ai.mp3", u"aɪ", "aI"},
    {"oi.mp3", u"ɔɪ", "OI"},       {"eu.mp3", u"əʊ", "oU"},       {"ao.mp3", u"aʊ", "aU"},
    {"ir.mp3", u"ɪə", "I@"},       {"er.mp3", u"eə", "e@"},       {"uer.mp3", u"ʊə", "U@"},
};

// espeak-ng's British IPA for a phoneme input, stress marks and blanks taken out; its
// British "a" is the chart's "æ".
QString spokenIpa(const QString &input)
{
    // The -q switch keeps espeak-ng silent, so this run yields only the IPA text on its standard
    // output.
    QProcess p;
    p.start(QStringLiteral("espeak-ng"), {QStringLiteral("-q"), QStringLiteral("--ipa"), QStringLiteral("-v"),
                                          QStringLiteral("en-gb"), input});
    // A missing program or a run over ten seconds gives an empty string, which matches no symbol
    // of the chart, so the caller reports it as a mismatch.
    if (!p.waitForFinished(10000))
        return {};
    QString ipa = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    ipa.remove(u'ˈ').remove(u'ˌ').remove(u' ');
    // Only a result that is "a" and nothing else is changed: "[[a]]" becomes "æ", while "aɪ" and
    // "aʊ" keep their first letter.
    return ipa == u"a" ? QStringLiteral("æ") : ipa;
}

// Runs a program to its end and puts its error output into the message. Not starting, taking over
// thirty seconds, crashing and a non-zero exit code all count as failure.
bool run(const QString &program, const QStringList &args, QString *error)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QStringLiteral("%1 %2 failed: %3").arg(program, args.join(u' '), QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    return true;
}

// One symbol spoken into a WAV file and encoded as MP3 (mono, 22.05 kHz as espeak-ng gives it).
bool synthesise(const QString &input, const QString &folder, QByteArray *mp3, QString *error)
{
    // Both names are the same for every symbol, so each call overwrites the files of the one
    // before; calls sharing a folder must not overlap.
    const QString wav = folder + QStringLiteral("/pron.wav");
    const QString out = folder + QStringLiteral("/pron.mp3");
    if (!run(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("en-gb"), QStringLiteral("-s"),
                                           QStringLiteral("110"), QStringLiteral("-w"), wav, input},
             error)
        || !run(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-b"), QStringLiteral("48"), wav, out},
                error))
        return false;
    bool ok = false;
    *mp3 = FileIo::readWhole(out, &ok);
    // A clean exit of both programs is not enough: an unreadable or empty MP3 is refused here,
    // before it can reach the cache or the chart.
    if (!ok || mp3->isEmpty()) {
        *error = out + QStringLiteral(": no sound");
        return false;
    }
    return true;
}

} // namespace

// Goes through the table in order, checks each symbol, then takes its sound from the cache or
// makes it. The first failure ends the run, and the sounds appended until then stay in `out`.
bool makePronSounds(const QString &cacheFolder, QVector<PronSound> *out, QString *error)
{
    // Holds the intermediate files and is deleted with them when the function returns, on failure
    // too.
    QTemporaryDir work;
    if (!work.isValid()) {
        *error = QStringLiteral("no temporary folder for the chart sounds");
        return false;
    }
    if (!cacheFolder.isEmpty())
        QDir().mkpath(cacheFolder);
    for (const PronInput &in : Inputs) {
        // Double square brackets make espeak-ng read the text as phoneme codes and not as a word
        // to pronounce.
        const QString input = QStringLiteral("[[%1]]").arg(QLatin1String(in.phoneme));
        const QString expected = QString::fromUtf16(in.ipa);
        // The check comes before the cache lookup, so espeak-ng is needed even when every sound is
        // already cached.
        if (const QString heard = spokenIpa(input); heard != expected) {
            *error = QStringLiteral("the chart sound %1: espeak-ng says %2 for %3, not %4")
                         .arg(QLatin1String(in.file), heard, input, expected);
            return false;
        }
        // The key covers the phoneme input alone. Voice, speed and bit rate are not part of it, so
        // after changing them in synthesise the cache folder has to be emptied for the change to
        // show.
        const QString key = QString::fromLatin1(QCryptographicHash::hash(input.toUtf8(), QCryptographicHash::Sha1).toHex());
        const QString cached = cacheFolder.isEmpty() ? QString() : cacheFolder + QStringLiteral("/pron-%1.mp3").arg(key);
        bool hit = false;
        QByteArray mp3 = cached.isEmpty() ? QByteArray() : FileIo::readWhole(cached, &hit);
        // An empty cached file counts as a miss and is made again.
        if (!hit || mp3.isEmpty()) {
            if (!synthesise(input, work.path(), &mp3, error)) {
                *error = QStringLiteral("the chart sound %1: %2").arg(QLatin1String(in.file), *error);
                return false;
            }
            // The result of the write is ignored: the sound is already in memory, and a failed
            // write only means making it again next time.
            if (!cached.isEmpty())
                FileIo::writeAtomic(cached, mp3, nullptr);
        }
        out->append(PronSound{QLatin1String(in.file), mp3});
    }
    return true;
}
