// WordTestNotice: the one-line notices of the word tests (meaning choice and the fill-in's
// test): "a word that is not tested" and "a lesson without new words", each a row of labels
// in the notices' colour, a link among them drawn as a link.
#pragma once

#include <initializer_list>

class QLabel;
class QWidget;

namespace WordTestNotice {

// Makes `notice` one in `holder` out of `lines`, laid side by side in this order; `link`,
// one of them, keeps the links' look. Once, when its holder is made; a notice shown or
// hidden before stays so.
void make(QWidget &notice, QWidget &holder, std::initializer_list<QLabel *> lines, const QLabel *link = nullptr);

// The notice of a lesson without new words, "提示：当前课文中无生词，请点击" "这里"
// "添加生词后开始测试", its "这里" the link `here`.
void makeNoNewWords(QWidget &notice, QWidget &holder, QLabel &here);

// Its lines laid side by side again in the font they have now, the notice as large as they.
void fit(QWidget &notice);

} // namespace WordTestNotice
