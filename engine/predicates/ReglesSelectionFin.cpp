#include "engine/predicates/ReglesSelection.h"

#include "engine/predicates/EtapesSelection.h"
#include "engine/predicates/NotationSelection.h"
#include "engine/predicates/mots/CategoriesEtFormes.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MarquesLectures.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ParcoursVoisins.h"
#include "engine/predicates/mots/PoidsSelonFrequence.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/SecondJeuMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

// The operations of the word under their names here: Mot::RetablitPoids is
// Mot::RemetsPoids; Mot::AugmentePoids is Mot::DivisePoidsPourcent;
// Mot::LexieVerbeAMarque is Mot::EstVerbeLexieA; Mot::AMarque2 and AMarque4
// are Mot::AEtatBit2 and AEtatBit4; Mot::EstEnDebutDePhrase is
// Mot::SuitDebutOuMarque; Mot::CommenceLaPhrase is Mot::EstEnTeteDePhrase;
// Mot::LexieContientEspace is Mot::FormeLexieContientEspace; the reading
// kind 1 to 4 (1 to 5) is Mot::ANiveau1A4 (ANiveau1A5).

using namespace selection;

namespace {

// The steps of the backward walk of the participle rule.
constexpr int kPasArriereParticipe = 5;

// The infinitive of a marked verb lexeme after a preposition of category 5
// gets its full weight back when the position also reads as a noun.
void RetablitInfinitifApresPreposition(Analex& analex, int32_t position)
{
    if (Trouve<MotEstNom45>(analex, position, true) == nullptr) return;
    Mot* infinitif = Trouve<MotEstInfinitif>(analex, position);
    if (infinitif == nullptr || !infinitif->EstVerbeLexieA()) return;
    const Mot* preposition = Precedent<MotEstPreposition5>(analex, infinitif);
    if (preposition != nullptr && !preposition->ANiveau1A4()) infinitif->RemetsPoids();
}

// Whether a neighbour list of the lexemes supports the rare noun.
bool NomSoutenuParListes(const Mot* nom)
{
    if (MotAListesCoocAdmises(nom) && (MotListe256TrouvePrecedent(nom) || MotListesCoocTrouventSuivant(nom)))
        return true;
    return MotEstListableParVoisin(nom) && (MotEstListeParSuivant256(nom) || MotEstListeParPrecedent(nom));
}

// A rare noun reading whose gender the word before it refuses, that no
// adjective of its gender around it and no neighbour list supports, is set
// aside.
void EcarteNomRareDeGenreRefuse(Analex& analex, int32_t position)
{
    Mot* nom = Trouve<MotEstNomRareAvecLecture620>(analex, position, true);
    if (nom == nullptr) return;
    const Mot* avant = Precedent<ToujoursVraiMot>(analex, nom);
    if (avant == nullptr) return;
    const uint16_t genre = nom->DonneGenre();
    const bool elide = nom->CommenceParVoyelle(nullptr) && avant->AEtatBit2();
    const bool refuse = avant->DonneGenre() != 0 && (avant->DonneGenre() & genre) == 0;
    if (!elide && !refuse) return;
    const Mot* adjectifAvant = Precedent<MotEstAdjectifHorsTraitsATrait1003Ou1005Ou1000>(analex, nom);
    const Mot* adjectifApres = Suivant<MotEstAdjectif51HorsTraits1223a1227>(analex, nom);
    if (adjectifAvant != nullptr && adjectifAvant->DonneGenre() == genre) return;
    if (adjectifApres != nullptr && adjectifApres->DonneGenre() == genre) return;
    if (NomSoutenuParListes(nom)) return;
    Ecarte<MotEstNomRareAvecLecture620>(analex, nom);
}

// An elided determiner or adjective alone in the sentence gives way to the
// other readings of its token.
void EcarteElideSeul(Analex& analex, int32_t position)
{
    Mot* elide = Trouve<MotEstDeterminantOuAdjectifMarque2>(analex, position, true);
    if (elide == nullptr) return;
    if (Precedent<ToujoursVraiMot>(analex, elide) != nullptr || Suivant<ToujoursVraiMot>(analex, elide) != nullptr)
        return;
    if (Autre<ToujoursVraiMot>(analex, elide) != nullptr) Ecarte<MotEstDeterminantOuAdjectifMarque2>(analex, elide);
}

// Of two noun readings of incompatible genders, the one that the
// determiner before them refuses is set aside.
void EcarteNomDeGenreRefuseParDeterminant(Analex& analex, int32_t position)
{
    Mot* nom = Trouve<MotEstNom45>(analex, position, true);
    if (nom == nullptr || MotATrait2028Ou2029SelonReglages(nom)) return;
    if (AutreRelative<AutreLectureNomDeGenreIncompatible>(analex, nom) == nullptr) return;
    const Mot* determinant = Precedent<MotEstDeterminant>(analex, nom);
    if (determinant == nullptr || determinant->ANiveau1A5() || MotEstDeterminant1068FemininOuMarque2(determinant))
        return;
    const uint16_t genre = determinant->DonneGenre();
    if (genre == 3 || genre == nom->DonneGenre()) return;
    if (genre == 1) Ecarte<MotEstNom45FemininSeul>(analex, nom);
    if (genre == 2) Ecarte<MotEstNom45MasculinSeul>(analex, nom);
}

// Whether the walk back from the participle stops on the reading: an
// auxiliary or a conjunction (or another reading of its token that is
// one), or a locution holding an auxiliary reading of its own.
bool ArretSurAuxiliaireOuConjonction(const Analex& analex, const Mot* mot)
{
    if (MotEstAuxiliaire206OuConjonction(mot) || Autre<MotEstAuxiliaire206OuConjonction>(analex, mot, true) != nullptr)
        return true;
    if (!mot->FormeLexieContientEspace()) return false;
    const Mot* auxiliaire = Avant<MotEstAuxiliaire206>(analex, mot->DonneFin(), true);
    return auxiliaire != nullptr && auxiliaire->DonneDebut() >= mot->DonneDebut() && !auxiliaire->ANiveau1A4();
}

// A past participle with no auxiliary, conjunction or comma before it: its
// readings lose weight, or are set aside at the start of the sentence; an
// infinitive of the same token after a noun that agrees with it is set
// aside strongly. The walk back looks at no more than five readings.
void PondereParticipeSansAuxiliaire(Analex& analex, int32_t position)
{
    if (Trouve<MotEstParticipePasse208>(analex, position, true) == nullptr) return;
    Mot* participe = Trouve<MotEstParticipePasse205OuAuxiliaire207>(analex, position, true);
    if (participe == nullptr) return;
    if (participe->SuitDebutOuMarque()) {
        Ecarte<MotEstParticipePasse205OuAuxiliaire207>(analex, participe);
        return;
    }
    if (Precedent<MotEstAuxiliaire206>(analex, participe) != nullptr ||
        Precedent<MotEstConjonctionDeSubordination170>(analex, participe, true) != nullptr ||
        Precedent<MotEstConjonctionDeCoordination>(analex, participe, true) != nullptr ||
        Precedent<MotEstVirguleOuSigneFermant>(analex, participe, true) != nullptr)
        return;
    const Mot* avant = Precedent<ToujoursVraiMot>(analex, participe, true);
    if (avant == nullptr) return;
    if (participe->EstVerbeLexieA() && MotEstNom45HorsTraits1223a1227EtLexie926(avant) &&
        MotSansAutreLectureDistincte(avant) && !avant->ANiveau1A4() && MotAccordeEnGenreEtNombreAvec(participe, avant))
        Ecarte<MotEstVerbeInfinitifSorte1a4>(analex, participe, true);
    if (avant->EstEnTeteDePhrase()) Ecarte<MotEstParticipePasse205OuAuxiliaire207>(analex, participe);
    const Mot* e = Precedent<ToujoursVraiMot>(analex, avant);
    for (int pas = 1; pas <= kPasArriereParticipe && e != nullptr; ++pas) {
        if (ArretSurAuxiliaireOuConjonction(analex, e)) return;
        if (e->ANiveau1A5()) e = Autre<ToujoursVraiMot>(analex, e, true);
        if (e == nullptr) break;
        if (e->EstEnTeteDePhrase()) {
            Ecarte<MotEstParticipePasse205OuAuxiliaire207>(analex, participe);
            break;
        }
        e = Precedent<ToujoursVraiMot>(analex, e);
    }
    Pondere<MotEstParticipePasse205OuAuxiliaire207>(analex, participe, 80);
}

// The clitic pronouns and the verb that follows them: a marked pronoun
// narrows the conjugated form before it to its verb readings; known lexeme
// 242 the verb after it (or its simple past of 954); the subject pronouns
// 202, 79, 200 and 212 the verb after them, strongly.
void SelectionneApresClitique(Analex& analex, int32_t position)
{
    if (Mot* pronom = Trouve<MotMarque4PronomOuLexie>(analex, position, true)) {
        if (Mot* forme = Precedent<MotEstFormeConjugueeAvecAutreLectureDistincte>(analex, pronom)) {
            const bool exception = pronom->EstCategorie(122) && forme->EstLexie(lexie::etre) &&
                                   forme->DonneTemps() == 1 && forme->DonneModes() == 1 &&
                                   Suivant<MotEstConjonctionDeSubordination170>(analex, pronom, true) != nullptr;
            if (!exception) GardeSeules<MotEstVerbeConjugue>(analex, forme, true);
        }
        if (Mot* forme = Precedent<MotEstFormeConjugueeAvecLectureInfinitif>(analex, pronom))
            Ecarte<MotEstInfinitif>(analex, forme, true);
        return;
    }
    if (Mot* w = Trouve<MotEstLexie242>(analex, position, true)) {
        if (Mot* i = Suivant<MotEstLexie278_277_960_279Ou954PasseSimple>(analex, w, true)) {
            Pondere<MotEstLexie954>(analex, i, 75);
            Pondere<MotNEstNiVerbeNiLexie278>(analex, i, 10);
            return;
        }
        Mot* x = Suivant<MotEstAdverbeNegatif21SansVerbe>(analex, w, true);
        if (x == nullptr) x = Suivant<MotEstPronomIndefini131>(analex, w, true);
        SelectionneVerbeSuivant(analex, x != nullptr ? x : w, false);
        return;
    }
    Mot* sujet = Trouve<MotEstLexie202_79_200Ou212SansMarque4>(analex, position, true);
    if (sujet == nullptr || Precedent<MotEstAuxiliaire206>(analex, sujet) != nullptr) return;
    if (Mot* participe = Suivant<MotEstParticipeOuAuxiliaire207Ou208>(analex, sujet, true))
        Ecarte<MotEstParticipeHorsLexie1082>(analex, participe);
    SelectionneVerbeSuivant(analex, sujet, true);
}

// Feminine «elle» at the start of a clause: the subject and its verb, or
// before a feminine pronoun of trait 1082 a determiner reading.
void SelectionneElleEnDebut(Analex& analex, int32_t position)
{
    Mot* elle = Trouve<MotEstLexie200Feminin>(analex, position, true);
    if (elle == nullptr) return;
    if (!elle->SuitDebutOuMarque() && Precedent<MotEstVirgule>(analex, elle, true) == nullptr) return;
    if (Suivant<MotEstFormeConjugueeOuLexie242>(analex, elle) != nullptr) {
        GardeSeules<MotEstLexie200Feminin>(analex, elle);
        SelectionneVerbeSuivant(analex, elle, false);
        return;
    }
    Mot* pronom = Suivant<MotEstPronomPersonnelOuCategorie108>(analex, elle, true);
    if (pronom == nullptr) return;
    if (pronom->EstCategorie(148) && (pronom->DonneGenre() == 2 || pronom->DonneNombre() == 2) &&
        Suivant<MotTrait1082Feminin>(analex, pronom, true) != nullptr) {
        GardeSeules<MotEstLexie217Feminin>(analex, elle);
        GardeSeules<MotEstDeterminant>(analex, pronom);
        return;
    }
    GardeSeules<MotEstLexie200Feminin>(analex, elle, true);
    SelectionneVerbeSuivant(analex, elle, false);
}

// The subject pronouns and the verb after them; the first kind of pronoun
// found decides.
void SelectionneApresSujet(Analex& analex, int32_t position)
{
    if (Mot* w = Trouve<MotEstPronomPersonnel150SansMarque4>(analex, position, true)) {
        SelectionneVerbeSuivant(analex, w, true);
        return;
    }
    if (Mot* w = Trouve<MotEstPronomPersonnel108Simple>(analex, position, true)) {
        SelectionneVerbeSuivant(analex, w, w->EstLexie(lexie::te));
        return;
    }
    // «il», «elle», «ils», «elles» are read at 113, the subject category.
    if (Mot* w = Trouve<MotEstPronomSujetIl113>(analex, position, true)) {
        SelectionneVerbeSuivant(analex, w, false);
        return;
    }
    if (Mot* w = Trouve<MotEstPronomPersonnel108Marque2Hors4>(analex, position, true)) {
        if (Mot* l = Suivant<MotEstPronomPersonnel146Ou150>(analex, w, true)) {
            if (w->AEtatBit4())
                GardeSeules<MotEstPronomPersonnelOuCategorie108>(analex, l);
            else
                SelectionneVerbeSuivant(analex, w, true);
        } else if (Mot* m = Suivant<MotEstVerbeOuAuxiliaireAvecAutreLectureDistincte>(analex, w)) {
            Ecarte<MotNEstNiVerbeNiAuxiliaire>(analex, m);
        } else if (Suivant<MotEstLexie252>(analex, w, true) != nullptr) {
            Pondere<ToujoursVraiMot>(analex, w, 10);
        }
        return;
    }
    if (Mot* w = Trouve<MotEstLexie321Marque2>(analex, position, true))
        if (Suivant<MotEstLexie200Masculin>(analex, w, true) == nullptr) SelectionneVerbeSuivant(analex, w, false);
}

// The verb and past participle readings of «avoir» get the marks 0 and 3.
void MarqueAvoir(Analex& analex, int32_t position)
{
    if (const Mot* avoir = Trouve<MotEstLexie110>(analex, position, true))
        Applique<MotEstVerbe151OuParticipe205>(analex, avoir, &MarqueControle9);
}

// The verb readings marked by whether their person fits their subject: the
// participles and verbs of a mood first, then the conjugated forms.
void MarquePersonnesDesVerbes(Analex& analex, int32_t position)
{
    MarqueVerbeSelonSujet(analex, Trouve<MotEstVerbeParticipeMode>(analex, position, true),
                          &Rappel<MotEstVerbeParticipeMode>);
    MarqueVerbeSelonSujet(analex, Trouve<MotEstVerbeConjugue>(analex, position), &Rappel<MotEstVerbeConjugue>);
}

// A frequent infinitive after a preposition of category 6 that follows a
// word of trait 2532: its noun reading loses weight.
void PondereNomApresPrepositionDeTrait2532(Analex& analex, int32_t position)
{
    Mot* infinitif = Trouve<MotEstInfinitifFrequentAvecNomSingulier>(analex, position, true);
    if (infinitif == nullptr) return;
    const Mot* preposition = Precedent<MotEstPreposition6HorsSorte1a4>(analex, infinitif, true);
    if (preposition != nullptr && Precedent<MotATrait2532>(analex, preposition, true) != nullptr)
        Pondere<MotEstNom45>(analex, infinitif, 75);
}

// A masculine singular noun that also reads as a present participle: the
// participle gives way to a marked noun or to a noun that a neighbour list
// supports; between a noun and a preposition the noun loses weight.
void SelectionneNomOuParticipePresent(Analex& analex, int32_t position)
{
    Mot* nom = Trouve<MotEstNomMasculinSingulierNonRareAvecParticipePresent>(analex, position, true);
    if (nom == nullptr) return;
    if (nom->AEtatBit4()) {
        Ecarte<MotEstParticipePresentSeul>(analex, nom);
        return;
    }
    if (Precedent<MotEstNomPleinOuNomPropreSansAutreLecture>(analex, nom, true) != nullptr &&
        Suivant<MotEstPreposition4_5_6_8>(analex, nom, true) != nullptr)
        Pondere<MotEstNom45>(analex, nom, 50);
    if (MotEstListeParPrecedent(nom) || MotEstListeParSuivant256(nom))
        Ecarte<MotEstParticipePresentSeul>(analex, nom, true);
}

// Whether the verb reading's lexeme admits the word after it. The lexicon
// tells no relation for this question: never, so that the rule that asks
// it stays silent.
bool VerbeAdmetMot(const Mot* /*verbe*/, const Mot* /*autre*/)
{
    return false;
}

// A frequent verb or participle followed by a noun that its verb admits:
// its own noun reading loses weight.
void PondereNomDuVerbeSuiviDeNom(Analex& analex, int32_t position)
{
    Mot* verbe = Trouve<MotEstVerbeOuParticipeFrequentAvecNom>(analex, position, true);
    if (verbe == nullptr) return;
    const Mot* nom = Suivant<MotEstNom45>(analex, verbe, true);
    if (nom != nullptr && VerbeAdmetMot(verbe, nom)) Pondere<MotEstNom45>(analex, verbe, 75);
}

}  // namespace

void AppliqueReglesSelectionFin(Analex& analex, int32_t position)
{
    RetablitInfinitifApresPreposition(analex, position);
    EcarteNomRareDeGenreRefuse(analex, position);
    EcarteElideSeul(analex, position);
    EcarteNomDeGenreRefuseParDeterminant(analex, position);
    PondereParticipeSansAuxiliaire(analex, position);
    SelectionneApresClitique(analex, position);
    SelectionneElleEnDebut(analex, position);
    SelectionneApresSujet(analex, position);
    MarqueAvoir(analex, position);
    MarquePersonnesDesVerbes(analex, position);
    PondereNomApresPrepositionDeTrait2532(analex, position);
    SelectionneNomOuParticipePresent(analex, position);
    PondereNomDuVerbeSuiviDeNom(analex, position);
}
