// Words: SetLevelPicture, the arrangement of the level tag strip Form26 after its texts
// were set: level name, grade box and count box from left to right, "无分级" for a word
// with neither level nor grade, and the window fitted to them.
#include "app/form1.h"
#include "words/form26.h"
#include "words/words.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace {

int right(const QWidget &w)
{
    return w.x() + w.width();
}

} // namespace

void Words::SetLevelPicture()
{
    ::Form26 *strip = levelStrip();
    if (!strip)
        return;
    const auto px = [&](double twips) { return m_main.tw(twips * m_main.DpiRatio); };
    QLabel &name = *strip->Label2;
    QLabel &grade = *strip->Label1_274;
    QWidget &gradeBox = *strip->Picture7_66;
    QWidget &countBox = *strip->Picture7_58;

    // 1 to 3.
    strip->IconImage68->show();
    name.show();
    gradeBox.show();
    gradeBox.move(right(name), gradeBox.y());
    countBox.move(right(gradeBox), countBox.y());
    countBox.show();
    strip->Label1_168->move(right(*strip->Label1_163) + px(30), strip->Label1_168->y());

    // 4. A level name is absent exactly when its label has the plain marker width.
    const bool noLevel = name.width() == m_main.tw(15);
    const bool noGrade = grade.text().isEmpty();
    if (noLevel && noGrade) {
        grade.setText(QStringLiteral("无分级"));
        grade.adjustSize();
        gradeBox.setGeometry(px(30), gradeBox.y(), grade.width() + px(30), gradeBox.height());
        countBox.move(right(gradeBox), countBox.y());
    } else if (noLevel) {
        gradeBox.move(px(30), gradeBox.y());
        countBox.move(right(gradeBox), countBox.y());
    } else if (noGrade) {
        countBox.move(gradeBox.x() + px(15), countBox.y());
        gradeBox.resize(px(15), gradeBox.height());
    }

    // 5. The count box is open only for a word with the new-word mark.
    if (!bmf.isEmpty()) {
        const QLabel &last = strip->Label1_168->isHidden() ? *strip->Label1_163 : *strip->Label1_168;
        countBox.resize(right(last) + px(60), countBox.height());
    } else {
        countBox.resize(px(15), countBox.height());
    }

    // 6. The boxes and the window at least as tall as the texts in them, whose font may
    // stand taller than the designed height: no text loses its lower edge.
    const auto bottom = [](const QWidget &w) { return w.y() + w.height(); };
    gradeBox.resize(gradeBox.width(), std::max(px(::Form26::GradeBoxHeight), bottom(grade)));
    countBox.resize(countBox.width(),
                    std::max({px(::Form26::CountBoxHeight), bottom(*strip->Label1_169), bottom(*strip->Label1_163), bottom(*strip->Label1_168)}));
    const int contents = std::max({bottom(name), bottom(gradeBox), bottom(countBox)});
    strip->resize(right(countBox) + px(30), std::max(px(::Form26::DesignHeight), contents + px(30)));
    strip->Shape1->setGeometry(0, 0, strip->width(), strip->height());
    const TipLook &look = Form26Look;
    if (look.BackColor.isValid())
        strip->setLook(look.Shape1Visible, look.BackColor, look.TextColor);
}
