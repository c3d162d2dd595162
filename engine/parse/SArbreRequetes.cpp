// Node queries of position and of the verb: where the node stands in the
// sentence, its moods, tense and auxiliary.

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/RecepteurLiens.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Analex.h"
#include "engine/words/AnalexRecherchesEnLigne.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/PredicatsLexicaux.h"

namespace {

constexpr uint64_t kMarqueDetachee = 0x100000;
constexpr uint64_t kMarqueDetacheeEnFin = 0x200000;
constexpr uint64_t kMarqueNonDetachee = 0x400000 | 0x800000;
constexpr uint64_t kMarqueDetacheeAilleurs = 0x2000000;
constexpr uint64_t kMarqueDebutOuFrontiere = 0x4000000;

bool MotEstVirguleNoeud(SArbre* n)
{
    return n != nullptr && n->DonneNoyau() != nullptr && n->DonneNoyau()->DonneCategorie() == 184;
}

bool AMarqueDebutOuFrontiere(SArbre* n)
{
    return n != nullptr && (n->DonneMarques() & kMarqueDebutOuFrontiere) != 0;
}

// MotFermeSegment in the callback form, its kept answer read in place: the
// test keeps its answer in the reading's cache bit 1 once computed
// (FrontieresMot.h), and the search after a node asks it of about ten
// readings a call, most of them computed already. The readings read, and
// the first one that passes, are the search's own.
constexpr uint8_t kBitFermeSegment = 1;

bool FermeSegment(Mot* mot, void* /*argument*/)
{
    return mot->ACalculFait(kBitFermeSegment) ? mot->AIndicateursOctet(kBitFermeSegment) : MotFermeSegment(mot);
}

}  // namespace

bool SArbre::EstEnDebutDePhrase()
{
    if (DonneDebut() == 0) return true;
    SArbre* premier = DonnePremierNoeud();
    return premier != nullptr && premier->monNoyau != nullptr && MotSuitDebutOuMarque(premier->monNoyau);
}

bool SArbre::EstEnFinDePhrase()
{
    const CandidatArbre* candidat = DonneCandidatCourant();
    if (candidat != nullptr && DonneFin() == candidat->nbJetons) return true;
    SArbre* dernier = DonneDernierNoeud();
    if (dernier == nullptr || dernier->monNoyau == nullptr) return false;
    // ChercheLectureSuivante(mot, &FermeSegment, false) with the test called
    // in the analyser's walk: the same readings read and counted, the same
    // one found.
    const Analex* a = AnalexDe(dernier->monNoyau);
    if (a == nullptr) return false;
    auto ferme = [](Mot* m) { return FermeSegment(m, nullptr); };
    return a->ChercheMotSuivantEnLigne(dernier->monNoyau, false, ferme) != nullptr;
}

bool SArbre::FinitParVirgule()
{
    return MotEstVirguleNoeud(DonneDernierNoeud());
}

bool SArbre::EstDetache()
{
    if (DonneCategorie() == 184) return false;
    if (mesMarques & (kMarqueDebutOuFrontiere | kMarqueNonDetachee)) return false;
    if ((mesMarques & kMarqueDetacheeEnFin) && EstEnFinDePhrase()) return true;
    const bool qualifie =
        (mesMarques & kMarqueDetachee) != 0 ||
        (DernierNoeudSatisfait(&MotEstVirguleNoeud) && !BordDroitSatisfait(&AMarqueDebutOuFrontiere)) ||
        DonneFilsDroitDeFonction(218) != nullptr;
    if (!qualifie) return false;
    if (mesMarques & (kMarqueDetacheeEnFin | kMarqueDetacheeAilleurs)) return true;
    return EstEnDebutDePhrase();
}

bool SArbre::EstDetacheOuEnDebut()
{
    if (EstDetache()) return true;
    return (mesMarques & kMarqueDebutOuFrontiere) != 0 && EstEnDebutOuPrecedeDeFrontiere(this, false);
}

bool SArbre::CommenceParSonVerbe()
{
    if (!EstVerbe()) return false;
    SArbre* verbal = DonneNoeudVerbal();
    if (verbal == nullptr || verbal->monNoyau == nullptr) return false;
    const Mot* mot = verbal->monNoyau->DonneDebut() < DonneDebut() ? monNoyau : verbal->monNoyau;
    return mot->DonneDebut() == DonneDebut();
}

bool SArbre::AMajusculeSignificative(bool selecteur)
{
    if (DonneCategorie() == 68 && !monNoyau->ATrait(1297)) return false;
    if (DonneFilsGaucheDeFonction(231) != nullptr) return false;
    SArbre* parentheses = DonneFilsGaucheDeFonction(fonction::incise);
    if (parentheses != nullptr && parentheses->DonneDebut() == 0 && parentheses->DonneFin() == DonneDebutNoyau())
        return false;
    return monNoyau->AMajusculeSignificative(selecteur);
}

uint16_t SArbre::DonneModesVerbe()
{
    if (EstFormeComposee())
        if (SArbre* aux = DonneAuxiliaire()) return aux->DonneModes();
    return monNoyau->DonneModes();
}

uint16_t SArbre::DonneTemps()
{
    if (monNoyau == nullptr) return 0;
    SArbre* aux = DonneFilsDeFonction(fonction::auxiliaire);
    if (aux == nullptr) return monNoyau->DonneTemps();
    const uint16_t t = aux->DonneTemps();
    if (DonneFilsDeFonction(fonction::auxiliaireDeLAuxiliaire) == nullptr &&
        DonneFilsDeFonction(fonction::auxiliaireDuParticipe) == nullptr && (mesMarques & 0x2) != 0)
        return t;
    switch (t) {
        case 1: return 16;
        case 2: return 32;
        case 4: return 64;
        case 8: return 128;
        default: return 0;
    }
}

SArbre* SArbre::DonneAuxiliaire206Lexie185()
{
    if (!EstFormeComposee()) return nullptr;
    SArbre* auxiliaire = DonneAuxiliaire();
    return EstCategorieArbre206EtLexie185(auxiliaire) ? auxiliaire : nullptr;
}

// ---------------------------------------------------------------------------
// The rules' word queries and marks over a subtree

namespace {

// The function on every word of the subtree (head word, then each child's).
void PourChaqueMotDuSousArbre(SArbre* noeud, void (*action)(Mot*))
{
    if (noeud == nullptr) return;
    if (noeud->DonneNoyau() != nullptr) action(noeud->DonneNoyau());
    const typFils* f = noeud->DonneEntrees();
    for (int i = 0; i < noeud->DonneNbFils(); ++i)
        if (f[i].monFils != nullptr && f[i].monFils != noeud) PourChaqueMotDuSousArbre(f[i].monFils, action);
}

}  // namespace

bool SArbre::PeutSeConjuguer(uint16_t personnes, uint16_t nombre) const
{
    return monNoyau != nullptr && monNoyau->PeutSeConjuguer(personnes, nombre);
}

void SArbre::MarqueASupprimer()
{
    PourChaqueMotDuSousArbre(this, [](Mot* m) { m->MarqueASupprimer(); });
}

void SArbre::MarqueMotsSuperflus()
{
    PourChaqueMotDuSousArbre(this, [](Mot* m) { m->MarqueSuperflu(); });
}

bool SArbre::TransmetLien(SArbre* gouverneur, uint16_t fonction, const typLien* lien)
{
    RecepteurLiens* recepteur = RecepteurLiens::DonnePour(gouverneur);
    if (recepteur == nullptr) return false;
    recepteur->RecoitLien(this, fonction, lien);
    return true;
}

const char* SArbre::DonneFormeCanoniqueVerbe()
{
    if (monNoyau == nullptr) return nullptr;
    const uint16_t c = monNoyau->DonneCategorie();
    if (c != 151 && c != 206 && c != 208) return nullptr;
    return monNoyau->DonneInfinitif(nullptr);
}
