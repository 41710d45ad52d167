#include "skinwright/ui/skineditorwindow.h"
#include "skinwright/ui/skinwright.h"
#include "windows/fontpreload.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    FontConfigurationPreload fonts;
    QApplication app(argc, argv);
    fonts.wait();
    SkinWright editor(app);
    editor.window().show();
    // A skin file given to the program is opened for editing.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        editor.window().openSkinFile(arguments.at(1));
    return app.exec();
}
