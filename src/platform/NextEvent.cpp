// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NextEvent.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

// One for each watched object, which filters its events while calls wait.
class Watch final : public QObject {
public:
    struct Call {
        QEvent::Type Type;
        std::function<void()> Then;
        QPointer<QObject> Context;
        NextEvent::When When;
        NextEvent::Wanted Wanted;
    };

    static Watch& Of(QObject* watched)
    {
        for (QObject* child : watched->children())
            if (auto* watch = dynamic_cast<Watch*>(child))
                return *watch;
        return *new Watch(watched);
    }

    void Add(Call call)
    {
        if (m_calls.empty())
            parent()->installEventFilter(this);
        m_calls.push_back(std::move(call));
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        std::vector<Call> due;
        for (auto it = m_calls.begin(); it != m_calls.end();) {
            // A call whose context has gone is dropped unseen: its test may
            // use what went with the context as much as its call does.
            if (!it->Context) {
                it = m_calls.erase(it);
            } else if (it->Type == event->type() && (!it->Wanted || it->Wanted(receiver, event))) {
                due.push_back(std::move(*it));
                it = m_calls.erase(it);
            } else {
                ++it;
            }
        }
        // Nothing else watched: no cost to its other events.
        if (m_calls.empty())
            parent()->removeEventFilter(this);
        if (due.empty())
            return false;
        std::vector<Call> later;
        const QPointer<QObject> watched = parent();
        for (Call& call : due) {
            if (call.When == NextEvent::When::AtIt) {
                if (call.Context)
                    call.Then();
            } else {
                later.push_back(std::move(call));
            }
        }
        if (!watched)
            return false;
        // Once the event is handled, the frame painted and sent: in one go,
        // in the order asked for.
        if (!later.empty())
            QTimer::singleShot(0, watched, [later = std::move(later)] {
                for (const Call& call : later)
                    if (call.Context)
                        call.Then();
            });
        return false;
    }

private:
    explicit Watch(QObject* watched) : QObject(watched) { }

    std::vector<Call> m_calls;
};

}

namespace NextEvent {

void Then(QObject* watched, QEvent::Type type, std::function<void()> then, QObject* context, When when, Wanted wanted)
{
    Watch::Of(watched).Add({ type, std::move(then), context ? context : watched, when, std::move(wanted) });
}

}
