// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvanta {

// How the target language spells the small pieces that differ only in their words: one table
// per language, the writer's; what differs in shape is the writer's own code.
struct Yazim {
    QString yorumBasi, yorumSonu;  // around a comment's text
    QString deyimSonu;             // after a statement
    QString dogru, yanlis;         // a condition known when the code is written
    QString bos;                   // the value of an empty expression
    QString blokBasi;              // %1 the keyword, %2 the condition
    QString blokSonu;              // the line that closes a block; empty where indentation does
    QString degilse;               // between the branches of an if
    QString sonsuz;                // a loop without a condition
    QString bosDeyim;              // what stands in a round's last place that goes on to the next
    QString programSonu;           // leaving main normally, before deyimSonu
    QString cikis2;                // leaving main with status 2
    QString donguKur;              // the call that computes a loop's bounds
    QString araAtama;              // a temporary set inside an expression
    QString araSonu;               // after the temporaries: the last one's value
    QString secim;                 // %1 the condition, %2 its value when true, %3 when false
    QString veya;                  // between the conditions of secim
    QString makineDegiskeni;       // the state machine: %1 a variable
    QString donguIt;               // the state machine: a loop starts, %1 its shape, %2 and %3 states
    QString donguAta;              // the state machine: %1 the bounds of the loop just started
    QString donguBas;              // the state machine: that loop's first value
    QString git;                   // the state machine: %1 the next state
    QString ust;                   // the state machine: the innermost loop under way
    QString ustCikar;              // the state machine: that loop ends
    QString kosulluGit;            // the state machine: %1 the condition, %2 and %3 the states
    QString makineAdi;             // how a comment names the state machine
    QString sabitOku;              // an array's element: %1 the array, %2 a constant index
    QString elemanAta;             // %1 the shape, %2 the array, %3 the index, %4 the value
    QString baslangicYok;          // the line that says the diagram has no start
};

const Yazim &CYazimi();
const Yazim &PythonYazimi();

}  // namespace orvanta
