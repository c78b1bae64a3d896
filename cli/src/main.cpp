#include "cli/Cli.h"

int main(int argc, char *argv[]) {
    QCoreApplication uygulama(argc, argv);
    return orvanta::CliProgrami(uygulama, argc, argv);
}
