#pragma once
// The results "kovrin --solve" prints, and their three outputs: text (in
// English words), csv (one line per item, its name first) and json (one
// object). The values are already the texts the display form gives. Rounded
// results say so and why in every output, with the condition's warning
// where the window shows one; an overflow of the 80-bit run is told as such.
//
// Widget-free and pure; never throws except std::bad_alloc.

#include "texts/texts.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kovrin {

// Why the results are the 80-bit elimination's rather than exact ones.
enum class RoundedWhy { NotRounded, TooCostly, SwitchedOff };

struct SolveResults {
    int Order = 0;
    // One solution, with its determinant, inverse and condition.
    bool Solved = false;
    bool Exact = false;
    bool Overflowed = false;
    RoundedWhy Rounded = RoundedWhy::NotRounded;
    // Rounded results whose shown digits rounding may have spoilt: the
    // warning in words; empty for none.
    QString Warning;
    // "unique", "infinite" or "none"; empty where the 80-bit run found no
    // pivot and cannot tell which.
    QString Kind;
    int Rank = 0;
    QString Determinant;
    QStringList Solution;
    QList<QStringList> Inverse;
    QString Condition;
    // Infinite: x0, the free unknowns (1-based) and a vector for each.
    QStringList Particular;
    QList<int> Free;
    QList<QStringList> Basis;
    // None: the combination of the equations and the constant it leaves.
    QStringList Combination;
    QString Reads;
    // Infinite and none: the answer in words.
    QString Words;
};

QString EnglishText(TextId id);

QString AsText(const SolveResults& r);
QString AsCsv(const SolveResults& r);
QString AsJson(const SolveResults& r);

} // namespace kovrin
