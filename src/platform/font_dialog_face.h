// The face a font dialog can show for a control's font. A stored family such as "Times
// New Roman" may not exist here and is drawn in a substitute, which the dialog's list
// cannot select: the dialog is opened on the face actually drawn, and a choice of that
// same face keeps the stored family, so accepting the dialog unchanged changes nothing.
#pragma once

#include <QFont>
#include <QFontInfo>
#include <QString>

namespace FontDialogFace {

// `font` with its family replaced by the face it is drawn in, and that face's style named:
// the dialog finds a style by its name, and under Qt's Chinese translation the generic name
// it would make up ("常规") matches none of the face's own, so it would open on the first of
// them ("Bold Italic").
inline QFont shown(const QFont &font)
{
    const QFontInfo drawn(font);
    QFont face = font;
    face.setFamily(drawn.family());
    face.setStyleName(drawn.styleName());
    return face;
}

// The family to keep for `chosen` when the dialog was opened on `current`.
inline QString family(const QFont &current, const QFont &chosen)
{
    return chosen.family() == QFontInfo(current).family() ? current.family() : chosen.family();
}

} // namespace FontDialogFace
