// Helpers of the GUI test programs: strings printed as text in failures, and the
// message box that would otherwise wait for a person.
#ifndef TARNWICK_TESTS_MESSAGE_BOX_CAPTURE_H
#define TARNWICK_TESTS_MESSAGE_BOX_CAPTURE_H

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>

// Lets test failures show strings as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Runs `inspect` on the first modal box that opens and then closes it.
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

struct MessageBoxSeen {
    QString caption;
    QString text;
};

// The caption and text of the next message box, filled in once it has opened and closed.
inline std::shared_ptr<MessageBoxSeen> CaptureNextMessageBox()
{
    auto seen = std::make_shared<MessageBoxSeen>();
    WhenAModalBoxOpens([seen](QMessageBox& box) { *seen = {box.windowTitle(), box.text()}; });
    return seen;
}

#endif
