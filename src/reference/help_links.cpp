// Reference: the "更多" menu's help links: the local page of common questions and the
// product's home page, whose address the installation keeps in \SETTING\HomePage.dat.
#include "reference/reference.h"

#include "app/form1.h"
#include "platform/file_io.h"
#include "platform/notice_box.h"
#include "platform/program_folder.h"
#include "platform/shell.h"
#include "platform/text_codec.h"

#include <QFileInfo>
#include <QUrl>

namespace {

// Opens two help targets through the shell, each only after a check: tsn_Click() a local page,
// WebSite_Click() an address that HomePageAddress() reads afresh from its file on every click. A
// failed check ends in a notice naming the program path.
constexpr QStringView FaqPageFile = u"\\SETTING\\question.htm";
constexpr QStringView HomePageFile = u"\\SETTING\\HomePage.dat";

} // namespace

QUrl Reference::HomePageAddress()
{
    const ResolvedPath file = ProgramPath(HomePageFile).find();
    if (!file.ok())
        return {};
    bool read = false;
    const QByteArray bytes = FileIo::readWhole(file.path, &read);
    if (!read)
        return {};
    // Only the first line counts; trimmed() also drops the carriage return that a Windows line
    // ending leaves behind.
    const QString text = TextCodec::decodeFileText(bytes).section(u'\n', 0, 0).trimmed();
    const QUrl url(text, QUrl::StrictMode);
    // The host test matters as well as the scheme: a bare host name without a scheme parses as a
    // path and is refused here.
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"http" && url.scheme() != u"https"))
        return {};
    return url;
}

void Reference::tsn_Click()
{
    const ResolvedPath file = ProgramPath(FaqPageFile).find();
    if (!file.ok() || !QFileInfo(file.path).isFile()) {
        NoticeBox::open(&m_main, QStringLiteral("找不到常见问题页面：%1").arg(FaqPageFile));
        return;
    }
    Shell::openProgramFile(file.path);
}

void Reference::WebSite_Click()
{
    const QUrl url = HomePageAddress();
    if (url.isEmpty()) {
        NoticeBox::open(&m_main, QStringLiteral("主页地址无效或未设置：%1").arg(HomePageFile));
        return;
    }
    Shell::openUrl(url);
}
