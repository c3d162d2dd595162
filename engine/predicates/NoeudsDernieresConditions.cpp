#include "engine/predicates/NoeudsDernieresConditions.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

bool EstCoordinationSorte1DeTaille2(SArbre* noeud)
{
    if (noeud == nullptr || !noeud->EstCoordinationDeSorte1()) return false;
    const Coordonnant* c = outils_noeud::CommeCoordination(noeud);
    return c != nullptr && c->DonneNiemeCoordonne(2) != nullptr && c->DonneNiemeCoordonne(3) == nullptr;
}

bool ConstructionPronominaleAdmiseSelonObjet(SArbre* noeud, bool* parObjet)
{
    if (parObjet != nullptr) *parObjet = false;
    return ConstructionPronominaleAdmise(noeud);
}

using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

namespace {

bool NoyauEstCategorie150(SArbre* noeud)
{
    return EstCategorie(noeud, 150);
}

}  // namespace

bool AccepteApostropheParDefaut(SArbre*, SArbre*, uint8_t)
{
    // How its listed tests combine is not specified. Combined as
    // NomOuTitreAdmisOuPondere25's, they would admit dependants that the
    // apostrophe's rule refuses by their category before it asks them
    // (ConditionApostropheRefuseDEmblee): see its seam row.
    return false;
}

bool Ajoute100000000SansFils223Prep(SArbre* noeud, SArbre* tete)
{
    if (noeud == nullptr) return false;
    if (EstCategorie(noeud->DonneFilsGaucheDeFonction(223), 8)) return false;
    AjouteMarquesSecondaires(0x100000000ULL, tete);
    return true;
}

bool EstCategorie338Fils95Trait1363(SArbre* noeud, uint8_t* octet)
{
    bool avec973 = false;
    if (!EstSubordonneeIntroduiteParTrait1363(noeud, &avec973)) return false;
    if (avec973 && octet != nullptr) *octet = 1;
    return true;
}

bool ComplementFinal391Ou407(SArbre*, SArbre*, SArbre*, bool)
{
    // The descent and the complement test are not specified.
    return false;
}

bool EstApposable(SArbre* noeud, SArbre*)
{
    // The ways through determiner tests and the weight are not specified.
    return NoyauATrait1177Et1127Ou1247(noeud) || NoyauATrait1202(noeud);
}

bool MotNomAccordeAvecNoeud(Mot* mot, SArbre* noeud)
{
    if (mot == nullptr || noeud == nullptr || !MotEstNom45HorsTraits1223a1227EtLexie926(mot)) return false;
    return (mot->DonneGenre() & noeud->DonneGenre()) != 0 && (mot->DonneNombre() & noeud->DonneNombre()) != 0;
}

namespace {

bool EstMotAdverbe(const Mot* mot)
{
    static constexpr uint16_t kAdverbes[] = {19, 20, 21, 31, 35, 36, 37, 42, 101};
    if (mot == nullptr) return false;
    for (uint16_t c : kAdverbes)
        if (mot->EstCategorie(c, false)) return true;
    return false;
}

}  // namespace

// A modifier attaches at the edge of its head's span, next to the child the
// head has on that side. When that child is itself an adverb, the modifier
// belongs to it: «vraiment très grand» makes «vraiment» modify «très», not
// «grand», and the head refuses it. A head whose edge child on that side is
// no adverb («vraiment grand», «presque tous les jours») does not block.
// The bool, the weight of a softer answer, is not asked: no weight.
bool ModifieurBloqueParFils(SArbre* tete, SArbre* autre, bool)
{
    if (tete == nullptr || autre == nullptr || Noyau(tete) == nullptr) return false;
    const bool aGauche = autre->DonneFin() <= tete->DonneDebut();
    const bool aDroite = autre->DonneDebut() >= tete->DonneFin();
    if (!aGauche && !aDroite) return false;
    const typFils* fils = tete->DonneEntrees();
    for (int i = 0; i < tete->DonneNbFils(); ++i) {
        SArbre* f = fils[i].monFils;
        if (f == nullptr || f == tete) continue;
        const bool auBord = aGauche ? f->DonneDebut() == tete->DonneDebut() : f->DonneFin() == tete->DonneFin();
        if (auBord && f->DonneNoyau() != tete->DonneNoyau()) return EstMotAdverbe(f->DonneNoyau());
    }
    return false;
}

bool VerbeLexie110AvecPronom150(SArbre* noeud, SArbre*, bool, bool, bool lexieQuelconque)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || !(mot->EstLexie(lexie::avoir) || lexieQuelconque)) return false;
    if (noeud->DonneFilsGaucheSatisfaisant(&NoyauEstCategorie150) == nullptr) return false;
    if (noeud->DonneModes() == 16) return true;
    // The test the subject must pass is not specified.
    return false;
}

bool VerbeLexie185AvecComplement65(SArbre* tete, SArbre* fils65, bool option)
{
    // «être» conjugated in a personal mood (indicative, subjunctive or
    // conditional), with its subject on its left and, as its child 65, the
    // elided «qu'» (lexeme 301) that opens an exclamation or a wish: «Qu'il
    // est sûr de lui !», «Qu'elle soit prête à temps». With the flag, the
    // subject is of the third person, the one these clauses take. Any other
    // verb, mood or introducer is refused: «Il est sûr que…» has no child 65.
    const Mot* verbe = Noyau(tete);
    if (verbe == nullptr || !tete->EstVerbe() || !verbe->EstLexie(lexie::etre)) return false;
    if ((tete->DonneModes() & 7) == 0 || !EstLexie(fils65, 301)) return false;
    SArbre* sujet = tete->DonneFilsGaucheDeFonction(fonction::sujet);
    if (sujet == nullptr || sujet->DonneNoyau() == nullptr) return false;
    return !option || (tete->DonnePersonnes() & 4) != 0;
}
