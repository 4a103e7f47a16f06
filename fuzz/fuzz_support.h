// What the fuzz targets share: the entry point each defines, the check that stops a run on
// a broken promise of a reader, and the fuzzer's bytes taken as the program takes a file.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace Fuzz {

// The input as bytes, without a copy: a read past its end is one past the fuzzer's own
// buffer, which AddressSanitizer reports.
QByteArray bytes(const uint8_t *data, size_t size);

// The input as FileIo::readText gives a file of these bytes: the plain text of an RTF
// document, else code page 936 (UTF-8 after a byte-order mark).
QString fileText(const uint8_t *data, size_t size);

// The input cut at its first line feed: the first line steers the target (a word to look
// up, a lesson number), the rest is the file.
struct Split
{
    QByteArray head;
    QByteArray rest;
};
Split splitFirstLine(const QByteArray &bytes);

// A fresh program folder of this process (on /dev/shm where there is one, so the synced
// writes stay cheap), set as ProgramFolder's root and emptied at each call.
QString freshProgramFolder();

[[noreturn]] void fail(const char *file, int line, const char *condition);

} // namespace Fuzz

// Stops the run (an abort, which libFuzzer and the replay take as a failure) when a
// promise of the reader does not hold.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::Fuzz::fail(__FILE__, __LINE__, #condition);                                          \
    } while (false)
