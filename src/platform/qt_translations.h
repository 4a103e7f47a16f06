// QtTranslations: Qt's own Chinese, so the standard buttons ("确定", "取消", "是", "否")
// and Qt's font, colour and file dialogs speak the language of the rest of the program.
#pragma once

namespace QtTranslations {

// Installs Qt's translation qtbase_zh_CN from Qt's translations folder into the running
// application, whatever the desktop's language. False, and Qt's English stays, when the
// file is missing (Debian's qt6-translations-l10n not installed).
bool install();

} // namespace QtTranslations
