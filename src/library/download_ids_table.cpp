// The download ids of the books. The built-in ids are fixed data: each names the book's
// folder on the mirrors and is kept in the word-study records, so an id never changes.
// Most are the first letters of the pinyin syllables of the title, numerals as digits;
// films begin with "dy", film sound tracks with "dyys", the series sound track with "mjys".
#include "library/download_ids_table.h"

#include "data/book_kinds.h"

namespace DownloadIds {

namespace {

// Holds bare literals so that the whole table can be a compile-time constant; builtInRows() turns
// them into QStrings for the lookups.
struct Pair
{
    const char16_t *title;
    const char16_t *id;
};

// Titles are matched as a whole, so a tag such as "[电影]" belongs to the title and must be typed
// exactly as the book list has it. A new row needs an id no other row uses: titleOf() stops at the
// first match, so of two rows sharing an id the later title could not be found.
constexpr Pair BuiltIn[] = {
    {u"情景英语视频教程", u"qjyyspjc"},
    {u"走进英语情景对话", u"zjyyqjdh"},
    {u"英语动画课堂", u"yydhkt"},
    {u"商务英语视频课堂", u"swyyspkt"},
    {u"旅行英语视频课", u"lxyyspk"},
    {u"阳光英语第一册视频版", u"ygyyd1cspb"},
    {u"阳光英语第二册视频版", u"ygyyd2cspb"},
    {u"阳光英语第三册视频版", u"ygyyd3cspb"},
    {u"阳光英语第四册视频版", u"ygyyd4cspb"},
    {u"[电影]海边的灯塔", u"dyhbddt"},
    {u"[电影]开往午夜的列车", u"dykwwydlc"},
    {u"[电影]追风的少年", u"dyzfdsn"},
    {u"[电影]星际归途", u"dyxjgt"},
    {u"[电影]雨中的约定", u"dyyzdyd"},
    {u"[电影]小镇面包师", u"dyxzmbs"},
    {u"[电影]冰原奇遇记", u"dybyqyj"},
    {u"[电影]最后的舞会", u"dyzhdwh"},
    {u"[电影]老爷车之旅", u"dylyczl"},
    {u"[电影]远山来信", u"dyyslx"},
    {u"[电影]河畔的书店", u"dyhpdsd"},
    {u"[电影]纸飞机之夏", u"dyzfjzx"},
    {u"[电影]沙漠里的玫瑰", u"dysmldmg"},
    {u"[电影]霓虹灯下的街角", u"dynhdxdjj"},
    {u"[电影]北方的初雪", u"dybfdcx"},
    {u"[电影]蓝色的港湾", u"dylsdgw"},
    {u"[电影]时间旅人日记", u"dysjlrrj"},
    {u"[电影]森林守护者", u"dyslshz"},
    {u"[电影]归乡之路", u"dygxzl"},
    {u"[电影]夏日大冒险", u"dyxrdmx"},
    {u"[电影]琴声悠扬的夜", u"dyqsyydy"},
    {u"[电影]机器人朋友", u"dyjqrpy"},
    {u"[电影]屋顶上的花园", u"dywdsdhy"},
    {u"[电影]第七个夏天", u"dyd7gxt"},
    {u"[电影]寻找北极星", u"dyxzbjx"},
    {u"[电影]高塔上的灯", u"dygtsdd"},
    {u"[电影]港口的早晨", u"dygkdzc"},
    {u"[电影]风中的风筝", u"dyfzdfz"},
    {u"[电影]勇敢的小熊", u"dyygdxx"},
    {u"[电影]星光剧院", u"dyxgjy"},
    {u"同屋客第1季", u"twkd1j"},
    {u"同屋客第2季", u"twkd2j"},
    {u"同屋客第3季", u"twkd3j"},
    {u"同屋客第4季", u"twkd4j"},
    {u"同屋客第5季", u"twkd5j"},
    {u"同屋客第6季", u"twkd6j"},
    {u"同屋客第7季", u"twkd7j"},
    {u"同屋客第8季", u"twkd8j"},
    {u"同屋客第9季", u"twkd9j"},
    {u"同屋客第10季", u"twkd10j"},
    {u"阳光英语英音版第一册", u"ygyyyybd1c"},
    {u"阳光英语英音版第二册", u"ygyyyybd2c"},
    {u"阳光英语英音版第三册", u"ygyyyybd3c"},
    {u"阳光英语英音版第四册", u"ygyyyybd4c"},
    {u"阳光英语美音版第一册", u"ygyymybd1c"},
    {u"阳光英语美音版第二册", u"ygyymybd2c"},
    {u"阳光英语美音版第三册", u"ygyymybd3c"},
    {u"阳光英语美音版第四册", u"ygyymybd4c"},
    {u"阶梯英语一级", u"jtyy1j"},
    {u"阶梯英语二级", u"jtyy2j"},
    {u"阶梯英语三级", u"jtyy3j"},
    {u"阶梯英语四级", u"jtyy4j"},
    {u"英语国际音标入门", u"yygjybrm"},
    {u"经典美文背诵第一册", u"jdmwbsd1c"},
    {u"经典美文背诵第二册", u"jdmwbsd2c"},
    {u"经典美文背诵第三册", u"jdmwbsd3c"},
    {u"经典美文背诵第四册", u"jdmwbsd4c"},
    {u"日常口语入门", u"rckyrm"},
    {u"小学英语看图说话", u"xxyyktsh"},
    {u"生活情景对话", u"shqjdh"},
    {u"每日英语三百句", u"mryy300j"},
    {u"实用口语一千句", u"syky1000j"},
    {u"地道美语俚语", u"ddmyly"},
    {u"英语交际口语", u"yyjjky"},
    {u"英语口语突破", u"yykytp"},
    {u"生活英语情景对话一百篇", u"shyyqjdh100"},
    {u"酒店英语口语", u"jdyyky"},
    {u"餐饮英语口语", u"cyyyky"},
    {u"英语日常用语", u"yyrcyy"},
    {u"英语口头禅", u"yyktc"},
    {u"校园英语口语", u"xyyyky"},
    {u"英语社交礼仪", u"yysjly"},
    {u"英语电话用语", u"yydhyy"},
    {u"购物英语口语", u"gwyyky"},
    {u"英语口语进阶", u"yykyjj"},
    {u"大学英语四级听力", u"dxyy4jtl"},
    {u"大学英语六级听力", u"dxyy6jtl"},
    {u"雅思听力精练", u"ystljl"},
    {u"托福听力精练", u"tftljl"},
    {u"中考英语听力", u"zkyytl"},
    {u"高考英语听力", u"gkyytl"},
    {u"英语专业四级听力", u"yyzy4jtl"},
    {u"英语专业八级听力", u"yyzy8jtl"},
    {u"考研英语听力", u"kyyytl"},
    {u"职称英语考试", u"zcyyks"},
    {u"全国英语等级考试一级", u"qgyydjks1j"},
    {u"全国英语等级考试二级", u"qgyydjks2j"},
    {u"全国英语等级考试三级", u"qgyydjks3j"},
    {u"商务英语证书初级", u"swyyzscj"},
    {u"商务英语证书中级", u"swyyzszj"},
    {u"环球旅行英语机场篇", u"hqlxyyjcp"},
    {u"环球旅行英语酒店篇", u"hqlxyyjdp"},
    {u"环球旅行英语交通篇", u"hqlxyyjtp"},
    {u"环球旅行英语购物篇", u"hqlxyygwp"},
    {u"环球旅行英语观光篇", u"hqlxyyggp"},
    {u"留学英语口语", u"lxyyky"},
    {u"海外生活英语", u"hwshyy"},
    {u"出国旅游英语", u"cglyyy"},
    {u"海外求职英语", u"hwqzyy"},
    {u"签证面试英语", u"qzmsyy"},
    {u"商务英语会话", u"swyyhh"},
    {u"职场英语口语", u"zcyyky"},
    {u"英语面试技巧", u"yymsjq"},
    {u"外贸英语口语", u"wmyyky"},
    {u"办公室英语", u"bgsyy"},
    {u"商务谈判英语", u"swtpyy"},
    {u"英语听力入门", u"yytlrm"},
    {u"慢速英语新闻", u"msyyxw"},
    {u"英语听力进阶训练", u"yytljjxl"},
    {u"英语美文诵读", u"yymwsd"},
    {u"名人演讲精选", u"mryjjx"},
    {u"英语诗歌朗诵", u"yysgls"},
    {u"毕业典礼演讲精选", u"bydlyjjx"},
    {u"英语经典散文", u"yyjdsw"},
    {u"[电影原声]月光下的约定", u"dyysygxdyd"},
    {u"[电影原声]飞越山谷", u"dyysfysg"},
    {u"[电影原声]金色的麦田", u"dyysjsdmt"},
    {u"[电影原声]雾都往事", u"dyyswdws"},
    {u"[电影原声]小狗回家记", u"dyysxghjj"},
    {u"[电影原声]远航", u"dyysyh"},
    {u"[电影原声]冬日恋曲", u"dyysdrlq"},
    {u"[电影原声]魔法森林", u"dyysmfsl"},
    {u"[美剧原声]同屋客", u"mjystwk"},
};

// Both the range check in selfBuiltId() and the loop in rows() run on this count, so the ids and
// the rows stay in step. DownLoadBook() passes the matching five names.
constexpr int SelfBuiltSlots = 5;

} // namespace

// The list is built once, on the first call, and lives until the program ends, so callers may keep
// the reference.
const QList<Row> &builtInRows()
{
    static const QList<Row> rows = [] {
        QList<Row> list;
        for (const Pair &pair : BuiltIn)
            list.append({QString::fromUtf16(pair.title), QString::fromUtf16(pair.id)});
        return list;
    }();
    return rows;
}

QString notebookId()
{
    return QStringLiteral("wdbjb");
}

QString selfBuiltId(int slot)
{
    // Slots count from 1: slot 3 gives "zjkb3", while 0 or 6 gives an empty string, which
    // titleOf() treats as no id.
    return slot >= 1 && slot <= SelfBuiltSlots ? QStringLiteral("zjkb%1").arg(slot) : QString();
}

QList<Row> rows(const QStringList &selfBuiltNames)
{
    // This is a copy; the appends below detach it, so the shared built-in list never grows.
    QList<Row> list = builtInRows();
    // A name list that is too short still yields all five rows, the missing ones with an empty
    // title. Slot n takes the name at index n - 1.
    for (int slot = 1; slot <= SelfBuiltSlots; ++slot)
        list.append({selfBuiltNames.value(slot - 1), selfBuiltId(slot)});
    list.append({BookKinds::Notebook.toString(), notebookId()});
    return list;
}

QString idOf(const QString &title, const QStringList &selfBuiltNames)
{
    // Unused slots carry empty titles, so without this check an empty title would match them and
    // come back as the id of the last unused slot, such as "zjkb5".
    if (title.isEmpty())
        return {};
    // The loop runs to the end on purpose, each match replacing the one before. If slots 2 and 4
    // both hold the name "A", the result is "zjkb4"; a self-built book named like a built-in one
    // gets its slot's id, and the notebook, being the last row, beats both.
    QString id;
    for (const Row &row : rows(selfBuiltNames))
        if (row.title == title)
            id = row.id;
    return id;
}

// Leaves out the self-built slots and the notebook, so a self-built book that shares a built-in
// title does not change the answer here, unlike in idOf().
QString builtInId(const QString &title)
{
    if (title.isEmpty())
        return {};
    for (const Row &row : builtInRows())
        if (row.title == title)
            return row.id;
    return {};
}

// The id of an unused slot is found but has an empty title, so a caller cannot tell it from an
// unknown id.
QString titleOf(const QString &id, const QStringList &selfBuiltNames)
{
    if (id.isEmpty())
        return {};
    for (const Row &row : rows(selfBuiltNames))
        if (row.id == id)
            return row.title;
    return {};
}

// Checks the form alone: "abcd" passes although no row has it. Use titleOf() to learn whether an
// id names a book.
bool isWellFormed(const QString &id)
{
    if (id.size() < 4 || id.size() > 11)
        return false;
    // The ranges are spelled out because QChar's own letter and digit tests also accept characters
    // outside ASCII.
    for (const QChar c : id)
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return false;
    return true;
}

} // namespace DownloadIds
