// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include <sys/types.h>

// What the benchmark programs share: a clock that two processes agree on,
// starting programs, the length of a wave file and the peak resident memory.
namespace Bench {

// CLOCK_MONOTONIC in nanoseconds: the same clock in the parent and in the
// program it starts, so a start-up can be timed from before the exec.
int64_t MonotonicNs();

// The parent's reading taken just before it started this program, from
// VARKOTH_BENCH_T0; 0 when the program was started by hand.
int64_t StartReading();

// This process's environment with `set` ("NAME=value") added or replaced
// and the names in `unset` removed.
QStringList Environment(const QStringList& set, const QStringList& unset = {});

// Starts a program with posix_spawn, standard output to `stdoutFd` (-1:
// /dev/null) and standard error to /dev/null. When `stampStart` is set, the
// clock reading just before the spawn is passed as VARKOTH_BENCH_T0 and
// returned in *startNs. Returns the process id, or -1.
pid_t Spawn(const QString& program, const QStringList& arguments, const QStringList& environment, int stdoutFd = -1,
            int64_t* startNs = nullptr, bool stampStart = false);

// Runs a program to its end with the start stamped, and returns what it
// printed; empty when it failed or ran longer than `limitMs`.
QString RunForReport(const QString& program, const QStringList& arguments, const QStringList& environment,
                     int limitMs = 120000);

// Length in seconds of a PCM wave file from its header; 0 when unreadable.
double WaveSeconds(const QString& file);

// The peak resident set of this process so far, in kilobytes, as the kernel
// keeps it for this process image alone (VmHWM); a parent's peak never
// leaks in through fork and exec.
long PeakRssKb();

// On the X11 platform, waits until the server has handled every request
// sent so far, so a frame sent is a frame on the server. Elsewhere nothing.
void SyncWithWindowSystem();

// Calls `then` once the program's first window has been painted and the
// paint flushed; call it before any window shows.
void OnFirstWindowPaint(void (*then)());

// Prints the report line "painted_ms=... hwm_kb=..." and ends at once, so
// that tearing down never counts.
[[noreturn]] void ReportAndExit(const char* extra = "");

// Under callgrind started with --instr-atstart=no, what every thread of
// the process runs from BeginCounting() to EndCounting() is counted, and
// written at the end as a dump of its own named `stretch`; nothing else is
// counted. Elsewhere, and in a build without valgrind's header, nothing.
void BeginCounting();
void EndCounting(const char* stretch);

// Figures over repeated runs.
double Quantile(std::vector<double> values, double q);
inline double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }

}
