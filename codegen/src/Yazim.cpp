#include "Yazim.h"

namespace orvanta {

const Yazim &YazimTablosu(KodDili dil) {
    static const Yazim c{
        .yorumBasi = QStringLiteral("/* "),
        .yorumSonu = QStringLiteral(" */"),
        .deyimSonu = QStringLiteral(";"),
        .dogru = QStringLiteral("1"),
        .yanlis = QStringLiteral("0"),
        .bos = QStringLiteral("NAN"),
        .blokBasi = QStringLiteral("%1 (%2) {  "),
        .blokSonu = QStringLiteral("}"),
        .degilse = QStringLiteral("} else {"),
        .sonsuz = QStringLiteral("for (;;) {"),
        .bosDeyim = QStringLiteral("continue;  "),
        .programSonu = QStringLiteral("return 0"),
        .cikis2 = QStringLiteral("return 2;"),
        .donguKur = QStringLiteral("ov_dongu_kur"),
        .araAtama = QStringLiteral(" = "),
        .araSonu = QStringLiteral(")"),
        .git = QStringLiteral("return %1;"),
        .ust = QStringLiteral("ov_ust()"),
        .ustCikar = QStringLiteral("--ov_yn;"),
        .kosulluGit = QStringLiteral("return %1 ? %2 : %3;  "),
        .makineAdi = QStringLiteral("etiketler ve goto"),
        .sabitOku = QStringLiteral("%1[%2]"),
        .elemanAta = QStringLiteral("ov_ata(%1, ov_yer(%2, %3), %4)"),
        .baslangicYok =
            QStringLiteral("fprintf(stderr, \"Başlangıç nesnesi (ekran boş iken ilk yerleştirdiğiniz nesne) "
                           "olarak eliptik şekli kullanmalısınız.\\n\");"),
    };
    static const Yazim python{
        .yorumBasi = QStringLiteral("# "),
        .yorumSonu = QString(),
        .deyimSonu = QString(),
        .dogru = QStringLiteral("True"),
        .yanlis = QStringLiteral("False"),
        .bos = QStringLiteral("ov_bos"),
        .blokBasi = QStringLiteral("%1 %2:  "),
        .blokSonu = QString(),
        .degilse = QStringLiteral("else:"),
        .sonsuz = QStringLiteral("while True:"),
        .bosDeyim = QStringLiteral("pass  "),
        .programSonu = QStringLiteral("return"),
        .cikis2 = QStringLiteral("sys.exit(2)"),
        .donguKur = QStringLiteral("ov_dongu"),
        .araAtama = QStringLiteral(" := "),
        .araSonu = QStringLiteral(")[-1]"),
        .git = QStringLiteral("ov_i = %1"),
        .ust = QStringLiteral("ov_yigin[-1][3]"),
        .ustCikar = QStringLiteral("ov_yigin.pop()"),
        .kosulluGit = QStringLiteral("ov_i = %2 if %1 else %3  "),
        .makineAdi = QStringLiteral("durum makinesi"),
        .sabitOku = QStringLiteral("ov_oku(%1, %2)"),
        .elemanAta = QStringLiteral("ov_ata(%1, %2, %3, %4)"),
        .baslangicYok =
            QStringLiteral("sys.stderr.write(\"Başlangıç nesnesi (ekran boş iken ilk yerleştirdiğiniz nesne) "
                           "olarak eliptik şekli kullanmalısınız.\\n\")"),
    };
    return dil == KodDili::C ? c : python;
}

}  // namespace orvanta
