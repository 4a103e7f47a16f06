// ChineseFonts: the Han characters drawn in their simplified-Chinese forms.
#pragma once

class QIODevice;

namespace ChineseFonts {

// Asks the font configuration for faces that cover simplified Chinese. Debian's Noto CJK
// collection holds Japanese, Korean and Chinese faces of one design; without a language
// (the C locale of a bare desktop or a service) the Japanese face comes first, and
// characters such as "复" and "直" are drawn in their Japanese forms. Must run before the
// application object is made; a language the user set is left as it is.
void preferSimplified();

// Gives back the pages of the font files the process has mapped (read-only mappings of
// .ttf, .ttc, .otf and .otc files) and has their later pages read without read-ahead. A CJK
// collection is tens of megabytes; the kernel maps the pages around every page read, so
// drawing a few hundred glyphs leaves megabytes resident that the glyph cache no longer
// needs. The files are read again where a new glyph needs them. Call it on the GUI
// thread, where the font faces are opened and closed.
//
// The pages are reclaimed (MADV_PAGEOUT), never dropped: another thread may unmap a font
// and map other memory at its place between the listing and the call, and that memory
// keeps its data. The kernel reclaims only the pages no other process maps, and of a file
// the process may not write only the pages of its own.
void releaseMappedPages();
// The same for the font mappings that `listing`, in the form of /proc/self/maps or
// /proc/self/smaps, names.
void releaseMappedPages(QIODevice &listing);

} // namespace ChineseFonts
