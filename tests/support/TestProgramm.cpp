// The main function of the test programs of the logic libraries (TestMain.h);
// kept out of the support library, which any other program may link. Their
// rules need fonts, pictures and the clipboard at most, so a QGuiApplication.
#include "TestMain.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    return fuehreTestAus(argc, argv, [](int& anzahl, char** argumente) -> std::unique_ptr<QCoreApplication> {
        return std::make_unique<QGuiApplication>(anzahl, argumente);
    });
}
