#include "engine/predicates/ReglesSelection.h"

#include <cstdint>

#include "engine/predicates/NotationSelection.h"
#include "engine/predicates/mots/CategoriesEtFormes.h"
#include "engine/predicates/mots/DerivesEtRelations.h"
#include "engine/predicates/mots/FormesVerbalesEtTexte.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/LexiesEtMarques.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ParcoursVoisins.h"
#include "engine/predicates/mots/PoidsSelonFrequence.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/SecondJeuMots.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

// The operations of the word under their names here: Mot::EstEnDebutDePhrase
// is Mot::SuitDebutOuMarque; Mot::CommenceParMajuscule is
// Mot::FormeCommenceParMajuscule; Mot::LexieVerbeAMarque is
// Mot::EstVerbeLexieA; Mot::AugmentePoids is Mot::DivisePoidsPourcent; the
// reading kind is Mot::DonneNiveau (kinds 1 to 4 and 1 to 5:
// Mot::ANiveau1A4 and ANiveau1A5). Bits 4 and 5 of the reading's flag byte
// (Mot::ADrapeauLecture4, Mot::MetsDrapeauLecture5) are the two low bits of
// its case field (Mot::DonneCasseEtendue, Mot::MetsCasseEtendue).

using namespace selection;

namespace {

// After known lexeme 244 a conjugated verb that competes with other
// readings is dropped; after a preposition the verb, the determiner's
// pronoun reading or the participle that cannot follow it is.
void SelectionneApresLexie244OuPreposition(Analex& analex, int32_t position)
{
    if (Mot* w = Trouve<MotEstLexie244>(analex, position, true)) {
        Mot* n = Suivant<MotEstVerbeNonInfinitif>(analex, w);
        if (n != nullptr && Suivant<MotNEstPasVerbeNonInfinitif>(analex, w) != nullptr)
            Ecarte<MotEstVerbeNonInfinitif>(analex, n, true);
        return;
    }
    Mot* w = Trouve<MotEstPrepositionHorsLocution>(analex, position, true);
    if (w == nullptr) return;
    if (Mot* b = Suivant<MotEstVerbeConjugue>(analex, w)) {
        if (Suivant<MotNonConjugueOuMajuscule>(analex, w) != nullptr)
            Pondere<MotFormeConjugueeMinuscule>(analex, b, 50);
    } else if (Mot* a = Suivant<MotEstDeterminantHorsLocutionOuSansConcurrent>(analex, w, true)) {
        if (Mot* d = Suivant<MotEstVerbeConjugue>(analex, a)) {
            if (Autre<MotEstInfinitif>(analex, d) == nullptr) Ecarte<MotEstPronomPersonnelOuCategorie108>(analex, a);
            Ecarte<MotEstVerbeConjugue>(analex, d);
        } else if (Mot* e = Suivant<MotEstAdjectifSansAutreLecture>(analex, a, true)) {
            if (Mot* f = Suivant<MotEstVerbeConjugue>(analex, e)) {
                Ecarte<MotEstPronomPersonnelOuCategorie108>(analex, a);
                Ecarte<MotEstVerbeConjugue>(analex, f);
            }
        }
    } else if (Mot* m = Suivant<MotEstLexie788ParticipeOuAuxiliaire207>(analex, w, true)) {
        Ecarte<MotEstParticipePasse205OuAuxiliaire207>(analex, m);
    }
}

// After a preposition of category 6 and a singular determiner, whether the
// verb readings after the determiner may go: only when no preposition of
// category 5 follows the determiner and the group looks like the start of a
// clause.
bool VerbeApresPreposition6Ecartable(const Analex& analex, const Mot* w, const Mot* d, const Mot* a)
{
    if (Suivant<MotEstPreposition5>(analex, d) != nullptr) return false;
    if (w->SuitDebutOuMarque()) return true;
    if (Suivant<MotFrontiereOuVerbeConjugue>(analex, d) == nullptr &&
        Suivant<MotFrontiereOuVerbe>(analex, d) == nullptr)
        return true;
    if (Precedent<MotEstNomSansAuxiliaireAvant>(analex, w) == nullptr &&
        Precedent<MotEstOuSuitAuxiliaire206>(analex, w) == nullptr)
        return true;
    return a->ANiveau1A5();
}

// A preposition and a determiner: the verb readings just after the
// determiner, or after the adjective after it, are dropped. True when the
// preposition and the determiner were both found.
bool EcarteVerbeApresPrepositionEtDeterminant(Analex& analex, int32_t position)
{
    Mot* w = Trouve<MotEstPreposition5Ou6AvecMarque0>(analex, position, true);
    if (w == nullptr) return false;
    Mot* d = Suivant<MotEstDeterminantMarque0ATrait1066>(analex, w, true);
    if (d == nullptr) return false;
    Mot* a = Suivant<EstVerbeOuAuxiliaire>(analex, d);
    if (a != nullptr) {
        const bool ecarte =
            !(w->EstCategorie(6) && d->DonneNombre() == 1) || VerbeApresPreposition6Ecartable(analex, w, d, a);
        if (ecarte) Ecarte<EstVerbeOuAuxiliaire>(analex, a);
    }
    if (Mot* e = Suivant<MotEstAdjectifSansAutreLecture>(analex, d, true))
        if (Mot* v = Suivant<EstVerbeOuAuxiliaire>(analex, e)) Ecarte<EstVerbeOuAuxiliaire>(analex, v);
    return true;
}

// A masculine singular determiner after a preposition of category 6 and
// before an infinitive: the verb after it keeps its infinitive (or noun)
// readings.
void GardeInfinitifApresDeterminant(Analex& analex, const Mot* b, Mot* a)
{
    if (MotEstVerbeLexie185(a) || MotEstLexie110(a) || a->CommenceParVoyelle(nullptr)) {
        GardeSeules<MotEstInfinitif>(analex, a);
        return;
    }
    bool apresAvoir = Precedent<MotEstVerbeOuAuxiliaireLexie110>(analex, b) != nullptr;
    if (!apresAvoir)
        if (const Mot* c = Precedent<ToujoursVraiMot>(analex, b, true))
            apresAvoir = Precedent<MotEstVerbeOuAuxiliaireLexie110>(analex, c) != nullptr;
    if (apresAvoir) GardeSeules<MotEstNomOuInfinitif>(analex, a);
}

// A determiner before a verb form: the verb readings go (or weigh less);
// without a determiner, a number other than one drops the conjugated
// reading of a form that is also a noun.
void EcarteVerbeApresDeterminant(Analex& analex, int32_t position)
{
    Mot* w = Trouve<MotEstDeterminant53HorsLocution>(analex, position, true);
    if (w == nullptr) {
        if (const Mot* n = Trouve<MotEstNombreAutreQueUn>(analex, position, true))
            if (Mot* b = Suivant<MotEstFormeConjugueeTrait287AvecLectureNom>(analex, n))
                Ecarte<MotEstVerbeConjugue>(analex, b);
        return;
    }
    Mot* a = Suivant<EstVerbeOuAuxiliaire>(analex, w);
    if (a == nullptr) return;
    if (MotEstDeterminant1066MasculinSingulier(w)) {
        const Mot* b = Precedent<MotEstPreposition6SansSorteMarque0>(analex, w, true);
        if (b != nullptr && Suivant<MotEstInfinitif>(analex, w, true) != nullptr) {
            GardeInfinitifApresDeterminant(analex, b, a);
            return;
        }
    }
    if (!MotEstLexie332SingulierFeminin(w))
        Ecarte<EstVerbeOuAuxiliaire>(analex, a);
    else if (MotFormeConjugueeSinonPluriel3HorsFutur(a))
        Pondere<EstVerbeOuAuxiliaire>(analex, a, 75);
    else
        Ecarte<EstVerbeOuAuxiliaire>(analex, a);
}

// Whether the conjugated form is known lexeme 1036 in the second person
// plural of the present indicative before known lexeme 365 of mark 4.
bool EstLexie1036AvantLexie365(const Analex& analex, const Mot* a)
{
    return a->EstLexie(1036) && a->DonnePersonnes() == 2 && a->DonneNombre() == 2 && (a->DonneTemps() & 1) != 0 &&
           (a->DonneModes() & 1) != 0 && Suivant<MotEstLexie365Marque4>(analex, a, true) != nullptr;
}

// A determiner at the start of the sentence before a conjugated form that
// has other readings: one of the two gives way to the other.
void SelectionneDeterminantEnDebut(Analex& analex, int32_t position)
{
    Mot* w = Trouve<MotEstDeterminantSansConcurrentEnDebut>(analex, position, true);
    if (w == nullptr) return;
    Mot* a = Suivant<MotEstFormeConjugueeAvecAutreLectureDistincte>(analex, w);
    if (a == nullptr || (EstLexie1036AvantLexie365(analex, a) && w->DonneGenre() != 2)) return;
    if (a->ATrait(1289)) {
        Pondere<MotEstDeterminant>(analex, w, 50);
        Ecarte<MotEstPreposition4_5_6_8>(analex, a);
        Ecarte<MotEstInterjection1>(analex, a);
    } else if (Suivant<MotAMarque4EtLexie202_79_200OuSans252>(analex, a, true) != nullptr) {
        GardeSeules<MotEstPronomPersonnelOuCategorie108>(analex, w);
        GardeSeules<MotEstVerbeConjugue>(analex, a);
    } else if (Suivant<MotEstLexie926>(analex, a, true) != nullptr && (a->DonneModes() & 8) != 0) {
        // An imperative before known lexeme 926: both stay.
    } else {
        GardeSeules<MotEstDeterminant>(analex, w);
        Ecarte<MotEstVerbeConjugue>(analex, a);
    }
}

// «la», «un» or «une» before a conjugated form: the pronoun or determiner
// reading and the verb weigh by their place in the clause.
void PondereLaUnAvantVerbe(Analex& analex, Mot* w)
{
    Mot* b = Suivant<MotEstConjugueeAvecLectureAccordableHorsLexie110>(analex, w);
    if (b == nullptr || b->ATrait(1289) || Suivant<MotAMarque4EtLexie202_79_200OuSans252>(analex, b, true) != nullptr)
        return;
    if (w->DonneGenre() == 1 && b->EstLexie(lexie::defaire) && MotEstPasseSimple3eSingulier(b)) return;
    uint32_t pourcentage = 0;
    if (w->SuitDebutOuMarque()) {
        Ecarte<MotEstPronomPersonnelOuCategorie108>(analex, w);
        pourcentage = 35;
    } else if (Precedent<MotEstVirguleOuConjonction170>(analex, w, true) != nullptr ||
               (MotEstFormeUnOuUne(w) && Precedent<MotEstPronom128_127Ou117>(analex, w, true) != nullptr)) {
        pourcentage = 90;
    }
    if (pourcentage == 0) return;
    Pondere<MotNEstNiDeterminantNiNombre>(analex, w, pourcentage);
    Pondere<MotEstFormeConjugueeSansVerbe2681SuiviDeNom>(analex, b, pourcentage);
}

// «une»: its noun reading by the feminine determiner before it.
void PondereNomUne(Analex& analex, Mot* w)
{
    const Mot* d = Precedent<MotEstDeterminant1066FemininSansMarque4>(analex, w, true);
    if (d == nullptr) {
        const Mot* e = Precedent<MotEstDeterminant>(analex, w, true);
        const bool apresPreposition = e != nullptr &&
                                      Precedent<MotEstPreposition5OuLexie335Ou189>(analex, e, true) != nullptr &&
                                      e->ATrait(18) && e->DonneGenre() == 2 && e->DonneNombre() == 1;
        Pondere<MotEstNom45>(analex, w, apresPreposition ? 85 : 35);
    } else if (d->SuitDebutOuMarque() || Precedent<MotEstPreposition5OuLexie335Ou189>(analex, d, true) != nullptr) {
        GardeSeules<MotEstNom45>(analex, w);
    } else if (Precedent<MotEstPreposition4_5_6_8>(analex, d, true) != nullptr) {
        GardeSeules<MotEstNom45>(analex, w, true);
    } else {
        Pondere<MotNEstPasNom45>(analex, w, 50);
    }
}

// «la», «un», «une»; without them, a first-person singular verb of mark 2
// stays only before known lexeme 202 of mark 4.
void SelectionneLaUnUne(Analex& analex, int32_t position)
{
    Mot* w = Trouve<MotEstFormeLa>(analex, position, true);
    if (w == nullptr) w = Trouve<MotEstFormeUnOuUne>(analex, position, true);
    if (w != nullptr) {
        PondereLaUnAvantVerbe(analex, w);
        if (MotEstFormeUnOuUne(w) && w->DonneGenre() == 2) PondereNomUne(analex, w);
        return;
    }
    w = Trouve<MotEstVerbePersonne1SingulierMarque2>(analex, position, true);
    if (w == nullptr) return;
    const uint8_t casse = w->DonneCasseEtendue();
    if ((casse & 1) != 0) w->MetsCasseEtendue(static_cast<uint8_t>(casse & ~2u));
    if (Suivant<MotEstLexie202AMarque4>(analex, w, true) != nullptr)
        GardeSeules<MotEstVerbePersonne1SingulierMarque2>(analex, w);
    else
        Ecarte<MotEstVerbePersonne1SingulierMarque2>(analex, w);
}

// Whether «avoir» or «être» has an auxiliary reading (category 206) at its
// token. The lexicon the build compiles reads them as plain verbs only: there
// the verb reading is the auxiliary, and the rules that keep the auxiliary
// reading alone leave such a token as it is rather than hand it to its other
// readings (the noun «est»).
bool ALectureAuxiliaire(const Analex& analex, const Mot* w)
{
    return MotEstAuxiliaire206(w) || Autre<MotEstAuxiliaire206>(analex, w) != nullptr;
}

// Before its participle, «avoir» or «être» keeps its auxiliary reading: its
// verb and participle readings go strongly.
void EcarteVerbeDeLAuxiliaire(Analex& analex, Mot* w)
{
    if (ALectureAuxiliaire(analex, w)) Ecarte<MotEstLexie110Ou185VerbeOuParticipe205>(analex, w, true);
}

// Without a participle after the auxiliary: a past participle right after
// it weighs less; otherwise a capitalised known lexeme 371 after a noun, at
// the end of a capitalised run, gets its frequency weight back.
void PondereSansParticipe(Analex& analex, int32_t position, const Mot* w)
{
    if (Mot* f = Suivant<MotEstParticipePasse208>(analex, w)) {
        Pondere<MotEstParticipePasse208>(analex, f, 60);
        return;
    }
    Mot* l = Trouve<MotEstLexie371>(analex, position, true);
    if (l == nullptr || !l->FormeCommenceParMajuscule()) return;
    if (Precedent<MotEstNomHorsLocution>(analex, l, true) == nullptr ||
        Precedent<MotSorteCasseEgale2>(analex, l) != nullptr)
        return;
    if (Suivant<MotSorteCasseEgale2>(analex, l) == nullptr || Suivant<ToujoursVraiMot>(analex, l, true) == nullptr)
        RetablitPoidsFrequence(l);
}

// The auxiliary reading of «avoir» or «être» and the participle after it,
// directly or behind one or two adverbs; returns that participle (null when
// none).
Mot* SelectionneAuxiliaireEtParticipe(Analex& analex, int32_t position, Mot* w)
{
    const bool sansPronom = MotEstLexie185Personne1PlurielPresentSansPronom(w);
    if (Mot* b = Suivant<MotEstParticipeNonVerbalLexie110Ou185>(analex, w, true)) {
        EcarteVerbeDeLAuxiliaire(analex, w);
        if (!sansPronom) Ecarte<MotEstParticipePasse208>(analex, b, true);
        return b;
    }
    Mot* d = Suivant<MotEstAdverbeSansAutreLectureOuNegatifHorsLexie278>(analex, w, true);
    if (d == nullptr) {
        PondereSansParticipe(analex, position, w);
        return nullptr;
    }
    if (Mot* b = Suivant<MotEstParticipeNonVerbalLexie110Ou185>(analex, d, true)) {
        EcarteVerbeDeLAuxiliaire(analex, w);
        GardeSeules<MotEstAdverbeSansAutreLectureOuNegatifHorsLexie278>(analex, d, true);
        if (!sansPronom) Ecarte<MotEstParticipePasse208>(analex, b, true);
        return b;
    }
    Mot* e = Suivant<MotEstAdverbeSansAutreLectureOuNegatifHorsLexie278>(analex, d, true);
    Mot* b = e != nullptr ? Suivant<MotEstParticipeNonVerbalLexie110Ou185>(analex, e, true) : nullptr;
    if (b == nullptr) return nullptr;
    EcarteVerbeDeLAuxiliaire(analex, w);
    GardeSeules<MotEstAdverbeSansAutreLectureOuNegatifHorsLexie278>(analex, d, true);
    GardeSeules<MotEstAdverbeSansAutreLectureOuNegatifHorsLexie278>(analex, e, true);
    Ecarte<MotEstParticipePasse208>(analex, b, true);
    return b;
}

// The auxiliaries «avoir» and «être» (known lexemes 110 and 185) and the
// participles, simple pasts and infinitives after them.
void SelectionneAuxiliaires(Analex& analex, int32_t position)
{
    Mot* w = Trouve<MotEstLexie110Ou185VerbeOuAuxiliaire>(analex, position);
    if (w == nullptr) w = Trouve<MotEstLexie110Ou185Participe>(analex, position);
    if (w == nullptr) return;
    Mot* b = SelectionneAuxiliaireEtParticipe(analex, position, w);
    if (MotEstVerbeOuAuxiliaireLexie110(w))
        if (Mot* d = Suivant<MotEstLexie110ConjugueePasseSimple>(analex, w)) {
            if (ALectureAuxiliaire(analex, w)) GardeSeules<MotEstAuxiliaire206>(analex, w, true);
            Ecarte<MotEstVerbeConjugue>(analex, d, true);
        }
    if (b == nullptr || b->ANiveau1A4() || !b->EstVerbeLexieA()) return;
    if (Precedent<MotEstPronomPersonnelLexie321OuTrait1443>(analex, w, true) != nullptr ||
        Precedent<MotEstPronomPersonnel148>(analex, w, true) != nullptr)
        Ecarte<MotEstVerbeInfinitifSorte1a4>(analex, b);
}

// A third-person simple past after the auxiliary «avoir» is dropped.
void EcartePasseSimpleApresAvoir(Analex& analex, int32_t position)
{
    Mot* w = Trouve<MotEstFormeConjugueePasseSimple3Singulier>(analex, position);
    if (w != nullptr && Precedent<MotEstLexie110Auxiliaire>(analex, w, true) != nullptr)
        Ecarte<MotEstFormeConjugueePasseSimple3Singulier>(analex, w);
}

// A second-person plural verb of token kind 6 after a word of trait 2042 is
// dropped.
void EcarteVerbeSorte6ApresTrait2042(Analex& analex, int32_t position)
{
    Mot* w = Trouve<MotEstVerbeSorteJeton6Personne2Pluriel>(analex, position);
    if (w != nullptr && Precedent<MotATrait2042>(analex, w, true) != nullptr)
        Ecarte<MotEstVerbeSorteJeton6Personne2Pluriel>(analex, w);
}

// «être» after a subject pronoun: the conjugated reading right after it is
// dropped (strongly after known lexeme 321).
void EcarteVerbeApresEtre(Analex& analex, int32_t position)
{
    Mot* w = Trouve<MotEstVerbeLexie185>(analex, position);
    if (w == nullptr) return;
    const Mot* b = Precedent<MotEstPronomPersonnelLexie321OuTrait1443>(analex, w, true);
    Mot* e = Suivant<MotEstVerbeConjugue>(analex, w);
    if (b == nullptr || e == nullptr) return;
    if (b->EstLexie(lexie::se))
        Ecarte<MotEstVerbeConjugue>(analex, e, true);
    else if (MotSansAutreLectureAuMemeJeton(w))
        Ecarte<MotEstVerbeConjugue>(analex, e);
}

// A verb reading of mark 4 among other distinct readings weighs 40 %.
void PondereVerbeMarque4(Analex& analex, int32_t position)
{
    if (Mot* w = Trouve<MotEstVerbeMarque4AvecAutreLectureDistincte>(analex, position))
        Pondere<EstVerbeOuAuxiliaire>(analex, w, 40);
}

// A time-zone abbreviation: away from an hour it weighs half; after an hour
// the determiner reading of «CET» (or of a replaced «HNEC») goes, strongly
// unless the abbreviation stands between parentheses.
void SelectionneAbreviationHoraire(Analex& analex, int32_t position)
{
    Mot* w = Trouve<MotEstAbreviationTrait1378>(analex, position, true);
    if (w == nullptr) return;
    const bool entreParentheses = Precedent<MotEstParentheseOuvrante>(analex, w) != nullptr &&
                                  Suivant<MotEstParentheseFermante>(analex, w) != nullptr;
    bool fort = false;
    if (!entreParentheses) {
        if (Precedent<MotEstHeureOuParentheseApresHeure>(analex, w) == nullptr) {
            Pondere<MotEstAbreviationTrait1378>(analex, w, 50);
            return;
        }
        fort = true;
    }
    if (MotEstFormeCET(w) || MotEstFormeHNECAnglicismeRemplace(w)) Ecarte<MotEstDeterminantATrait1068>(analex, w, fort);
}

}  // namespace

void AppliqueReglesSelectionDebut(Analex& analex, int32_t position)
{
    SelectionneApresLexie244OuPreposition(analex, position);
    if (!EcarteVerbeApresPrepositionEtDeterminant(analex, position)) EcarteVerbeApresDeterminant(analex, position);
    SelectionneDeterminantEnDebut(analex, position);
    SelectionneLaUnUne(analex, position);
    SelectionneAuxiliaires(analex, position);
    EcartePasseSimpleApresAvoir(analex, position);
    EcarteVerbeSorte6ApresTrait2042(analex, position);
    EcarteVerbeApresEtre(analex, position);
    PondereVerbeMarque4(analex, position);
    SelectionneAbreviationHoraire(analex, position);
}
