// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/Gecmis.h"
#include "editor/KlavyeImleci.h"
#include "model/Dosya.h"
#include "model/Durum.h"
#include "render/Cizim.h"
#include "render/QPainterYuzeyi.h"
#include "render/Yazitipleri.h"
#include "shell/CiktiBolmesi.h"
#include "shell/Dugmeler.h"

#include <QDateTime>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QToolButton;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolBar;

namespace orvanta {

class Diyaloglar;
class FormDeposu;
class OturumDosyalari;
struct KurtarmaTeklifi;
class SekilMenusu;
class SuruklemeResmi;
class Tuval;
class PencereSunucusu;
class frmEnvironment;
class frmWatch;

// The main window: canvas, palette, command toolbar, and the owner of the log and watch
// windows. Its handlers keep the names the rest of the program calls them by.
class frmMain final : public QMainWindow {
    Q_OBJECT

public:
    frmMain(Durum &durum, Diyaloglar &diyaloglar, QStringList komutSatiri = {});
    ~frmMain() override;

    // Start-up, run once by the program before the window is shown. Work left by a crash is
    // offered once the window is shown, and a file on the command line waits for that answer.
    void Form_Load();

    void MesajYaz(const QString &metin);
    void HepsiniTekrarCiz();
    void Resetle();
    // Moves every shape one grid step: istikamet 0 horizontally, 1 vertically; yon -1 or +1.
    // The scroll bars keep their positions and ranges.
    void Shift_Object(int16_t istikamet, int16_t yon);
    // Saves the whole diagram as an EMF picture at zoom level 1 with every text shown and no
    // shape selected, logs it and redraws the canvas as it was. The shared state is only read.
    // Asking about an existing file is the caller's.
    void ResmiKaydet(const QString &yol);

    // Command toolbar and palette, by button. Keys and start-up call these also for disabled
    // buttons, exactly as a click would.
    void DebugTool_ButtonClick(Komut komut);
    void Toolbar1_ButtonClick(Arac arac);
    void DebugTool_ButtonClick(int dugme) { DebugTool_ButtonClick(Komut(dugme)); }
    void Toolbar1_ButtonClick(int dugme) { Toolbar1_ButtonClick(Arac(dugme)); }

    // The buttons as CalismaSuruyor() says: during a run only step, stop and continuous mode
    // can be pressed and the palette is off; the pressed looks start afresh either way.
    void DugmeleriAyarla();
    // Draws one shape alone on the canvas, with its text (the failing shape of a run).
    void SekilTipiCiz(int16_t indeks);
    // Whether a run is going: from the run command until the run has unwound, also for the
    // moment after a stop, while it still holds shape indices into the diagram. The one
    // answer: the buttons show it, and every key, click and timer that must wait asks it.
    // (The shared record's Calisiyor is the other way round: what the stop button tells the
    // run.)
    bool CalismaSuruyor() const { return calismaSuruyor_; }
    // True while a step-mode run waits for the next step. At each such pause the code box
    // marks the shape the run stands at.
    bool AdimBekleniyor() const { return adimBekleniyor_; }
    void AdimBeklemesiniBildir(bool bekleniyor);
    // The pace of continuous mode in shapes a second, as the "Hız" box says; 0 runs as fast
    // as it goes.
    int CalismaHizi() const { return calismaHizi_; }
    static constexpr int kEnYuksekHiz = 20;
    // "En hızlı", or "N şekil/sn".
    static QString HizMetni(int hiz) {
        return hiz <= 0 ? QStringLiteral("En hızlı") : QStringLiteral("%1 şekil/sn").arg(hiz);
    }
    // The "Hız" button after the palette; its menu lists the speeds, fastest first.
    QToolButton *HizDugmesi() const { return hiz_; }
    // Whether a shape of the diagram has a breakpoint, as of the run's start or the last F7:
    // a quick run does not look at every shape's record for none.
    bool KesmeNoktasiVar() const { return kesmeNoktasiVar_; }
    // A set speed or a breakpoint: continuous mode has more to do than run.
    bool SurekliOzel() const { return surekliOzel_; }
    // A continuous run has reached a shape with a breakpoint: it goes on in step mode.
    void KesmeNoktasindaDur();

    // The one place every key press is handed to (canvas, main window, log, watch).
    void Form_KeyDown(int16_t tusKodu, int16_t shift);

    QAction *DebugToolDugmesi(Komut komut) const { return debugTool_.at(size_t(int(komut) - 1)); }
    QAction *Toolbar1Dugmesi(Arac arac) const { return toolbar1_.at(size_t(int(arac) - 1)); }
    QAction *DebugToolDugmesi(int dugme) const { return DebugToolDugmesi(Komut(dugme)); }
    QAction *Toolbar1Dugmesi(int dugme) const { return Toolbar1Dugmesi(Arac(dugme)); }
    frmEnvironment *Gunluk() const { return frmEnvironment_; }
    frmWatch *Izleme() const { return frmWatch_; }
    // The run's transcript, and where outputs go: the box (and the pane) or the pane alone.
    // The choice is kept between sessions.
    CiktiBolmesi *Ciktilar() const { return ciktilar_; }
    CiktiYeri CiktilarNereye() const { return ciktiYeri_; }
    void CiktiYeriniSec(CiktiYeri yer);
    Tuval *Ekran() const { return pEkran_; }
    // The last run's failure while its mark stands: the shape (-1 for none) and what went
    // wrong in it. A run's start clears it.
    struct CalismaHatasi {
        int sekil = -1;
        QString sekilMetni;  // the shape's text then: an edited shape is no longer the one that failed
        QString aciklama;
    };
    const CalismaHatasi &SonCalismaHatasi() const { return sonHata_; }
    // The failure's text for shape i's tooltip and description, or empty.
    QString CalismaHatasiMetni(int sekil) const;
    const YazitipiDizisi &Yazitipleri() const { return yazitipleri_; }
    Durum &OrtakDurum() { return durum_; }
    Gecmis &DuzenlemeGecmisi() { return gecmis_; }
    // "Düzenle" (Ctrl+L): the diagram laid out as one step of the history, or a log line that
    // says why its links give no structure to lay out.
    void diyagramiDuzenle();
    // This instance's recovery file and undo snapshot; null before start-up.
    OturumDosyalari *Oturum() const { return oturum_.get(); }

    // Lint in the window: the diagram's warnings are worked out again a moment after each
    // change (an edit, an open, an undo) and kept by shape. The warnings of shape i, in
    // lint's order; none for a shape without any, or while the change waits to be checked.
    QStringList SekilUyarilari(int sekil) const;
    // A shape's tooltip: what went wrong there in the last run, then its warnings, one a
    // line. Empty when there is nothing to say. Its accessible description adds the same
    // lines to its links (SekilEkSatirlari).
    QString SekilAciklamasi(int sekil) const;
    // Checks at once a change that waits for its moment.
    void DenetimiBitir();
    // The check item that shows or hides the marks; kept in the settings, on at first.
    QAction *UyariIsaretleriDugmesi() const { return uyariIsaretleriDugmesi_; }

    // The toolbars' menu, with the warning marks' check item.
    QMenu *createPopupMenu() override;

protected:
    void closeEvent(QCloseEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void moveEvent(QMoveEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void changeEvent(QEvent *olay) override;

private:
    QStringList sekilNotlari(int sekil, const QString &hataEtiketi) const;
    void tusOlayi(QKeyEvent *olay);
    // The full redraw of the canvas shown as ayar says, also recording into resim if given.
    void tamYenidenCiz(const CizimAyari &ayar, Yuzey *resim);
    void calistir();
    void surekliModuDegistir();
    void hizDugmesiniKur();
    void hiziSec(int hiz);
    // F7: the selected shape's breakpoint set or cleared.
    void kesmeNoktasiDegistir();
    // Shift+F8: while a step-mode run waits, back to the step before.
    void adimGeriAl();
    void denetimiKur();
    // From every full redraw: a change of what lint reads starts the check's clock, and the
    // marks follow the shapes.
    void denetimiPlanla();
    void denetle();
    void uyariIsaretleriniYerlestir();
    // F4 (yon 1) and Shift+F4 (yon -1): the next or previous shape with a warning, scrolled
    // into view when it is off the canvas.
    void uyariyaGit(int yon);
    void gorunureGetir(int sekil);
    // Buttons 9 and 16 pressed exactly when SurekliMod and IfadeGoster are set.
    void basiliGorunumleriEsitle();
    MesajYazici gunlugeYazici();
    void dosyaAc();
    void programiIceAktar(const QString &yol);
    bool dosyaKaydet();
    // The unsaved-changes question before the work is replaced or the window closes; true
    // when the caller may go on.
    bool degisiklikleriSor();
    // A diagram was read in from yol by an open: saved as it stands, with a history of its own.
    void acildi(const QString &yol);
    void komutSatirindakiDosyayiAc(const QString &yol);
    void gecmisTuslari(int16_t tusKodu, int16_t shift);
    void gecmistenGetir(bool geriAl);
    // Sessions of programs that are gone: those without work are taken over, unreadable
    // copies removed, the rest kept to be offered.
    void kurtarilacaklariBul();
    void kurtarmayiSor();
    void kurtarmaPlanla();
    void kurtarmaYaz();
    void resimKaydet();
    void yazdir();
    bool uzerineYazilsinMi(const QString &yol);
    void temizle();
    void temizlemeyiGeriAl();
    void pencereleriGizleGoster();
    void buyutKucult();
    void Form_Resize();
    // The watch and log windows against the main window's frame as the window manager has it.
    void yanPencereleriYerlestir();
    void VScroll1_Change();
    void HScroll1_Change();
    void yerlesimiKur();
    void kaynakKoduKutusunuKur();
    void ciktiBolmesiniKur();
    void ciktiBolmesiniBoyutla();
    void ciktiYeriniOku();
    void ciktiYeriniDegistir();
    void kaynakKodunuGosterGizle();
    // Regenerates the code while the box is visible, when the diagram's content changed.
    void kaynakKodunuGuncelle();
    void kaynakKodunuUret();
    void programaKaydir();
    // The shape's lines marked and brought into view; a shape without code leaves the mark.
    void kaynakKodundaIsaretle(int sekil);
    void kaynakKoduIsaretiniKaldir();
    // The box's own menu: copying, and the language it shows.
    void kaynakKoduMenusu(const QPoint &konum);

    Durum &durum_;
    bool calismaSuruyor_ = false;
    bool kapanisBekliyor_ = false;  // closed during a run: ask once it has ended
    Gecmis gecmis_;
    std::unique_ptr<OturumDosyalari> oturum_;
    QTimer *kurtarmaZamanlayici_ = nullptr;
    std::vector<KurtarmaTeklifi> kurtarmaTeklifleri_;  // found at start-up, asked about once shown
    bool kurtarmaSorulacak_ = false;
    QString bekleyenDosya_;   // the command line's file, until the recovery question is answered
    QString calismaDosyasi_;  // the file the work was opened from or last saved to
    QDateTime sonDuzenleme_;  // the last edit, for the recovery copy
    QString resimDosyasi_;    // the picture dialog's last name
    bool adimBekleniyor_ = false;
    // The host of the run going, if one is: the step back asks it.
    PencereSunucusu *sunucu_ = nullptr;
    int calismaninSekli_ = -1;  // the shape the run stood at when last seen, for the code box
    CalismaHatasi sonHata_;
    void calismaHatasiniGoster(const CalismaHatasi &hata);
    int calismaHizi_ = 0;
    bool kesmeNoktasiVar_ = false;
    bool surekliOzel_ = false;
    void kesmeNoktalariniSay();
    Diyaloglar &diyaloglar_;
    QStringList komutSatiri_;
    YazitipiDizisi yazitipleri_;
    Kalemler kalemler_;
    MetinOnbellegi metinOnbellegi_;

    QToolBar *debugToolCubugu_ = nullptr;
    QToolBar *toolbar1Cubugu_ = nullptr;
    std::array<QAction *, kKomutDugmesiSayisi> debugTool_{};
    std::array<QAction *, kAracDugmesiSayisi> toolbar1_{};
    QFrame *frame1_ = nullptr;
    QLabel *label1_ = nullptr;
    QLabel *label2_ = nullptr;
    Tuval *pEkran_ = nullptr;
    QScrollBar *vScroll1_ = nullptr;
    QScrollBar *hScroll1_ = nullptr;
    QPushButton *command1_ = nullptr;
    QToolButton *hiz_ = nullptr;
    QPlainTextEdit *txtSourceCode_ = nullptr;
    QString kaynakKoduAnahtari_;                         // what the shown code was made from
    bool kaynakKoduPython_ = false;                      // the box shows Python, else C; kept in the settings
    std::vector<std::vector<int>> kaynakKoduSatirlari_;  // each shape's lines in the shown code
    int kaynakKoduProgrami_ = -1;                        // the line the diagram's program starts at
    int kaynakKoduIsaretli_ = -1;                        // the shape whose lines are marked
    CiktiBolmesi *ciktilar_ = nullptr;
    QWidget *ciktiKabi_ = nullptr;  // the pane's frame, with its title
    int ciktiKabiYuksekligi_ = 0;   // the frame's height with six lines
    CiktiYeri ciktiYeri_ = CiktiYeri::Kutu;
    frmEnvironment *frmEnvironment_ = nullptr;
    frmWatch *frmWatch_ = nullptr;
    QObject *cerceveIzleyici_ = nullptr;         // re-places the companion windows when a frame changes
    std::unique_ptr<FormDeposu> denetimDeposu_;  // the forms lint read, kept between checks
    QTimer *denetimZamanlayici_ = nullptr;
    size_t denetimAnahtari_ = 0;               // what the last check read, as a hash
    std::vector<QStringList> sekilUyarilari_;  // by shape
    QAction *uyariIsaretleriDugmesi_ = nullptr;

public:
    // Canvas editing. Buttons and shift are the sets the canvas reports (editor/Tuslar.h),
    // x and y canvas pixels. The keys call these too: MouseDown(kSolDugme, kCtrl, 0, 0) and
    // (kSagDugme, kCtrl, 0, 0) zoom, Enter edits, Delete deletes.
    void pEkran_MouseDown(int dugme, int shift, int x, int y);
    void pEkran_MouseMove(int dugme, int shift, int x, int y);
    void pEkran_MouseUp(int dugme, int shift, int x, int y);
    // The text editor of the selected shape.
    void pEkran_DblClick();
    // "Nesneyi Sil" for the selected shape, after the confirmation.
    void NesneyiSil();
    // "Tüm Bağlarını Temizle" for the selected shape.
    void BaglariTemizle();

    SekilMenusu *myPopUP() const { return myPopUP_; }
    SuruklemeResmi *Picture1() const { return picture1_; }

    // The keyboard cursor on the canvas's grid, and whether it is drawn (after a key moved
    // it, until the mouse presses on the canvas).
    Imlec KlavyeImleci() const { return imlec_; }
    bool ImlecGorunur() const { return imlecGorunur_; }
    // The diagram in sentences, as orvanta-cli describe writes it.
    QString DiyagramAnlatimi() const;
    // More lines of a shape's accessible description after its links: its warnings and why
    // it failed. Nothing yet.
    QStringList SekilEkSatirlari(int indeks) const;

private:
    void duzenleyiciyiKur();
    void SuruklemeBaslat();
    void SuruklemeBitir();
    void menuyuAc(int x, int y);
    // The canvas's own keys (cursor, Tab, Insert, the menu key, Alt+arrows, and Enter and
    // Escape while a link waits); false for a key the key rules take.
    bool tuvalTusu(int16_t tusKodu, int16_t shift);
    void erisimiKur();
    // The cursor to a cell; the shape under it, or sekil when given, becomes the selection.
    void imleciTasi(const Imlec &imlec, int sekil = -1);
    void imleciCiz();
    void seciliSekliKaydir(int dx, int dy);
    void imlectekiYereKoy();
    void anlatimiKopyala();
    void bosAlanMenusu(int x, int y);

    Imlec imlec_;
    bool imlecGorunur_ = false;
    SuruklemeResmi *picture1_ = nullptr;
    SekilMenusu *myPopUP_ = nullptr;
    bool yakinlastirmaBasisi_ = false;  // the last press zoomed: its release places nothing
};

}  // namespace orvanta
