#pragma once

#include "engine/text_model.h"
#include "engine/track_mixer.h"

#include <array>

namespace zv {

// The numeric ids of the main form's controls and of the menu and key commands. Every command
// arrives as one of these ids, whether it came from a button, a menu or a key.
namespace ids {

constexpr int WEB_ADDRESS = 1000;
constexpr int SHUFFLE = 1001;
constexpr int REPLACER = 1002;
constexpr int MORPH = 1003;
constexpr int TEXT_AREA = 1004;
constexpr int FILTER_REPEATS = 1005;
constexpr int LYRIC = 1006;
constexpr int SEQUENTIAL_MIX = 1011;
constexpr int MIX = 1012;
constexpr int UNDO = 1013;
constexpr int CUT = 1014;
constexpr int COPY = 1015;
constexpr int JUMBLE = 1016;
constexpr int PASTE = 1021;
constexpr int FILL = 1022;
constexpr int AUTHORS = 1023;
constexpr int RANSOM_NOTE = 1027;
constexpr int FONT = 1038;
constexpr int PRINT = 1040;
constexpr int OPEN = 1041;
constexpr int SAVE = 1042;
constexpr int BEATS_LINE1 = 1043;
constexpr int BEATS_LINE2 = 1060;
constexpr int RHYME_PAIRS = 1063;
constexpr int RHYME_ALTERNATE = 1064;
constexpr int WEB_GO = 1065;
constexpr int POEM_KIND = 1068;
constexpr int SHUFFLE_MODE = 1069;
constexpr int STATS = 1070;
constexpr int STATS_REPORT = 1071;
constexpr int STATS_WORDS_ONLY = 1072;
constexpr int STATS_FILTER = 1073;

// Snip sizes 1 to MAX_SNIP_SIZE.
constexpr std::array<int, MAX_SNIP_SIZE> SNIP_SIZES = {1031, 1035, 1036, 1037};

// Per track 1 to TRACK_COUNT.
constexpr std::array<int, TRACK_COUNT> FADERS = {1008, 1024, 1028, 1032};
constexpr std::array<int, TRACK_COUNT> SHOW_TRACKS = {1009, 1025, 1029, 1033};
constexpr std::array<int, TRACK_COUNT> TRACK_OFFS = {1010, 1026, 1030, 1034};
constexpr std::array<int, TRACK_COUNT> GLUES = {1017, 1018, 1019, 1020};

// Menu, key and context-menu commands.
constexpr int FILE_NEW = 57600;
constexpr int FILE_OPEN = 57601;
constexpr int FILE_SAVE = 57603;
constexpr int APP_EXIT = 57665;
constexpr int EDIT_COPY = 57634;
constexpr int EDIT_CUT = 57635;
constexpr int EDIT_PASTE = 57637;
constexpr int EDIT_UNDO = 57643;
constexpr int USER_GUIDE = 32771;
constexpr int WEB_SITE = 32772;
// The context menu's, in the track windows too.
constexpr int CONTEXT_CUT = 32776;
constexpr int CONTEXT_COPY = 32777;
constexpr int CONTEXT_PASTE = 32778;

} // namespace ids
} // namespace zv
