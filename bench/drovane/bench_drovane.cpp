// Verifying a 256 MiB archive member against its detached signature, beside
// "openssl dgst -sha256 -verify" of the same file in the same run: the time
// ratio (goal at most 1.1) and the verifier's peak memory (goal at most one
// 32 MiB chunk plus 8 MiB).

#include "drovane/SignatureVerifier.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Cuts the field name off the first matching line and takes the number before the unit: "VmRSS:
// 5120 kB" becomes "5120 kB" after trimming, and its first word gives 5120, in KiB. The field must
// include its colon. Returns -1 if the file cannot be opened or no line starts with the field.
qint64 statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Waits without a time limit. A program that cannot start, crashes or exits with a non-zero code
// yields false, so for a verify call true also means that openssl accepted the signature.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString member = dir.filePath(QStringLiteral("vastrel-image-imx6sxsabresd.tar.bz2"));
    const QString publicKey = dir.filePath(QStringLiteral("public.pem"));
    {
        // The enclosing block destroys the file at its end, which writes out what QFile still
        // buffers before openssl reads the member to sign it.
        QFile file(member);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        QByteArray block(1024 * 1024, '\0');
        for (int i = 0; i < block.size(); ++i)
            block[i] = char((i * 131 + i / 7) & 0xff);
        for (int mebibyte = 0; mebibyte < 256; ++mebibyte) {
            // Each of the 256 blocks gets its own first byte, 0 to 255, so no two mebibytes of the
            // member are equal.
            block[0] = char(mebibyte);
            file.write(block);
        }
    }
    if (!run(QStringLiteral("openssl"), {QStringLiteral("pkey"), QStringLiteral("-in"), QStringLiteral(DROVANE_BENCH_KEY),
                                         QStringLiteral("-pubout"), QStringLiteral("-out"), publicKey})
        || !run(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-sign"),
                                            QStringLiteral(DROVANE_BENCH_KEY), QStringLiteral("-out"),
                                            member + QStringLiteral(".sig"), member})) {
        std::fprintf(stderr, "openssl failed\n");
        return 1;
    }

    SignatureVerifier verifier(publicKey);
    constexpr int rounds = 5;
    // One untimed round of each: both start with the file in the page cache.
    verifier.verify(member, member + QStringLiteral(".sig"));
    run(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-verify"), publicKey,
                                    QStringLiteral("-signature"), member + QStringLiteral(".sig"), member});
    qint64 ours = -1;
    qint64 theirs = -1;
    qint64 peakAbove = 0;
    bool allValid = true;
    for (int round = 0; round < rounds; ++round) {
        // Measure the verifier's own peak: reset the high-water mark, then compare with the resident size before.
        QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
        if (clearRefs.open(QIODevice::WriteOnly))
            clearRefs.write("5");
        // QFile buffers the write; closing hands it to the kernel, so the mark is reset before the
        // resident size is read. Otherwise the peak could still include memory used earlier.
        clearRefs.close();
        const qint64 before = statusKiB("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        // The call stands left of && so that it runs even after an earlier round failed; the other
        // way round it would be skipped and a time near zero recorded.
        allValid = verifier.verify(member, member + QStringLiteral(".sig")) && allValid;
        const qint64 elapsed = timer.elapsed();
        peakAbove = qMax(peakAbove, statusKiB("VmHWM:") - before);
        // The fastest round counts, as load from elsewhere only adds time; -1 marks that no round
        // has been timed yet. The memory peak, by contrast, keeps its largest value.
        ours = ours < 0 ? elapsed : qMin(ours, elapsed);

        timer.restart();
        allValid = run(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-verify"),
                                                   publicKey, QStringLiteral("-signature"), member + QStringLiteral(".sig"), member})
                   && allValid;
        // This time includes starting the openssl process, not just the check itself.
        const qint64 opensslElapsed = timer.elapsed();
        theirs = theirs < 0 ? opensslElapsed : qMin(theirs, opensslElapsed);
    }
    std::printf("member                      256 MiB, signatures %s\n", allValid ? "valid" : "NOT VALID");
    std::printf("SignatureVerifier::verify   %lld ms (best of %d)\n", static_cast<long long>(ours), rounds);
    std::printf("openssl dgst -verify        %lld ms (best of %d)\n", static_cast<long long>(theirs), rounds);
    std::printf("time ratio                  %.2f (goal <= 1.10)\n", theirs > 0 ? double(ours) / double(theirs) : 0.0);
    std::printf("peak memory while verifying %.1f MiB above the process (goal <= %.0f MiB)\n", double(peakAbove) / 1024.0,
                double(SignatureVerifier::chunkSize) / (1024.0 * 1024.0) + 8.0);
    // Only an invalid signature fails the run; a missed time or memory goal shows in the printed
    // figures alone.
    return allValid ? 0 : 1;
}
