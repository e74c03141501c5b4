/*
 * Passes the process's arguments to STARTAPP and returns its result as the exit status.
 */
#include "shell/procedures.h"

int main(int argc, char** argv) { return zam::STARTAPP(argc, argv); }
