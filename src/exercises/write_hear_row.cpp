// WriteHear: the size of the answer row, room for the sentence's mask and for the sentence
// itself, each in the face it is shown in.
#include "exercises/write_hear.h"

#include "app/form1.h"
#include "exercises/typing_box_size.h"
#include "exercises/write_hear_check.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "platform/rich_text_box.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>

void WriteHear::sizeAnswerRow()
{
    StudyPanels &p = main.lesson().panels();
    QLabel &frame = *p.WriteSenEnglishLabel();
    RichTextBox &box = *p.RichTextBox2();
    const QString text = sentence();
    const QList<WriteHearCheck::Run> runs = WriteHearCheck::runs(text);

    // The mask and the sentence, each in its face at the box's size. The blanks of a word are
    // wider than its letters (a "_" for an "i"), and the sentence's face is not the word
    // rows' one, so neither fits the room the other takes.
    struct Face
    {
        QString text;
        QFont font;
        bool masked;
    };
    QFont maskFont = box.font();
    maskFont.setFamily(MaskFamily);
    QFont sentenceFont = box.font();
    sentenceFont.setFamily(SentenceFamily);
    const Face faces[] = {{WriteHearCheck::mask(text), maskFont, true}, {text, sentenceFont, false}};

    // The runs from the template cell's right edge to the wrap width, as the word rows wrap.
    const int start = px(60) + QFontMetrics(Label4(0).font()).horizontalAdvance(QStringLiteral("w"));
    const int wrap = main.lesson().show().WriteSenMaxWidth; // WriteWrapWidth
    int lineWidth = 0;
    for (const Face &face : faces) {
        const QFontMetrics metrics(face.font);
        const auto widthOf = [&metrics, &face](const QString &run) {
            return metrics.horizontalAdvance(face.masked ? WriteHearCheck::mask(run) : run);
        };
        lineWidth = std::max(lineWidth, WriteHearCheck::placeRuns(runs, widthOf, metrics.height(), start, wrap).width);
    }

    // 60 twips more than the widest line, then the box's margins; as high as the box lays
    // the taller of the two out at that width.
    const int width = TypingBoxSize::width(box, lineWidth + px(60));
    int height = 0;
    for (const Face &face : faces)
        height = std::max(height, TypingBoxSize::height(box, face.text, face.font, width));
    frame.resize(width, height);
    box.setGeometry(frame.x(), frame.y(), width, height);
}
