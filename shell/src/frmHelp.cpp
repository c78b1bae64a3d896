// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmHelp.h"

#include "model/Birimler.h"
#include "render/Yazitipleri.h"
#include "shell/Simgeler.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>

namespace orvanta {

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
    setFixedSize(TwiptenPiksele(10710), TwiptenPiksele(3285));

    auto *metin = new QPlainTextEdit(this);
    metin->setObjectName(QStringLiteral("Text1"));
    metin->setAccessibleName(QStringLiteral("Hakkında"));
    metin->setReadOnly(true);
    metin->setEnabled(false);
    QFont yazitipi = SistemYazitipiOlustur(SistemYazitipi::Arial);
    yazitipi.setPointSize(18);
    metin->setFont(yazitipi);
    // QPlainTextEdit keeps paragraphs apart with LF; the text itself is CR LF separated.
    metin->setPlainText(HakkindaMetni(surumMetni).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    metin->setGeometry(0, 0, width(), height());

    if (const QScreen *ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}

}  // namespace orvanta
