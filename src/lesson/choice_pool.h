// ChoicePool: the length-sorted pool of Chinese translations from which the listening-
// translation and meaning choice tests take their options (List5).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace ChoicePool {

// The length code of a translation: its length in characters, three digits below 100.
QString lengthCode(const QString &chinese);

// The lessons pooled for lesson `lessonIndex` of a book of `lessonCount` lessons:
// before the last lesson, the current one and up to five that follow, as long as their
// files exist; at the last lesson (or when the count is not above the lesson), the
// previous lesson when its file exists (lesson 1 for lesson 1), then the current one.
QList<int> pooledLessons(int lessonIndex, int lessonCount, const std::function<bool(int)> &lessonExists);

// The pool: one entry "[" + code + "]" + Chinese + "*" per record of each pooled lesson
// text, kept in ascending order; a pool of one to three entries is padded to four with
// the translations of sentences 1, 2 or 3 of the open lesson (`shownChinese`, from
// sentence 1), under the length code computed last.
QStringList build(const QStringList &lessonTexts, const QStringList &shownChinese);

} // namespace ChoicePool
