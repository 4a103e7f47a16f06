// SentenceSplit: the widget-free rules of showing one sentence record.
#include "lesson/sentence_split.h"

#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "playback/engine_units.h"

#include <cmath>

namespace SentenceSplit {

namespace {

// The pause codes in the order of their menu items, and the factor of the sentence
// length for items 9 to 13.
constexpr double Codes[] = {10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000,
                            70000, 80000, 90000, 100000, 110000};
constexpr double LengthFactors[] = {0.5, 1.0, 1.5, 2.0, 3.0};
// Codes[9] is 70000, the first code that stands for a multiple of the sentence length. From this
// index on, pauseInterval reads LengthFactors[item - FirstLengthItem], so a code added or removed
// before it must move this number too, and the two tables must end together.
constexpr int FirstLengthItem = 9;
constexpr int ShortestPause = 10;
// Milliseconds. With the largest factor, 3.0, the cap keeps a length-based pause at 60000 or less.
constexpr double LongestSentence = 20000;

// Passes a number through its 15-digit text, as the stored values are written: 13.7 - 10.5
// gives 3.2, not 3.1999999999999993.
double fifteenDigits(double value)
{
    return NumberText::val(NumberText::str(value));
}

} // namespace

Fields split(QStringView record)
{
    using namespace SentenceRecord;
    Fields fields;
    fields.english = RecordFields::field(record, English);
    fields.chinese = RecordFields::field(record, Chinese);
    fields.start = RecordFields::field(record, Start);
    fields.end = RecordFields::field(record, End);
    fields.note = RecordFields::field(record, Note);
    fields.score = RecordFields::field(record, DictationScore);
    fields.studyCount = RecordFields::field(record, StudyCount);
    fields.listenStatus = RecordFields::field(record, ListenTranslate);
    return fields;
}

// Accepts an optional sign, ASCII digits and at most one point, with blanks around them ignored:
// "-3", ".5" and "7." pass, while "1e3" and "1,5" do not.
bool isNumber(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    // Empty text, a lone sign or a lone point gets this far without a digit and is no number.
    return digits > 0;
}

// Gives both times or none: one field that is no number is enough to drop the pair. The values are
// in the units of the engine chosen by backupEngine.
std::optional<Times> times(QStringView record, bool backupEngine)
{
    const QString start = RecordFields::field(record, SentenceRecord::Start);
    const QString end = RecordFields::field(record, SentenceRecord::End);
    if (!isNumber(start) || !isNumber(end))
        return std::nullopt;
    return Times{EngineUnits::fromSeconds(NumberText::val(start), backupEngine),
                 EngineUnits::fromSeconds(NumberText::val(end), backupEngine)};
}

// True when both times are written out as zero, "0" or "0.00". An empty field fails isNumber
// first, so a missing time does not count as zero.
bool speaksWithVoice(QStringView record)
{
    const QString start = RecordFields::field(record, SentenceRecord::Start);
    const QString end = RecordFields::field(record, SentenceRecord::End);
    return isNumber(start) && isNumber(end) && NumberText::val(start) == 0 && NumberText::val(end) == 0;
}

// Reads the source from the tail of the record, working backwards: "...#12~Book#" gives lesson
// "12" and book "Book". A tail of another form gives nothing, as does an empty source between two
// closing "#".
std::optional<NotebookSource> notebookSource(QStringView record)
{
    QStringView rest = record;
    if (rest.endsWith(QStringView(u"#@#")))
        rest.chop(2); // a key sentence: the mark follows the "#" that closes the source
    if (!rest.endsWith(u'#'))
        return std::nullopt;
    rest.chop(1);
    const qsizetype open = rest.lastIndexOf(u'#');
    if (open < 0)
        return std::nullopt;
    const QStringView source = rest.mid(open + 1);
    const qsizetype tilde = source.lastIndexOf(u'~');
    if (tilde < 0)
        return std::nullopt;
    NotebookSource result{source.left(tilde).toString(), source.mid(tilde + 1).toString()};
    if (result.lesson.isEmpty())
        return std::nullopt;
    // The split was at the last "~", so a source such as "1~2~Book" leaves "1~2" here and is
    // refused.
    for (const QChar c : result.lesson)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    if (!ProgramFolder::isSafeComponent(result.book))
        return std::nullopt;
    return result;
}

std::optional<double> readInterval(const QString &s1, const QString &s2, bool backupEngine)
{
    if (!isNumber(s1) || !isNumber(s2))
        return std::nullopt;
    const double length = EngineUnits::toMilliseconds(fifteenDigits(NumberText::val(s2) - NumberText::val(s1)), backupEngine);
    // Only the upper end is limited. An end before the start stays negative, which pauseInterval
    // tests for.
    return std::min(length, LongestSentence);
}

// The comparison is exact, which works because the codes are whole numbers; a value between two
// codes gives -1.
int pauseItem(double code)
{
    for (int i = 0; i < int(std::size(Codes)); ++i)
        if (code == Codes[i])
            return i;
    return -1;
}

// Items below 9 are the pause itself in milliseconds and ignore readInterval. The later ones scale
// it: code 90000 is item 11, factor 1.5, so a sentence of 3200 ms gives 4800.
std::optional<int> pauseInterval(double code, double readInterval)
{
    const int item = pauseItem(code);
    if (item < 0)
        return std::nullopt;
    double interval = Codes[item];
    if (item >= FirstLengthItem) {
        if (readInterval < 0)
            return std::nullopt;
        // Half to even, as stored times are rounded.
        interval = std::nearbyint(fifteenDigits(readInterval * LengthFactors[item - FirstLengthItem]));
    }
    // Half of a 12 ms sentence would be 6 and is raised to 10, as is a length of zero.
    return std::max(int(interval), ShortestPause);
}

// The merged sentence runs from the earlier start to the later end. Texts and notes are joined,
// and the fields after the note are left empty, so neither sentence's score, study count or
// listening status is carried over.
QString mergedRecord(QStringView earlier, QStringView later)
{
    using namespace SentenceRecord;
    const QString englishA = RecordFields::field(earlier, English);
    QString englishB = RecordFields::field(later, English);
    if (englishB.startsWith(u'^'))
        englishB.remove(0, 1);
    QString english = englishA;
    // Adds a token holding one blank between the sentences: "Hi^now$^" and "^You^" become
    // "Hi^now$^ ^You^", which tokens() cuts into "Hi", "now$", " " and "You".
    if (englishA.endsWith(QStringLiteral("$^")))
        english += QStringLiteral(" ^");
    english += englishB;
    return english + u'#' + RecordFields::field(earlier, Chinese) + u' ' + RecordFields::field(later, Chinese)
           + u'#' + RecordFields::field(earlier, Start) + u'#' + RecordFields::field(later, End) + u'#'
           + RecordFields::field(earlier, Note) + RecordFields::field(later, Note)
           + QStringLiteral("#############");
}

// Replaces character by character, so the mask is as long as the text: "你好，" becomes "■■，".
QString maskedChinese(QStringView chinese)
{
    QString mask;
    mask.reserve(chinese.size());
    for (const QChar c : chinese)
        mask += (c == u'。' || c == u'，' || c == u'！' || c == u'？') ? c : QChar(u'■');
    return mask;
}

QString positionText(int n, int m)
{
    return QStringLiteral("%1 / %2").arg(n).arg(m);
}

QStringList tokens(QStringView english)
{
    // Splitting empty text would give one empty token instead of none.
    if (english.isEmpty())
        return {};
    QStringList parts = english.toString().split(u'^');
    // A "^" at either end only borders the sentence: "^I^am^" gives "I" and "am". Empty tokens
    // inside the text are kept, so they count in the token positions.
    if (english.startsWith(u'^'))
        parts.removeFirst();
    if (english.endsWith(u'^') && !parts.isEmpty())
        parts.removeLast();
    return parts;
}

QString tokenCaption(QStringView token)
{
    const qsizetype dollar = token.indexOf(u'$');
    return (dollar < 0 ? token : token.left(dollar)).toString();
}

// Only the first character decides: "don't" is a word, "3rd" and "," are not.
bool isWord(QStringView caption)
{
    if (caption.isEmpty())
        return false;
    const char16_t c = caption.front().toLower().unicode();
    return c >= u'a' && c <= u'z';
}

bool isNewWord(QStringView token)
{
    return token.contains(u'$') && token.contains(u'◆');
}

// The default row test of SentenceShow::flowWord: a caption such as "," or "end." fails it and so
// does not start a new row.
bool endsInLetter(QStringView caption)
{
    if (caption.isEmpty())
        return false;
    const char16_t c = caption.back().toLower().unicode();
    return c >= u'a' && c <= u'z';
}

// Unlike endsInLetter, this refuses a capital at the end, as in "USA".
bool endsInLowerCaseLetter(QStringView caption)
{
    return !caption.isEmpty() && caption.back() >= u'a' && caption.back() <= u'z';
}

// The end time is written into the result of the inner call, so the returned copy holds both
// changes. The texts go in as given, without a test that they are numbers.
QString withTimes(const QString &record, const QString &start, const QString &end)
{
    return RecordFields::withField(RecordFields::withField(record, SentenceRecord::Start, start),
                                   SentenceRecord::End, end);
}

} // namespace SentenceSplit
