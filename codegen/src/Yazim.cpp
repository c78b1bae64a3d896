// SPDX-License-Identifier: GPL-3.0-or-later
#include "Yazim.h"

namespace orvanta {

// Each template keeps its %n tied to a role, so a caller passes the same arguments whichever table
// it holds: secim given x, 1 and 0 becomes "(x ? 1 : 0)" here and "(1 if x else 0)" in Python. The
// designated initializers must follow the field order of Yazim, and a field left out would
// silently be an empty string. The two spaces that end blokBasi, bosDeyim and kosulluGit separate
// the code from a comment appended to the line, as EgerBasi does.
const Yazim &CYazimi() {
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
        .secim = QStringLiteral("(%1 ? %2 : %3)"),
        .veya = QStringLiteral(" || "),
        .makineDegiskeni = QStringLiteral("ov_v.%1"),
        .donguIt = QStringLiteral("ov_dongu *ov_d = ov_dongu_it(%1, %2, %3);"),
        .donguAta = QStringLiteral("*ov_d = %1;"),
        .donguBas = QStringLiteral("ov_d->bas"),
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
    // The table is built on the first call and lives until the program ends, which Yazici relies
    // on: it keeps only a reference to it.
    return c;
}

// Empty strings here are real spellings: Son adds nothing to "break", and Yorum closes nothing
// because a Python comment ends with its line. Where C ends araSonu with a plain ")", Python adds
// "[-1]" to take the last item of a tuple, as in "(ov_t1 := 2, ov_t1 + 1)[-1]", which gives 3.
const Yazim &PythonYazimi() {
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
        .secim = QStringLiteral("(%2 if %1 else %3)"),
        .veya = QStringLiteral(" or "),
        .makineDegiskeni = QStringLiteral("%1"),
        .donguIt = QStringLiteral("ov_dongu_it(%1, %2, %3)"),
        .donguAta = QStringLiteral("ov_yigin[-1][3] = %1"),
        .donguBas = QStringLiteral("ov_yigin[-1][3].bas"),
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
    // Every caller gets this same object, const so that no writer can change the spelling under
    // another.
    return python;
}

}  // namespace orvanta
