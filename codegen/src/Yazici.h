// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Akis.h"
#include "Yazim.h"

#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace orvanta {

// What the walk writes at an indentation, when the writer asks for it.
using Govde = std::function<void(int girinti)>;
// A condition's code, the comment of its line set alongside.
using Kosul = std::function<QString(QString &yorum)>;

// A loop shape as the structured program writes it: its bounds are computed once, then
// rounds run while its variable is inside them.
struct DonguKodu {
    int sekil;
    QString ad;                                        // the variable that holds the bounds
    QString kur;                                       // the call that computes them
    QString yorumu;                                    // the comment of that line
    QString oku;                                       // the loop variable's value
    std::function<QString(const QString &deger)> ata;  // the loop variable set to a value
    bool govdeVar;
};

// An output line: its texts as they are, and the codes of its values as text.
struct CiktiParcasi {
    bool yazi;
    QString metin;
};

// A part of a region whose links form no loop of the language, and what the writer asks the
// walk for while it writes it.
struct Parca {
    const Bolge &bolge;
    const std::vector<int> &sira;                // the nodes in the order they are written, no way out among them
    int cikis;                                   // the node the part goes on to, -1 when it never does
    std::function<void(const Uc &, int)> eylem;  // a node that is no decision
    std::function<QString(int sekil, QString &yorum)> kosul;
    std::function<void(const Uc &, int)> son;  // a way out, where it is jumped to
    Govde devami;                              // the region from cikis on
};

// One state of the whole-diagram state machine, its code indented from 0.
struct MakineDurumu {
    int no;
    QString ad;  // for the comments
    QStringList satirlar;
};

// What the file declares and holds around main's body.
struct Program {
    const std::map<QString, QString> &skalerler;  // the diagram's name, the code's name
    const std::map<QString, QString> &diziler;
    QString baslik;  // the file's first comment
    QString ayrac;   // the decimal separator
    int araSayisi;   // the temporaries main's body needs
    bool makine;     // the whole diagram is one state machine
};

// A shape's mark at a line's end: control characters, which no line of the code holds
// otherwise (comments blank them, literals escape them).
inline constexpr char16_t kIsaretBasi = 0x01, kIsaretSonu = 0x02;
inline QString SekilIsareti(int sekil) { return QChar(kIsaretBasi) + QString::number(sekil) + QChar(kIsaretSonu); }

// How one target language spells each construct the walk meets. The walk decides what comes
// next and asks the writer, picked once, for the text; the writer appends lines to satirlar.
class Yazici {
public:
    explicit Yazici(const Yazim &yazim) : y(yazim) {}
    virtual ~Yazici() = default;
    Yazici(const Yazici &) = delete;
    Yazici &operator=(const Yazici &) = delete;

    const Yazim &y;        // the pieces that differ only in their words
    QStringList satirlar;  // the code written so far, main's body or a state's
    // When izle is set, each line written while a shape's code is written (sahip, -1 for none)
    // ends in a mark that names the shape; the mark travels with the line wherever the writer
    // moves it and is taken out of the finished file (SekilIsaretleriniAyikla).
    bool izle = false;
    int sahip = -1;

    // ---- the same in both languages, or the same but for the table ----

    void Satir(int girinti, const QString &s) {
        QString satir = QString(girinti * 4, u' ') + s;
        if (izle && sahip >= 0 && !s.isEmpty())
            satir += SekilIsareti(sahip);
        satirlar << satir;
    }
    QString Son(const QString &s) const { return s + y.deyimSonu; }
    QString Yorum(const QString &metin) const { return y.yorumBasi + YorumMetni(metin) + y.yorumSonu; }
    // A shape's text inside a comment: one line, nothing that could end or nest the comment.
    QString YorumMetni(const QString &metin) const;
    // A string literal that holds exactly the text; text beyond ASCII stays as it is (both
    // compilers read UTF-8 source).
    QString Dizgi(const QString &metin) const;
    QString EgerBasi(const QString &kosul, const QString &yorum) const {
        return y.blokBasi.arg(QStringLiteral("if"), kosul) + yorum;
    }
    QString IkenBasi(const QString &kosul, const QString &yorum) const {
        return y.blokBasi.arg(QStringLiteral("while"), kosul) + yorum;
    }
    void BlokSonu(int girinti);
    QString Cagri(const QString &islev, const QStringList &argumanlar) const {
        return islev + u'(' + argumanlar.join(QStringLiteral(", ")) + u')';
    }
    QString Atama(const QString &hedef, const QString &deger) const { return hedef + QStringLiteral(" = ") + deger; }
    QString Eleman(const QString &dizi, int indeks) const { return QStringLiteral("%1[%2]").arg(dizi).arg(indeks); }
    QString Islem(const QString &sol, const QString &islec, const QString &sag) const {
        return sol + u' ' + islec + u' ' + sag;
    }
    // The comparison of the diagram's language (<>, =, ...) or, ters, its opposite.
    QString Karsilastirma(const QString &isaret, bool ters) const;
    QString Sayi(double v) const;
    QString Kir() const { return Son(QStringLiteral("break")); }
    QString Surdur() const { return Son(QStringLiteral("continue")); }
    // A block's statements; a statement that does nothing where the language wants one.
    void Blok(int girinti, const Govde &govde);
    // The comment between the helpers and the diagram's own program.
    static QString ProgramBasligi() { return QStringLiteral("---- Diyagram ----"); }
    // The name a variable has in the diagram, where the code had to spell it otherwise.
    QString AdYorumu(const QString &ad, const QString &kimlik) const;

    // ---- what each language writes its own way ----

    virtual const QStringList &Ayrilmis() const = 0;  // names the code may not give a variable
    virtual void BosDeyim(int) {}                     // where a statement must stand
    virtual void CiktiYaz(int girinti, const std::vector<CiktiParcasi> &parcalar, const QString &yorum) = 0;
    virtual void DonguYaz(int girinti, const DonguKodu &d, const Govde &govde) = 0;
    // A loop whose condition is tested after each round; k is the condition that goes on.
    virtual void SondaYaz(int girinti, const QString &k, const QString &yorum, const Kosul &bitis,
                          const Govde &govde) = 0;
    virtual void BagYok(int girinti) = 0;  // a missing link ends the program
    virtual void ParcaYaz(int girinti, const Parca &p) = 0;
    // The structured program is written: main ends here.
    virtual void YapiliBitir() {}
    // True when the code written nests deeper than the compiler takes.
    virtual bool CokDerin() const = 0;
    // The declarations of the temporaries ov_t1 to ov_t<sayi>, where the language needs them.
    virtual QStringList AraBildirimi(int /*sayi*/, int /*girinti*/) const { return {}; }

    // The whole-diagram state machine: a loop's round begins, the loop variable steps on, and
    // the states as one program.
    virtual QString TurBasi(int sekil, const QString &ust, const QString &oku, const QString &ilk, int bitis) const = 0;
    virtual QString TurIlerle(int sekil, const QString &ust, const QString &oku) const = 0;
    virtual void MakineYaz(const std::vector<MakineDurumu> &durumlar, const QString &ilk, const QString &aciklama,
                           int sekilSayisi) = 0;

    virtual QString DosyaYaz(const Program &p) = 0;

protected:
    // The target's own escape of a character in a string literal, empty where it stands as it is.
    virtual QString Kacis(QChar c) const = 0;
    virtual void YorumuKoru(QString &) const {}
    // The file's comment and the helpers every program starts with.
    QStringList Bas(const Program &p, QString onsoz) const;
    // The spaces a line starts with, -1 for a blank one.
    static int Girinti(const QString &s);
};

// The lines written while it lives come from the shape (-1: from none, as a body's lines
// that are their own shapes').
class SahipKapsami {
public:
    SahipKapsami(Yazici &yz, int sekil) : yz_(yz), once_(std::exchange(yz.sahip, sekil)) {}
    ~SahipKapsami() { yz_.sahip = once_; }
    SahipKapsami(const SahipKapsami &) = delete;
    SahipKapsami &operator=(const SahipKapsami &) = delete;

private:
    Yazici &yz_;
    int once_;
};

std::unique_ptr<Yazici> CYaziciYap();
std::unique_ptr<Yazici> PythonYaziciYap();

}  // namespace orvanta
