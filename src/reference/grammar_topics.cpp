// The grammar course's topic table.
#include "reference/grammar_topics.h"

namespace GrammarTopics {

namespace {

// Holds the grammar course's tree as literal text and turns it into Qt strings. chapters()
// converts the table once, and topicNames() flattens that list into distinct names. topicName()
// cuts a tree path down to a name, and topicFile() makes a program path from a name. The same
// string thus serves as caption and as file name, so an edited caption also changes the path built
// from it.
struct ChapterText
{
    // Points at a string literal, which lives as long as the program, so nothing here owns or
    // frees it.
    const char16_t *title;
    // An initializer_list only refers to its elements. That holds here because Table is a
    // namespace-scope object and the arrays behind its braces live as long as it does; a
    // ChapterText filled by a later assignment would be left pointing at a dead array.
    std::initializer_list<const char16_t *> topics;
};

// The row order is the order in which chapters() and topicNames() give the names. A title must not
// contain a backslash, since topicName() cuts a path at the first one.
const ChapterText Table[] = {
    {u"名词", {u"名词复数的规则变化", u"其它名词复数的规则变化", u"名词复数的不规则变化", u"不可数名词量的表示",
              u"定语名词的复数", u"不同国家的人的单复数", u"名词的格"}},
    {u"冠词和数词", {u"不定冠词的用法", u"定冠词的用法", u"零冠词的用法", u"冠词与形容词+名词结构", u"冠词位置", u"数词"}},
    {u"代词", {u"人称代词之主、宾格的替换", u"代词的指代问题", u"并列人称代词的排列顺序", u"物主代词", u"双重所有格",
              u"反身代词", u"相互代词", u"指示代词", u"疑问代词", u"关系代词", u"every, no, all, both, neither, nor",
              u"none, few, some, any, one, ones", u"代词比较辩异one, that和it", u"one, another, the other",
              u"“the”的妙用", u"anyone,any one；no one,none；every,each", u"both, either, neither, all, any, none",
              u"many, much", u"few, little, a few, a little"}},
    {u"形容词和副词", {u"形容词及其用法", u"以-ly结尾的形容词", u"用形容词表示类别和整体", u"多个形容词修饰名词的顺序",
                      u"副词及其基本用法", u"兼有两种形式的副词", u"形容词与副词的比较级", u"as + 形容词或副词原级 + as",
                      u"比较级形容词或副词 + than", u"可修饰比较级的词", u"many,old和far", u"the + 最高级 + 比较范围",
                      u"和more有关的词组"}},
    {u"动词", {u"系动词", u"什么是助动词", u"助动词be的用法", u"助动词have的用法", u"助动词do 的用法",
              u"助动词shall和will的用法", u"助动词should,would的用法", u"短语动词", u"非谓语动词"}},
    {u"动名词", {u"动名词作主语、宾语和表语", u"worth 的用法"}},
    {u"动词不定式", {u"不定式作宾语", u"不定式作补语", u"不定式主语", u"It's for sb.和 It's of sb.", u"不定式作表语",
                    u"不定式作定语", u"不定式作状语", u"用作介词的to", u"省to 的动词不定式", u"动词不定式的否定式",
                    u"不定式的特殊句型too…to…", u"不定式的特殊句型so as to", u"不定式的特殊句型Why not",
                    u"不定式的时态和语态", u"动名词与不定式"}},
    {u"特殊词精讲", {u"stop doing,to do", u"forget doing,to do", u"remember doing,to do", u"regret doing,to do",
                    u"cease doing,to do", u"try doing,to do", u"go on doing,to do", u"be afraid doing,to do",
                    u"be interested doing,to do", u"mean to doing,to do", u"begin(start) doing,to do",
                    u"感官动词 + doing,to do"}},
    {u"分词", {u"分词作定语", u"分词作状语", u"连词+分词(短语)", u"分词作补语", u"分词作表语", u"分词作插入语",
              u"分词的时态", u"分词的语态"}},
    {u"独立主格", {u"独立主格", u"With的复合结构作独立主格"}},
    {u"动词的时态", {u"一般现在时的用法", u"一般过去时的用法", u"used to,be used to", u"一般将来时",
                    u"be going to,will", u"be to和be going to", u"用现在进行时表示将来", u"现在完成时",
                    u"比较过去时与现在完成时", u"用于现在完成时的句型", u"比较since和for", u"since的四种用法",
                    u"延续动词与瞬间动词", u"过去完成时", u"用一般过去时代替完成时", u"将来完成时", u"现在进行时",
                    u"不用进行时的动词", u"过去进行时", u"将来进行时", u"一般现在时代替将来时", u"一般现在时代替过去时",
                    u"一般现在时代替完成时", u"一般现在时代替进行时", u"现在进行时代替将来时", u"时态一致",
                    u"时态与时间状语"}},
    {u"动词的语态", {u"let 的用法", u"短语动词的被动语态", u"表示“据说”或“相信”的词组", u"不用被动语态的情况",
                    u"主动形式表示被动意义", u"被动形式表示主动意义", u"need,want,require,worth"}},
    {u"句子的种类", {u"句子的种类", u"感叹句结构", u"强调句结构", u"用助动词进行强调", u"反意疑问句"}},
    {u"倒装", {u"倒装句之全部倒装", u"倒装句之部分倒装", u"以否定词开头作部分倒装", u"so, neither, nor作部分倒装",
              u"only在句首要倒装的情况", u"as, though 引导的倒装句", u"其他部分倒装"}},
    {u"主谓一致", {u"并列结构作主语时谓语用复数", u"主谓一致中的靠近原则", u"谓语动词与前面的主语一致", u"谓语需用单数",
                  u"指代意义决定谓语的单复数", u"与后接名词或代词保持一致"}},
    {u"虚拟语气", {u"真实条件句", u"非真实条件句", u"混合条件句", u"虚拟条件句的倒装", u"特殊的虚拟语气词：should",
                  u"wish的用法", u"比较if only与only if", u"It is (high) time that", u"need“不必做”和“本不该做”"}},
    {u"名词性从句", {u"引导名词性从句的连接词", u"名词性that-从句", u"名词性wh-从句", u"if, whether引导的名词从句",
                    u"否定转移"}},
    {u"定语从句", {u"关系代词引导的定语从句", u"关系副词引导的定语从句", u"判断关系代词与关系副词",
                  u"限制性和非限制性定语从句", u"介词+关系词", u"as, which 非限定性定语从句", u"先行词和关系词二合一",
                  u"what,whatever;that,what; who,whoever", u"关系代词that的用法"}},
    {u"状语从句", {u"地点状语从句", u"方式状语从句", u"原因状语从句", u"目的状语从句", u"结果状语从句", u"条件状语从句",
                  u"让步状语从句", u"比较while, when, as", u"比较until和till", u"表示“一…就…”的结构"}},
    {u"连词", {u"并列连词与并列结构", u"比较and和or", u"表示选择的并列结构", u"表示转折或对比", u"表原因关系",
              u"比较so和 such"}},
    {u"情态动词", {u"情态动词的语法特征", u"比较can 和be able to", u"比较may和might", u"比较have to和must",
                  u"must表示推测", u"表示推测的用法", u"情态动词+ have +过去分词", u"should 和ought to",
                  u"had better表示最好", u"would rather表示“宁愿”", u"will和would", u"情态动词的回答方式",
                  u"带to 的情态动词", u"比较need和dare"}},
};

} // namespace

const QVector<Chapter> &chapters()
{
    // Built on the first call and then shared, so the returned reference stays valid and later
    // calls convert nothing.
    static const QVector<Chapter> list = [] {
        QVector<Chapter> out;
        for (const ChapterText &c : Table) {
            // fromUtf16() without a length reads up to the terminating zero and copies the text.
            Chapter chapter{QString::fromUtf16(c.title), {}};
            for (const char16_t *topic : c.topics)
                chapter.topics << QString::fromUtf16(topic);
            out.append(chapter);
        }
        return out;
    }();
    return list;
}

QString topicName(const QString &fullPath)
{
    // Only the first backslash splits: "名词\名词的格" has it at 2, so mid(3) gives "名词的格". A bare "名词"
    // gives -1 and comes back whole.
    const qsizetype slash = fullPath.indexOf(u'\\');
    return slash < 0 ? fullPath : fullPath.mid(slash + 1);
}

QStringList topicNames()
{
    QStringList names;
    for (const Chapter &c : chapters()) {
        names << c.title;
        // Each topic is checked against all names gathered so far, not just its own chapter's
        // title. "句子的种类" and "独立主格" are both a chapter and its first topic, so each is listed
        // once, at the chapter's place.
        for (const QString &t : c.topics)
            if (!names.contains(t))
                names << t;
    }
    return names;
}

QString topicFile(const QString &name)
{
    // The name goes in unchanged: "名词的格" gives "\SETTING\Grammar\名词的格.txt".
    return QStringLiteral("\\SETTING\\Grammar\\") + name + QStringLiteral(".txt");
}

} // namespace GrammarTopics
