// WordOrderRules: penalties, word ends, wrong letters, prompts and the scored record.
#include "exercises/word_order_rules.h"

#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/separator_text.h"
#include "exercises/written_marks.h"

#include <algorithm>
#include <iterator>

namespace WordOrderRules {

namespace {

// Picks one of three values by sentence length, both bounds inclusive: 5 slots give `small`, 6 to
// 10 give `middle`, 11 or more give `large`. Zero slots also count as short.
int tier(int slots, int small, int middle, int large)
{
    if (slots <= 5)
        return small;
    if (slots <= 10)
        return middle;
    return large;
}

struct Prompt
{
    // Selects the row. `next` is a whole prompt, while `last` and `redo` are two halves that
    // completionPrompt joins round the action text.
    int code;
    const char16_t *next;
    const char16_t *last;
    const char16_t *redo;
};

// The texts by input means; the last row serves every code not listed (typing, 0).
constexpr Prompt Prompts[] = {
    {1, u"句子填写完成，请继续点击“填写”按钮进入下一句，或点击“重置”按钮重做当前句子",
     u"句子填写完成，当前句为最后一句，继续点击“填写”按钮将", u"，点击“重置”按钮可以重做"},
    {3, u"句子提示完成，请继续点击“提示”按钮进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，继续点击“提示”按钮将", u"，点击“重置”按钮可以重做"},
    {4, u"句子填写完成，请继续按右方向键进入下一句，或按住左方向键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按右方向键将", u"，按住左方向键可以重做"},
    {5, u"句子提示完成，请继续按F6键进入下一句，或按F12键重做当前句子",
     u"句子提示完成，当前句为最后一句，继续按F6键将", u"，按F12键可以重做"},
    {6, u"句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
    {7, u"句子填写完成，请继续按F8键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按F8键将", u"，按F12键可以重做"},
    {8, u"句子填写完成，请继续按F5键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按F5键将", u"，按F12键可以重做"},
    {9, u"句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
    {10, u"句子填写完成，请继续按“\\”键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按“\\”键将", u"，按F12键可以重做"},
    {11, u"句子填写完成，请继续按“=”键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按“=”键将", u"，按F12键可以重做"},
    {0, u"句子拼写完成，请按空格键进入下一句，或按F12键重做", u"句子拼写完成，当前句为最后一句，按空格键将",
     u"，按F12键可以重做"},
};

const Prompt &promptFor(int code)
{
    for (const Prompt &p : Prompts)
        if (p.code == code && code != 0)
            return p;
    // Code 0 and unlisted codes get the final row by position, so a new row must go before it.
    return Prompts[std::size(Prompts) - 1];
}

QString scoreStart(const QString &score)
{
    return QStringLiteral("您的本句得分为") + score + QStringLiteral("分，");
}

} // namespace

int wrongLetterPenalty(int slots)
{
    return tier(slots, 10, 5, 3);
}

// Shorter sentences pay more: SetShowEnglish takes 70 points for 4 slots but 30 for 12.
int sentenceHintPenalty(int slots)
{
    return tier(slots, 70, 50, 30);
}

int charged(int score, int penalty)
{
    // The score stops at zero: 100 less 70 leaves 30, and a second such hint leaves 0, not -40.
    return std::max(0, score - penalty);
}

bool sameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isRight(QStringView text, QStringView word, QStringView headword)
{
    // Without the empty check, an empty text would match a missing headword and pass as right.
    return sameText(text, word) || (!headword.isEmpty() && sameText(text, headword));
}

bool isEndMark(QChar c)
{
    return c == u',' || c == u'.' || c == u'?' || c == u'!';
}

bool isWordEnd(QChar c)
{
    return c == u' ' || isEndMark(c);
}

// Tells whether the last typed character finishes the word, without checking the spelling: the
// letters before it need only be as many as the word or the headword has.
bool endsWord(QStringView text, QStringView word, QStringView headword, QStringView printedAfter)
{
    if (text.isEmpty())
        return false;
    const QChar last = text.back();
    bool ender = isEndMark(last) || WrittenMarks::isOwnMark(last, printedAfter);
    if (last == u' ') {
        // The headword and a space end the word even inside a phrase: for "looked after" with
        // headword "look", "look " ends it.
        const bool exactHeadword = !headword.isEmpty() && sameText(text, headword.toString() + u' ');
        // A space within a phrase's length belongs to it: in "ice cream" the one after "ice" gives
        // 4 < 9 and ends nothing, while the one after "cream" gives 10 and does.
        const bool insidePhrase = word.contains(u' ') && text.lastIndexOf(u' ') + 1 < word.size();
        ender = !insidePhrase || exactHeadword;
    }
    const qsizetype before = text.size() - 1;
    return ender && (before >= headword.size() || before >= word.size());
}

// Returns a 1-based position, ignoring case: "cot" against "cat" gives 2, and "cats" gives 4
// because extra letters are wrong. A correct beginning such as "ca" gives 3, one past its end.
int firstWrongLetter(QStringView text, QStringView headword)
{
    for (qsizetype p = 0; p < text.size(); ++p) {
        if (p >= headword.size() || text.at(p).toLower() != headword.at(p).toLower())
            return int(p + 1);
    }
    return int(text.size() + 1);
}

QString completionPrompt(int code, bool hasNext, const QString &lastSenAction, bool mistakes)
{
    const Prompt &p = promptFor(code);
    const QString suffix = mistakes ? QStringLiteral("，按W键重写错词") : QString();
    if (hasNext)
        return QString::fromUtf16(p.next) + suffix;
    return QString::fromUtf16(p.last) + lastSenAction + QString::fromUtf16(p.redo) + suffix;
}

QString failedPrompt(const QString &score, const QString &passMark)
{
    return scoreStart(score) + QStringLiteral("低于设定的过关分数") + passMark
           + QStringLiteral("分，您未能过关，请按空格键重做当前句子");
}

QString passedPrompt(const QString &score)
{
    return scoreStart(score) + QStringLiteral("您已完成本句听写，请按空格键进入下一句");
}

// The action closes the sentence, so it must read on from the text before it. sentenceEnd calls
// SetWritePicture before scoring, which refreshes that action when no sentence follows.
QString passedLastPrompt(const QString &score, const QString &lastSenAction)
{
    return scoreStart(score) + QStringLiteral("您已完成本句听写，当前句为最后一句，按空格键可以") + lastSenAction;
}

QString lessonDonePrompt(const QString &score)
{
    return scoreStart(score) + QStringLiteral("恭喜您已完成本课听写，如需重新测试请点击“再次测试”或按Ctrl键");
}

QString scoredRecord(const QString &record, const QString &note, const QString &score)
{
    const QString withNote = RecordFields::withField(record, SentenceRecord::Note, SeparatorText::forNote(note));
    // Builds on `withNote`, since starting from `record` again would drop the new note.
    return RecordFields::withField(withNote, SentenceRecord::DictationScore, score);
}

} // namespace WordOrderRules
