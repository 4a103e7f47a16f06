// FillInRules: completion, prompts, verdicts and score of the sentence fill-in.
#include "exercises/fill_in_rules.h"

#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "lesson/lesson_counters.h"

namespace FillInRules {

namespace {

// The two separators nest: "^" cuts the English field into tokens and "$" cuts one token into its
// fields, so a status is reached by two cuts and written back by two joins.
constexpr QChar TokenSeparator = u'^';
constexpr QChar FieldSeparator = u'$';
constexpr int StatusField = 4;

// A row gives either one whole sentence (next) or two halves, head and tail, between which
// completionPrompt puts what the next step will do.
struct Prompt
{
    int route;
    const char16_t *next; // a further new word follows
    const char16_t *head; // the last new word: head, end text, tail
    const char16_t *tail;
};

// Route 2 stands for every route the table does not name.
constexpr Prompt Prompts[] = {
    {FillButton, u"填写完成，请继续点击“填写”按钮进入下一词，或点击“删除”按钮重写",
     u"填写完成，当前单词为最后一词，继续点击“填写”按钮将", u"，点击“删除”按钮可以重写"},
    {HintButton, u"提示完成，请继续点击“提示”按钮进入下一词，或点击“删除”按钮重写",
     u"提示完成，当前单词为最后一词，继续点击“提示”按钮将", u"，点击“删除”按钮可以重写"},
    {RightArrow, u"填写完成，请继续按右方向键进入下一词，或按左方向键重写",
     u"填写完成，当前单词为最后一词，继续按右方向键将", u"，按左方向键可以重写"},
    {F6, u"提示完成，请继续按F6键进入下一词，或按F7键重写", u"提示完成，当前单词为最后一词，继续按F6键将",
     u"，按F7键可以重写"},
    {BoxClick, u"填写完成，请继续点击当前单词进入下一词，或点击鼠标右键重写",
     u"填写完成，当前单词为最后一词，继续点击当前单词将", u"，点击鼠标右键可以重写"},
    {F8, u"填写完成，请继续按F8键进入下一词，或按F7键重写", u"填写完成，当前单词为最后一词，继续按F8键将",
     u"，按F7键可以重写"},
    {F5, u"填写完成，请继续按F5键进入下一词，或按F7键重写", u"填写完成，当前单词为最后一词，继续按F5键将",
     u"，按F7键可以重写"},
    {F10, u"提示完成，请继续按F10键进入下一词，或按F7键重写", u"提示完成，当前单词为最后一词，继续按F10键将",
     u"，按F7键可以重写"},
    {Backslash, u"填写完成，请继续按“\\”键进入下一词，或按删除键重写",
     u"填写完成，当前单词为最后一词，继续按“\\”键将", u"，按删除键可以重写"},
    {Equals, u"填写完成，请继续按“=”键进入下一词，或按删除键重写", u"填写完成，当前单词为最后一词，继续按“=”键将",
     u"，按删除键可以重写"},
    {Typed, u"拼写正确，请按空格键进入下一词，或按删除键重写", u"拼写正确，当前单词为最后一词，按空格键将",
     u"，按删除键可以重写"},
};

// A linear search by route. The reference points into the constant table, so it stays valid after
// the return.
const Prompt &promptOf(int route)
{
    for (const Prompt &p : Prompts)
        if (p.route == route)
            return p;
    // An unknown route gets the last row, so the Typed row has to stay at the end when rows are
    // added.
    return Prompts[std::size(Prompts) - 1];
}

} // namespace

// The headword counts only when there is one; without that test an empty box would match an empty
// headword and complete the word.
bool isComplete(const QString &text, const QString &surface, const QString &headword)
{
    return text.compare(surface, Qt::CaseInsensitive) == 0
        || (!headword.isEmpty() && text.compare(headword, Qt::CaseInsensitive) == 0);
}

int firstWrongPosition(const QString &text, const QString &headword)
{
    // "helo" against "hello" stops at i = 3 and gives 4; "hel" gives 0, since a right beginning is
    // not an error; "cats" against "cat" gives 4.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i >= headword.size() || text.at(i).toLower() != headword.at(i).toLower())
            return int(i + 1);
    }
    return 0;
}

QString completionPrompt(int route, bool nextWord, bool lessonHasNewWords, bool autoNextLesson)
{
    const Prompt &p = promptOf(route);
    // A following new word settles the prompt by itself; the other two flags are read only at the
    // last word.
    if (nextWord)
        return QString::fromUtf16(p.next);
    if (!lessonHasNewWords)
        return QStringLiteral("拼写正确，使用更多填空词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词");
    // F6 with autoNextLesson set gives head + "进入下一课" + tail: "…继续按F6键将进入下一课，按F7键可以重写".
    const QString end = autoNextLesson ? QStringLiteral("进入下一课") : QStringLiteral("返回首词");
    return QString::fromUtf16(p.head) + end + QString::fromUtf16(p.tail);
}

bool writeSpellingStatus(QString &record, int token, QStringView status)
{
    // Token k is field k + 1 of the English field cut at "^" (the field opens with one).
    const QString english = RecordFields::field(record, SentenceRecord::English);
    // The token sits in field token + 1 and one more field must follow it: token 3 needs at least
    // five.
    if (token < 1 || RecordFields::fieldCount(english, TokenSeparator) < token + 2)
        return false;
    const QString text = RecordFields::field(english, token + 1, TokenSeparator);
    // A word token has its six "$" fields; the status is the fourth.
    if (RecordFields::fieldCount(text, FieldSeparator) <= StatusField
        || !RecordFields::field(text, StatusField, FieldSeparator).isEmpty())
        return false;
    const QString judged = RecordFields::withField(text, StatusField, status.toString(), FieldSeparator);
    // The only assignment to record, after all the tests, so a false return leaves the caller's
    // string as it was.
    record = RecordFields::withField(record, SentenceRecord::English,
                                     RecordFields::withField(english, token + 1, judged, TokenSeparator));
    return true;
}

// Uses the same token numbering and bounds as writeSpellingStatus; the two must change together.
QString spellingStatus(QStringView record, int token)
{
    const QString english = RecordFields::field(record, SentenceRecord::English);
    if (token < 1 || RecordFields::fieldCount(english, TokenSeparator) < token + 2)
        return {};
    return RecordFields::field(RecordFields::field(english, token + 1, TokenSeparator), StatusField, FieldSeparator);
}

QString lessonScore(int right, int judged)
{
    // Multiplied before dividing, and in 64 bits so that a large count can't overflow: 3 right of
    // 4 is 300 / 4, "075".
    return LessonCounters::averageDigits(qint64(right) * 100, judged);
}

int orderedHintStep(const QString (&lines)[5], bool promptShown)
{
    if (promptShown)
        return 7;
    // Line of each step: 1 meaning, 2 letters, 3 sound, 4 phonetic, 5 word.
    constexpr int lineOfStep[] = {1, 3, 4, 2, 0};
    for (int step = 1; step <= 5; ++step)
        if (lines[lineOfStep[step - 1]].isEmpty())
            return step;
    return 6;
}

} // namespace FillInRules
