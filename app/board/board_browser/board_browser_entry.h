#pragma once

#include "app/board/board_browser.h"

// The one function the board browser library exports, looked up by this name when it loads:
// it fills `browser` with the browser showing `page`.
#define ZV_BOARD_BROWSER_ENTRY "zvCreateBoardBrowser"
using CreateBoardBrowserFunction = void (*)(QWidget* parent, const QUrl& page,
                                            zv::BoardBrowserHooks hooks, zv::BoardBrowser& browser);
