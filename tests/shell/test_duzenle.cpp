// SPDX-License-Identifier: GPL-3.0-or-later
// "Düzenle" in the window (Ctrl+L and the canvas's own menu) and programs opened as diagrams.
#include "AnaPencereOrtami.h"
#include "iceaktar/IceAktarma.h"
#include "shell/frmEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

using namespace orvanta;

namespace {

// A loop, a decision in it and a while after it: every kind of block the layout places.
const QString kProgram = QStringLiteral(
    "n = int(input())\n"
    "t = 0\n"
    "for i in range(1, n + 1):\n"
    "    if i % 2 == 0:\n"
    "        t += i\n"
    "    else:\n"
    "        t -= 1\n"
    "while t > 3:\n"
    "    t = t // 2\n"
    "print(\"Toplam:\", t, sep=\", \")\n");

// QTEST_ASSERT stands in for QVERIFY here: QVERIFY leaves with a bare return, which a function
// with a result can't do. A failed import therefore aborts the whole test program.
Nesneler iceAktar() {
    const IceAktarmaSonucu s = KoduIceAktar(kProgram, KaynakDili::Python);
    QTEST_ASSERT(s.basarili);
    return s.nesneler;
}

// The same links with every shape somewhere else: what a student's dragging leaves.
Nesneler karistir(Nesneler n) {
    // The last entry keeps its position. Comparing k + 1 with the size, not k with size - 1, also
    // keeps an empty list from wrapping around to a huge count.
    for (size_t k = 0; k + 1 < n.size(); ++k) {
        // Shape 1 lands at 10 + 110 * 2 = 230, 10 + 30 * 3 = 100. The steps 7 and 3 share no
        // factor with 5 and 11, so no two of the first 55 moved shapes get the same spot.
        n[k].X = int16_t(10 + 110 * ((k * 7) % 5));
        n[k].Y = int16_t(10 + 30 * ((k * 3) % 11));
    }
    return n;
}

}  // namespace

// Each case has its own window. The arrangement the importer gives kProgram serves as the expected
// result of "Düzenle", so a change to the layout must reach both.
class DuzenleTesti : public QObject {
    Q_OBJECT

private slots:
    void ctrlLDuzenlerGeriAlBirakir();
    void bosAlanMenusundenDuzenle();
    void yapisizDiyagramDegismez();
    void programAcilir();
    void desteklenmeyenProgramHicbirSeyiDegistirmez();
};

void DuzenleTesti::ctrlLDuzenlerGeriAlBirakir() {
    Ortam o;
    const Nesneler duzenli = iceAktar();
    const Nesneler karisik = karistir(duzenli);
    o.durum.Nesneler = karisik;
    o.pencere.HepsiniTekrarCiz();
    // Counted after the diagram is put in directly, so the comparisons below measure only what the
    // keys add.
    const size_t adimlar = o.pencere.DuzenlemeGecmisi().GeriAlinabilir();

    o.tus(Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(o.durum.Nesneler, duzenli);
    QCOMPARE(o.pencere.DuzenlemeGecmisi().GeriAlinabilir(), adimlar + 1);
    QVERIFY(o.durum.KaydedilmemisDegisiklik);

    o.tus(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(o.durum.Nesneler, karisik);
    o.tus(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(o.durum.Nesneler, duzenli);
    // Laying out a laid-out diagram is no step.
    o.tus(Qt::Key_L, Qt::ControlModifier);
    // Undo and redo brought the count back to adimlar + 1; a second layout that moves nothing must
    // leave it there.
    QCOMPARE(o.pencere.DuzenlemeGecmisi().GeriAlinabilir(), adimlar + 1);
}

void DuzenleTesti::bosAlanMenusundenDuzenle() {
    Ortam o;
    const Nesneler duzenli = iceAktar();
    o.durum.Nesneler = karistir(duzenli);
    o.pencere.HepsiniTekrarCiz();
    // The menu's answer has to be queued before the click, because the menu asks for it while the
    // click is handled.
    o.diyaloglar.Ekle(QStringLiteral("Duzenle"));
    // karistir puts no shape's corner beyond 450, 310, so this point is clear of them.
    o.tikla({900, 900}, Qt::RightButton);
    QCOMPARE(o.soruSayisi(QStringLiteral("Menu")), 1);
    QCOMPARE(o.durum.Nesneler, duzenli);
}

void DuzenleTesti::yapisizDiyagramDegismez() {
    Ortam o;
    // Two shapes that lead into each other, each entered from a decision: a loop with two
    // ways in, which no nesting of loops and branches gives.
    Nesne basla{10, 10, 1, BaslaDur, QStringLiteral("BAŞLA"), -1, false};
    // The decision at index 1 leads to 2 and, by its branch, to 3; below, 2 leads to 3 and 3 back
    // to 2.
    Nesne karar{10, 40, 2, Karar, QStringLiteral("x>0"), 3, false};
    Nesne a{240, 100, 3, Islem, QStringLiteral("x=x-1"), -1, false};
    Nesne b{120, 200, 2, Islem, QStringLiteral("x=x+1"), -1, false};
    o.diyagram({basla, karar, a, b});
    const Nesneler once = o.durum.Nesneler;
    const size_t adimlar = o.pencere.DuzenlemeGecmisi().GeriAlinabilir();
    o.tus(Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(o.durum.Nesneler, once);
    QCOMPARE(o.pencere.DuzenlemeGecmisi().GeriAlinabilir(), adimlar);
    // The refusal is told in the log; the diagram and the undo history stay as they were.
    QVERIFY(o.pencere.Gunluk()->Metin().contains(QStringLiteral("iç içe bir yapı oluşturmuyor")));
}

void DuzenleTesti::programAcilir() {
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("odev.py"));
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(kProgram.toUtf8());
    // Closed before the window reads it, so that the buffered text is on disk.
    f.close();
    Ortam o;
    o.diyaloglar.Ekle(yol);
    o.pencere.DebugTool_ButtonClick(Komut::DosyaAc);
    QCOMPARE(o.durum.Nesneler, iceAktar());
    QVERIFY(o.durum.KaydedilmemisDegisiklik);
    // An imported program is a new, unsaved diagram: the .py path does not become its file name.
    QVERIFY(o.durum.DosyaAdi.isEmpty());
    QVERIFY(o.diyaloglar.Sorulanlar().back().Metin.contains(QStringLiteral("*.py")));
}

void DuzenleTesti::desteklenmeyenProgramHicbirSeyiDegistirmez() {
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("odev.c"));
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("int main(void) {\n    int x;\n    x = f(2);\n    return 0;\n}\n");
    f.close();
    Ortam o;
    // One shape to lose: with an empty diagram, a failed import that cleared everything would go
    // unnoticed.
    o.diyagram({Nesne{10, 10, -1, BaslaDur, QStringLiteral("BAŞLA"), -1, false}});
    const Nesneler once = o.durum.Nesneler;
    o.diyaloglar.Ekle(yol);
    o.pencere.DebugTool_ButtonClick(Komut::DosyaAc);
    QCOMPARE(o.durum.Nesneler, once);
    // The place is line and column, both from 1: in the third line, four blanks and "x = " put f
    // at column 9.
    QVERIFY(o.pencere.Gunluk()->Metin().contains(QStringLiteral("odev.c:3:9: işlev çağrısı «f(…)» desteklenmiyor")));
}

QTEST_MAIN(DuzenleTesti)
#include "test_duzenle.moc"
