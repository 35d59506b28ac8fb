#pragma once

#include <QString>

#include <cstdint>

// What the benchmark programs share: a clock that two processes agree on,
// the game folder, the length of a wave file and the peak resident memory.
namespace Bench {

// CLOCK_MONOTONIC in nanoseconds: the same clock in the parent and in the
// program it starts, so a start-up can be timed from before the exec.
int64_t MonotonicNs();

// The parent's reading taken just before it started this program, from
// VARKOTH_BENCH_T0; 0 when the program was started by hand.
int64_t StartReading();

// Enters the game folder beside the executable's folder, as the game does.
bool EnterGameFolder();

// Length in seconds of a PCM wave file from its header; 0 when unreadable.
double WaveSeconds(const QString& file);

// Peak resident set of this process so far, in kilobytes.
long PeakRssKb();

// Calls `then` once the program's first window has been painted; call it
// before any window shows.
void OnFirstWindowPaint(void (*then)());

// Prints the report line "painted_ms=... rss_kb=..." and ends at once, so
// that tearing down never counts.
[[noreturn]] void ReportAndExit(const char* extra = "");

}
