#pragma once

namespace zv::cli {

struct CommandRun;

// One function per command; each fills run.output (and run.error) and returns the exit status.
// The ransom note's page, too large to hold whole, goes to standard output as it is built.
int runRand(CommandRun& run);
int runDataDir(CommandRun& run);
int runHtml2Rtf(CommandRun& run);
int runRtf2Text(CommandRun& run);
int runShuffle(CommandRun& run);
int runStats(CommandRun& run);
int runShred(CommandRun& run);
int runMix(CommandRun& run);
int runMorph(CommandRun& run);
int runSwap(CommandRun& run);
int runPoem(CommandRun& run);
int runFill(CommandRun& run);
int runAuthors(CommandRun& run);
int runWordbook(CommandRun& run);
int runBoard(CommandRun& run);
int runRansom(CommandRun& run);
int runWebfill(CommandRun& run);

} // namespace zv::cli
