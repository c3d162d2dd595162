#include "engine/predicates/VerificationLocale.h"

#include <vector>

#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/predicates/ApercuLectures.h"
#include "engine/predicates/EtapesSelection.h"
#include "engine/predicates/EtapesSelectionLectures.h"
#include "engine/predicates/RemplacementsMots.h"
#include "engine/predicates/SignesApparies.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PoidsSelonFrequence.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

namespace {

constexpr uint8_t kDrapeauComparatif = 1;
constexpr uint8_t kDrapeauCorrelatif = 2;
// The reading kind of a reading that a correction in place filed.
constexpr uint8_t kSorteCorrection = 6;

// The check a reading of the walk gets: exactly one, chosen in this order.
enum class Branche : uint8_t {
    kImpropriete,
    kGuillemet,
    kSigneDeGroupement,
    kTiret,
    kUsage,
    kFormeFautive,
};

Branche BrancheDe(const Mot* mot)
{
    if (mot->ATrait(111)) return Branche::kImpropriete;
    const uint16_t c = mot->DonneCategorie();
    if (c == 176) return Branche::kGuillemet;
    if (c == 177 || c == 178 || c == 179 || c == 189) return Branche::kSigneDeGroupement;
    if (c == 188 || (c == 197 && mot->EstForme("-"))) return Branche::kTiret;
    return mot->ATrait(58) ? Branche::kFormeFautive : Branche::kUsage;
}

// A reading that a check of the walk put in the list, and that check.
struct Insertion {
    const void* mot;
    Branche branche;
};

bool InsereePar(const std::vector<Insertion>& insertions, const Mot* mot, Branche branche)
{
    for (const Insertion& i : insertions)
        if (i.mot == mot && i.branche == branche) return true;
    return false;
}

bool EstInseree(const std::vector<Insertion>& insertions, const Mot* mot)
{
    for (const Insertion& i : insertions)
        if (i.mot == mot) return true;
    return false;
}

// A sign that a correction put in place (reading kind 6) is not checked
// again when the lexical stage walks the position anew (its recovery around
// a token): its text is still the faulty sign's.
bool EstSignePlace(const Mot* mot, Branche branche)
{
    return (branche == Branche::kGuillemet || branche == Branche::kSigneDeGroupement) &&
           mot->DonneNiveau() == kSorteCorrection;
}

void Applique(Branche branche, Analex& analex, int32_t position, Mot* mot, int8_t& sensTiret)
{
    switch (branche) {
        case Branche::kImpropriete: VerifieImpropriete(analex, mot); break;
        case Branche::kGuillemet: VerifieGuillemet(analex, position, mot); break;
        case Branche::kSigneDeGroupement: VerifieSigneDeGroupement(analex, position, mot); break;
        case Branche::kTiret: VerifieTiret(analex, position, mot, sensTiret); break;
        case Branche::kUsage: VerifieUsageMot(analex, mot); break;
        case Branche::kFormeFautive: VerifieFormeFautive(analex, mot); break;
    }
}

// The walk of the readings of the position, in list order. The next cell is
// taken before a reading is handled; a reading that a check appends after
// the last one is walked too. The readings a check puts in the list are
// never checked again by that check (a corrected quote that the settings
// still refuse would be corrected without end), and the walk ends after as
// many readings as the list had at the start plus those that the checks of
// these readings inserted.
void ParcoursLectures(Analex& analex, int32_t position)
{
    Liste* liste = analex.DonneMotsParDebut(position);
    if (liste == nullptr) return;
    std::vector<Insertion> insertions;
    int32_t limite = liste->Grandeur;
    int8_t sensTiret = -1;
    Cellule* c = liste->Debut;
    for (int32_t visites = 0; c != nullptr && visites < limite; ++visites) {
        Cellule* suivante = c->suivant;
        auto* mot = static_cast<Mot*>(c->donnee);
        if (mot != nullptr && !EstSansValeur(mot) && mot->EstRetenu() && !mot->EstExclueDesVerifications()) {
            AjustePoidsSelonFrequence(analex, mot);
            RetablitPoidsSelonAccord(analex, mot);
            const Branche branche = BrancheDe(mot);
            if (!InsereePar(insertions, mot, branche) && !EstSignePlace(mot, branche)) {
                Cellule* tete = liste->Debut;
                Cellule* fin = liste->Fin;
                const int32_t avant = liste->Grandeur;
                Applique(branche, analex, position, mot, sensTiret);
                const int32_t ajoutes = liste->Grandeur - avant;
                if (ajoutes > 0) {
                    // The lexical stage files a new reading at the head of
                    // the list; one appended at the end is found too.
                    for (Cellule* n = liste->Debut; n != nullptr && n != tete; n = n->suivant)
                        insertions.push_back({n->donnee, branche});
                    for (Cellule* n = fin != nullptr ? fin->suivant : nullptr; n != nullptr; n = n->suivant)
                        insertions.push_back({n->donnee, branche});
                    if (!EstInseree(insertions, mot)) limite += ajoutes;
                }
            }
        }
        c = suivante != nullptr ? suivante : c->suivant;
    }
}

// The analyser's flags of the sentence: a comparative adverb (or trait 992
// or 993), else a correlative adverb (or trait 994). Nothing without an
// analyser.
void MarqueAdverbes(Analex& analex, int32_t position)
{
    Analyseur* analyseur = DonneAnalyseurCourant();
    if (analyseur == nullptr) return;
    Liste* liste = analex.DonneMotsParDebut(position);
    uint8_t bit = 0;
    if (Analex::ChercheMotDansListe(&Rappel<&MotEstAdverbeComparatifOuTrait992Ou993>, nullptr, liste, false) != nullptr)
        bit = kDrapeauComparatif;
    else if (Analex::ChercheMotDansListe(&Rappel<&MotEstAdverbeCorrelatifOuTrait994>, nullptr, liste, false) != nullptr)
        bit = kDrapeauCorrelatif;
    if (bit != 0) analyseur->MetsDrapeauLocal(static_cast<uint8_t>(analyseur->DonneDrapeauLocal() | bit));
}

}  // namespace

void VerifieMotLocalement(Analex& analex, int32_t position)
{
    if (analex.DonneMotsParDebut(position) == nullptr) return;
    {
        ApercuLectures apercu(analex, position);
        VerifieLexie916ApresDeterminant(analex, position);
        EcarteLecturesEnDouble(analex, position);
    }
    // The checks of the readings may correct them in place: the rules'
    // summary is taken after them.
    ParcoursLectures(analex, position);
    MarqueAdverbes(analex, position);
    ApercuLectures apercu(analex, position);
    if (AppliqueRegleTroisiemePersonnePresent(analex, position)) return;
    SelectionneLecturesCaEtElision(analex, position);
    AppliqueReglesSelection(analex, position);
    SelectionneLecturesPlus(analex, position);
}
