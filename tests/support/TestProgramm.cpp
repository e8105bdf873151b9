// The main function of every test program tst_<folder> (TestMain.h); kept out of
// the support library, which any other program may link.
#include "TestMain.h"

int main(int argc, char** argv)
{
    return fuehreTestAus(argc, argv);
}
