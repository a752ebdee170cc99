// prediction_run: a prediction run from the command line (see PredictionRun.h).

#include <iostream>
#include <string>
#include <vector>

#include "bench/predictions/PredictionRun.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return PredictionRunMain(args, std::cout, std::cerr);
}
