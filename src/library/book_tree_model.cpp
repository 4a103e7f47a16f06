// Book tree nodes and lesson addressing.
#include "library/book_tree_model.h"

#include "data/book_list.h"

QString &LibraryState::newBook(int k)
{
    switch (k) {
    case 2: return NewBook2;
    case 3: return NewBook3;
    case 4: return NewBook4;
    case 5: return NewBook5;
    default: return NewBook1;
    }
}

int &LibraryState::newBookLesson(int k)
{
    switch (k) {
    case 2: return NewBookLesson2;
    case 3: return NewBookLesson3;
    case 4: return NewBookLesson4;
    case 5: return NewBookLesson5;
    default: return NewBookLesson1;
    }
}

int &LibraryState::pickNode(int k)
{
    switch (k) {
    case 2: return PickNode2;
    case 3: return PickNode3;
    case 4: return PickNode4;
    case 5: return PickNode5;
    default: return PickNode1;
    }
}

namespace {

// The text of a book list up to the caret that ends its first `count` titles, all of it
// when it holds fewer.
QStringView firstTitles(QStringView text, qsizetype count)
{
    qsizetype end = 0; // the opening caret, then the one after each title
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype next = text.indexOf(u'^', end + 1);
        if (next < 0)
            return text;
        end = next;
    }
    return text.first(qMin(end + 1, text.size()));
}

} // namespace

BookTreeModel::BookTreeModel(LibraryState &state, QObject *parent)
    : QObject(parent), m_state(state)
{
}

const BookNode &BookTreeModel::node(int n) const
{
    static const BookNode none;
    return contains(n) ? m_nodes[n - 1] : none;
}

QList<int> BookTreeModel::topLevel() const
{
    return m_topLevel;
}

int BookTreeModel::addNode(int parent, const QString &key, const QString &text, int image,
                           BookNodeKind kind)
{
    if (!contains(parent))
        parent = 0;
    BookNode added;
    added.key = key;
    added.text = text;
    added.image = image;
    added.parent = parent;
    added.kind = kind;
    m_nodes.append(std::move(added));
    const int n = count();
    QList<int> &siblings = parent ? m_nodes[parent - 1].children : m_topLevel;
    m_nodes[n - 1].row = int(siblings.size());
    siblings.append(n);
    if (isBookKind(kind))
        m_lastBook = n;
    if (!m_building)
        Q_EMIT nodeAdded(n);
    return n;
}

void BookTreeModel::clear()
{
    m_nodes.clear();
    m_topLevel.clear();
    m_lastBook = 0;
    Q_EMIT cleared();
}

void BookTreeModel::beginBuild()
{
    clear();
    m_building = true;
}

void BookTreeModel::endBuild()
{
    if (!m_building)
        return;
    m_building = false;
    m_bookLists.reset(); // the next build lists the folder afresh
    Q_EMIT built();
}

void BookTreeModel::setExpanded(int n, bool expanded)
{
    if (!contains(n) || m_nodes[n - 1].expanded == expanded)
        return;
    m_nodes[n - 1].expanded = expanded;
    if (!m_building)
        Q_EMIT expandedChanged(n, expanded);
}

bool BookTreeModel::isBookKind(BookNodeKind kind)
{
    return kind == BookNodeKind::Book || kind == BookNodeKind::NotebookBook
        || kind == BookNodeKind::SelfBuiltBook;
}

int BookTreeModel::bookOf(int n) const
{
    // A tree only ever links a node to one added before it, so the walk ends.
    while (contains(n)) {
        const BookNode &at = m_nodes[n - 1];
        if (isBookKind(at.kind))
            return n;
        n = at.parent;
    }
    return 0;
}

void BookTreeModel::setBuiltInTitles(const QStringList &titles)
{
    QString caption;
    for (const QString &title : titles)
        caption += QLatin1Char('$') + title + QLatin1Char('$');
    m_titleCaption = caption;
}

QString BookTreeModel::BookTestString() const
{
    QString s = m_titleCaption;
    s += QLatin1Char('$');
    for (int k = 1; k <= 5; ++k)
        s += m_state.newBook(k) + QLatin1Char('$');
    return s;
}

bool BookTreeModel::IsBookTitle(const QString &text) const
{
    return BookTestString().contains(QLatin1Char('$') + text + QLatin1Char('$'));
}

bool BookTreeModel::TreeToNum()
{
    const int n = m_state.NodeIndex;
    const int book = bookOf(n);
    if (!book)
        return false;
    m_state.CurrentBook = m_nodes[book - 1].text;
    // Lesson nodes are the children of their book node, so the place among the book's
    // children is the lesson number.
    m_state.LessonIndex = n == book ? 0 : m_nodes[n - 1].row + 1;
    return true;
}

bool BookTreeModel::BookLessons()
{
    const int book = m_lastBook;
    const bool selfBuilt = book && m_nodes[book - 1].kind == BookNodeKind::SelfBuiltBook;
    // The slot counter moves on even when the list cannot be read, so that the later
    // slots still take their own counts.
    if (selfBuilt) {
        ++m_state.NewBookIndex;
        if (m_state.NewBookIndex >= 1 && m_state.NewBookIndex <= 5)
            m_state.bw = m_state.newBookLesson(m_state.NewBookIndex);
    }

    bool read = false;
    if (bookListMayExist(m_state.BookName))
        m_state.BookListData = BookList::read(m_state.BookName, &read);
    else
        m_state.BookListData.clear();
    if (!read || !book)
        return selfBuilt && m_state.bw <= 0; // an unused slot needs no list

    QStringView listed = m_state.BookListData;
    bool complete = BookList::isClosed(listed);
    const qsizetype wanted = qMax(0, m_state.bw);
    if (selfBuilt) // only the first bw titles are read, so what follows them is not split
        listed = firstTitles(listed, wanted);
    const QStringList titles = BookList::titles(listed);
    qsizetype take = titles.size();
    if (selfBuilt) {
        take = qMin(wanted, titles.size());
        complete = take == wanted;
    }
    for (qsizetype i = 0; i < take; ++i)
        addNode(book, QString(), titles[i], ImageLesson, BookNodeKind::Lesson);
    return complete;
}

bool BookTreeModel::bookListMayExist(const QString &book)
{
    if (!m_building)
        return true;
    if (!m_bookLists)
        m_bookLists.emplace();
    return m_bookLists->mayHold(book);
}

bool BookTreeModel::LoadPickNode()
{
    QList<int> slots;
    for (int n = 1; n <= count() && slots.size() < 5; ++n) {
        if (m_nodes[n - 1].kind == BookNodeKind::SelfBuiltBook)
            slots.append(n);
    }
    for (int k = 1; k <= 5; ++k) {
        if (k <= slots.size())
            m_state.pickNode(k) = slots[k - 1];
        else if (k == 1)
            m_state.PickNode1 = count() - 1;
        else
            m_state.pickNode(k) = m_state.pickNode(k - 1) + m_state.newBookLesson(k - 1) + 1;
    }
    return slots.size() == 5;
}

bool BookTreeModel::LoadNoteNode()
{
    for (int n = 1; n <= count(); ++n) {
        if (m_nodes[n - 1].kind == BookNodeKind::NotebookBook) {
            m_state.NoteNode = n;
            return true;
        }
    }
    m_state.NoteNode = count() - 1;
    return false;
}
