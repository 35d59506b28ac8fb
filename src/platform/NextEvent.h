// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>

#include <functional>

class QObject;

// "Once the window has painted its next frame", "once it is first exposed":
// `then` runs once, after `watched` next receives an event of `type` that
// `wanted` accepts (any, where none is given). It runs back in the event
// loop, once the event is handled, or at once, before the toolkit handles
// it, where `when` says so. It goes with `context` (the watched object
// where none is given): a call whose context is gone never runs, nor does
// its `wanted` test; it is let go at the next event `watched` receives.
// Calls on the same event of the same object run in the order they were
// asked for.
namespace NextEvent {
enum class When { AfterIt, AtIt };
using Wanted = std::function<bool(QObject* receiver, QEvent* event)>;
void Then(QObject* watched, QEvent::Type type, std::function<void()> then, QObject* context = nullptr,
          When when = When::AfterIt, Wanted wanted = nullptr);
}
