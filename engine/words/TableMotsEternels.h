#pragma once
// The fixed readings, numbered 1 to 511, from which the lexical stage clones
// readings without asking the lexicon (the article, the comma, "objet" ...):
// 1 to 369 are the known lexemes of the same numbers, 370 to 511 the other
// readings that the homophone table adds.
// The table is built once per process, from the first analyser that
// prepares its structures, and only read afterwards; its prototypes and
// their lexeme records live in the table's own pool.

#include <atomic>
#include <functional>
#include <memory>

class Mot;
class ServicesAnalexLexie;
class Tas;

class TableMotsEternels {
public:
    static constexpr int kNbMotsEternels = 511;
    // The last fixed reading that is the known lexeme of its number.
    static constexpr int kDerniereLexieEternelle = 369;
    // The reading given for a number out of range (0, 512...).
    static constexpr int kNumeroRepli = 251;

    // Builds the table once per process with the builder (which places its
    // prototypes with Mets, in DonneTas); later calls do nothing and answer
    // false. Concurrent callers wait for the first build to end; a builder
    // that throws leaves the table unbuilt for the next caller.
    static bool Construis(const std::function<void(TableMotsEternels&)>& constructeur);
    // The built table; null before.
    static const TableMotsEternels* Donne();
    // Teardown: destroys the table (with its prototypes); the next analyser
    // that prepares its structures builds it again. Only when no reading
    // copied from it is read any more.
    static void Libere();

    // During the build: the prototype of number 1 to 511 (others ignored).
    void Mets(int numero, Mot* prototype);
    Tas* DonneTas() { return monTas.get(); }
    // The prototype of a number; null out of range or without one.
    Mot* DonnePrototype(int numero) const;
    // The prototype a copy of number n is made from: that of n for 1 to
    // 511 (null without one: a missing fixed reading never stands in as
    // another word), that of 251 out of range.
    Mot* DonneModele(int numero) const;

private:
    TableMotsEternels();

    std::unique_ptr<Tas> monTas;
    Mot* mesPrototypes[kNbMotsEternels + 1] = {};
};

// A new reading cloned, with its lexeme record, into the pool from the fixed
// reading of that number (that of 251 when the number is out of range),
// bound to the analyser. Null when the number 1 to 511 has no fixed reading
// (when it has a source, the first time for each number, "Mot eternel %d
// sans entree" on the error stream; a number without a source is named by
// the lexicon compiler's report, not here), or, with "Mot eternel %d
// introuvable", when the table or reading 251 is missing.
Mot* CreeMotEternel(int numero, Tas* tas, ServicesAnalexLexie* analex);
