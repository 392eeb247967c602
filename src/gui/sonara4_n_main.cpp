/*
 * Entry point of the program for the new instrument revision.
 */
#include "gui/run_sonara4.h"

int main(int argc, char** argv)
{
    return sonara4::RunSonara4(argc, argv, sonara4::Revision::New);
}
