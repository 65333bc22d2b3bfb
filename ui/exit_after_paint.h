#pragma once
// For timing a start-up from outside: leaves the event loop once a window has
// been painted for the first time, so that a program is timed to the moment
// its window can be seen. Header-only, so that the benchmark's yardstick
// program times the same moment without linking the window's library.
//
// LeaveAfterFirstPaint(window) watches the window's first update request (the
// one that paints it into its backing store); at the next idle moment, when
// the paint is done, it prints "painted <microseconds since the epoch>" on
// standard output, so that a timer outside can leave the exit out, and quits
// the event loop with exit code 0. It never closes the window, so no close
// handler runs and nothing is written.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace kovrin {

class FirstPaintExit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint) {
            // The paint runs once this filter lets the event through.
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::system_clock::now().time_since_epoch());
                std::printf("painted %lld\n", static_cast<long long>(now.count()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }
};

inline void LeaveAfterFirstPaint(QWidget& window) {
    window.installEventFilter(new FirstPaintExit(&window));
}

} // namespace kovrin
