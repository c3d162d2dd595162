// Node searches that the rule conditions ask for: readings at the node's
// first token, after its end and ending where its head word ends, the
// nearest node before a token, the recursive test of the left children, and
// the head word's codes.

#include <climits>

#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

namespace {

const Analex* AnalexDe(const Mot* mot)
{
    return mot != nullptr ? dynamic_cast<const Analex*>(mot->DonneAnalex()) : nullptr;
}

// A two-word predicate with its reference and argument, called from a
// search that hands over the candidate only.
struct PredicatAvecReference {
    PredicatMotAvec predicat;
    Mot* reference;
    void* argument;
};

bool AvecReference(Mot* candidat, void* p)
{
    const auto* pr = static_cast<const PredicatAvecReference*>(p);
    return pr->predicat(candidat, pr->reference, pr->argument);
}

// The nearest node so far: its distance to the token (INT32_MAX: none yet).
struct Proche {
    PredicatMot predicat;
    void* argument;
    int32_t jeton;
    SArbre* noeud = nullptr;
    int32_t distance = INT32_MAX;
};

void ChercheProche(SArbre* n, Proche& p)
{
    Mot* mot = n->DonneNoyau();
    if (mot != nullptr) {
        const int32_t d = p.jeton - static_cast<int32_t>(n->DonneFinNoyau());
        if (d > 0 && d < p.distance && p.predicat(mot, p.argument)) {
            p.noeud = n;
            p.distance = d;
        }
    }
    SArbre* porteur = n->DonneNoeudDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, nb = porteur->DonneNbFils(); i < nb; ++i)
        if (!f[i].A(typFils::kIgnorable)) ChercheProche(f[i].monFils, p);
}

}  // namespace

bool SArbre::AAutreLectureRelativeMemeFin(PredicatMotAvec predicat, void* argument)
{
    if (predicat == nullptr || monNoyau == nullptr) return false;
    PredicatAvecReference p{predicat, monNoyau, argument};
    return monNoyau->ChercheMotFinissantCommeSi(AvecReference, &p) != nullptr;
}

Mot* SArbre::ChercheLectureAuDebut(PredicatMot predicat, void* argument)
{
    const Analex* analex = AnalexDe(monNoyau);
    return analex != nullptr && predicat != nullptr
               ? analex->ChercheMotCommencantA(DonneDebut(), predicat, argument, false)
               : nullptr;
}

Mot* SArbre::ChercheMotProcheSuivant(PredicatMot predicat, void* argument, int nombre, bool sansNiveau)
{
    const Analex* analex = AnalexDe(monNoyau);
    if (analex == nullptr || predicat == nullptr || nombre < 1) return nullptr;
    return analex->ChercheMotApres(DonneFin(), predicat, argument, sansNiveau, nombre);
}

SArbre* SArbre::ChercheNoeudPrecedentProche(PredicatMot predicat, void* argument, int32_t jeton)
{
    if (predicat == nullptr) return nullptr;
    Proche p{predicat, argument, jeton};
    ChercheProche(this, p);
    return p.noeud;
}

SArbre* SArbre::ChercheNoeudProche(PredicatMot predicat, void* argument, const typLien* lien)
{
    SArbre* racine = this;
    for (const typLien* l = lien; l != nullptr; l = l->monLienParent)
        if (l->monNoeud != nullptr) racine = l->monNoeud;
    return monNoyau != nullptr ? racine->ChercheNoeudPrecedentProche(predicat, argument, DonneDebutMotNoyau())
                               : nullptr;
}

bool SArbre::UnFilsGaucheSatisfaitAvecCodeDansSousArbre(PredicatAvecCode predicat, ValeurArbre valeur)
{
    if (predicat == nullptr) return false;
    SArbre* porteur = DonneNoeudDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, n = porteur->DonneNbFils(); i < n && f[i].A(typFils::kGauche); ++i)
        if (!f[i].A(typFils::kIgnorable) &&
            f[i].monFils->SatisfaitAvecCodeDansSousArbre(predicat, valeur, f[i].maFonction))
            return true;
    return false;
}

uint8_t SArbre::DonneCodeNoyau() const
{
    return monNoyau != nullptr ? monNoyau->DonneCode117() : 0;
}

uint8_t SArbre::MotNoyauDonneEtat208() const
{
    return monNoyau != nullptr ? monNoyau->DonneEtat208() : 0;
}
