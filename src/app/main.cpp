// PENWICK: prints address labels, postcards and similar sheets from an address book.
#include <QApplication>
#include <QIcon>

#include "app/penwickApp.h"

int main(int argc, char** argv)
{
    // The icon lives in the resources of a static library.
    Q_INIT_RESOURCE(penwick);
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("penwick"));
    QApplication::setApplicationDisplayName(QStringLiteral("PENWICK"));
    QApplication::setDesktopFileName(QStringLiteral("penwick"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/penwick/penwick.svg")));

    CPENWICKApp app;
    QStringList args = QApplication::arguments();
    args.removeFirst();
    if (!app.InitInstance(args))
        return 1;
    int rc = QApplication::exec();
    app.ExitInstance();
    return rc;
}
