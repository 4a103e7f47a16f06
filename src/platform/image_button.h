// ImageButton: the command button of the windows, drawn from pictures (normal, under the
// pointer, pressed) with a caption over them, or as a flat button when it has none.
//
// Signals follow the mouse as the windows' handlers expect: a left click gives mouseDown,
// mouseUp, clicked; a double click gives mouseDown, mouseUp, clicked, doubleClicked,
// mouseUp (the second press is the double click). Other buttons give mouseDown and
// mouseUp only. A disabled button gives none.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QString>

class ImageButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ImageButton(QWidget *parent = nullptr);
    explicit ImageButton(const QString &caption, QWidget *parent = nullptr);

    // The caption as set (read back by the windows as state); drawn over the picture.
    QString caption() const { return m_caption; }
    // The width the caption needs to stand on one line: its widest line and the margins
    // the caption is drawn inside.
    int captionWidth() const;
    void setCaption(const QString &caption);

    // Pictures, drawn stretched over the button. Without a hover or pressed picture the
    // normal one stands in; without any the button is drawn flat.
    void setPictures(const QPixmap &normal, const QPixmap &hover = QPixmap(), const QPixmap &pressed = QPixmap());
    QPixmap picture() const { return m_normal; }
    QPixmap hoverPicture() const { return m_hover; }
    QPixmap pressedPicture() const { return m_pressed; }
    // The same from files of the program folder's \Bitmap\ folder; an empty name is no
    // picture. False when a named file is missing or no picture (that picture stays empty).
    bool loadPictures(const QString &normalFile, const QString &hoverFile = QString(),
                      const QString &pressedFile = QString());
    // A picture of \Bitmap\, null when the file is missing or not a picture.
    static QPixmap bitmap(const QString &fileName);

    // The caption's colour (the palette's button text when not set); a disabled button
    // draws its caption grey (128, 128, 128).
    QColor captionColor() const { return m_captionColor; }
    void setCaptionColor(const QColor &color);
    Qt::Alignment captionAlignment() const { return m_alignment; }
    void setCaptionAlignment(Qt::Alignment alignment);

    // The look under the pointer: 0 the usual one, 1 a close button's (red) where there
    // is no hover picture.
    int hoverStyle() const { return m_hoverStyle; }
    void setHoverStyle(int style);

    // The button's own enabled state, whatever its parents' (isEnabled() is false inside
    // a disabled panel too).
    bool isOwnEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    bool isHovered() const { return m_hovered; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // Positions are in the button's own coordinates.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseEnter();
    void mouseLeave();
    void doubleClicked();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    const QPixmap &currentPicture() const;
    void updateAccessibleName();

    QString m_caption;
    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_pressed;
    mutable QPixmap m_disabled; // the normal picture greyed, made when first drawn
    QColor m_captionColor;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    int m_hoverStyle = 0;
    bool m_hovered = false;
    QString m_derivedName; // the accessible name last derived from caption or tip
};
