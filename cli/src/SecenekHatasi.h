#pragma once

#include <QCommandLineParser>
#include <QString>

namespace orvanta {

// Why the parser refused a command line, in Turkish (Qt's own texts are English).
inline QString SecenekHatasi(const QCommandLineParser &ayristirici) {
    const QStringList bilinmeyen = ayristirici.unknownOptionNames();
    if (!bilinmeyen.isEmpty())
        return QStringLiteral("bilinmeyen seçenek: ") + (bilinmeyen[0].size() == 1 ? u"-"_qs : u"--"_qs) +
               bilinmeyen[0];
    return QStringLiteral("bir seçeneğin değeri eksik");
}

}  // namespace orvanta
