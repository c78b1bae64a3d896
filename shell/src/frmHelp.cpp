// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmHelp.h"

#include "editor/Diyaloglar.h"
#include "model/Birimler.h"
#include "render/Yazitipleri.h"
#include "shell/Simgeler.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <algorithm>

namespace orvanta {

namespace {

// What the text box keeps around its text: frame and document margins.
constexpr int kMetinPayi = 8;

}  // namespace

// Three paragraphs with CR LF between them and none after the last. The two build macros must
// expand to string literals, because QStringLiteral accepts nothing else.
QString frmHelp::HakkindaMetni(const QString &surumMetni) {
    return QStringLiteral(
               "  Bu program 'Programlamaya Giriş' derslerinde öğrencilerin algoritma ve akış şeması "
               "mantığını uygulayarak kavrayabilmeleri için ") +
           QStringLiteral(ORVANTA_HAZIRLAYAN) + QStringLiteral(" tarafından hazırlanmıştır.") + QStringLiteral("\r\n") +
           QStringLiteral(
               "  Yardım talepleri, programdaki hatalar veya ZEV ile ilgili herhangi bir mesaj iletmek için ") +
           QStringLiteral(ORVANTA_ILETISIM) + QStringLiteral(" adresini kullanabilirsiniz.") + QStringLiteral("\r\n") +
           QStringLiteral("  versiyon ") + surumMetni;
}

frmHelp::frmHelp(QWidget *sahip, const QString &surumMetni)
    : QDialog(sahip, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("ZEV Hakkında"));
    setWindowIcon(ProgramSimgesi());
    setModal(true);
    auto *metin = new QPlainTextEdit(this);
    metin->setObjectName(QStringLiteral("Text1"));
    metin->setAccessibleName(QStringLiteral("Hakkında"));
    // Read-only, not disabled: a disabled box greys its text out of reach of the contrast
    // rule, and a screen reader skips it.
    metin->setReadOnly(true);
    metin->setFocusPolicy(Qt::NoFocus);
    QFont yazitipi = SistemYazitipiOlustur(SistemYazitipi::Arial);
    yazitipi.setPointSize(18);
    metin->setFont(yazitipi);
    // QPlainTextEdit keeps paragraphs apart with LF; the text itself is CR LF separated.
    const QString duz = HakkindaMetni(surumMetni).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    metin->setPlainText(duz);

    // The designed size, narrower on a small screen or at a large scale, and then as tall as
    // the wrapped text needs, up to the screen's height.
    const QScreen *ekran = QGuiApplication::primaryScreen();
    const QRect alan = ekran ? ekran->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
    const int genislik = std::min(TwiptenPiksele(10710), alan.width() - kEkranKenarPayi);
    // A line to spare: the box wraps a little differently from the font's own measure.
    const QFontMetrics olcu(yazitipi);
    const int gereken =
        olcu.boundingRect(QRect(0, 0, genislik - 2 * kMetinPayi, 1 << 14), Qt::TextWordWrap, duz).height() +
        olcu.lineSpacing() + 2 * kMetinPayi;
    const int yukseklik = std::min(std::max(TwiptenPiksele(3285), gereken), alan.height() - 3 * kEkranKenarPayi);
    setFixedSize(genislik, yukseklik);
    metin->setGeometry(0, 0, width(), height());
    if (ekran)
        move(alan.center() - rect().center());
}

}  // namespace orvanta
