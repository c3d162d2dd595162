#pragma once
// One reference to another entry of the definitions file, made in the pool
// of the caller that asked for a reference list: the entry number, its
// headword (a headword record's text in that pool: category and gender in
// the three bytes before it), the word of that headword (built on demand)
// and its category label (computed on demand).

#include <cstdint>

#include "engine/lexicon/ObjetSysto.h"

class Mot;
class ServicesAnalex;
class Tas;

class PropRech : public ObjetSysto {
public:
    PropRech() = default;
    virtual ~PropRech() = default;

    // The abbreviated label of the headword's category, with its gender for
    // the categories 45 to 150 ("n. m.", "adj. f.", ...): "" without a
    // headword or category. Labels that are built are copied into tas; the
    // label is kept.
    virtual const char* DonneEtiquette(Tas* tas);
    // A copy of the headword text in tas ("" when none); null without a
    // pool.
    virtual char* DonneTexte(Tas* tas);
    // The reading of the headword with the entry's lexeme number, asked of
    // the analyser; else the analyser's placeholder word, whose lexeme
    // number becomes the entry number. Kept.
    virtual Mot* DonneMot(ServicesAnalex* analex, Tas* tas);
    virtual const char* DonneVedette() const { return maVedette; }
    virtual int32_t DonneNoEntree() const { return monNoEntree; }
    virtual void MetsVedette(const char* vedette) { maVedette = vedette; }
    virtual void MetsMot(Mot* mot) { monMot = mot; }
    virtual void MetsNoEntree(int32_t n) { monNoEntree = n; }

private:
    Mot* monMot = nullptr;
    int32_t monNoEntree = -1;
    const char* maVedette = nullptr;
    const char* monEtiquette = nullptr;
};
