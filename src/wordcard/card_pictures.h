// CardPictures: the small pictures of the word card, drawn at the size asked for.
#pragma once

#include <QPixmap>

namespace CardPictures {

QPixmap speaker(int size); // speaker icon of a phrase part
QPixmap menu(int size);    // word-menu icon right of the headword

} // namespace CardPictures
