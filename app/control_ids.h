#pragma once

#include "engine/text_model.h"
#include "engine/track_mixer.h"

#include <array>

namespace zv {

// The numeric ids of the main form's controls and of the menu and key commands. Every command
// arrives as one of these ids, whether it came from a button, a menu or a key.
namespace ids {

constexpr int webAddress = 1000;
constexpr int shuffle = 1001;
constexpr int replacer = 1002;
constexpr int morph = 1003;
constexpr int textArea = 1004;
constexpr int filterRepeats = 1005;
constexpr int lyric = 1006;
constexpr int sequentialMix = 1011;
constexpr int mix = 1012;
constexpr int undo = 1013;
constexpr int cut = 1014;
constexpr int copy = 1015;
constexpr int jumble = 1016;
constexpr int paste = 1021;
constexpr int fill = 1022;
constexpr int authors = 1023;
constexpr int ransomNote = 1027;
constexpr int font = 1038;
constexpr int print = 1040;
constexpr int open = 1041;
constexpr int save = 1042;
constexpr int beatsLine1 = 1043;
constexpr int beatsLine2 = 1060;
constexpr int rhymePairs = 1063;
constexpr int rhymeAlternate = 1064;
constexpr int webGo = 1065;
constexpr int poemKind = 1068;
constexpr int shuffleMode = 1069;
constexpr int stats = 1070;
constexpr int statsReport = 1071;
constexpr int statsWordsOnly = 1072;
constexpr int statsFilter = 1073;

// Snip sizes 1 to MAX_SNIP_SIZE.
constexpr std::array<int, MAX_SNIP_SIZE> snipSizes = {1031, 1035, 1036, 1037};

// Per track 1 to TRACK_COUNT.
constexpr std::array<int, TRACK_COUNT> faders = {1008, 1024, 1028, 1032};
constexpr std::array<int, TRACK_COUNT> showTracks = {1009, 1025, 1029, 1033};
constexpr std::array<int, TRACK_COUNT> trackOffs = {1010, 1026, 1030, 1034};
constexpr std::array<int, TRACK_COUNT> glues = {1017, 1018, 1019, 1020};

// Menu, key and context-menu commands.
constexpr int fileNew = 57600;
constexpr int fileOpen = 57601;
constexpr int fileSave = 57603;
constexpr int appExit = 57665;
constexpr int editCopy = 57634;
constexpr int editCut = 57635;
constexpr int editPaste = 57637;
constexpr int editUndo = 57643;
constexpr int userGuide = 32771;
constexpr int webSite = 32772;
// The context menu's, in the track windows too.
constexpr int contextCut = 32776;
constexpr int contextCopy = 32777;
constexpr int contextPaste = 32778;

} // namespace ids
} // namespace zv
