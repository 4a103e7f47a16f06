// The book tree's nodes and the lesson addresses they give: BookLessons, TreeToNum,
// LoadPickNode, LoadNoteNode and the book test.
#pragma once

#include "data/book_kinds.h"
#include "library/book_list_folder.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// What the book library keeps of the current position and the self-built slots. Form1
// owns one; the tree model reads and writes it.
struct LibraryState
{
    int NodeIndex = 0;   // the current node: the lesson address (settings field 1)
    int LessonIndex = 0; // lesson number within CurrentBook; 0 when the book node itself is current
    QString CurrentBook; // caption of the current book node

    QString BookName;     // the book whose node the builder has just added
    QString BookListData; // text of the book list BookLessons read last

    // The five self-built slots: titles (each beginning "[自建]") and lesson counts.
    QString NewBook1 = BookKinds::defaultSelfBuiltTitle(1);
    QString NewBook2 = BookKinds::defaultSelfBuiltTitle(2);
    QString NewBook3 = BookKinds::defaultSelfBuiltTitle(3);
    QString NewBook4 = BookKinds::defaultSelfBuiltTitle(4);
    QString NewBook5 = BookKinds::defaultSelfBuiltTitle(5);
    int NewBookLesson1 = 0;
    int NewBookLesson2 = 0;
    int NewBookLesson3 = 0;
    int NewBookLesson4 = 0;
    int NewBookLesson5 = 0;

    int NewBookIndex = 0; // self-built books added since it was last set to 0
    int bw = 0;           // lesson count of the self-built book being added

    // Node numbers of the five self-built book nodes (LoadPickNode).
    int PickNode1 = 0;
    int PickNode2 = 0;
    int PickNode3 = 0;
    int PickNode4 = 0;
    int PickNode5 = 0;

    int NoteNode = 0; // node number of the notebook book node (LoadNoteNode)

    // Slot k (1 to 5) of the members above; slot 1 for any other k.
    QString &newBook(int k);
    int &newBookLesson(int k);
    int &pickNode(int k);
};

enum class BookNodeKind {
    Category,
    Group,
    Book,          // a built-in book
    NotebookBook,  // "我的笔记本": its lessons are the notebooks
    SelfBuiltBook, // one of the five self-built slots
    Lesson,
};

struct BookNode
{
    QString key;  // empty for lessons; need not be unique
    QString text; // the caption; for a book also its folder and book-list name
    int image = 0; // 1 book or group, 2 lesson, 3 category or notebook
    int parent = 0; // node number of the parent, 0 at the top level
    BookNodeKind kind = BookNodeKind::Category;
    int row = 0;   // place among the parent's children, from 0
    QList<int> children;
    bool expanded = false;
};

// The nodes of the book tree, numbered from 1 in the order of addition. Nodes are only
// appended, and removed all together by clear(), so a number stays valid until the next
// build. The view follows the signals: node by node, or the whole tree at once after a
// build.
class BookTreeModel : public QObject
{
    Q_OBJECT

public:
    static constexpr int ImageBook = 1;
    static constexpr int ImageLesson = 2;
    static constexpr int ImageCategory = 3;

    explicit BookTreeModel(LibraryState &state, QObject *parent = nullptr);

    LibraryState &state() { return m_state; }
    const LibraryState &state() const { return m_state; }

    int count() const { return int(m_nodes.size()); }
    bool contains(int n) const { return n >= 1 && n <= count(); }
    // Node n (1 to count()); an empty category node for any other number.
    const BookNode &node(int n) const;
    QString text(int n) const { return node(n).text; }
    QList<int> topLevel() const;

    // Appends a node as the last child of `parent` (0: the top level) and returns its number.
    int addNode(int parent, const QString &key, const QString &text, int image, BookNodeKind kind);
    // Removes every node; the next node added is node 1 again.
    void clear();
    // A build: beginBuild() removes every node (as clear()), and the nodes added and
    // opened until endBuild() are announced by one built() instead of a nodeAdded and an
    // expandedChanged each, so that a view makes its items in one go. Within a build,
    // BookLessons lists the book list folder once instead of looking for every missing
    // list on its own.
    void beginBuild();
    void endBuild();

    bool isExpanded(int n) const { return node(n).expanded; }
    // Gives node n another caption (a renamed notebook); other numbers change nothing.
    void setText(int n, const QString &text)
    {
        if (contains(n))
            m_nodes[n - 1].text = text;
    }
    void setExpanded(int n, bool expanded);

    static bool isBookKind(BookNodeKind kind);
    // The book node at or above node n (n itself when it is a book), 0 when there is none.
    int bookOf(int n) const;

    // The built-in titles behind the book test (the caption of Label1(235)): each title
    // enclosed in "$", one after another.
    void setBuiltInTitles(const QStringList &titles);
    QString builtInTitleCaption() const { return m_titleCaption; }
    // The test string: the caption, then "$" NewBook1 "$" ... NewBook5 "$".
    QString BookTestString() const;
    // True when "$" + text + "$" occurs in the test string (exact, case-sensitive).
    bool IsBookTitle(const QString &text) const;

    // Sets CurrentBook and LessonIndex from NodeIndex: the book is found by walking up
    // the parents, and the lesson number is the node's place among its book's lessons (0
    // for the book node itself). False, with nothing changed, when NodeIndex is not a node
    // or has no book above it.
    bool TreeToNum();

    // Adds the lesson nodes of the book node added last, from the book list of BookName.
    // A self-built book advances NewBookIndex, takes bw from its slot and adds at most bw
    // titles. False when the list is missing, unreadable or not closed, or a self-built
    // list has fewer titles than bw (a slot with bw 0 needs no list); the titles read
    // before the fault have been added.
    bool BookLessons();

    // PickNode1 .. PickNode5: the self-built book nodes in the order of the tree. A slot
    // without a node (a tree not fully built) follows the one before it: its node number
    // plus that slot's lesson count plus 1, the first from node count() - 1. False when
    // the tree holds fewer than five self-built book nodes.
    bool LoadPickNode();

    // NoteNode: the notebook book node; count() - 1 and false when the tree has none.
    bool LoadNoteNode();

Q_SIGNALS:
    void cleared();
    void nodeAdded(int n);
    void expandedChanged(int n, bool expanded);
    // A build has ended: every node, with its expansion, is new.
    void built();

private:
    bool bookListMayExist(const QString &book);

    LibraryState &m_state;
    QList<BookNode> m_nodes;
    QList<int> m_topLevel;
    int m_lastBook = 0;
    QString m_titleCaption;
    bool m_building = false;
    std::optional<BookListFolder> m_bookLists; // within a build, once listed
};
