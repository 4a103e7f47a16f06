// Book titles and title tags that decide how a book is treated. A book's title is also its
// folder name, so code tells the kinds of book apart by these texts.
#pragma once

#include <QString>
#include <QStringView>

namespace BookKinds {

// The notebook book, whose lessons are the twenty notebooks.
inline constexpr QStringView Notebook = u"我的笔记本";
// Every self-built book's title holds this tag (the titles begin "[自建]").
inline constexpr QStringView SelfBuiltTag = u"自建";
// The point-reading picture books hold this in their titles.
inline constexpr QStringView PictureBookTag = u"小学英语";

// The television series: its season books begin with this name; the audio-series book is
// AudioSeriesTag + SeriesName.
inline constexpr QStringView SeriesName = u"同屋客";
inline constexpr QStringView AudioSeriesTag = u"[美剧原声]";
// The phrase book whose even lessons below 297 are videos.
inline constexpr QStringView MixedBook = u"实用口语一千句";
// The video editions of a course end with this.
inline constexpr QStringView VideoVolumeSuffix = u"册视频版";

inline bool isNotebook(QStringView book) { return book == Notebook; }
inline bool isSelfBuilt(QStringView book) { return book.contains(SelfBuiltTag); }
inline bool isPictureBook(QStringView book) { return book.contains(PictureBookTag); }

// The title self-built slot `slot` (1 to 5) takes while none is stored: "[自建]课本<slot>".
inline QString defaultSelfBuiltTitle(int slot)
{
    return QStringLiteral("[自建]课本%1").arg(slot);
}

} // namespace BookKinds
