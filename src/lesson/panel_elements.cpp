// PanelElements: the design tables' elements and those the panels' parts take.
#include "lesson/panel_elements.h"

#include "lesson/panel_design.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <vector>

namespace PanelElements {

namespace {

// Label1(426) is the highest index in use, so 428 leaves little room. The loop over TakenElements
// writes without a range check, so an index of 428 or more added there needs this raised first, or
// the write lands past the end of the vector.
constexpr int Elements = 428; // every array's indexes lie below this

// What each panel's parts put into the panel when it is made (the word list and the full
// text's controls, the exercises' result strips, prompts and icons).
struct Taken
{
    StudyMode mode;
    Array array;
    std::initializer_list<int> indexes;
};

// An element has room for one panel only: were an index listed twice for the same array, the later
// row would replace the earlier one.
const Taken TakenElements[] = {
    {StudyMode::FullText, Array::Label1, {93, 94, 130, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 166, 170, 209, 270, 275}},
    {StudyMode::FullText, Array::Picture7, {8, 30, 41, 45, 61, 67, 71}},
    {StudyMode::FullText, Array::IconImage, {9, 10, 65}},
    {StudyMode::SentenceStudy, Array::IconImage, {1, 28}},
    {StudyMode::TextRecall, Array::Label1, {8}},
    {StudyMode::TextRecall, Array::IconImage, {4, 11, 12}},
    {StudyMode::WordOrderDictation, Array::Label1, {72, 91}},
    {StudyMode::WordOrderDictation, Array::Picture7, {32}},
    {StudyMode::WordOrderDictation, Array::IconImage, {3, 23}},
    {StudyMode::WordBrowse, Array::Label1, {148, 160, 161, 162, 272, 321, 322, 327, 329, 330, 334, 339, 340, 341, 423}},
    {StudyMode::WordBrowse, Array::Picture7, {10, 40, 78, 79, 80, 81, 82, 99}},
    {StudyMode::WordBrowse, Array::IconImage, {2, 31, 32, 33, 61, 62, 63, 71}},
    {StudyMode::WriteWhatYouHear, Array::Label1, {92}},
    {StudyMode::WriteWhatYouHear, Array::IconImage, {5}},
    {StudyMode::ListeningRecall, Array::Label1, {261, 344, 346, 348, 353, 356, 360, 365, 366}},
    {StudyMode::ListeningRecall, Array::Picture7, {83, 85, 87, 88}},
    {StudyMode::ListeningRecall, Array::IconImage, {0, 72, 73, 74, 75}},
    {StudyMode::SentenceFillIn, Array::Label1, {46, 49, 219, 262, 273, 298, 299, 303, 310, 312, 314, 426}},
    {StudyMode::SentenceFillIn, Array::Picture7, {0, 28, 59, 72, 75, 76, 77, 100}},
    {StudyMode::SentenceFillIn, Array::IconImage, {6, 34, 60, 66}},
    {StudyMode::Ordering, Array::Label1, {61, 65, 68, 246, 247, 248, 249, 250, 251, 255, 256, 257, 294, 295, 318}},
    {StudyMode::Ordering, Array::Picture7, {1, 55, 56}},
    {StudyMode::Ordering, Array::IconImage, {8, 35, 58, 59}},
    {StudyMode::FreeSentenceSpelling, Array::Label1, {62, 64, 67, 70, 73, 109}},
    {StudyMode::FreeSentenceSpelling, Array::Picture7, {2, 6, 42, 44}},
    {StudyMode::FreeSentenceSpelling, Array::IconImage, {13, 14, 15}},
    {StudyMode::MiniWindow, Array::Label1, {77}},
};

// A default Place means "in no panel". Resizing the vectors fills them with these, so indexes that
// neither pass below touches answer None and false.
struct Place
{
    StudyMode mode = StudyMode::None;
    bool designed = false;
};

using Table = std::array<std::vector<Place>, 3>;

// Built on the first call and only read afterwards. The outer position is the Array enumerator's
// value, so Label1, Picture7 and IconImage must stay 0, 1 and 2, in step with names[] below and
// the table's size of 3.
const Table &table()
{
    static const Table places = [] {
        Table t;
        for (std::vector<Place> &byIndex : t)
            byIndex.resize(Elements);
        // The designs' icon areas named IconImage are the panels' own controls, not the
        // opener's icons.
        const QLatin1StringView names[] = {QLatin1StringView("Label1"), QLatin1StringView("Picture7")};
        // Names without an index, such as "StudyCount", give -1 and are passed over. IconImage(64)
        // of the word browse design matches neither array name, so panelOf answers None for it.
        for (StudyMode mode : StudyModes)
            for (const PanelDesign::Item &item : PanelDesign::items(mode))
                for (int a = 0; a < 2; ++a)
                    if (const int n = indexIn(QString::fromLatin1(item.name), names[a]); n >= 0 && n < Elements)
                        t[size_t(a)][size_t(n)] = {mode, true};
        // Runs after the designs, so a row here would override a design's entry for the same
        // element and clear its designed mark.
        for (const Taken &taken : TakenElements)
            for (int n : taken.indexes)
                t[size_t(taken.array)][size_t(n)] = {taken.mode, false};
        return t;
    }();
    return places;
}

// Any int may be asked for: a negative or too large index gets the default Place instead of
// reading outside the vector.
Place placeOf(Array array, int index)
{
    const std::vector<Place> &byIndex = table()[size_t(array)];
    return index >= 0 && index < int(byIndex.size()) ? byIndex[size_t(index)] : Place{};
}

} // namespace

StudyMode panelOf(Array array, int index)
{
    return placeOf(array, index).mode;
}

// False has two meanings, put there by a panel's parts or in no panel at all; panelOf tells them
// apart. It is false for every IconImage.
bool designed(Array array, int index)
{
    return placeOf(array, index).designed;
}

// The bracket is part of the prefix test, so "Label12(3)" does not pass for "Label1".
int indexIn(const QString &name, QLatin1StringView array)
{
    if (!name.startsWith(array + QLatin1Char('(')) || !name.endsWith(u')'))
        return -1;
    bool ok = false;
    // For "Label1(114)" the array name has 6 characters and the whole 11, so mid(7, 3) cuts out
    // "114". Empty brackets or text that is no number leave ok false and give -1.
    const int index = name.mid(array.size() + 1, name.size() - array.size() - 2).toInt(&ok);
    return ok ? index : -1;
}

} // namespace PanelElements
