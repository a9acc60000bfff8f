// Child of the SafeFile kill test: rewrites one file through SafeFile in an
// endless loop, printing each committed version, until it is killed.

#include "core/SafeFile.h"

#include "SafeFileContent.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    int n = std::atoi(argv[2]);
    SafeFile file;
    for (;; ++n) {
        QFile* out = file.open(path, QIODevice::WriteOnly);
        if (!out->isOpen())
            return 3;
        // Several writes, so that a kill can land between them.
        const QByteArray content = SafeFileContent::version(n);
        for (int pos = 0; pos < content.size(); pos += 4096)
            out->write(content.mid(pos, 4096));
        if (!file.close())
            return 4;
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}
