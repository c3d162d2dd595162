/*
 * Orders, matches and prints the elements of multi-word results. The order and the match share one
 * test of the kind, so both ignore the lexeme number for the same kinds. The dumps of a list and
 * of a result write their elements through one helper, built on the single-element dump.
 */
#include "dictionaries/articles/ElementMultiMots.h"

#include "dictionaries/articles/ResultatMultiMots.h"

namespace multimots {

namespace {

bool MemeItemSansLexie(std::uint8_t type)
{
    return type >= 3 && type <= 8;
}

}  // namespace

bool PrecedeElement(const Element& a, const Element& b)
{
    if (a.maChaine != b.maChaine) return a.maChaine < b.maChaine;
    if (a.maCategorieLongue != b.maCategorieLongue) return a.maCategorieLongue < b.maCategorieLongue;
    if (a.monType != b.monType) return a.monType < b.monType;
    if (a.monSousType != b.monSousType) return a.monSousType < b.monSousType;
    // The two kinds are equal by now, so testing one is enough. With kind 3 and lexemes 10 and 20,
    // neither element precedes the other and a set keeps the first inserted; with kind 1 both
    // stay.
    if (MemeItemSansLexie(a.monType)) return false;
    return a.monNoLexie < b.monNoLexie;
}

bool ElementsEquivalents(const Element& a, const Element& b)
{
    return a.monType == b.monType && a.monSousType == b.monSousType && a.maChaine == b.maChaine &&
           a.maCategorieLongue == b.maCategorieLongue && (a.monNoLexie == b.monNoLexie || MemeItemSansLexie(a.monType));
}

std::ostream& operator<<(std::ostream& flux, const Element& e)
{
    // Without the cast, the std::uint8_t kind would be written as a character, not a number.
    flux << "Element(" << static_cast<int>(e.monType) << "," << e.maChaine << ",";
    if (!e.maCategorieLongue.EstVide()) flux << e.maCategorieLongue << ",";
    return flux << e.monNoLexie << ")";
}

namespace {

void EcrisElements(std::ostream& flux, const EnsembleElements& elements)
{
    bool premier = true;
    for (const Element& e : elements) {
        if (!premier) flux << ",";
        flux << e;
        premier = false;
    }
}

}  // namespace

std::ostream& operator<<(std::ostream& flux, const ListeMultiMots& liste)
{
    flux << "ListeMultiMots(" << static_cast<int>(liste.monType) << " {";
    EcrisElements(flux, liste.mesElements);
    return flux << "})";
}

std::ostream& operator<<(std::ostream& flux, const ResultatMultiMots& r)
{
    // With no elements and no lists the dump is ResultatMultiMots({}, ).
    flux << "ResultatMultiMots({";
    EcrisElements(flux, r.mesElements);
    flux << "}, ";
    for (std::size_t i = 0; i < r.mesListes.size(); ++i) {
        if (i > 0) flux << ",";
        flux << r.mesListes[i];
    }
    return flux << ")";
}

}  // namespace multimots
