// The built-in book catalogue and the tree builder.
#include "library/book_catalogue.h"

#include "data/book_kinds.h"
#include "library/book_tree_model.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/text_codec.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace {

// Ties a line's first word to its kind and exact number of fields. parse() checks that number
// before it reads a field by index, so the count must cover the highest index its switch uses: a
// group reads fields[3] and so has 4.
struct LineForm
{
    const char *word;
    CatalogueLine::Kind kind;
    int fields; // including the word
};

// A new kind needs a row here and a case in the switches of parse(), validate() and dmn().
constexpr LineForm forms[] = {
    {"category", CatalogueLine::Kind::Category, 2},
    {"group", CatalogueLine::Kind::Group, 4},
    {"book", CatalogueLine::Kind::Book, 3},
    {"notebook", CatalogueLine::Kind::Notebook, 2},
    {"selfbuilt", CatalogueLine::Kind::SelfBuilt, 2},
};

// The catalogue is UTF-8; a file saved without the byte-order mark still reads as UTF-8
// when it is valid UTF-8, else as the program's other text files.
QString decodeCatalogue(const QByteArray &bytes)
{
    // With the mark present the text is taken as UTF-8 for good: malformed bytes do not lead to
    // the other decoding below.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    // The decoder remembers errors from the conversion, so hasError() means something only after
    // the bytes have gone through it.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return TextCodec::decodeFileText(bytes);
}

} // namespace

// Gives, for example, "BookCatalog.dat 第12行", the start of the messages about a single line.
QString BookCatalogue::where(int lineNumber) const
{
    return QStringLiteral("%1 第%2行").arg(m_source).arg(lineNumber);
}

// Each line passes the checks in turn, and the first one it fails records a message and drops it,
// so a line gives at most one error. A dropped category or group never enters `containers`, so
// lines naming it as parent are refused as well.
BookCatalogue BookCatalogue::parse(const QString &text, const QString &source)
{
    BookCatalogue catalogue;
    catalogue.m_source = source;
    QSet<QString> containers; // keys of the categories and groups read so far

    QStringList rawLines = text.split(QLatin1Char('\n'));
    // A text handed straight to parse() may still begin with the mark as a character. Left in
    // place, it would keep the first line from being recognised as a comment or by its word.
    if (!rawLines.isEmpty() && rawLines[0].startsWith(QChar(0xFEFF)))
        rawLines[0].remove(0, 1);
    for (qsizetype i = 0; i < rawLines.size(); ++i) {
        QString raw = rawLines[i];
        // Splitting at the line feed leaves the carriage return of a CRLF ending, which would
        // otherwise become part of the last field, such as a book's name.
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        // Counted from 1 with blank and comment lines included, so it is the line's number in the
        // file.
        const int lineNumber = int(i + 1);
        // Only the blank test trims. A "#" after leading spaces is not a comment, and the line
        // goes on to be refused as unrecognised.
        if (raw.trimmed().isEmpty() || raw.startsWith(QLatin1Char('#')))
            continue;

        // Only records the message; the caller must still `continue`. `why` follows the line
        // number directly, which is why some reasons begin with "的". The three values are filled
        // in by one arg() call, so a "%1" inside the raw line stays as it is.
        auto refuse = [&](const QString &why) {
            catalogue.m_errors.append(
                QStringLiteral("%1%2：%3").arg(catalogue.where(lineNumber), why, raw));
        };

        // Empty parts are kept: "book||X" has the right count of 3 and is caught by the
        // empty-field test instead.
        const QStringList fields = raw.split(QLatin1Char('|'));
        const LineForm *form = nullptr;
        for (const LineForm &f : forms) {
            if (fields[0] == QLatin1String(f.word))
                form = &f;
        }
        if (!form) {
            refuse(QStringLiteral("无法识别"));
            continue;
        }
        if (fields.size() != form->fields) {
            refuse(QStringLiteral("字段数不对"));
            continue;
        }
        if (fields.contains(QString())) {
            refuse(QStringLiteral("有空字段"));
            continue;
        }

        CatalogueLine line;
        line.kind = form->kind;
        line.lineNumber = lineNumber;
        switch (form->kind) {
        case CatalogueLine::Kind::Category:
            line.key = line.caption = fields[1];
            break;
        case CatalogueLine::Kind::Group:
            line.key = fields[1];
            line.parent = fields[2];
            line.caption = fields[3];
            break;
        case CatalogueLine::Kind::Book:
            line.parent = fields[1];
            line.key = line.caption = fields[2];
            break;
        case CatalogueLine::Kind::Notebook:
            line.key = line.caption = fields[1];
            break;
        case CatalogueLine::Kind::SelfBuilt:
            line.parent = fields[1];
            break;
        }
        // Children find their parents by key, so both must be unambiguous.
        if (!line.parent.isEmpty() && !containers.contains(line.parent)) {
            refuse(QStringLiteral("的上级“%1”不是前面的分类或分组").arg(line.parent));
            continue;
        }
        // Only these keys are looked up by later lines, so only their repeats are refused here. A
        // repeated book name stays in the catalogue, and validate() reports it.
        if (line.kind == CatalogueLine::Kind::Category || line.kind == CatalogueLine::Kind::Group) {
            if (containers.contains(line.key)) {
                refuse(QStringLiteral("的键“%1”已是前面的分类或分组").arg(line.key));
                continue;
            }
            containers.insert(line.key);
        }
        catalogue.m_lines.append(line);
    }
    return catalogue;
}

// A failed read still returns a catalogue, with no lines and no errors, because parsing an empty
// text meets one blank line. Only *ok tells this from a file that holds nothing.
BookCatalogue BookCatalogue::read(const QString &path, bool *ok)
{
    bool read = false;
    const QByteArray bytes = path.isEmpty() ? QByteArray() : FileIo::readWhole(path, &read);
    if (ok)
        *ok = read;
    return parse(read ? decodeCatalogue(bytes) : QString(), QFileInfo(path).fileName());
}

BookCatalogue BookCatalogue::readProgramFolder(bool *ok)
{
    return read(ProgramFolder::path(u"\\SETTING\\BookCatalog.dat"), ok);
}

QStringList BookCatalogue::bookTitles() const
{
    QStringList titles;
    for (const CatalogueLine &line : m_lines) {
        if (line.kind == CatalogueLine::Kind::Book || line.kind == CatalogueLine::Kind::Notebook)
            titles.append(line.caption);
    }
    return titles;
}

// Goes through all the lines without stopping, and one line can add several messages, for instance
// a book name that is both unusable and repeated.
QStringList BookCatalogue::validate() const
{
    QStringList problems = m_errors;
    QSet<QString> keys;                 // every key so far
    QHash<QString, QString> categoryOf; // category or group key -> its category
    QHash<QString, int> groupNumbers;   // "<category>父" and "<category>子" -> last n
    for (const CatalogueLine &line : m_lines) {
        auto report = [&](const QString &problem) {
            problems.append(QStringLiteral("%1：%2").arg(where(line.lineNumber), problem));
        };
        switch (line.kind) {
        case CatalogueLine::Kind::Category:
            categoryOf.insert(line.key, line.key);
            break;
        case CatalogueLine::Kind::Group: {
            // parse() let the group through only with a parent on an earlier line, so the parent's
            // category is already in the table.
            const QString category = categoryOf.value(line.parent);
            // A parent that is itself the category gives 父, a parent that is a group gives 子.
            // Under category A the first group should be A父1. A group inside A父1 is A子1, and the
            // next one inside A父2 is A子2, since the 子 count runs through the whole category.
            const QString stem = category + QChar(line.parent == category ? u'父' : u'子');
            // An unseen stem counts as 0, so numbering begins at 1. The count goes up even when
            // the key is wrong, so one misnumbered group does not shift the numbers expected of
            // later ones.
            const int n = groupNumbers.value(stem) + 1;
            groupNumbers.insert(stem, n);
            const QString expected = stem + QString::number(n);
            if (line.key != expected)
                report(QStringLiteral("分组键“%1”应为“%2”").arg(line.key, expected));
            // Stored under the key as written, not the expected one, because child groups refer to
            // that.
            categoryOf.insert(line.key, category);
            break;
        }
        case CatalogueLine::Kind::Book:
        case CatalogueLine::Kind::Notebook: {
            // The name is a folder and a file name, and a title inside the "^" book lists,
            // the "$" book test and the "#" and "*" lesson records.
            bool unsafe = !ProgramFolder::isSafeComponent(line.key);
            for (QChar c : QStringLiteral("^$#*"))
                unsafe = unsafe || line.key.contains(c);
            if (unsafe)
                report(QStringLiteral("书名“%1”不能用作书的文件夹名").arg(line.key));
            // Lesson counts follow the "[自建]" prefix through the self-built slots.
            if (BookKinds::isSelfBuilt(line.key))
                report(QStringLiteral("书名“%1”含“自建”，只有自建课本可以这样命名").arg(line.key));
            if (line.kind == CatalogueLine::Kind::Notebook && !BookKinds::isNotebook(line.key))
                report(QStringLiteral("笔记本应名为“%1”").arg(BookKinds::Notebook));
            break;
        }
        case CatalogueLine::Kind::SelfBuilt:
            // Goes to the next line, past the repeat test below: with its empty key, a second
            // selfbuilt line would be reported there as a repeat.
            continue; // no key of its own
        }
        // One set serves all kinds, so a book named like a category is reported too.
        if (keys.contains(line.key))
            report(QStringLiteral("键“%1”已在前面用过").arg(line.key));
        keys.insert(line.key);
    }
    return problems;
}

// Counts only the lines parse() kept, so one refused book line among 132 shows here as 131 besides
// its own message in errors().
QStringList BookCatalogue::validateTotals() const
{
    struct Total
    {
        CatalogueLine::Kind kind;
        int expected;
        const char16_t *what;
    };
    static constexpr Total totals[] = {
        {CatalogueLine::Kind::Category, ShippedCategories, u"分类"},
        {CatalogueLine::Kind::Group, ShippedGroups, u"分组"},
        {CatalogueLine::Kind::Book, ShippedBooks, u"书"},
        {CatalogueLine::Kind::Notebook, 1, u"notebook 行"},
        {CatalogueLine::Kind::SelfBuilt, 1, u"selfbuilt 行"},
    };
    QStringList problems;
    for (const Total &total : totals) {
        const auto found = std::count_if(m_lines.cbegin(), m_lines.cend(),
                                         [&](const CatalogueLine &l) { return l.kind == total.kind; });
        if (found != total.expected)
            problems.append(QStringLiteral("%1：%2的数目是%3，应为%4")
                                .arg(m_source, QString::fromUtf16(total.what))
                                .arg(found)
                                .arg(total.expected));
    }
    return problems;
}

// The captions are compared exactly with node texts in dmn(), so a caption reworded in the
// catalogue must be reworded here to stay expanded.
const QStringList &expandedCaptions()
{
    static const QStringList captions = {
        QStringLiteral("我的笔记本"), QStringLiteral("自建课本"), QStringLiteral("英语听力"),
        QStringLiteral("美文演讲"),   QStringLiteral("影视原声"), QStringLiteral("职场英语"),
        QStringLiteral("出国英语"),   QStringLiteral("英语考试"), QStringLiteral("实用口语"),
        QStringLiteral("视频教程"),   QStringLiteral("品牌教材"),
    };
    return captions;
}

namespace {

// One build of the tree: emptied, the slot counter at 0, the book test's titles given,
// and the names of the books whose lists were missing or faulty gathered. The view hears
// of the tree once, at finish().
class TreeBuild
{
public:
    // The catalogue is used only during construction, but the tree is held by reference and must
    // outlive this object.
    TreeBuild(BookTreeModel &tree, const BookCatalogue &catalogue)
        : m_tree(tree)
    {
        tree.beginBuild();
        tree.state().NewBookIndex = 0;
        tree.setBuiltInTitles(catalogue.bookTitles());
    }

    // A book node followed by its lessons.
    void addBook(int parent, const QString &name, int image, BookNodeKind kind)
    {
        // BookLessons() is given no book as an argument, so the name is put in the shared state
        // and the node added before the call. Its failure only notes the name, and the build goes
        // on.
        m_tree.state().BookName = name;
        m_tree.addNode(parent, name, name, image, kind);
        if (!m_tree.BookLessons())
            m_faulty.append(name);
    }

    // The tree announced; the books whose lists were missing or faulty.
    QStringList finish()
    {
        // There is no destructor to do this, so each builder has to end with finish() for the
        // build to be closed.
        m_tree.endBuild();
        return m_faulty;
    }

private:
    BookTreeModel &m_tree;
    QStringList m_faulty;
};

} // namespace

QStringList dmn(BookTreeModel &tree, const BookCatalogue &catalogue)
{
    LibraryState &s = tree.state();
    TreeBuild build(tree, catalogue);

    // The node numbers of the categories and groups by key; the catalogue has defined
    // every parent before its children.
    QHash<QString, int> containers;
    for (const CatalogueLine &line : catalogue.lines()) {
        // Gives 0, the top level, for a line without a parent. Real nodes are numbered from 1, so
        // the two cannot be confused.
        const int parent = containers.value(line.parent);
        switch (line.kind) {
        case CatalogueLine::Kind::Category:
            containers.insert(line.key, tree.addNode(0, line.key, line.caption,
                                                     BookTreeModel::ImageCategory,
                                                     BookNodeKind::Category));
            break;
        case CatalogueLine::Kind::Group:
            containers.insert(line.key, tree.addNode(parent, line.key, line.caption,
                                                     BookTreeModel::ImageBook,
                                                     BookNodeKind::Group));
            break;
        case CatalogueLine::Kind::Book:
            build.addBook(parent, line.caption, BookTreeModel::ImageBook, BookNodeKind::Book);
            break;
        case CatalogueLine::Kind::Notebook:
            build.addBook(0, line.caption, BookTreeModel::ImageCategory, BookNodeKind::NotebookBook);
            break;
        case CatalogueLine::Kind::SelfBuilt:
            // The names come from the library state, not the catalogue, and all five go under the
            // one parent.
            for (int k = 1; k <= 5; ++k)
                build.addBook(parent, s.newBook(k), BookTreeModel::ImageBook,
                              BookNodeKind::SelfBuiltBook);
            break;
        }
    }

    // Runs after all nodes exist and before finish(), so the view learns of the tree with these
    // nodes already open. Every node's text is compared, lessons included.
    static const QSet<QString> open(expandedCaptions().cbegin(), expandedCaptions().cend());
    for (int n = 1; n <= tree.count(); ++n) {
        if (open.contains(tree.text(n)))
            tree.setExpanded(n, true);
    }
    return build.finish();
}

QStringList dmn(BookTreeModel &tree, bool *catalogueRead)
{
    return dmn(tree, BookCatalogue::readProgramFolder(catalogueRead));
}

// Parents are ignored and the other kinds passed over, so node numbers differ from those of dmn(),
// where a leading category takes node 1. A number from one tree does not fit the other.
QStringList dmh(BookTreeModel &tree, const BookCatalogue &catalogue)
{
    TreeBuild build(tree, catalogue);
    for (const CatalogueLine &line : catalogue.lines()) {
        if (line.kind == CatalogueLine::Kind::Book)
            build.addBook(0, line.caption, BookTreeModel::ImageBook, BookNodeKind::Book);
        else if (line.kind == CatalogueLine::Kind::Notebook)
            build.addBook(0, line.caption, BookTreeModel::ImageCategory, BookNodeKind::NotebookBook);
    }
    return build.finish();
}

QStringList dmh(BookTreeModel &tree, bool *catalogueRead)
{
    return dmh(tree, BookCatalogue::readProgramFolder(catalogueRead));
}
