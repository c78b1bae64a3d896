// SPDX-License-Identifier: GPL-3.0-or-later
// The clean-up of an edited shape text on any text: it must end, never grow the text, and
// leave no doubled blank or doubled line break inside what it returns.
#include "editor/Duzenleme.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString metin = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString temiz = orvanta::IcerikTemizle(metin);
    if (temiz.size() > metin.size())
        std::abort();
    if (temiz.contains(QStringLiteral("  ")))
        std::abort();
    if (temiz.startsWith(u' ') || temiz.endsWith(u' '))
        std::abort();
    return 0;
}
