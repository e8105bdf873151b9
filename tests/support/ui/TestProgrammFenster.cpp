// The main function of the window tests' programs (TestMain.h): their
// windows run in the program's own application object, with its error box
// for errors inside events and its guard of the text areas' paste.
#include "TestMain.h"
#include "uAnwendung.h"

int main(int argc, char** argv)
{
    return fuehreTestAus(argc, argv, [](int& anzahl, char** argumente) -> std::unique_ptr<QCoreApplication> {
        return std::make_unique<TAnwendung>(anzahl, argumente);
    });
}
