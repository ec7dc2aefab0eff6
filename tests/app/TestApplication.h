// The application object of a GUI test program: one per process, initialised before the
// tests run, on Qt's offscreen platform.
#ifndef TARNWICK_TESTS_TEST_APPLICATION_H
#define TARNWICK_TESTS_TEST_APPLICATION_H

#include <Forms.hpp>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <ostream>

// Lets test failures show strings as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Runs `inspect` on the first modal box that opens and then closes it, so that a test
// can look at an error box that would otherwise wait for a person.
inline void WhenAModalBoxOpens(std::function<void(QMessageBox&)> inspect)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, inspect = std::move(inspect)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        timer->stop();
        timer->deleteLater();
        inspect(*box);
        box->done(QMessageBox::Ok);
    });
    timer->start(10);
}

#endif
