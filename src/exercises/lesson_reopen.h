// LessonReopen: an exercise's change to the lesson's records saved and the lesson shown again
// with it.
#pragma once

class Form1;

namespace LessonReopen {

// Saves the lesson and opens it again from its file. When the save fails (SaveData tells
// the learner why), the lesson is shown again from the records in memory instead: its file
// still holds the text before the change, and reading that back would drop the change.
// True when the lesson was saved.
bool saveAndReopen(Form1 &main);

} // namespace LessonReopen
