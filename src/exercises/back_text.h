// BackTextValue: the text of the free-spelling typing box BackText as the key, icon and
// sentence steps read, set and clear it; before the box exists it is a plain text.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QString>

class BackTextValue
{
public:
    // From now on the value is the text of `box`.
    void attach(QLineEdit *box) { m_box = box; }
    QLineEdit *box() const { return m_box.data(); }

    QString text() const { return m_box ? m_box->text() : m_text; }
    operator QString() const { return text(); }
    // Setting the text runs the box's change handling, as a typed change does.
    BackTextValue &operator=(const QString &text)
    {
        if (m_box)
            m_box->setText(text);
        else
            m_text = text;
        return *this;
    }
    void clear() { *this = QString(); }
    bool isEmpty() const { return text().isEmpty(); }
    qsizetype size() const { return text().size(); }

private:
    QPointer<QLineEdit> m_box;
    QString m_text;
};
