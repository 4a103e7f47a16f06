// The built-in book catalogue: the nodes of the book tree above the lessons.
#include "book_catalogue.h"

#include "platform/program_folder.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace {

// load() compares the row totals with these three numbers exactly, so a book added to or taken
// from the catalogue source makes it fail until kBuiltInBooks changes too.
constexpr int kCategories = 10;
constexpr int kGroups = 9;
constexpr int kBuiltInBooks = 131;

} // namespace

// Row problems are collected and reading goes on, so one run reports them together, joined by
// newlines. The nodes are appended to m_nodes, which is not emptied first and is filled even when
// the result is false: call this once per object and use the nodes only after true.
bool BookCatalogue::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    // Kept without the byte-order mark, so fileBytes() can put one in front whether the source had
    // it or not.
    m_text = file.readAll();
    if (m_text.startsWith("\xEF\xBB\xBF"))
        m_text.remove(0, 3);

    QStringList problems;
    QHash<QString, CatalogueNode::Kind> keys;     // every key added so far
    QHash<QString, QString> categoryOf;           // container key -> its category
    QHash<QString, int> groupNumbers;             // "<category>父" / "<category>子" -> last n
    const QStringList lines = QString::fromUtf8(m_text).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also takes off the "\r" of a Windows line end.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QString where = QStringLiteral("%1:%2: ").arg(path).arg(i + 1);
        // Blanks around "|" stay in the fields, so they would become part of a key.
        const QStringList f = line.split(u'|');
        CatalogueNode node;
        if (f[0] == u"category" && f.size() == 2) {
            node = {CatalogueNode::Category, f[1], QString(), f[1]};
        } else if (f[0] == u"group" && f.size() == 4) {
            node = {CatalogueNode::Group, f[1], f[2], f[3]};
        } else if (f[0] == u"book" && f.size() == 3) {
            // "book|K|T" gives the key and caption T under the parent K; a group row has its own
            // key first, then the parent, then the caption.
            node = {CatalogueNode::Book, f[2], f[1], f[2]};
        } else if (f[0] == u"notebook" && f.size() == 2) {
            node = {CatalogueNode::Notebook, f[1], QString(), f[1]};
        } else if (f[0] == u"selfbuilt" && f.size() == 2) {
            // This node has no key, so it is never entered in the key table and nothing can be
            // placed under it.
            node = {CatalogueNode::SelfBuilt, QString(), f[1], QString()};
        } else {
            problems << where + QStringLiteral("unknown row \"%1\"").arg(line);
            // A skipped row is missing from the totals below, so a single bad row can bring up the
            // totals message as well.
            continue;
        }

        if (!node.parent.isEmpty()) {
            const auto parent = keys.constFind(node.parent);
            // The table holds the rows read so far, so a child written above its parent is refused
            // just like one with an unknown parent.
            if (parent == keys.constEnd()
                || (*parent != CatalogueNode::Category && *parent != CatalogueNode::Group)) {
                problems << where + QStringLiteral("\"%1\" is no category or group above this row").arg(node.parent);
                continue;
            }
        }
        if (node.kind == CatalogueNode::Group) {
            // Keys name their place: <category>父<n> under the category itself,
            // <category>子<n> under a group, n counted from 1 in each category.
            const QString category = categoryOf.value(node.parent);
            // For a category C, its second direct group must be "C父2". Groups below other groups
            // share one count for the whole category: if "C父1" holds "C子1", the first group under
            // "C父2" is "C子2".
            const bool underCategory = keys.value(node.parent) == CatalogueNode::Category;
            const QString stem = category + (underCategory ? QStringLiteral("父") : QStringLiteral("子"));
            const int n = groupNumbers.value(stem) + 1;
            if (node.key != stem + QString::number(n))
                problems << where + QStringLiteral("group key \"%1\" should be \"%2%3\"").arg(node.key, stem).arg(n);
            // The count goes on after a wrong key too, so the next group is judged by its position
            // and one slip does not shift the rest.
            groupNumbers.insert(stem, n);
        }
        if (node.kind == CatalogueNode::Book || node.kind == CatalogueNode::Notebook) {
            // The key becomes a folder name and also stands in records that use these four
            // characters as separators.
            if (!ProgramFolder::isSafeComponent(node.key) || node.key.contains(u'^') || node.key.contains(u'$')
                || node.key.contains(u'#') || node.key.contains(u'*'))
                problems << where + QStringLiteral("\"%1\" cannot name a book folder").arg(node.key);
            if (node.key.contains(QStringLiteral("自建")))
                problems << where + QStringLiteral("\"%1\": only self-built books have \"自建\" in their title").arg(node.key);
        }
        if (!node.key.isEmpty()) {
            if (keys.contains(node.key))
                problems << where + QStringLiteral("the key \"%1\" is already in the tree").arg(node.key);
            // A repeated key overwrites the earlier kind, which does no harm as the problem
            // already noted makes the load fail.
            keys.insert(node.key, node.kind);
            if (node.kind == CatalogueNode::Category)
                categoryOf.insert(node.key, node.key);
            else if (node.kind == CatalogueNode::Group)
                categoryOf.insert(node.key, categoryOf.value(node.parent));
        }
        m_nodes.append(node);
    }

    auto count = [this](CatalogueNode::Kind kind) {
        return std::count_if(m_nodes.cbegin(), m_nodes.cend(), [kind](const CatalogueNode &n) { return n.kind == kind; });
    };
    if (count(CatalogueNode::Category) != kCategories || count(CatalogueNode::Group) != kGroups
        || count(CatalogueNode::Book) != kBuiltInBooks || count(CatalogueNode::Notebook) != 1
        || count(CatalogueNode::SelfBuilt) != 1)
        problems << path + QStringLiteral(": %1 categories, %2 groups, %3 books, %4 notebook and %5 self-built rows; "
                                          "the tree has %6, %7, %8, 1 and 1")
                               .arg(count(CatalogueNode::Category)).arg(count(CatalogueNode::Group))
                               .arg(count(CatalogueNode::Book)).arg(count(CatalogueNode::Notebook))
                               .arg(count(CatalogueNode::SelfBuilt))
                               .arg(kCategories).arg(kGroups).arg(kBuiltInBooks);
    if (!problems.isEmpty()) {
        *error = problems.join(u'\n');
        return false;
    }
    return true;
}

// The names come in the order of the catalogue rows; the notebook is left out.
QStringList BookCatalogue::bookNames() const
{
    QStringList names;
    for (const CatalogueNode &n : m_nodes)
        if (n.kind == CatalogueNode::Book)
            names << n.key;
    return names;
}

// Built from the text as read, not from the nodes, so comment lines and blank lines are kept.
QByteArray BookCatalogue::fileBytes() const
{
    return QByteArray("\xEF\xBB\xBF") + m_text;
}
