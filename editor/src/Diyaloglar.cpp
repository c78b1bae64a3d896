#include "editor/Diyaloglar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>

namespace orvanta {

QString QtSuzgeci(const QString &suzgec) {
    const QStringList parcalar = suzgec.split(u'|');
    QStringList sonuc;
    for (qsizetype i = 0; i + 1 < parcalar.size(); i += 2)
        sonuc << parcalar[i] + QStringLiteral(" (") + QString(parcalar[i + 1]).replace(u';', u' ') + u')';
    return sonuc.join(QStringLiteral(";;"));
}

bool QtDiyaloglar::EvetHayir(QWidget *sahip, const QString &baslik, const QString &metin, bool evetVarsayilan) {
    QMessageBox kutu(QMessageBox::NoIcon, baslik.isEmpty() ? QApplication::applicationName() : baslik, metin,
                     QMessageBox::Yes | QMessageBox::No, sahip);
    kutu.button(QMessageBox::Yes)->setText(QStringLiteral("Evet"));
    kutu.button(QMessageBox::No)->setText(QStringLiteral("Hayır"));
    kutu.setDefaultButton(evetVarsayilan ? QMessageBox::Yes : QMessageBox::No);
    return kutu.exec() == QMessageBox::Yes;
}

UcluYanit QtDiyaloglar::EvetHayirIptal(QWidget *sahip, const QString &baslik, const QString &metin, bool iptalDugmesi) {
    QMessageBox kutu(QMessageBox::NoIcon, baslik, metin, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                     sahip);
    kutu.button(QMessageBox::Yes)->setText(QStringLiteral("Evet"));
    kutu.button(QMessageBox::No)->setText(QStringLiteral("Hayır"));
    kutu.button(QMessageBox::Cancel)->setText(QStringLiteral("İptal"));
    // Hidden, it still answers Escape and the title bar's close button, which would
    // otherwise count as No.
    kutu.button(QMessageBox::Cancel)->setVisible(iptalDugmesi);
    kutu.setDefaultButton(QMessageBox::Yes);
    kutu.setEscapeButton(QMessageBox::Cancel);
    switch (kutu.exec()) {
    case QMessageBox::Yes: return UcluYanit::Evet;
    case QMessageBox::No: return UcluYanit::Hayir;
    default: return UcluYanit::Iptal;
    }
}

void QtDiyaloglar::Tamam(QWidget *sahip, const QString &baslik, const QString &metin) {
    QMessageBox kutu(QMessageBox::NoIcon, baslik, metin, QMessageBox::Ok, sahip);
    kutu.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    kutu.exec();
}

std::optional<QString> QtDiyaloglar::Girdi(QWidget *sahip, const QString &baslik, const QString &istem,
                                           const QString &varsayilan) {
    QInputDialog kutu(sahip);
    kutu.setWindowTitle(baslik);
    kutu.setLabelText(istem);
    kutu.setTextValue(varsayilan);
    kutu.setOkButtonText(QStringLiteral("Tamam"));
    kutu.setCancelButtonText(QStringLiteral("İptal"));
    if (kutu.exec() != QDialog::Accepted)
        return std::nullopt;
    return kutu.textValue();
}

std::optional<QString> QtDiyaloglar::AcilacakDosya(QWidget *sahip, const DosyaDiyalogu &d) {
    const QString yol = QFileDialog::getOpenFileName(sahip, d.Baslik, d.DosyaAdi, QtSuzgeci(d.Suzgec));
    if (yol.isEmpty())
        return std::nullopt;
    return yol;
}

std::optional<QString> QtDiyaloglar::KaydedilecekDosya(QWidget *sahip, const DosyaDiyalogu &d) {
    // The overwrite question is the program's own, asked after the dialog closes.
    const QString yol = QFileDialog::getSaveFileName(sahip, d.Baslik, d.DosyaAdi, QtSuzgeci(d.Suzgec), nullptr,
                                                     QFileDialog::DontConfirmOverwrite);
    if (yol.isEmpty())
        return std::nullopt;
    return yol;
}

QAction *QtDiyaloglar::Menu(QMenu &menu, const QPoint &konum) { return menu.exec(konum); }

void QtDiyaloglar::Modal(QDialog &pencere) { pencere.exec(); }

}  // namespace orvanta
