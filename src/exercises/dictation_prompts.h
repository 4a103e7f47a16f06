// DictationPrompts: the sentence-complete prompt of the two scored dictation panels, worded
// for the input means that completed the sentence (LastInputMethod).
#pragma once

#include <QString>

namespace DictationPrompts {

enum class Panel { FreeSpelling, WordOrder };

// The prompt for input code `code` (1 to 11; any other code is typing); at the last
// sentence of the order it quotes `lastSenAction` ("进入下一课" or "返回首句"). The rewrite
// suffix is the caller's.
QString completion(Panel panel, int code, bool lastSentence, const QString &lastSenAction);

// "，按W键重写错词" when the wrong-slot list names a slot, else empty.
QString rewriteSuffix(const QString &wrongSlots);

} // namespace DictationPrompts
