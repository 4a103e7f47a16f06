// The face a font dialog can show for a control's font. A stored family such as "Times
// New Roman" may not exist here and is drawn in a substitute, which the dialog's list
// cannot select: the dialog is opened on the face actually drawn, and a choice of that
// same face keeps the stored family, so accepting the dialog unchanged changes nothing.
#pragma once

#include <QFont>
#include <QFontInfo>
#include <QString>

namespace FontDialogFace {

// `font` with its family replaced by the face it is drawn in.
inline QFont shown(const QFont &font)
{
    QFont face = font;
    face.setFamily(QFontInfo(font).family());
    return face;
}

// The family to keep for `chosen` when the dialog was opened on `current`.
inline QString family(const QFont &current, const QFont &chosen)
{
    return chosen.family() == QFontInfo(current).family() ? current.family() : chosen.family();
}

} // namespace FontDialogFace
