#include "engine/diagnostics/PronomsRepresentants.h"

#include <cstddef>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/diagnostics/ModesEtTempsConstructions.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/PronomsRepresentants.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/CopieCheminCadres.h"
#include "engine/parse/NoeudRepresente.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// The operations under their names here: the agreement gender and number of
// a node (SArbre::DonneGenreAccord, SArbre::DonneNombreAccord) are
// SArbre::DonneGenreOctet and SArbre::DonneNombreOctet, and
// SArbre::FixeGenreAccord and SArbre::FixeNombreAccord are
// SArbre::ImposeGenreOctet and SArbre::ImposeNombreOctet;
// SArbre::GenreEstVariable is SArbre::EstGenreVariable;
// SArbre::PersonneEstCompatible is the head word's Mot::AdmetPersonne;
// DonneNoeudAntecedent of an anaphora record is Anaphore::DonneArbre of a
// record not rejected; Mot::ACodeSecondaire is Mot::ANiveau1A4;
// SArbre::FinitSansFilsDroits is SArbre::SansFilsDroit;
// AppliquePourcentagePoidsDernierNoeud on a link is PondereRacineDuLien.

using namespace outils_noeud;

namespace {

constexpr uint64_t kIndicateurEloigne = 0x400000;
constexpr uint64_t kVerbePronominal = 0x4;

// The walk's records up to the root as the links of the anaphora services
// (MaillonParcours): the same nodes, functions and flags, on the stack for
// the usual depths.
using MaillonsDuLien = CopieCheminCadres<MaillonParcours, 24, typLien>;

// The antecedent that the pronoun's anaphora record gives, when it lies in
// another sentence (the node is a copy of a kept description: it is read,
// never changed).
bool EstDUneAutrePhrase(SArbre* pronom, SArbre* antecedent)
{
    Anaphore* a = AvecNoyau(pronom) ? pronom->DonneNoyau()->DonneAnaphore() : nullptr;
    return a != nullptr && a->distance != 0 && antecedent != nullptr && a->noeud == antecedent;
}

// The person mask of the antecedent, 0 for a head word of category 65.
uint16_t PersonneAntecedent(SArbre* a)
{
    return EstCategorie(a, 65) ? 0 : a->DonnePersonnes();
}

bool PersonneAdmise(SArbre* n, uint16_t p)
{
    return n->DonneNoyau()->AdmetPersonne(p);
}

// A relative pronoun without remarks: its gender, number and person taken
// from the antecedent where they are its own to change.
void AccordeSansRemarque(SArbre* n, SArbre* a)
{
    const uint16_t g = a->DonneGenre();
    const uint16_t nb = a->DonneNombre();
    const uint16_t p = PersonneAntecedent(a);
    if (g != n->DonneGenre() && g != 3 && g != 0 && n->EstGenreVariable())
        AccordeEnGenre(n, static_cast<uint8_t>(g), false);
    if (nb != n->DonneNombre() && nb != 3 && nb != 0 && n->EstNombreVariable())
        AccordeEnNombre(n, static_cast<uint8_t>(nb), false);
    if (p != 0 && p != n->DonnePersonnes() && PersonneAdmise(n, p)) n->ImposePersonne(static_cast<uint8_t>(p));
}

void SignaleAntecedentEloigne(SArbre* n, SArbre* a, uint16_t gN)
{
    const uint16_t gA = a->DonneGenre();
    const uint8_t region = DonneReglagesPredicats().auteur.region;
    const bool proche = (gA & gN) != 0 || ATrait(a, 2028) || (ATrait(a, 2029) && region == 3);
    ValeursDetection v = kAntecedentEloigne;
    v.extra = proche ? 15 : 25;
    typContexte contexte;
    ComposeAntecedentEloigne(contexte, a->DonneNoeudDesFils());
    SignaleAvecValeurs(n, v, contexte);
}

// The antecedent's determiner and complements (those that exist) given the
// feature, each with its disagreement remark.
template <typename Accorde>
void AccordeDependants(SArbre* a, std::initializer_list<SArbre*> dependants, Accorde accorde, bool genre)
{
    for (SArbre* d : dependants) {
        if (!AvecNoyau(d)) continue;
        accorde(d);
        if (genre)
            SignaleDesaccord(d, a, true, 14, 37, 407);
        else
            SignaleDesaccord(d, a, false, 27, 55, 407);
    }
}

void AccordeAvecRemarques(SArbre* n, SArbre* a, bool dernier, bool etranger)
{
    const uint16_t gN = n->DonneGenre();
    const uint16_t nN = n->DonneNombre();
    uint16_t gA = a->DonneGenre();
    uint16_t nA = a->DonneNombre();
    const uint16_t pA = PersonneAntecedent(a);
    if (a->DonneNoyau()->AIndicateurs(kIndicateurEloigne)) {
        if (!dernier) return;
        if (!etranger) {
            if (gA == 3 && gN != 0) AccordeEnGenre(a, static_cast<uint8_t>(gN), true);
            if (nA == 3 && nN != 0) AccordeEnNombre(a, static_cast<uint8_t>(nN), false);
        }
        SignaleAntecedentEloigne(n, a, gN);
        return;
    }
    SArbre* dt = FilsGauche(a, fonction::determinant);
    SArbre* co = FilsGauche(a, 138);
    SArbre* cr = FilsDroit(a, 137);
    if (AvecNoyau(dt) && DeterminantCommandeNombreCoordination(a, dt, NoyauEstLexie510OuAdjectifIndefini(dt)))
        nA = dt->DonneNombre();
    bool nombreDiscordant = false;
    bool genreDiscordant = false;
    if (nA != nN && nN != 0 && nA != 0) {
        if (nA == 3) {
            if (!etranger) {
                const auto nombre = static_cast<uint8_t>(nN);
                AccordeEnNombre(a, nombre, false);
                AccordeDependants(
                    a, {dt, co, cr}, [nombre](SArbre* d) { AccordeEnNombre(d, nombre, false); }, false);
            }
        } else {
            AccordeEnNombre(n, static_cast<uint8_t>(nA), false);
            nombreDiscordant = true;
        }
    }
    if (gA != gN && gN != 0 && gA != 0) {
        if (gA == 3) {
            if (!etranger) {
                const auto genre = static_cast<uint8_t>(gN);
                AccordeEnGenre(a, genre, true);
                AccordeDependants(
                    a, {dt, co, cr}, [genre](SArbre* d) { AccordeEnGenre(d, genre, false); }, true);
            }
        } else {
            AccordeEnGenre(n, static_cast<uint8_t>(gA), false);
            genreDiscordant = true;
        }
    }
    if (pA != 0 && pA != n->DonnePersonnes()) n->ImposePersonne(static_cast<uint8_t>(pA));
    if (nombreDiscordant || genreDiscordant) SignaleDesaccord(n, a, genreDiscordant, 70, 40, 407);
}

}  // namespace

bool DeterminantCommandeNombreCoordination(SArbre* noeud, SArbre* determinant, bool commande)
{
    Coordonnant* c = CommeCoordination(noeud);
    if (c == nullptr) return false;
    if (commande) return true;
    // A further determiner test of the analysis is not given here: only
    // trait 1072 with value 32 of trait 442, or known lexeme 858 under kind 8.
    if ((!c->EstCoordinationDeSorte8() && !c->EstCoordinationDeSorte4()) || c->DonneNiemeCoordonne(2) == nullptr ||
        c->DonneNiemeCoordonne(3) != nullptr)
        return false;
    return NoyauATrait1072EtValeur218Egale32(determinant) ||
           (c->EstCoordinationDeSorte8() && EstLexie(determinant, 858));
}

void VerifieAccordPronomRelatif(const typLien* lien, bool drapeauParcours, bool dernier)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(n)) return;
    const uint16_t categorie = n->DonneNoyau()->DonneCategorie();
    if (Parmi(categorie, {130, 143, 145})) return;
    const MaillonsDuLien maillons(lien);
    SArbre* a = DonneAntecedentPronomRelatif(maillons.Donne());
    if (a == n) return;
    if (!AvecNoyau(a)) {
        if (lien->monLienParent != nullptr && lien->monLienParent->maFonction == 251) {
            AccordeEnNombre(n, 1, true);
            AccordeEnGenre(n, 1, true);
            n->ImposePersonne(4);
        }
        return;
    }
    if (!Parmi(categorie, {142, 138, 140})) {
        AccordeSansRemarque(n, a);
        return;
    }
    if (!drapeauParcours) return;
    AccordeAvecRemarques(n, a, dernier, EstDUneAutrePhrase(n, a));
}

namespace {

// The antecedent of a reflexive pronoun: its anaphora record's, else (but
// under function 1) the node it stands for; null when none.
SArbre* AntecedentDuReflechi(SArbre* n, const typLien* lien)
{
    Anaphore* anaphore = n->DonneNoyau()->DonneAnaphore();
    SArbre* a = anaphore != nullptr && anaphore->rejetee == 0 ? anaphore->DonneArbre() : nullptr;
    if (a != nullptr) return a;
    if (lien->maFonction == 1) return nullptr;
    return ResousNoeudRepresente(n, lien->monLienParent);
}

// «se faire» in the infinitive right after «pour» introducing it, with the
// pronoun between them («pour se faire»).
bool EstPourSeFaire(SArbre* n, SArbre* v)
{
    if (!EstLexie(v, lexie::faire) || v->DonneModes() != 16 || !v->SansFilsDroit(true)) return false;
    SArbre* i = v->DonneIntroducteur();
    return EstLexie(i, lexie::pour) && i->EstImmediatementAvant(n) && n->EstImmediatementAvant(v);
}

// The reflexive pronoun of the antecedent's person (first or second), by
// the antecedent's number; the extra byte of the remark.
uint16_t PronomDeLaPersonne(SArbre* a, uint16_t pA, uint16_t nA, uint8_t& extra)
{
    extra = 0;
    if (pA == 1) return nA == 2 || NoyauEstLexie249_250_882_883(a) ? 249 : 225;
    if (NoyauEstLexie365_366_1167_1168(a)) {
        extra = 10;
        return 365;
    }
    return nA == 2 ? 365 : 337;
}

}  // namespace

void VerifiePronomReflechi(const typLien* lien)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(n) || lien->monLienParent == nullptr) return;
    SArbre* v = lien->monLienParent->monNoeud;
    if (!AvecNoyau(v) || (v->DonneMarques() & kVerbePronominal) == 0) return;
    SArbre* a = AntecedentDuReflechi(n, lien);
    if (!AvecNoyau(a) || a == n) return;
    const bool etranger = EstDUneAutrePhrase(n, a);
    const uint16_t pA = a->DonnePersonnes();
    const uint8_t nA = a->DonneNombreOctet();
    const bool verbe = a->EstVerbe();
    if (verbe && (a->DonneModes() == 16 || a->DonneModes() == 32) && pA == 7 && n->DonnePersonnes() != 7 && !etranger)
        a->ImposePersonne(static_cast<uint8_t>(n->DonnePersonnes()));
    if (n->DonnePersonnes() != pA && n->DonnePersonnes() == 4 &&
        !EstVerbalInfinitifOuCategorieArbre456_464_469_494(a) && !verbe && (pA == 1 || pA == 2)) {
        if (n->DonneNoyau()->ANiveau1A4() || EstPourSeFaire(n, v)) {
            PondereRacineDuLien(n, lien, 20);
            return;
        }
        if (nA != 3 && nA != 0) AccordeEnNombre(n, nA, false);
        uint8_t extra = 0;
        RemplaceNoyauParLexie(n, PronomDeLaPersonne(a, pA, nA, extra), 108);
        n->ImposePersonne(static_cast<uint8_t>(pA));
        ValeursDetection valeurs = kPersonnePronomReflechi;
        valeurs.extra = extra;
        typContexte contexte;
        ComposePersonnePronomReflechi(contexte, a->DonneNoeudDesFils());
        SignaleAvecValeurs(n, valeurs, contexte);
    }
    const uint8_t gN = n->DonneGenreOctet();
    const uint8_t nN = n->DonneNombreOctet();
    const uint8_t gA = a->DonneGenreOctet();
    const bool imperatif = verbe && a->DonneModes() == 8;
    if (gN != gA && gN != 0 && gA != 0) {
        if (gA != 3)
            AccordeEnGenre(n, gA, true);
        else if (etranger)
            ;
        else if (imperatif)
            a->ImposeGenreOctet(gN);
        else
            AccordeEnGenre(a, gN, true);
    }
    if (nN != nA && nN != 0 && nA != 0) {
        if (nA != 3)
            AccordeEnNombre(n, nA, false);
        else if (etranger)
            ;
        else if (imperatif)
            a->ImposeNombreOctet(nN);
        else
            AccordeEnNombre(a, nN, true);
    }
}

void ImposeNombreDuCoordonne(const typLien* lien)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(n)) return;
    SArbre* a = DonneServicesReglesPhrase().DonneNoeudHorsCoordination(nullptr, lien);
    if (!AvecNoyau(a)) return;
    const uint8_t genre = a->DonneGenreOctet();
    if (genre != 3 && genre != 0) AccordeEnGenre(n, genre, true);
    const uint8_t nombre = a->DonneNombreOctet();
    if (nombre == 3 || nombre == 0) return;
    AccordeEnNombre(n, nombre, true);
    typContexte contexte;
    ComposeNombreDuLien(contexte, nombre == 2 ? "pluriel" : "singulier");
    SignaleAvecValeurs(n, kNombreDuLien, contexte);
}

void ImposeGenreDuCoordonne(const typLien* lien)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(n)) return;
    SArbre* a = DonneServicesReglesPhrase().DonneNoeudHorsCoordination(nullptr, lien);
    if (!AvecNoyau(a)) return;
    const uint8_t genre = a->DonneGenreOctet();
    if (genre == 0) return;
    AccordeEnGenre(n, genre, false);
    typContexte contexte;
    ComposeGenreDuLien(contexte, n->DonneGenre() == 1 ? "masculin" : "féminin"_mr);
    SignaleAvecValeurs(n, kGenreDuLien, contexte);
}
