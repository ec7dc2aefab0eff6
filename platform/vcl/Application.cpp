#include "Forms.hpp"

#include "AnsiText.h"
#include "FontAliases.h"
#include "XpmResource.hpp"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <xcb/xcb.h>

TApplication* Application = nullptr;

namespace {

// The toolkit is given no command-line arguments: the program takes none, and options
// meant for the toolkit must not change what it does.
int argumentCount = 1;
char programName[] = "tarnwick";
char* arguments[] = {programName, nullptr};

// While the toolkit connects to the display, its complaints are kept back; if it then
// gives up, one clear line replaces the abort it would end with.
QString firstComplaint;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (firstComplaint.isEmpty())
        firstComplaint = message.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "tarnwick: no window can be opened: %s\n", qPrintable(firstComplaint));
        std::_Exit(EXIT_FAILURE);
    }
}

// A window manager or a tool such as xdotool can destroy the main window on the X server
// without asking it to close. The program then ends as after a close, rather than run on
// with no window.
class MainWindowDestroyedFilter : public QAbstractNativeEventFilter {
public:
    explicit MainWindowDestroyedFilter(const QWidget& window) : window_(window) { }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if (destroyed->window == window_.internalWinId())
            QCoreApplication::exit(0);
        return false;
    }

private:
    const QWidget& window_;
};

}

TApplication::TApplication() : TComponent(nullptr) { }

TApplication::~TApplication()
{
    // The forms' widgets must go before the toolkit does.
    DestroyComponents();
}

void TApplication::Initialize()
{
    if (qtApplication_)
        return;
    RegisterWindowsFontAliases();
    const QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
    qtApplication_ = std::make_unique<QApplication>(argumentCount, arguments);
    qInstallMessageHandler(previous);
    firstComplaint.clear();
    QGuiApplication::setDesktopFileName(QStringLiteral("tarnwick"));
    // Decoded from the compiled-in image: loading a file through the image plugins costs
    // the start-up several plugins and a JPEG library.
    if (const char* const* icon = TXpmResource::Find("MAINICON"))
        QApplication::setWindowIcon(QIcon(QPixmap(icon)));
}

void TApplication::Run()
{
    if (mainForm_ == nullptr)
        return;
    QGuiApplication::setApplicationDisplayName(FromAnsi(Title));
    mainForm_->Show();
    MainWindowDestroyedFilter destroyedFilter(*mainForm_->Handle());
    qtApplication_->installNativeEventFilter(&destroyedFilter);
    QApplication::exec();
    qtApplication_->removeNativeEventFilter(&destroyedFilter);
}

void TApplication::ShowException(Exception* E)
{
    const AnsiString message = E != nullptr ? E->Message() : AnsiString("An unknown error occurred.");
    // An exception raised while one is being shown is only reported, never shown on top.
    if (showingException_ || !qtApplication_) {
        std::fprintf(stderr, "%s: %s\n", Title.c_str(), message.c_str());
        return;
    }
    struct Showing {
        bool& flag;
        explicit Showing(bool& f) : flag(f) { flag = true; }
        ~Showing() { flag = false; }
    } showing(showingException_);
    QMessageBox box(QMessageBox::Critical, FromAnsi(Title), FromAnsi(message), QMessageBox::Ok);
    box.exec();
}

void TApplication::HandleException(TObject*) noexcept
{
    const std::exception_ptr current = std::current_exception();
    if (!current)
        return;
    try {
        try {
            std::rethrow_exception(current);
        } catch (Exception& exception) {
            ShowException(&exception);
        } catch (const std::exception& exception) {
            Exception shown(exception.what());
            ShowException(&shown);
        } catch (...) {
            Exception shown("An unknown exception occurred.");
            ShowException(&shown);
        }
    } catch (...) {
        std::fputs("tarnwick: an exception could not be shown\n", stderr);
    }
}
