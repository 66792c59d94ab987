#pragma once

#include "app/main_window/control_ids.h"

#include <array>

namespace zv {

// The numeric ids of a track window's controls and of its context-menu commands.
namespace trackids {

constexpr int SHRED = 1003;
constexpr int TEXT_AREA = 1004;
constexpr std::array<int, 3> FRAGMENT_SIZES = {1011, 1012, 1013}; // "3", "4", "5"
constexpr int PREFIX = 1014;
constexpr int SUFFIX = 1015;
constexpr int OPEN = 1016;
constexpr int UNDO = 1017;
constexpr int FILL = 1018;
constexpr int AUTHORS = 1019;
constexpr std::array<int, MAX_SNIP_SIZE> SNIP_SIZES = {1020, 1021, 1022, 1023};
constexpr int CUT = 1024;
constexpr int COPY = 1025;
constexpr int PASTE = 1026;
constexpr int WEB_GO = 1027;
constexpr int FONT = 1039;
constexpr int WEB_ADDRESS = 1075;

// The context menu is the main form's.
using ids::CONTEXT_COPY;
using ids::CONTEXT_CUT;
using ids::CONTEXT_PASTE;

} // namespace trackids
} // namespace zv
