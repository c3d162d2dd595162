#include "engine/predicates/SelectionQuandQuant.h"

#include <cstdint>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/predicates/EtapesSelection.h"
#include "engine/predicates/NotationSelection.h"
#include "engine/predicates/TrouveDansChaine.h"
#include "engine/predicates/mots/CategoriesEtFormes.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ParcoursVoisins.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations of the analyser and of the word under their names here:
// Analex::InsereRemplacement is Analex::AjouteLectureDerivee;
// Mot::EstEnDebutDePhrase is Mot::SuitDebutOuMarque; Mot::FinitSegment is
// Mot::EstEnFinDePhrase; Mot::CommenceParMajuscule is
// Mot::FormeCommenceParMajuscule; Mot::AugmentePoids is
// Mot::DivisePoidsPourcent; Mot::AMarque2 and AMarque4 are Mot::AEtatBit2
// and AEtatBit4; Mot::ALectureDeCategorie is
// Mot::ExisteAutreLectureDeCategorie; Mot::EstLexie249Ou882Ou250 is
// Mot::EstLexie249_882_250; the reading kind is Mot::DonneNiveau.

using namespace selection;

namespace {

// Fixed word "quant" (category 12) and its detection.
constexpr int kMotQuant = 295;
constexpr uint16_t kCategorieQuant = 12;
constexpr uint8_t kTypeConfusion = 21;
constexpr uint8_t kGraviteConfusion = 2;
constexpr uint16_t kNumeroQuandQuant = 148;
constexpr int32_t kCategorieQuandQuant = 219;
constexpr uint16_t kIndicateurQuandQuant = 2;

// 1. Known lexeme 243 after a cardinal numeral: its other readings lose
// weight, or go when it carries mark 4.
void Regle243ApresNumeral(Analex& a, Mot* w)
{
    if (Precedent<MotEstNumeralCardinal69>(a, w) == nullptr) return;
    if (w->AEtatBit4())
        Ecarte<MotNEstPasLexie243>(a, w);
    else
        Pondere<MotNEstPasLexie243>(a, w, 40);
}

// 2. A reading of trait 1182 beside a plural determiner reading loses weight.
void RegleTrait1182(Analex& a, Mot* w)
{
    Pondere<MotTrait1182AutreLectureDeterminantPluriel>(a, w, 35);
}

// 3. The plural of known lexeme 898 goes.
void Regle898Pluriel(Analex& a, Mot* w)
{
    Ecarte<MotEstLexie898Pluriel>(a, w);
}

// 4. Known lexeme 252: only its proper-noun reading between parentheses,
// none outside them.
void Regle252(Analex& a, Mot* w)
{
    if (Precedent<MotEstParentheseOuvrante>(a, w, kSaute) != nullptr &&
        Suivant<MotEstParentheseFermante>(a, w, kSaute) != nullptr)
        GardeSeules<MotEstNomPropreTrait1415Et346>(a, w);
    else
        Ecarte<MotEstNomPropreTrait1415Et346>(a, w);
}

// The readings of "ont" lose weight and the position's known lexeme 252
// gains some.
void BaisseOnt(Analex& a, Mot* w, int32_t position)
{
    Pondere<ToujoursVraiMot>(a, w, 10);
    Releve(Trouve<MotEstLexie252>(a, position), 50);
}

// 5. "ont" after a verb of mark 2, or at the sentence start without «il»
// after it.
void RegleOnt(Analex& a, Mot* w, int32_t position)
{
    if (Precedent<MotEstVerbeOuAuxiliaireMarque2>(a, w, kSaute) != nullptr) BaisseOnt(a, w, position);
    if (EnDebut(w) && Suivant<MotEstLexie200>(a, w, kSaute) == nullptr) BaisseOnt(a, w, position);
}

// 6. A coordinating conjunction of category 165 after a word of mark 2, at
// the sentence start, or without a comma or colon before it.
void RegleConjonction165(Analex& a, Mot* w)
{
    if (Precedent<MotAMarque2>(a, w, kSaute) != nullptr)
        Ecarte<MotEstConjonctionDeCoordination165>(a, w, kFort);
    else if (EnDebut(w))
        Pondere<MotNEstPasConjonctionDeCoordination165>(a, w, 50);
    else if (Precedent<MotEstVirguleOuDeuxPoints>(a, w, kSaute) == nullptr)
        Pondere<MotEstConjonctionDeCoordination165>(a, w, 40);
}

// 7. A coordinating conjunction of category 164 at the sentence start.
void RegleConjonction164(Analex& a, Mot* w)
{
    if (EnDebut(w)) Pondere<MotEstConjonctionDeCoordination164>(a, w, 90);
}

// Known lexeme 874 after a coordinator 157, 164 or 167, or before known
// lexeme 269.
bool Lexie874EnTour(Analex& a, Mot* w)
{
    return w->EstLexie(lexie::non) && (Precedent<MotEstConjonctionDeCoordination157_164_167>(a, w) != nullptr ||
                                       Suivant<MotEstLexie269>(a, w) != nullptr);
}

// 8. Known lexemes 907 and 874: their noun readings by what stands before
// them.
void Regle907Ou874(Analex& a, Mot* w)
{
    if (EnDebut(w) || Precedent<MotEstLexie907Ou874Bis>(a, w, kSaute) != nullptr ||
        Precedent<MotEstPresentatif48>(a, w, kSaute) != nullptr || Precedent<MotEstVirgule>(a, w, kSaute) != nullptr)
        Ecarte<MotEstNom45>(a, w);
    if (Precedent<MotEstOuSuitFormeVerbaleTrait2148>(a, w) != nullptr) {
        if (!Lexie874EnTour(a, w)) GardeSeules<MotEstNom45>(a, w);
        return;
    }
    if (!w->EstLexie(lexie::non)) return;
    if (Lexie874EnTour(a, w)) Ecarte<MotEstNom45FormeNon>(a, w);
    if (Suivant<MotEstLexie613ParticipeMasculinMarque4>(a, w, kSaute) == nullptr) return;
    if (Precedent<MotEstDeterminant53Masculin>(a, w, kSaute) == nullptr &&
        Precedent<MotEstPreposition6HorsSorte1a4>(a, w, kSaute) == nullptr)
        Pondere<MotEstNomNonOuLexie874>(a, w, 85);
    else
        Ecarte<MotEstNomNonOuLexie874>(a, w);
}

// 9. Known lexeme 258 with a reading of category 151 over its span.
void Regle258(Analex& a, Mot* w)
{
    if (w->ExisteAutreLectureDeCategorie(151)) Ecarte<MotEstVerbeAvecMarqueDeLexie>(a, w);
}

// 10. Known lexeme 911 before a number.
void Regle911(Analex& a, Mot* w)
{
    if (Suivant<MotEstNombre71>(a, w, kSaute) != nullptr) GardeSeules<MotEstLexie911>(a, w);
}

// 11. The capitalised plural of known lexeme 919 goes.
void Regle919(Analex& a, Mot* w)
{
    Ecarte<MotEstLexie919MajusculePluriel>(a, w);
}

// 12. Known lexeme 267 between a preposition and a feminine determiner
// that a preposition precedes.
void Regle267(Analex& a, Mot* w)
{
    if (Suivant<MotEstPreposition6HorsSorte1a4>(a, w, kSaute) == nullptr) return;
    Mot* d = Precedent<MotEstDeterminant1066Feminin>(a, w, kSaute);
    if (d != nullptr && Precedent<MotEstPreposition6HorsSorte1a4>(a, d, kSaute) != nullptr)
        Pondere<MotEstLexie267>(a, w, 80);
}

// 13. The present participle of known lexeme 920: its adjective loses weight.
void Regle920(Analex& a, Mot* w)
{
    Pondere<MotEstAdjectif51>(a, w, 25);
}

// 14. Known lexeme 926: by the relative clause, preposition, punctuation or
// word before it.
void Regle926(Analex& a, Mot* w)
{
    Mot* r = Suivant<MotEstPronomRelatif126>(a, w, kSaute);
    Mot* p = Suivant<MotEstPronomPersonnel113>(a, r, kSaute);
    const Mot* v = Suivant<MotEstVerbeConjugue>(a, p, kSaute);
    if (v != nullptr && (v->DonneModes() & 2) != 0 && (v->DonneModes() & 1) == 0) Ecarte<MotEstLexie926Bis>(a, w);
    Mot* x = Suivant<MotEstPreposition15>(a, w, kSaute);
    if (x != nullptr && Autre<MotATrait2135>(a, x) != nullptr) {
        Ecarte<MotEstLexie926Bis>(a, w);
        Ecarte<MotEstPreposition15>(a, x);
    }
    if (Precedent<MotEstPonctuationHorsVirgule>(a, w, kSaute) != nullptr) Ecarte<MotEstLexie926Bis>(a, w);
    if (Precedent<MotCategorieHorsListe20a208>(a, w, kSaute) == nullptr ||
        Precedent<MotEstVirgule>(a, w, kSaute) != nullptr ||
        Precedent<MotEstPronomPersonnelOuCategorie108>(a, w, kSaute) != nullptr ||
        Suivant<MotEstLexie813>(a, w, kSaute) != nullptr ||
        Suivant<MotEstLexie475MasculinSingulier>(a, w, kSaute) != nullptr) {
        Ecarte<MotEstLexie926Bis>(a, w, kFort);
        return;
    }
    Mot* f = Precedent<MotEstLexie813NonPrecedeDeterminant>(a, w, kSaute);
    if (f == nullptr) return;
    Ecarte<MotEstLexie926Bis>(a, w, kFort);
    Ecarte<MotEstLexie226>(a, f, kFort);
}

// 15. Known lexemes 938 and 936 before a subordinating conjunction 170.
void Regle938Ou936(Analex& a, Mot* w)
{
    if (Suivant<MotEstConjonctionDeSubordination170>(a, w, kSaute) == nullptr) return;
    GardeSeules<MotEstLexie937>(a, w, !(EnDebut(w) || Precedent<MotEstVirgule>(a, w, kSaute) != nullptr));
}

// 16. Known lexemes 944 and 271 of mark 4: no reading of 944.
void Regle944Ou271(Analex& a, Mot* w)
{
    if (w->AEtatBit4()) Ecarte<MotEstLexie944>(a, w);
}

// 17. Known lexeme 273 by the determiner before it and what follows it.
void Regle273(Analex& a, Mot* w)
{
    if (Precedent<MotATrait1064SingulierMasculin>(a, w, kSaute) != nullptr) {
        if (Suivant<MotEstPreposition6HorsSorte1a4>(a, w, kSaute) == nullptr) Ecarte<MotEstLexie273>(a, w, kFort);
        return;
    }
    if (Precedent<MotEstDeterminantAccordable>(a, w, kSaute) != nullptr) return;
    if (Suivant<MotEstLexie185Infinitif>(a, w, kSaute) != nullptr) {
        Pondere<MotEstLexie273>(a, w, 50);
        Pondere<MotEstAdverbe35>(a, w, 50);
        Pondere<MotEstPronom108a150>(a, w, 50);
    } else if (Suivant<MotEstPreposition6SansSorteOu170>(a, w, kSaute) != nullptr) {
        Pondere<MotEstLexie273>(a, w, 50);
    } else {
        Ecarte<MotEstLexie273>(a, w, kFort);
    }
}

// 18. Known lexemes 278 to 960 and the participle 954.
void Regle278a960(Analex& a, Mot* w)
{
    if (EnDebut(w) || Precedent<MotEstDeterminant1066>(a, w, kSaute) != nullptr || !MotEstOuSuitAuxiliaireProche(w))
        Ecarte<MotEstLexie954>(a, w, !MotEstLexie278_277_960_279Ou954PasseSimple(w));
    if (Precedent<MotEstPreposition6HorsSorte1a4>(a, w, kSaute) != nullptr)
        Ecarte<MotEstAdverbe35>(a, Suivant<MotEstAdverbe35AvecLectureAdjectifFrequent>(a, w, kSaute), kFort);
    if (Suivant<MotEstPreposition6HorsSorte1a4>(a, w, kSaute) == nullptr) return;
    Mot* m = Precedent<MotEstLexie110HorsSorteSingulierPersonne4>(a, w, kSaute);
    m = Precedent<MotEstPronomPersonnel150>(a, m, kSaute);
    m = Precedent<MotEstLexie242Marque2>(a, m, kSaute);
    if (Precedent<MotEstLexie200MasculinSingulierBis>(a, m, kSaute) != nullptr) Ecarte<MotEstLexie279>(a, w);
}

// 19. "plupart" goes.
void ReglePlupart(Analex& a, Mot* w)
{
    Ecarte<MotEstFormePlupart>(a, w);
}

// 20. Known lexemes 974 and 975 after a number: their other readings go.
void Regle974Ou975(Analex& a, Mot* w)
{
    if (Precedent<MotEstNumeralCardinalOuNombre71>(a, w, kSaute) != nullptr)
        Ecarte<MotNEstPasLexie974Ou975NiEnMotsSepares>(a, w);
}

// 21. A relative pronoun after known lexeme 284 goes.
void RegleRelatif126(Analex& a, Mot* w)
{
    if (Precedent<MotEstLexie284>(a, w, kSaute) != nullptr) Ecarte<MotEstCategorie126>(a, w);
}

// 22. Known lexeme 289 before a preposition, unless an infinitive follows
// and the settings allow it.
void Regle289(Analex& a, Mot* w)
{
    const Mot* e = Suivant<MotEstPreposition6HorsSorte1a4>(a, w, kSaute);
    if (e == nullptr) return;
    if (a.ChercheMotApres(e->DonneFin(), &Rappel<MotEstInfinitif>, nullptr, kSaute, 0) != nullptr &&
        ReglageSecondOctetEgal2())
        return;
    Pondere<MotEstLexie289>(a, w, 50);
}

// 23. Known lexemes 287 and 445 by the preposition after them.
void Regle287Ou445(Analex& a, Mot* w)
{
    Mot* e = Suivant<MotEstPreposition6HorsSorte1a4>(a, w, kSaute);
    if (e != nullptr) {
        if (Suivant<MotEstNombreOuDeterminantSuiviNombre>(a, e, kSaute) == nullptr)
            Pondere<MotEstLexie287Ou445>(a, w, 50);
    } else if (Suivant<MotDebutSuiteDeterminantIndefiniLexie447>(a, w, kSaute) == nullptr) {
        Ecarte<MotEstPreposition14>(a, w, kFort);
    }
}

// 24. Known lexeme 986 without a feminine determiner before it.
void Regle986(Analex& a, Mot* w)
{
    if (Precedent<MotEstDeterminant1066FemininOuMarque2>(a, w, kSaute) == nullptr) Pondere<MotEstLexie986>(a, w, 10);
}

// Whether «je» stands before the reading, directly or before known lexeme 242.
bool PrecedeDeJe(Analex& a, Mot* x)
{
    if (Precedent<MotEstLexie202>(a, x, kSaute) != nullptr) return true;
    Mot* m = Precedent<MotEstLexie242>(a, x, kSaute);
    return m != nullptr && Precedent<MotEstLexie202>(a, m, kSaute) != nullptr;
}

// 25. Known lexeme 1004 of category 166: a conjugated verb after «je» or
// its pronouns.
void Regle1004(Analex& a, Mot* w)
{
    if (Suivant<MotEstLexie202AMarque4>(a, w, kSaute) != nullptr) {
        GardeSeules<MotEstVerbeConjugue>(a, w, kFort);
        return;
    }
    if (Precedent<MotEstLexie202SansMarque4>(a, w, kSaute) != nullptr) {
        GardeSeules<MotEstVerbeConjugue>(a, w);
        return;
    }
    Mot* h = Precedent<MotEstLexie242>(a, w, kSaute);
    if (h != nullptr && Precedent<MotEstLexie202>(a, h, kSaute) != nullptr) {
        GardeSeules<MotEstVerbeConjugue>(a, w);
        return;
    }
    Mot* f = Precedent<MotEstPronomPersonnelOuCategorie108>(a, w, kSaute);
    if (f == nullptr) {
        Pondere<MotEstVerbeConjugue>(a, w, 10);
        return;
    }
    if (PrecedeDeJe(a, f)) {
        GardeSeules<MotEstPronomPersonnelOuCategorie108>(a, f);
        GardeSeules<MotEstVerbeConjugue>(a, w);
        return;
    }
    Mot* g = Precedent<MotEstPronomPersonnelOuCategorie108>(a, f, kSaute);
    if (g == nullptr || !PrecedeDeJe(a, g)) return;
    GardeSeules<MotEstPronomPersonnelOuCategorie108>(a, f);
    GardeSeules<MotEstPronomPersonnelOuCategorie108>(a, g);
    GardeSeules<MotEstVerbeConjugue>(a, w);
}

// 26. "quand" (or known lexemes 292, 293 and 294) directly before a
// preposition of category 5: "quant" in its place, with the detection;
// "quand" itself stays, lighter.
void RegleQuandQuant(Analex& a, Mot* w)
{
    if (Suivant<MotEstPreposition5>(a, w) == nullptr) return;
    Ecarte<MotEstLexie294>(a, w);
    Pondere<MotEstLexie293Ou292>(a, w, EnDebut(w) ? 50 : 75);
    Mot* tenant = InsereMotFixe(a, w, kMotQuant, kCategorieQuant);
    if (tenant == nullptr) return;
    typContexte contexte;
    contexte.AjouteTexte("Ne pas confondre «quan\vGd\vg» et «quan\vGt\vg»."_mr);
    tenant->SignaleDetectionListe0(kTypeConfusion, kGraviteConfusion, kNumeroQuandQuant, &contexte,
                                   kCategorieQuandQuant, kIndicateurQuandQuant, 0);
}

// 27. Known lexeme 307 and the adjectives 31 and 52 by the word before them
// and a number after them.
void Regle307(Analex& a, Mot* w)
{
    if (Precedent<MotEstPreposition4_5_6_8>(a, w, kSaute) != nullptr)
        Ecarte<MotEstAdjectif52>(a, w, kFort);
    else if (Precedent<MotEstDeterminant53HorsLocution>(a, w, kSaute) != nullptr)
        Ecarte<MotEstLexie307>(a, w);
    else if (Precedent<MotEstDeterminantPluriel1068Ou1072>(a, w, kSaute) != nullptr)
        Ecarte<MotEstLexie307>(a, w, kFort);
    else if (EnDebut(w))
        Ecarte<MotEstAdjectif52>(a, w, kFort);
    Mot* n = Suivant<MotEstNombreNonUnOuNombre71>(a, w, kSaute);
    if (Suivant<MotEstNomSansSemantique1711OuNombre>(a, n, kSaute) != nullptr)
        Ecarte<MotEstAdjectif52OuLexie307>(a, w, kFort);
}

// 28. Known lexeme 1020 without a preposition or a verb of trait 2681
// before it.
void Regle1020(Analex& a, Mot* w)
{
    if (Precedent<MotEstPrepositionOuLexie284_458_647>(a, w, kSaute) == nullptr &&
        Precedent<MotEstVerbeTrait2681>(a, w, kSaute) == nullptr)
        Pondere<MotEstLexie1020>(a, w, 50);
}

// 29. Known lexeme 1029 only after known lexeme 625.
void Regle1029(Analex& a, Mot* w)
{
    if (Precedent<MotEstLexie625>(a, w, kSaute) != nullptr)
        GardeSeules<MotEstLexie1029>(a, w);
    else
        Ecarte<MotEstLexie1029>(a, w);
}

// The most readings that rule 30 looks at after the pronoun.
constexpr int kLecturesApresPronom131 = 4;

// 30. An indefinite pronoun of category 131: the adjective or participle
// after the preposition that follows it, then its noun reading before a
// determiner, or only the pronoun at a segment start.
void ReglePronom131(Analex& a, Mot* w)
{
    if (Mot* j = Suivant<MotEstPreposition6HorsSorte1a4>(a, w, kSaute)) {
        Mot* k = Suivant<MotEstLexie468>(a, j, kSaute);
        if (k == nullptr) {
            Mot* adverbe = Suivant<MotEstAdverbeFrequentTrait375>(a, j, kSaute);
            if (adverbe != nullptr && MotSansAutreLectureDistincte(adverbe)) k = adverbe;
        }
        if (k != nullptr) {
            GardeSeules<MotEstAdjectif51HorsTraits1223a1227>(
                a, Suivant<MotEstAdjectif51HorsTraits1223a1227>(a, k, kSaute));
        } else if (Mot* l = Suivant<MotEstAdjectif51HorsTraits1223a1227>(a, j, kSaute)) {
            GardeSeules<MotEstAdjectif51HorsTraits1223a1227>(a, l, kFort);
        } else {
            GardeSeules<MotEstParticipePasse208>(a, Suivant<MotEstParticipePasse208>(a, j, kSaute), kFort);
        }
    }
    const Mot* guillemet = Precedent<MotEstGuillemet176>(a, w, kSaute);
    if (MotEnDebutOuPrecedeDeCoupure(w) || (guillemet != nullptr && MotEnDebutOuPrecedeDeCoupure(guillemet))) {
        GardeSeules<MotEstPronomIndefini131>(a, w);
        return;
    }
    const Mot* r = w;
    for (int i = 0; i < kLecturesApresPronom131; ++i) {
        r = Suivant<ToujoursVraiMot>(a, r);
        if (r == nullptr) return;
        if (MotEstDeterminant(r)) {
            Pondere<MotEstNom45>(a, w, 50);
            return;
        }
    }
}

// 31. Known lexeme 321: the readings after the pronoun.
void Regle321(Analex& a, Mot* w, int32_t position)
{
    SelectionneLecturesApresPronom(w, a, position);
}

// 32. Known lexemes 1047 and 1046 before a capitalised word of mark 4 go.
void Regle1047Ou1046(Analex& a, Mot* w)
{
    if (Suivant<MotAMarque4Capitalise>(a, w, kSaute) != nullptr) Ecarte<MotEstLexie1047Ou1046>(a, w);
}

// 33. Known lexeme 1051 after a comma: no adjective reading.
void Regle1051(Analex& a, Mot* w)
{
    if (Precedent<MotEstVirgule>(a, w, kSaute) != nullptr)
        Ecarte<MotEstAdjectif51>(a, w, Suivant<MotEstDeuxPoints185>(a, w, kSaute) == nullptr);
}

// 34. The feminine of known lexeme 1052: a noun after a number, the lexeme
// itself before a noun of trait 1120 or 1166.
void Regle1052(Analex& a, Mot* w)
{
    if (Precedent<MotEstNombre71>(a, w, kSaute) != nullptr) {
        GardeSeules<MotEstNom45>(a, w, kFort);
        return;
    }
    Mot* f = Suivant<MotEstNom45Trait1120>(a, w, kSaute);
    if (f == nullptr) f = Suivant<MotEstNomATrait1166>(a, w, kSaute);
    if (f == nullptr) return;
    GardeSeules<MotEstLexie1052Feminin>(a, w, kFort);
    GardeSeules<MotEstNom45Trait1120>(a, f, kFort);
}

// 35. A subordinating conjunction of category 171 before known lexeme 863
// or 973: no noun reading.
void RegleConjonction171(Analex& a, Mot* w)
{
    if (w->AEtatBit2()) return;
    if (Suivant<MotEstLexie863>(a, w, kSaute) != nullptr || Suivant<MotEstLexie973>(a, w, kSaute) != nullptr)
        Ecarte<MotEstNom45>(a, w);
}

// 36. A possessive pronoun of category 123 in the middle of a clause: no
// proper-noun reading.
void ReglePossessif123(Analex& a, Mot* w)
{
    if (w->FormeCommenceParMajuscule() || EnDebut(w) || Precedent<MotEstVirgule>(a, w, kSaute) != nullptr ||
        Precedent<MotEstPreposition4_5_6_8>(a, w, kSaute) != nullptr)
        return;
    Ecarte<MotEstNomPropre68>(a, w);
}

// 37. The singular of known lexeme 1073 alone.
void Regle1073(Analex& a, Mot* w)
{
    GardeSeules<MotEstLexie1073Singulier>(a, w, kFort);
}

// 38. Known lexeme 330 only between typographic signs (or at the start),
// its verb lighter before a number.
void Regle330(Analex& a, Mot* w)
{
    if (!EnDebut(w) && Precedent<MotEstSigneTypographique176a197>(a, w, kSaute) == nullptr)
        Ecarte<MotEstLexie330>(a, w, kFort);
    else if (Suivant<MotEstSigneTypographique176a197>(a, w, kSaute) == nullptr)
        Ecarte<MotEstLexie330>(a, w, kFort);
    if (Suivant<MotEstNombreNonUnOuNombre71>(a, w, kSaute) != nullptr) Pondere<MotEstVerbeConjugue>(a, w, 75);
}

// 39. The singular of known lexeme 1076 after «nous» and the pronouns.
void Regle1076(Analex& a, Mot* w)
{
    if (Mot* q = Precedent<MotEstLexie249Ou882Ou250>(a, w, kSaute)) {
        if (EnDebut(q) || Suivant<MotEstLexie249Ou882Ou250>(a, w, kSaute) != nullptr) {
            GardeSeules<MotEstLexie185>(a, w);
        } else if (const Mot* r = Precedent<MotEstPronomPersonnel113>(a, q, kSaute)) {
            if (r->EstLexie249_882_250())
                GardeSeules<MotEstLexie185>(a, w);
            else if (r->EstLexie(lexie::il) || r->EstLexie(lexie::tu) || r->EstLexie(lexie::je))
                Ecarte<MotEstLexie185>(a, w);
            else
                Pondere<MotEstVerbeHorsLexie185>(a, w, Precedent<MotEstVirgule>(a, q, kSaute) != nullptr ? 50 : 75);
        }
    }
    if (Mot* r2 = Precedent<MotEstPronomPersonnel146>(a, w, kSaute)) {
        if (EnDebut(r2) ||
            (Precedent<MotEstVirgule>(a, r2, kSaute) != nullptr && Suivant<MotEstVirgule>(a, w, kSaute) != nullptr))
            Pondere<ToujoursVraiMot>(a, w, 20);
    }
    if (Precedent<MotEstDeterminant>(a, w, kSaute) != nullptr) Ecarte<MotEstLexie185>(a, w);
}

// 40. A present indicative of known lexeme 1093 loses weight, unless after
// a pronoun of the second person or a participle of 1104.
void Regle1093(Analex& a, Mot* w)
{
    const Mot* r = Precedent<MotEstPronomPersonnel108Bis>(a, w, kSaute);
    if (r != nullptr && r->DonnePersonnes() == 2) return;
    if (a.ChercheMotAvant(w->DonneDebut(), &Rappel<MotEstLexie1104ParticipeMasculinSingulier>, nullptr, kSaute) ==
        nullptr)
        Pondere<MotEstFormeConjugueeLexie1093PresentIndicatif>(a, w, 90);
}

// 41. Known lexeme 1096 without a determiner before it.
void Regle1096(Analex& a, Mot* w)
{
    if (Precedent<MotEstDeterminant>(a, w, kSaute) == nullptr) Pondere<MotEstLexie1096>(a, w, 25);
}

// 42. Known lexeme 1090 after a word of trait 1283 goes.
void Regle1090(Analex& a, Mot* w)
{
    if (Precedent<MotATrait1283Bis>(a, w, kSaute) != nullptr) Ecarte<MotEstLexie1090>(a, w);
}

// 43. Known lexemes 1097 and 336: known lexeme 335 at a segment end or
// before a comma or a conjunction, else the lexemes lighter.
void Regle1097Ou336(Analex& a, Mot* w)
{
    if ((w->EstEnFinDePhrase() && Suivant<MotEstDeuxPoints185>(a, w, kSaute) == nullptr) ||
        Suivant<MotEstVirgule>(a, w, kSaute) != nullptr ||
        Suivant<MotEstConjonctionDeSubordination170>(a, w, kSaute) != nullptr)
        Pondere<MotEstLexie335>(a, w, 10);
    else
        Pondere<MotEstLexie1097Ou336SorteMasculinSingulier>(a, w, 50);
}

// 44. Known lexeme 1105 after known lexeme 813, or before a conjunction at
// a clause start.
void Regle1105(Analex& a, Mot* w)
{
    if (Precedent<MotEstLexie813PrecedeDeLexie166>(a, w, kSaute) != nullptr)
        Ecarte<MotEstLexie1105>(a, w, kFort);
    else if (Suivant<MotEstConjonctionDeSubordination170>(a, w, kSaute) != nullptr &&
             MotEnDebutOuApresVirguleOuFrontiere(w))
        Pondere<MotNEstPasConjonction17>(a, w, 85);
}

// 45. A reading of trait 1106: the others lighter after a preposition and
// a word of trait 1182, or before a telephone number at the start; else
// itself lighter, or gone near a conjunction 154 or a relative.
void RegleTrait1106(Analex& a, Mot* w)
{
    const Mot* v = Precedent<MotEstPreposition6HorsSorte1a4>(a, w, kSaute);
    const bool apresTrait1182 = v != nullptr && Precedent<MotATrait1182>(a, v, kSaute) != nullptr;
    const Mot* x = EnDebut(w) ? Suivant<MotEstDeuxPoints185OuLexie370>(a, w, kSaute) : nullptr;
    if (apresTrait1182 || (x != nullptr && Suivant<MotEstNumeroDeTelephone87>(a, x, kSaute) != nullptr))
        Pondere<MotNAPasTrait1106>(a, w, 60);
    else if (Precedent<MotEstConjonctionDeSubordination154>(a, w, kSaute) == nullptr &&
             Suivant<MotEstPronomRelatif126>(a, w, kSaute) == nullptr)
        Pondere<MotATrait1106>(a, w, 35);
    else
        Ecarte<MotATrait1106>(a, w);
}

// 46. An indefinite pronoun of category 133 before a determiner of its
// number, or known lexeme 1128 in the masculine singular.
void ReglePronom133(Analex& a, Mot* w)
{
    if (w->DonneNombre() == 2) {
        if (Suivant<MotEstDeterminantPlurielATrait1066_1072_1068>(a, w, kSaute) != nullptr)
            Pondere<MotEstPronomIndefini133>(a, w, 75);
        return;
    }
    if (w->DonneNombre() != 1) return;
    const Mot* x = Suivant<MotEstDeterminantSingulierATrait1066_1072_1068_1064>(a, w, kSaute);
    if (x != nullptr && (x->DonneGenre() & w->DonneGenre()) != 0)
        Pondere<MotEstPronomIndefini133>(a, w, 50);
    else if (w->DonneGenre() == 1)
        Pondere<MotEstLexie1128>(
            a, w, Precedent<MotEstDeterminantMasculinSingulierTrait1066Ou1072>(a, w, kSaute) != nullptr ? 85 : 35);
}

// 47. The masculine singular participle of known lexeme 1104: gone at a
// start, after punctuation, with mark 4 or before a second-person form;
// else lighter.
void Regle1104(Analex& a, Mot* w)
{
    if (EnDebut(w) || Precedent<MotEstSigneDePonctuationATrait1232>(a, w, kSaute) != nullptr || w->AEtatBit4() ||
        Suivant<MotFormeConjuguee2eSansPluriel>(a, w, kSaute) != nullptr)
        Ecarte<MotEstLexie1104ParticipeMasculinSingulier>(a, w);
    else
        Pondere<MotEstLexie1104ParticipeMasculinSingulier>(a, w, 35);
}

// 48. An indefinite pronoun of category 134 by the determiner directly
// before it.
void ReglePronom134(Analex& a, Mot* w)
{
    if (Precedent<MotEstDeterminant1066Marque2>(a, w) != nullptr) {
        Ecarte<MotNEstPasPronomIndefini134>(a, w);
        return;
    }
    Mot* y = Precedent<MotEstDeterminant1066PlurielBis>(a, w);
    if (y == nullptr)
        Ecarte<MotEstPronomIndefini134>(a, w);
    else if (y->AEtatBit4())
        Pondere<MotEstPronomIndefini134>(a, w, 50);
    else if (Precedent<MotEstVerbeConjugue>(a, y) == nullptr)
        Ecarte<MotNEstNiPronom134NiLexie1139>(a, w);
}

// 49. A singular word of trait 1064 at a start or after a comma, before a
// noun, adjective or participle: only its determiner reading.
void RegleTrait1064(Analex& a, Mot* w)
{
    if (Suivant<ToujoursVraiMot>(a, w, kSaute) == nullptr ||
        Suivant<MotNEstNiNomNiAdjectifNiParticipe>(a, w, kSaute) != nullptr ||
        Suivant<MotEstNomASemantique1717>(a, w, kSaute) != nullptr)
        return;
    if (!EnDebut(w) && Precedent<MotEstVirgule>(a, w, kSaute) == nullptr) return;
    if (w->DonneGenre() == 2 && Suivant<MotEstLexie696>(a, w, kSaute) != nullptr) return;
    GardeSeules<MotEstDeterminant>(a, w);
}

// 50. Known lexeme 1156: no ordinal reading.
void Regle1156(Analex& a, Mot* w)
{
    Ecarte<MotEstNumeralOrdinal74>(a, w, EnDebut(w));
}

// 51. Known lexeme 358: no reading of 360 at the start, and 360 lighter
// between a pronoun after a comma and a determiner.
void Regle358(Analex& a, Mot* w)
{
    if (EnDebut(w)) Ecarte<MotEstLexie360>(a, w);
    const Mot* p = Precedent<MotEstPronomPersonnel146>(a, w);
    if (p != nullptr && Precedent<MotEstVirgule>(a, p) != nullptr &&
        Suivant<MotEstDeterminant53Trait1064>(a, w) != nullptr)
        Pondere<MotEstLexie360>(a, w, 70);
}

// 52. The infinitive of known lexeme 361 before known lexeme 950.
void Regle361(Analex& a, Mot* w)
{
    if (w->DonneModes() != 16) return;
    const Mot* n = Suivant<MotEstLexie950SansSorte1a4NiCapitale>(a, w);
    if (n == nullptr) return;
    if (w->ANiveau1A5())
        Ecarte<MotEstLexie361>(a, w);
    else if (MotPrecedeDeVirguleParentheseOuTiret(w) || EnDebut(w) ||
             Suivant<MotEstParentheseFermante>(a, n) != nullptr)
        Ecarte<MotEstLexie361>(a, w, kFort);
}

// 53. An imperative present of known lexeme 1166 with a pronoun of its
// person after it and none before it: value 1 in its second flags field.
void Regle1166(Analex& a, Mot* w)
{
    const uint16_t modes = w->DonneModes();
    if ((modes & 8) == 0 || (modes & 2) != 0 || w->DonneTemps() != 1) return;
    if (Precedent<MotEstPronomPersonnel146>(a, w) != nullptr) return;
    const Mot* p = Suivant<MotEstPronomPersonnel113>(a, w);
    if (p != nullptr && p->DonnePersonnes() == w->DonnePersonnes()) w->MetsValeurDrapeau2(1);
}

// 54. A personal pronoun of category 150: alone when of mark 4, after an
// imperative or before an infinitive; its noun reading gone before a form
// of «avoir», a pronoun, a quote of trait 1332 or a verb.
void ReglePronom150(Analex& a, Mot* w)
{
    if (w->AEtatBit4() || Precedent<MotPronomApresImperatif>(a, w, kSaute) != nullptr ||
        Suivant<MotEstInfinitifBis>(a, w, kSaute) != nullptr)
        GardeSeules<MotEstPronomPersonnel150>(a, w);
    if (Suivant<MotEstLexie110SansSorte1a4>(a, w, kSaute) != nullptr ||
        Suivant<MotEstLexie110AuxiliaireHorsSorte1a4>(a, w, kSaute) != nullptr ||
        Suivant<MotEstPronom146SuiviDeLexie110>(a, w, kSaute) != nullptr ||
        Suivant<MotEstGuillemetATrait1332>(a, w, kSaute) != nullptr ||
        Suivant<MotEstVerbeOuParticipeHorsTraits1223a1227>(a, w, kSaute) != nullptr)
        Ecarte<MotEstNomAvecLecturePronom150>(a, w);
}

// The triggers of the chain's searches of its position, put together.
constexpr DeclencheursReunis kDeclencheursQuandQuant = ReunisDeclencheurs<
    &MotEstLexie243, &MotTrait1182AutreLectureDeterminantPluriel, &MotEstLexie898Pluriel, &MotEstLexie252,
    &MotEstFormeOnt, &MotEstConjonctionDeCoordination165, &MotEstConjonctionDeCoordination164, &MotEstLexie907Ou874,
    &MotEstLexie258, &MotEstLexie911, &MotEstLexie919MajusculePluriel, &MotEstLexie267, &MotEstLexie920ParticipePresent,
    &MotEstLexie926Bis, &MotEstLexie938Ou936MasculinSingulier, &MotEstLexie944Ou271, &MotEstLexie273,
    &MotEstLexie278a960OuParticipe954, &MotEstFormePlupart, &MotEstLexie974Ou975OuTrait1336EnMotsSepares,
    &MotEstCategorie126, &MotEstLexie289, &MotEstLexie287Ou445, &MotEstLexie986, &MotEstConjonction166Lexie1004,
    &MotEstLexie293_292Ou294, &MotEstLexie307OuAdjectif31Ou52, &MotEstLexie1020, &MotEstLexie1029,
    &MotEstPronomIndefini131, &MotEstLexie321, &MotEstLexie1047Ou1046, &MotEstLexie1051, &MotEstLexie1052Feminin,
    &MotEstConjonctionDeSubordination171, &MotEstPronomPossessif123Valeur4, &MotEstLexie1073Singulier, &MotEstLexie330,
    &MotEstLexie1076Singulier, &MotEstFormeConjugueeLexie1093PresentIndicatif, &MotEstLexie1096, &MotEstLexie1090,
    &MotEstLexie1097Ou336SorteMasculinSingulier, &MotEstLexie1105, &MotATrait1106, &MotEstPronomIndefini133,
    &MotEstLexie1104ParticipeMasculinSingulier, &MotEstPronomIndefini134, &MotATrait1064Singulier, &MotEstLexie1156,
    &MotEstLexie358Bis, &MotEstLexie361, &MotEstLexie1166, &MotEstPronomPersonnel150>();

}  // namespace

void SelectionneLecturesQuandQuant(Analex& analex, int32_t position)
{
    Analex& a = analex;
    const int32_t p = position;
    // A position none of the chain's triggers can pass: every search of the
    // chain that asks the summary finds nothing.
    const bool refusee = !PositionPeutPasserUnDe(a, p, kDeclencheursQuandQuant);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie243>(refusee, a, p, kSaute))
        return Regle243ApresNumeral(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotTrait1182AutreLectureDeterminantPluriel>(refusee, a, p,
                                                                                                        kSaute))
        return RegleTrait1182(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie898Pluriel>(refusee, a, p, kSaute))
        return Regle898Pluriel(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie252>(refusee, a, p, kSaute))
        return Regle252(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstFormeOnt>(refusee, a, p, kSaute))
        return RegleOnt(a, w, p);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstConjonctionDeCoordination165>(refusee, a, p, kSaute))
        return RegleConjonction165(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstConjonctionDeCoordination164>(refusee, a, p, kSaute))
        return RegleConjonction164(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie907Ou874>(refusee, a, p, kSaute))
        return Regle907Ou874(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie258>(refusee, a, p, kSaute))
        return Regle258(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie911>(refusee, a, p, kSaute))
        return Regle911(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie919MajusculePluriel>(refusee, a, p, kSaute))
        return Regle919(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie267>(refusee, a, p, kSaute))
        return Regle267(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie920ParticipePresent>(refusee, a, p, kSaute))
        return Regle920(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie926Bis>(refusee, a, p, kSaute))
        return Regle926(a, w);
    if (Mot* w =
            TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie938Ou936MasculinSingulier>(refusee, a, p, kSaute))
        return Regle938Ou936(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie944Ou271>(refusee, a, p, kSaute))
        return Regle944Ou271(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie273>(refusee, a, p, kSaute))
        return Regle273(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie278a960OuParticipe954>(refusee, a, p, kSaute))
        return Regle278a960(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstFormePlupart>(refusee, a, p, kSaute))
        return ReglePlupart(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie974Ou975OuTrait1336EnMotsSepares>(refusee, a, p,
                                                                                                         kSaute))
        return Regle974Ou975(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstCategorie126>(refusee, a, p, kSaute))
        return RegleRelatif126(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie289>(refusee, a, p, kSaute))
        return Regle289(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie287Ou445>(refusee, a, p, kSaute))
        return Regle287Ou445(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie986>(refusee, a, p, kSaute))
        return Regle986(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstConjonction166Lexie1004>(refusee, a, p, kSaute))
        return Regle1004(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie293_292Ou294>(refusee, a, p, kSaute))
        return RegleQuandQuant(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie307OuAdjectif31Ou52>(refusee, a, p, kSaute))
        return Regle307(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie1020>(refusee, a, p, kSaute))
        return Regle1020(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie1029>(refusee, a, p, kSaute))
        return Regle1029(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstPronomIndefini131>(refusee, a, p, kSaute))
        return ReglePronom131(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie321>(refusee, a, p, kSaute))
        return Regle321(a, w, p);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie1047Ou1046>(refusee, a, p, kSaute))
        return Regle1047Ou1046(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie1051>(refusee, a, p, kSaute))
        return Regle1051(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie1052Feminin>(refusee, a, p, kSaute))
        return Regle1052(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstConjonctionDeSubordination171>(refusee, a, p, kSaute))
        return RegleConjonction171(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstPronomPossessif123Valeur4>(refusee, a, p, kSaute))
        return ReglePossessif123(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie1073Singulier>(refusee, a, p, kSaute))
        return Regle1073(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie330>(refusee, a, p, kSaute))
        return Regle330(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie1076Singulier>(refusee, a, p, kSaute))
        return Regle1076(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstFormeConjugueeLexie1093PresentIndicatif>(refusee, a,
                                                                                                           p, kSaute))
        return Regle1093(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie1096>(refusee, a, p, kSaute))
        return Regle1096(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie1090>(refusee, a, p, kSaute))
        return Regle1090(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie1097Ou336SorteMasculinSingulier>(refusee, a, p,
                                                                                                        kSaute))
        return Regle1097Ou336(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie1105>(refusee, a, p, kSaute))
        return Regle1105(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotATrait1106>(refusee, a, p, kSaute))
        return RegleTrait1106(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstPronomIndefini133>(refusee, a, p, kSaute))
        return ReglePronom133(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie1104ParticipeMasculinSingulier>(refusee, a, p,
                                                                                                       kSaute))
        return Regle1104(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstPronomIndefini134>(refusee, a, p, kSaute))
        return ReglePronom134(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotATrait1064Singulier>(refusee, a, p, kSaute))
        return RegleTrait1064(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie1156>(refusee, a, p, kSaute))
        return Regle1156(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie358Bis>(refusee, a, p)) return Regle358(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie361>(refusee, a, p)) return Regle361(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstLexie1166>(refusee, a, p, kSaute))
        return Regle1166(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursQuandQuant, &MotEstPronomPersonnel150>(refusee, a, p, kSaute))
        return ReglePronom150(a, w);
}
