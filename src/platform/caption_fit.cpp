// CaptionFit: labels measured again after a change of font.
#include "platform/caption_fit.h"

#include <QEvent>
#include <QLabel>
#include <QMetaObject>

namespace CaptionFit {

namespace {

class Fitter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The label measures its caption in the new font only once the event is through. A
        // style can give it its font when it is first shown, so a show measures it too.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::Show)
            QMetaObject::invokeMethod(static_cast<QLabel *>(watched), &QLabel::adjustSize, Qt::QueuedConnection);
        return false;
    }
};

const char *const FitterName = "CaptionFit";

} // namespace

void follow(QLabel &label)
{
    if (label.findChild<Fitter *>(QLatin1StringView(FitterName), Qt::FindDirectChildrenOnly))
        return;
    auto *fitter = new Fitter(&label);
    fitter->setObjectName(QLatin1StringView(FitterName));
    label.installEventFilter(fitter);
}

} // namespace CaptionFit
