#pragma once

class QDir;

namespace zv::pictures {

// Each picture set draws its pictures into the shipped data folder `out`, in the subfolders
// where the program looks for them. The program's own pictures come at two sizes, NAME.png and
// NAME@2x.png for high-density screens.

// "ransomnote/": the cut-out letters a to z in three sets ("one/", "two/", "three/") and
// "space.jpg".
void drawRansomLetters(const QDir& out);
// "jumble/": the board's lined yellow paper and its read-back button.
void drawBoardPictures(const QDir& out);
// "pictures/": the four state pictures of every image button, NAMEU, NAMED, NAMEF and NAMEX.
void drawButtonPictures(const QDir& out);
// "pictures/": the window backgrounds 223, 278 and 242, the fader's channel 137, thumb 136 and
// cursor 104; "icons/hicolor/": the program's icon at the theme's sizes.
void drawWindowPictures(const QDir& out);

} // namespace zv::pictures
