#pragma once

class QDir;

namespace zv::pictures {

// Each picture set draws its pictures into the shipped data folder `out`, in the subfolders
// where the program looks for them.

// "ransomnote/": the cut-out letters a to z in three sets ("one/", "two/", "three/") and
// "space.jpg".
void drawRansomLetters(const QDir& out);
// "jumble/": the board's lined yellow paper and its read-back button.
void drawBoardPictures(const QDir& out);

} // namespace zv::pictures
