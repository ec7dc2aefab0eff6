// The yardstick for start-up: a plain Qt window with the same six controls as Tarnwick's,
// built directly in code with Qt's defaults.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tarnwick"));
    window.setFixedSize(320, 160);
    auto* label = new QLabel(QStringLiteral("ErrorCode:"), &window);
    label->setGeometry(0, 8, 53, 12);
    auto* credit = new QLabel(QStringLiteral("The Tarnwick authors (tarnwick@example.org)"), &window);
    credit->setGeometry(29, 124, 261, 12);
    auto* compiler = new QLabel(QStringLiteral("Built with GCC and Qt"), &window);
    compiler->setGeometry(68, 140, 185, 12);
    auto* code = new QLineEdit(&window);
    code->setGeometry(60, 4, 121, 20);
    auto* call = new QPushButton(QStringLiteral("&Call"), &window);
    call->setGeometry(236, 4, 75, 25);
    auto* message = new QPlainTextEdit(&window);
    message->setGeometry(4, 36, 309, 85);
    message->setReadOnly(true);
    window.show();
    return QApplication::exec();
}
