// prediction_run: a prediction run from the command line (see PredictionRun.h).

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "bench/predictions/PredictionRun.h"

int main(int argc, char** argv)
{
    // Before anything is written: past a file-size limit a write then fails
    // and is told, instead of the signal ending the run with a cut file.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return PredictionRunMain(args, std::cout, std::cerr);
}
