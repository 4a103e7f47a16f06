// ChineseFonts: the Han characters drawn in their simplified-Chinese forms.
#pragma once

namespace ChineseFonts {

// Asks the font configuration for faces that cover simplified Chinese. Debian's Noto CJK
// collection holds Japanese, Korean and Chinese faces of one design; without a language
// (the C locale of a bare desktop or a service) the Japanese face comes first, and
// characters such as "复" and "直" are drawn in their Japanese forms. Must run before the
// application object is made; a language the user set is left as it is.
void preferSimplified();

} // namespace ChineseFonts
