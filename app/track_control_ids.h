#pragma once

#include "app/control_ids.h"

#include <array>

namespace zv {

// The numeric ids of a track window's controls and of its context-menu commands.
namespace trackids {

constexpr int shred = 1003;
constexpr int textArea = 1004;
constexpr int fragmentSizes[] = {1011, 1012, 1013}; // "3", "4", "5"
constexpr int prefix = 1014;
constexpr int suffix = 1015;
constexpr int open = 1016;
constexpr int undo = 1017;
constexpr int fill = 1018;
constexpr int authors = 1019;
constexpr std::array<int, MAX_SNIP_SIZE> snipSizes = {1020, 1021, 1022, 1023};
constexpr int cut = 1024;
constexpr int copy = 1025;
constexpr int paste = 1026;
constexpr int webGo = 1027;
constexpr int font = 1039;
constexpr int webAddress = 1075;

// The context menu is the main form's.
using ids::contextCopy;
using ids::contextCut;
using ids::contextPaste;

} // namespace trackids
} // namespace zv
