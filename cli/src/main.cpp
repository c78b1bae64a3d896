// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtIletileri.h"
#include "cli/Cli.h"

#include <fcntl.h>

int main(int argc, char *argv[]) {
    // A standard stream closed by whoever started the program would otherwise be the first
    // descriptor the program opens: answers read from an event descriptor, output written into
    // a file. /dev/null takes its place.
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) < 0 && ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) != fd)
            return 2;
    orvanta::QtIletileriniSuz("orvanta-cli");
    QCoreApplication uygulama(argc, argv);
    return orvanta::CliProgrami(uygulama, argc, argv);
}
