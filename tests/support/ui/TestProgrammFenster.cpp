// The main function of the window tests' programs (TestMain.h): their
// windows need a QApplication.
#include "TestMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    return fuehreTestAus(argc, argv, [](int& anzahl, char** argumente) -> std::unique_ptr<QCoreApplication> {
        return std::make_unique<QApplication>(anzahl, argumente);
    });
}
