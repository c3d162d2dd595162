#include "engine/rules/PredicatsValidation.h"

#include "engine/parse/CheminParcours.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

bool DescendantSatisfait(SArbre* noeud, SArbre* n, uint16_t fonction, bool (*predicat)(SArbre*, SArbre*, uint16_t))
{
    if (noeud == nullptr) return false;
    if (predicat(noeud, n, fonction)) return true;
    SArbre* porteur = noeud->DonneNoeudDesFils();
    const typFils* e = porteur->DonneEntrees();
    for (int i = 0; i < porteur->DonneNbFils(); ++i)
        if (DescendantSatisfait(e[i].monFils, n, e[i].maFonction, predicat)) return true;
    return false;
}

}  // namespace

void AbaisseRacine(const typCadreNoeud* f, int pourcentage)
{
    AppliquePourcentagePoidsDernierNoeud(nullptr, f, pourcentage);
}

SArbre* DonneSujetDuCadre(SArbre* n, const typCadreNoeud* f)
{
    if (f == nullptr) return n != nullptr ? n->DonneFilsDeFonction(fonction::sujet) : nullptr;
    const CheminParcours chemin(f);
    return DonneSujetEffectif(chemin.DonneMaillon());
}

bool ExemptePonderationCooc(SArbre*, const typCadreNoeud*)
{
    return false;
}

bool LienTransparent(SArbre* n, uint16_t fonction)
{
    switch (fonction) {
        case 46:
        case 52:
        case 74:
        case 76:
        case 77:
        case 78:
        case 93:
        case 271: return true;
        case 45: {
            const Mot* w = n != nullptr ? n->DonneNoyau() : nullptr;
            return w != nullptr && (w->EstCategorie(51) || w->EstCategorie(208));
        }
        default: return false;
    }
}

bool CadreSatisfaitConditionsLexicales(const typCadreNoeud*)
{
    return true;
}

bool CadreSatisfaitConditionsLexicales2(const typCadreNoeud*)
{
    return true;
}

bool MotEstMarqueC(const Mot* mot)
{
    return mot != nullptr && (mot->DonneValeurDrapeau2() & 1) != 0;
}

uint8_t DonneCodeLecture(const Mot*)
{
    return 0;
}

bool NoyauEstPoint180Trait1233(SArbre* n)
{
    const Mot* w = n != nullptr ? n->DonneNoyau() : nullptr;
    return w != nullptr && w->EstCategorie(180) && w->ATrait(1233) && !MotEstMarqueC(w);
}

bool MotAIndicateur40(Mot* mot, void*)
{
    return mot != nullptr && mot->AIndicateurs(uint64_t{1} << 40);
}

bool EstPronomPersonnel148Ou149Ou108(SArbre* fils, uint16_t fonction)
{
    const Mot* w = fils != nullptr ? fils->DonneNoyau() : nullptr;
    if (w == nullptr) return false;
    return w->EstCategorie(148) || w->EstCategorie(149) || (w->EstCategorie(108) && fonction != 263);
}

bool NegationVerifiee(SArbre* n, bool pondere)
{
    if (n == nullptr || (n->DonneMarquesEtat() & (uint64_t{1} << 10)) == 0) return true;
    if (n->DonneFilsGaucheDeFonction(187) != nullptr) return true;
    if ((n->DonneMarques() & (uint64_t{1} << 8)) == 0) return false;
    PondereCandidat(50, pondere);
    return true;
}

bool FonctionEstParmi248_206_85_87(SArbre* n, uint16_t)
{
    return n != nullptr && n->DonneFilsParmi(248, 206, 85, 87) != nullptr;
}

bool EstSujetAdmis(SArbre* sujet, SArbre* verbe)
{
    // A masculine subject of lexeme 200 (NoyauEstLexie200Masculin) is
    // admitted; so is any other until the two subject tests are given.
    return sujet != nullptr && verbe != nullptr;
}

bool AccordPersonneSujetVerbe(SArbre*, SArbre* verbe, SArbre*, bool)
{
    return verbe != nullptr;
}

bool VerifieAccordPronom108(SArbre*, SArbre* tete, SArbre*)
{
    return tete != nullptr;
}

bool SujetEtComplementCompatibles(SArbre*, SArbre*, SArbre*)
{
    return false;
}

bool GroupeNominalDetermine(const typCadreNoeud* f)
{
    SArbre* n = f != nullptr ? f->monNoeud : nullptr;
    if (n == nullptr) return false;
    if (n->ADeterminant()) return true;
    return n->DonneFilsGaucheDeFonction(fonction::determinant) != nullptr ||
           n->DonneFilsGaucheDeFonction(113) != nullptr || n->DonneFilsGaucheDeFonction(104) != nullptr;
}

bool LienFonction129Admis(const typCadreNoeud*, SArbre*, SArbre*, bool)
{
    return true;
}

bool MotPrecedentAdmis(Mot*)
{
    return false;
}

bool UnDescendantGaucheSatisfaitSelonFonction(SArbre* n, bool (*predicat)(SArbre*, SArbre*, uint16_t))
{
    if (n == nullptr || predicat == nullptr) return false;
    SArbre* porteur = n->DonneNoeudDesFils();
    const typFils* e = porteur->DonneEntrees();
    for (int i = 0; i < porteur->DonneNbFils(); ++i)
        if (e[i].A(typFils::kGauche) && DescendantSatisfait(e[i].monFils, n, e[i].maFonction, predicat)) return true;
    return false;
}
